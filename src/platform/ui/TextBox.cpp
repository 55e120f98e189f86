/*
 * Wraps a QLineEdit that strips line breaks through a validator and lets KeyPress replace typed
 * characters before they are inserted.
 */
#include "platform/ui/TextBox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <limits>

namespace ui {
namespace {

class WithoutLineBreaks : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        const auto stripped = [](QString part) { return part.remove('\r').remove('\n'); };
        // The cursor moves back by the breaks removed before it: in "a", line feed, "b", position
        // 3 becomes 2. It must be worked out before the text is changed.
        cursor = static_cast<int>(stripped(text.left(cursor)).size());
        text = stripped(text);
        return Acceptable;
    }
};

} // namespace

class TextBox::Edit : public QLineEdit {
public:
    // Keeps a reference, since KeyPress is not yet constructed when the Box base is built, and is
    // assigned later still.
    Edit(const std::function<QChar(QChar)>& keyPress, QWidget* parent) : QLineEdit(parent), keyPress_(keyPress) {}

private:
    void keyPressEvent(QKeyEvent* event) override {
        // Arrow keys carry no text and pass unchanged. Backspace and Enter usually carry one
        // control character, so KeyPress sees them too.
        if (!keyPress_ || event->text().size() != 1)
            return QLineEdit::keyPressEvent(event);
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), keyPress_(event->text().front()));
        QLineEdit::keyPressEvent(&replaced);
        // Qt looks at the original event to decide whether its parent gets the key.
        event->setAccepted(replaced.isAccepted());
    }

    const std::function<QChar(QChar)>& keyPress_;
};

TextBox::TextBox(Container& container) : Box(new Edit(KeyPress, &container.surface())) {
    edit().setFrame(false);
    edit().setMaxLength(std::numeric_limits<int>::max());
    edit().setValidator(new WithoutLineBreaks(&edit()));
    setBackColor(Qt::white);
    watchMouse(edit());
}

QLineEdit& TextBox::edit() const {
    return static_cast<QLineEdit&>(widget());
}

QString TextBox::text() const {
    return edit().text();
}

void TextBox::setText(const QString& text) {
    edit().setText(text);
    // setText() leaves the cursor at the end, which would scroll a long text out of sight.
    edit().setCursorPosition(0);
}

void TextBox::selectAll() {
    edit().selectAll();
}

void TextBox::setReadOnly(bool readOnly) {
    edit().setReadOnly(readOnly);
}

} // namespace ui
