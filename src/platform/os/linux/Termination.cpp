#include "platform/os/Termination.h"

#include <QGuiApplication>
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

} // namespace

void onTermination(QObject& owner, const std::function<void()>& handler) {
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &owner, handler);

    const int readEnd = signalPipe().ends[0];
    if (readEnd < 0)
        return;
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read, &owner);
    QObject::connect(notifier, &QSocketNotifier::activated, &owner, [readEnd, handler] {
        char byte = 0;
        if (read(readEnd, &byte, 1) == 1)
            handler();
    });
    for (const int number : {SIGTERM, SIGHUP, SIGINT})
        std::signal(number, [](int) { [[maybe_unused]] const ssize_t written = write(signalPipe().ends[1], "!", 1); });
}

} // namespace os
