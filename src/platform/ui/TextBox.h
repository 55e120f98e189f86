#pragma once

#include "platform/ui/Surface.h"

class QLineEdit;

namespace ui {

/// One line of text, without a border. It never holds a line break, however the text arrives.
class TextBox : public Box {
public:
    explicit TextBox(Container& container);

    QString text() const;
    /// Shows the text from its beginning.
    void setText(const QString& text);
    void selectAll();
    void setReadOnly(bool readOnly);

    /// Gives the character to put in the place of each typed one. Pasted text does not pass through it.
    std::function<QChar(QChar)> KeyPress;

private:
    class Edit;

    QLineEdit& edit() const;
};

} // namespace ui
