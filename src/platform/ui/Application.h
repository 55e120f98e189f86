#pragma once

#include <QApplication>

namespace ui {

/// The application object of a program whose windows are Chinese, and which ends only when it says so.
class Application {
public:
    Application(int& argc, char** argv);

    /// Runs until `endProgram`, and gives its exit code.
    int run() { return QApplication::exec(); }

private:
    QApplication application_;
};

/// Ends the event loop at once. No window is asked or told.
void endProgram(int exitCode);

/// `family` in `points`, or the interface's own face where that is not installed.
QFont font(const QString& family, double points);

} // namespace ui
