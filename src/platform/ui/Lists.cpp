/*
 * Shows rows of text in a list box or a drop-down, fetching each text through a function instead
 * of storing items. Both controls own a Qt widget and give it a RowModel, which holds the count
 * and the function. New rows reset that model, and Qt's signals are turned into the controls' own
 * handlers.
 */
#include "platform/ui/Lists.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QEvent>
#include <QListView>
#include <QScrollBar>
#include <QStyleOption>

namespace ui {

class RowModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The swap must lie between the two reset calls: they make the attached view forget its
    // selection and read the new rows.
    void setRows(Rows rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    QString text(int row) const { return row >= 0 && row < rows_.count ? rows_.text(row) : QString(); }

    // A flat list: only the invisible root has rows.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_.count; }

    QVariant data(const QModelIndex& index, int role) const override {
        // An editable QComboBox reads its entries by the edit role, a list view by the display
        // role.
        return role == Qt::DisplayRole || role == Qt::EditRole ? text(index.row()) : QVariant();
    }

private:
    Rows rows_;
};

namespace {

class ListView : public QListView {
public:
    using QListView::QListView;

private:
    /// A row is never unselected, by a click with Ctrl or on the empty space below the rows.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override {
        // The press has already selected the row, so its release changes nothing. Without an event
        // the call comes from the program, as in select(), and selects.
        if (!index.isValid() || (event && event->type() == QEvent::MouseButtonRelease))
            return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::ClearAndSelect;
    }
};

class DropDownBox : public QComboBox {
public:
    using QComboBox::QComboBox;

private:
    /// The list of a box that cannot be edited would pop up over it, like a menu.
    void initStyleOption(QStyleOptionComboBox* option) const override {
        QComboBox::initStyleOption(option);
        // Only the style is told so; the box itself does not become editable.
        option->editable = true;
    }
};

void prepare(QListView& view) {
    // So that no row is measured but the first.
    view.setUniformItemSizes(true);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace

// The widget is the model's parent and deletes it.
ListBox::ListBox(Container& container) : Box(new ListView(&container.surface())), model_(new RowModel(&widget())) {
    prepare(view());
    view().setFrameStyle(QFrame::Box | QFrame::Plain);
    view().setModel(model_);
    setBackColor(Qt::white);
    watchMouse(*view().viewport());

    const auto clicked = [this] {
        // The selection also changes when it becomes empty, which is no click.
        if (selectedRow() >= 0)
            raise(Click);
    };
    // The model must be set before this, because setModel() gives the view a new selection model.
    connect(view().selectionModel(), &QItemSelectionModel::selectionChanged, &view(), clicked);
    connect(&view(), &QListView::pressed, &view(), clicked);
    connect(&view(), &QListView::doubleClicked, &view(), [this] { raise(DblClick); });
}

QListView& ListBox::view() const {
    return static_cast<QListView&>(widget());
}

void ListBox::setRows(Rows rows) {
    model_->setRows(std::move(rows));
    view().scrollToTop();
}

int ListBox::count() const {
    return model_->rowCount();
}

QString ListBox::text(int row) const {
    return model_->text(row);
}

int ListBox::selectedRow() const {
    const QItemSelection selection = view().selectionModel()->selection();
    // At most one row is selected at a time, so the top of the first range is that row.
    return selection.isEmpty() ? -1 : selection.first().top();
}

void ListBox::select(int row) {
    // A row out of range gives an invalid index, for which selectionCommand() leaves the selection
    // as it is.
    view().setCurrentIndex(model_->index(row));
}

ComboBox::ComboBox(Container& container, Kind kind)
    : Box(new DropDownBox(&container.surface())), model_(new RowModel(&widget())) {
    if (kind == Editable) {
        box().setEditable(true);
        // Typed text stays in the box: Enter adds no row to the model, and no completer alters
        // what is typed.
        box().setInsertPolicy(QComboBox::NoInsert);
        box().setCompleter(nullptr);
    } else {
        setVisible(false);
    }
    box().setModel(model_);
    prepare(*static_cast<QListView*>(box().view()));
    setBackColor(Qt::white);
    // Qt sends this signal for the user's choice only, so setRows() does not raise Click.
    connect(&box(), &QComboBox::activated, &box(), [this](int row) { raise(Click, row); });
}

QComboBox& ComboBox::box() const {
    return static_cast<QComboBox&>(widget());
}

void ComboBox::setRows(Rows rows, int current) {
    model_->setRows(std::move(rows));
    // Comes after the reset, since the index refers to the new rows.
    box().setCurrentIndex(current);
}

int ComboBox::count() const {
    return model_->rowCount();
}

QString ComboBox::text(int row) const {
    return model_->text(row);
}

QString ComboBox::text() const {
    return box().currentText();
}

void ComboBox::dropDown() {
    box().showPopup();
}

} // namespace ui
