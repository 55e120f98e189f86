/*
 * Keeps the list, the address box and the store in step, and opens the address in the box. What is
 * opened and counted is the text of TxtWZ, not the selected row, so a typed address works too.
 * After the store's list has been refilled, showStore has to run, because the rows are read from
 * the store by position.
 */
#include "core/store/Regedit.h"
#include "core/windows/frmMain.h"
#include "platform/ui/Boxes.h"

namespace core {

void frmMain::wireList() {
    List2.Click = [this] { selectRow(List2.selectedRow()); };
    List2.DblClick = [this] { browse(); };
    // Worked out again at each move, since a visit changes the count it shows.
    List2.MouseMove = [this] { List2.setToolTip(addressToolTip()); };
    form.Command1 = [this] { browse(); };
}

ui::Rows frmMain::rows() const {
    // The number of rows is fixed here, but each text is fetched from the store when asked for.
    return {store_.rowCount(), [&store = store_](int row) { return store.textOfRow(row); }};
}

void frmMain::showStore() {
    TxtFile.setText(system_.hasOpenFile() ? system_.CurrentFile : QString());
    TxtFL.setText(system_.currentCategoryName());
    List2.setRows(rows());
    List2.setToolTip({});
    // recordOfRow does not check its row, so an empty list must not reach it.
    TxtWZ.setText(List2.count() > 0 ? store_.recordOfRow(0).address() : QString());
    if (List2.count() > 1)
        List2.select(0);
}

void frmMain::selectRow(int row) {
    List2.select(row);
    TxtWZ.setText(store_.recordOfRow(row).address());
    List2.setToolTip(addressToolTip());
}

int frmMain::rowInAddressBox() const {
    // A list of one row has no selection, and still gives the box its address.
    const int row = std::max(List2.selectedRow(), 0);
    // Gives -1 for an empty list, and also once the box no longer holds the row's address, as
    // after typing over it.
    return row < List2.count() && store_.recordOfRow(row).address() == TxtWZ.text() ? row : -1;
}

QString frmMain::addressToolTip() const {
    const int row = List2.selectedRow();
    if (row < 0)
        return {};
    const common::Record& record = store_.recordOfRow(row);
    return record.siteName() + "\n\r  浏览：" + QString::number(record.visits()) + "次";
}

void frmMain::browse() {
    if (TxtWZ.text().isEmpty()) {
        ui::MsgBox("请在网址栏内输入网址！", ui::BoxStyle::Stop, "提示！");
        return;
    }
    visit();
    if (system_.OptMinAfterBrowse == 1)
        switchToCompact();
}

void frmMain::visit() {
    openAddress(TxtWZ.text());
    // Counts the visit whatever openAddress came to; an address without a record counts nothing.
    report(store_.CountVisit(TxtWZ.text()));
}

void frmMain::openAddress(const QString& address) {
    const Regedit::Launch launch = Regedit::OpenUrl(system_, address);
    if (launch.notAnAddress)
        inform(launch.outcome.message());
    else
        report(launch.outcome);
}

} // namespace core
