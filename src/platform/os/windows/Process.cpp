#include "platform/os/Process.h"

#include "platform/os/CommandLine.h"
#include "platform/os/windows/Win32.h"

#include <QRegularExpression>

#include <shellapi.h>

namespace os {
namespace {

/// The command interpreter reads a line by rules of its own, under which no quoting keeps an argument whole.
/// Windows starts it for a batch file too.
bool goesThroughInterpreter(const QStringList& command) {
    static const QRegularExpression interpreted(R"((\.bat|\.cmd|(^|[\\/])cmd(\.exe)?)[. ]*$)",
                                                QRegularExpression::CaseInsensitiveOption);
    // An unquoted path with blanks has been split, so the program's name can be any word but the last.
    return !command.mid(0, command.size() - 1).filter(interpreted).isEmpty();
}

} // namespace

Outcome startProgram(const QStringList& command) {
    if (goesThroughInterpreter(command))
        return startFailure(command.first(), "不能通过命令解释程序打开网址");
    std::wstring line = joinCommandLine(command).toStdWString();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWMINIMIZED;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        const DWORD error = GetLastError();
        return startFailure(command.value(0), errorText(error));
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return {};
}

Outcome shellOpen(const QString& address) {
    const std::wstring file = address.toStdWString();
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_FLAG_NO_UI;
    request.lpFile = file.c_str();
    request.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&request) ? Outcome() : startFailure(address, errorText(GetLastError()));
}

} // namespace os
