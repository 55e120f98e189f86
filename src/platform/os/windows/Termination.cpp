#include "platform/os/Termination.h"

namespace os {

void native::onTermination(QObject& /*owner*/, const Termination& /*program*/) {
    // Windows sends a program with windows no signals, and its display lasts as long as the session.
}

} // namespace os
