#include "platform/os/Termination.h"

#include <QPointer>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace os {
namespace {

/// A signal handler may do next to nothing, so it only writes to this pipe and the event loop does the rest.
struct SignalPipe {
    SignalPipe() {
        if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
            qWarning("cannot watch for signals");
    }
    int ends[2] = {-1, -1};
};

const SignalPipe& signalPipe() {
    static const SignalPipe pipe;
    return pipe;
}

/// When the display has gone, Qt and Xlib call `exit` on the spot. That destroys the statics and leaves the stack, so
/// an owner that is still there then has had no proper end.
struct LastSave {
    ~LastSave() {
        if (owner)
            save();
    }
    QPointer<QObject> owner;
    std::function<bool()> save;
};

} // namespace

void native::onTermination(QObject& owner, const Termination& program) {
    static const LastSave atExit{&owner, program.save};
    // A write to the dead display, or to the session's log, must not kill us first. A handler that does nothing is
    // not inherited by a browser, as ignoring would be.
    std::signal(SIGPIPE, [](int) {});

    const int readEnd = signalPipe().ends[0];
    if (readEnd < 0)
        return;
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner, [readEnd, program] {
        char byte = 0;
        if (read(readEnd, &byte, 1) == 1)
            program.close();
    });
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        std::signal(number, [](int) { [[maybe_unused]] const ssize_t written = write(signalPipe().ends[1], "!", 1); });
}

} // namespace os
