#include "platform/os/Dde.h"

#include "platform/os/CommandLine.h"
#include "platform/os/Process.h"
#include "platform/os/windows/Win32.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

#include <ddeml.h>

namespace os {
namespace {

/// In milliseconds, for the server to appear and again for its answer.
constexpr DWORD longestWait = 3000;
constexpr DWORD pause = 100;

HDDEDATA CALLBACK ignoreTransaction(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

} // namespace

bool ddeRequest(const DdeServer& server, const QString& item) {
    if (!startProgram(splitCommandLine(server.command)))
        return false;

    // An empty name would reach any server at all, and a longer one would be cut short.
    constexpr qsizetype longestName = 255;
    DWORD client = 0;
    if (server.application.isEmpty() || server.topic.isEmpty() || item.size() > longestName ||
        DdeInitializeW(&client, ignoreTransaction, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR)
        return false;
    // This frees the names and ends the conversation as well.
    const auto closer = qScopeGuard([client] { DdeUninitialize(client); });
    const auto name = [client](const QString& text) {
        return DdeCreateStringHandleW(client, text.toStdWString().c_str(), CP_WINUNICODE);
    };

    const HSZ service = name(server.application);
    const HSZ subject = name(server.topic);
    HCONV conversation = DdeConnect(client, service, subject, nullptr);
    for (const QDeadlineTimer deadline(longestWait); !conversation && !deadline.hasExpired();) {
        Sleep(pause);
        conversation = DdeConnect(client, service, subject, nullptr);
    }
    if (!conversation)
        return false;

    const HDDEDATA answer =
        DdeClientTransaction(nullptr, 0, conversation, name(item), CF_TEXT, XTYP_REQUEST, longestWait, nullptr);
    if (answer)
        DdeFreeDataHandle(answer);
    return answer != nullptr;
}

} // namespace os
