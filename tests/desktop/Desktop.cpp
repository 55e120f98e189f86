/*
 * Drives a virtual X screen through command-line tools: Xvfb provides it, openbox manages its
 * windows, and xdotool, xprop and xwininfo send input and read state. The screen starts first,
 * because everything after it needs its DISPLAY. expect() stores the active window in window_, on
 * which mouse actions, geometry() and property() then work, so a test calls expect() or activate()
 * before them and again when another window comes up. keys() and type() go to whichever window has
 * the keyboard.
 */
#include "desktop/Desktop.h"

#include <QRegularExpression>

#include <stdexcept>

namespace test {
namespace {

QString xdotool(const QStringList& arguments) {
    return run("xdotool", arguments);
}

} // namespace

// Throws if the command cannot start or takes over two minutes. The exit code is not looked at, so
// a search that finds no window just gives an empty string.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120'000))
        throw std::runtime_error((program + ": " + process.errorString()).toStdString());
    return QString(process.readAllStandardOutput()).trimmed();
}

void install(const os::Path& prefix) {
    run(CMAKE_PROGRAM, {"--install", BUILD_FOLDER, "--prefix", prefix});
}

Desktop::Desktop() {
    // A value such as offscreen would pass to the programs and keep their windows off this screen.
    qunsetenv("QT_QPA_PLATFORM");
    qputenv("LC_ALL", "C.UTF-8");
    // With -displayfd Xvfb picks a free number and prints it once it is ready: 99 becomes the
    // DISPLAY ":99". With -noreset it does not reset when the last program disconnects.
    QProcess& screen = start("Xvfb", {"-noreset", "-displayfd", "1", "-screen", "0", "1024x768x24"});
    waitUntil("the screen", [&] { return screen.canReadLine(); });
    qputenv("DISPLAY", ':' + screen.readLine().trimmed());

    // A window that is shown while the window manager is still starting may never appear.
    // It needs the system's data folder, which the test's own environment hides, for its theme.
    QProcess& manager = start("env", {"XDG_DATA_DIRS=/usr/share", "openbox", "--config-file", WINDOW_MANAGER_SETTINGS,
                                      "--startup", "echo ready"});
    waitUntil("the window manager", [&] { return manager.canReadLine() && manager.readLine() == "ready\n"; });
}

Desktop::~Desktop() {
    // The screen goes last, and takes along the browsers that the programs started.
    for (; !processes_.empty(); processes_.pop_back()) {
        // A process that outlasts the ten seconds is killed by QProcess's destructor.
        processes_.back().terminate();
        processes_.back().waitForFinished(10'000);
    }
}

QProcess& Desktop::start(const QString& program, const QStringList& arguments) {
    // A deque keeps references to earlier processes valid when one is added at the end, and tests
    // hold such references.
    QProcess& process = processes_.emplace_back();
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error((program + ": " + process.errorString()).toStdString());
    return process;
}

int Desktop::waitForEnd(QProcess& process) {
    waitUntil("the end of " + process.program(), [&] { return process.state() == QProcess::NotRunning; });
    // exitCode() means something only after a normal exit.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void Desktop::waitUntil(const QString& what, const std::function<bool()>& condition) {
    if (!eventually(condition))
        throw std::runtime_error("waited in vain for " + what.toStdString());
}

QRect Desktop::geometryOf(const QString& window) {
    // A window partly off the screen has negative coordinates. If the window is gone, nothing
    // matches and the rectangle is 0 by 0, which equals no expected size.
    static const QRegularExpression numbers(R"(X=(-?\d+)\nY=(-?\d+)\nWIDTH=(\d+)\nHEIGHT=(\d+))");
    const auto found = numbers.match(xdotool({"getwindowgeometry", "--shell", window}));
    return {found.captured(1).toInt(), found.captured(2).toInt(), found.captured(3).toInt(), found.captured(4).toInt()};
}

QStringList Desktop::visibleWindows() {
    return xdotool({"search", "--onlyvisible", "--class", "."}).split('\n', Qt::SkipEmptyParts);
}

void Desktop::expect(QSize size) {
    waitUntil(QString("a window of %1 by %2").arg(size.width()).arg(size.height()), [&] {
        // Stored at each try, so the window that met the condition is the one that later calls
        // use.
        window_ = xdotool({"getactivewindow"});
        return !window_.isEmpty() && geometry().size() == size;
    });
}

void Desktop::expect(const QString& title) {
    waitUntil("the window " + title, [&] {
        window_ = xdotool({"getactivewindow"});
        return !window_.isEmpty() && xdotool({"getwindowname", window_}) == title;
    });
}

void Desktop::activate(QSize size) {
    waitUntil("the window to activate", [&] {
        for (const QString& window : visibleWindows())
            if (geometryOf(window).size() == size) {
                xdotool({"windowactivate", window});
                return true;
            }
        return false;
    });
    // windowactivate only asks the window manager, so this waits until the window is active and
    // stores it in window_.
    expect(size);
}

void Desktop::pointAt(QPoint point) const {
    // The point counts from the window's top left corner, wherever the window lies.
    xdotool({"mousemove", "--window", window_, QString::number(point.x()), QString::number(point.y())});
}

void Desktop::click(QPoint point) {
    pointAt(point);
    xdotool({"click", "1"});
}

void Desktop::doubleClick(QPoint point) {
    pointAt(point);
    xdotool({"click", "--repeat", "2", "--delay", "1", "1"});
}

void Desktop::drag(QPoint from, QPoint by) {
    pointAt(from);
    // The "--" keeps a negative distance such as -70 from being read as an option.
    xdotool({"mousedown", "1", "mousemove_relative", "--", QString::number(by.x()), QString::number(by.y()), "mouseup",
             "1"});
}

void Desktop::keys(const QString& names) {
    xdotool(QStringList{"key"} + names.split(' '));
}

void Desktop::type(const QString& text) {
    // For a line feed xdotool would press a key of that name.
    xdotool({"type", "--", QString(text).replace('\n', '\r')});
}

// Menus bypass the window manager, so expect() cannot wait for them. Tooltips do so too and are
// left out by their type. The keys must close the menu, as Return does, or the second wait throws.
void Desktop::popUp(QPoint point, const QString& names) {
    const auto isPoppedUp = [] {
        return std::ranges::any_of(visibleWindows(), [](const QString& window) {
            return run("xwininfo", {"-id", window}).contains("Override Redirect State: yes") &&
                   !run("xprop", {"-id", window, "_NET_WM_WINDOW_TYPE"}).contains("TOOLTIP");
        });
    };
    click(point);
    waitUntil("a menu", isPoppedUp);
    keys(names);
    waitUntil("the menu to close", [&] { return !isPoppedUp(); });
}

QString Desktop::property(const QString& name) const {
    return run("xprop", {"-id", window_, name});
}

QSize Desktop::frontmost() {
    // The list runs from the bottom window to the top one, so the last word is the id of the
    // frontmost.
    return geometryOf(run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section(' ', -1)).size();
}

QStringList Desktop::titles() const {
    QStringList names;
    for (const QString& window : visibleWindows())
        names << xdotool({"getwindowname", window});
    return names;
}

} // namespace test
