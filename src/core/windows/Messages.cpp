#include "core/windows/Messages.h"

#include "platform/ui/Boxes.h"

namespace core {

void warn(const QString& text) {
    ui::MsgBox(text, ui::BoxStyle::Exclamation, "提示");
}

void inform(const QString& text) {
    ui::MsgBox(text, ui::BoxStyle::Plain, programTitle);
}

void report(const os::Outcome& outcome) {
    if (!outcome)
        warn(outcome.message());
}

bool confirm(const QString& question, const QString& title) {
    return ui::MsgBox(question, ui::BoxStyle::OkCancel, title);
}

QString ask(const QString& prompt) {
    return ui::InputBox(prompt, "输入");
}

} // namespace core
