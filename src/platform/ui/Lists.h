#pragma once

#include "platform/ui/Surface.h"

#include <QStringList>

class QComboBox;
class QListView;

namespace ui {

/// What a list shows. A row's text is asked for only while that row is in sight.
struct Rows {
    int count = 0;
    std::function<QString(int)> text;

    static Rows of(const QStringList& texts) {
        return {static_cast<int>(texts.size()), [texts](int row) { return texts[row]; }};
    }
};

class RowModel;

class ListBox : public Box {
public:
    explicit ListBox(Container& container);

    /// No row is selected afterwards.
    void setRows(Rows rows);
    int count() const;
    QString text(int row) const;

    /// -1 when there is none.
    int selectedRow() const;
    /// Raises `Click` before it returns, unless the row was selected already.
    void select(int row);

    /// A row was selected, or the selected one was clicked again.
    Handler Click;
    Handler DblClick;

private:
    QListView& view() const;

    RowModel* model_;
};

/// A text box with a list that drops down under it.
class ComboBox : public Box {
public:
    enum Kind {
        Editable,
        /// Hidden, and quicker to make: only its list is ever seen.
        ListOnly,
    };

    explicit ComboBox(Container& container, Kind kind = Editable);

    /// Shows the entry `current`, or nothing for -1.
    void setRows(Rows rows, int current);
    int count() const;
    QString text(int row) const;
    /// What the box shows, chosen or typed.
    QString text() const;

    /// Also when the box itself is hidden.
    void dropDown();

    /// The user chose this entry.
    std::function<void(int)> Click;

private:
    QComboBox& box() const;

    RowModel* model_;
};

} // namespace ui
