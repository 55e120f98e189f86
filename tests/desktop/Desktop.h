#pragma once

#include "support/Support.h"

#include <QProcess>
#include <QRect>

#include <deque>

namespace test {

/// Installs both programs into `prefix`, as a user would.
void install(const os::Path& prefix);

/// Runs a command to its end, and gives its output.
QString run(const QString& program, const QStringList& arguments);

/// A virtual screen with a window manager, worked with real mouse and keyboard events. Every program that the test
/// starts from now on comes up on it. A wait that is in vain throws, which ends the test.
class Desktop {
public:
    Desktop();
    ~Desktop();

    QProcess& start(const QString& program, const QStringList& arguments = {});
    /// Its exit code, or -1 after a crash.
    static int waitForEnd(QProcess& process);
    /// Takes the display away from under the programs, as logging out does.
    void endScreen() { processes_.front().terminate(); }

    /// Waits until the window with the keyboard has this size or title. The calls below act on that window.
    void expect(QSize size);
    void expect(const QString& title);
    /// Waits for a window of this size, and gives it the keyboard.
    void activate(QSize size);

    void click(QPoint point);
    void doubleClick(QPoint point);
    void drag(QPoint from, QPoint by);
    /// Key names as X has them, with blanks between.
    void keys(const QString& names);
    void type(const QString& text);
    /// Clicks, waits for a menu or a list to pop up, and presses the keys.
    void popUp(QPoint point, const QString& names);

    QRect geometry() const { return geometryOf(window_); }
    QString property(const QString& name) const;
    /// Of all windows on the screen.
    QStringList titles() const;
    /// The size of the window that lies in front of all others.
    static QSize frontmost();

    static void waitUntil(const QString& what, const std::function<bool()>& condition);

private:
    static QRect geometryOf(const QString& window);
    static QStringList visibleWindows();
    void pointAt(QPoint point) const;

    std::deque<QProcess> processes_;
    QString window_;
};

/// Sizes of the programs' windows and spots in them, in pixels, with the shipped skins.
namespace morvane {
inline constexpr QSize mainWindow{395, 363}, addDialog{320, 320}, editDialog{280, 147}, aboutBox{286, 181};
inline constexpr QSize bar{390, 48}, searchBar{483, 48};
inline constexpr QPoint title{200, 10}, closeButton{372, 12}, newFile{55, 101}, fileArrow{124, 77}, secondFile{60, 106};
inline constexpr QPoint newCategory{178, 101}, addressMenu{118, 157}, optionsMenu{197, 157};
inline constexpr QPoint skinMenu{275, 157}, toBar{347, 157}, secondRow{200, 197};
inline constexpr QPoint firstOpenPage{150, 56}, addOk{108, 290}, editOk{95, 124};
inline constexpr QPoint barGrip{5, 24}, barMenu{25, 14}, barBack{385, 19};
inline constexpr QPoint barToggle{362, 14}, barEngineArrow{462, 14}, searchBarBack{478, 19};
} // namespace morvane

namespace tavrelo {
inline constexpr QSize mainWindow{432, 300}, addDialog{289, 169}, message{221, 153};
inline constexpr QPoint firstRow{250, 49}, addButton{207, 261}, deleteButton{265, 261}, exitButton{323, 261};
} // namespace tavrelo

} // namespace test
