/*
 * Runs a small bar that browses or searches on behalf of the main window. The constructor ties
 * buttons, background and boxes to their handlers; size and position wait for Load. A choice in
 * the category or address box goes to the store or the main window first, and the bar then reads
 * the result back. SearchOpen, shared through System, decides whether TxtWaZi shows an address or
 * takes a keyword.
 */
#include "compact/frmSmall.h"

#include "compact/SearchEngines.h"
#include "skin/PrintSmaFrm.h"

namespace compact {

using namespace skin::PrintSmaFrm;

frmSmall::frmSmall(core::Program& program, core::frmMain& main)
    : program_(program), system_(program.system), main_(main) {
    // The buttons come first, since wireBackground reads the tool tips of their arrows.
    wireButtons();
    wireBackground();
    wireBoxes();
    form.setTopmost(true);
}

void frmSmall::wireButtons() {
    const core::ImageStore& images = program_.images;
    const ui::Faces menu = ui::facesOf(images.ImgSmaMnu);
    const ui::Faces arrow = ui::facesOf(images.ImgSmaTxtR);
    const ui::Faces browse = ui::facesOf(images.ImgSmaBr);
    const ui::Faces toggle = [this]() -> std::span<const ui::Picture> { return togglePictures(program_); };
    const ui::Faces close = ui::facesOf(images.ImgSmaClose);
    const ui::Faces back = ui::facesOf(images.ImgSmaMin);

    using Neighbours = std::vector<std::pair<ui::Image*, ui::Faces>>;
    // The pointer can pass from one button to the next without crossing the background, which
    // would reset them, so a button puts its neighbours back to their normal picture. While a
    // mouse button is down the pictures stay. The list is captured by value because the handler
    // outlives this method.
    const auto calming = [this](const Neighbours& neighbours) {
        return [this, neighbours] {
            if (!system_.ButtonDown)
                for (const auto& [image, faces] : neighbours)
                    image->show(faces()[ui::Normal]);
        };
    };

    // Both handlers are set before the table below, which hands them to buttons too.
    form.CloseRequest = [this] { main_.close(); };
    form.Command1 = [this] { browseOrSearch(); };
    const ui::Button buttons[] = {
        {ImgSmaMnua, nullptr, menu, "主菜单", [this] { program_.menus.popUpOptions(form, true); }},
        {ImgSmaTxt1Ra, nullptr, arrow, "选择分类", [this] { Combo1.dropDown(); }},
        {ImgSmaTxt2Ra, nullptr, arrow, "选择网址", [this] { Combo2.dropDown(); }, calming({{&ImgSmaBra, browse}})},
        {ImgSmaTxt3Ra, nullptr, arrow, "选择搜索引擎", [this] { Combo3.dropDown(); }},
        {ImgSmaBra, nullptr, browse, "浏览", form.Command1, calming({{&ImgSmaTxt3Ra, arrow}, {&ImgSmaJla, toggle}})},
        {ImgSmaJla, nullptr, toggle, "打开搜索", [this] { toggleSearch(); }, calming({{&ImgSmaBra, browse}})},
        {ImgSmaClosea, nullptr, close, "关闭", form.CloseRequest, calming({{&ImgSmaMina, back}})},
        {ImgSmaMina, nullptr, back, "返回主窗体", [this] { backToMain(); }, calming({{&ImgSmaClosea, close}})},
    };
    for (const ui::Button& button : buttons)
        ui::wire(button, &system_.ButtonDown);
}

void frmSmall::wireBackground() {
    for (ui::Image* piece : {&Image1, &ImgSmaBottona, &ImgSmaLa, &ImgSmaMa, &ImgSmaRa, &ImgSmaTopa})
        piece->MouseDown = [this](Qt::MouseButton) { form.DragForm(); };
    for (ui::Image* piece : {&ImgSmaBottona, &ImgSmaLa, &ImgSmaMa, &ImgSmaRa, &ImgSmaTopa})
        piece->MouseMove = [this] { resetButtons(); };

    const std::pair<ui::Image&, const ui::Image&> piecesAndArrows[] = {
        {ImgSmaTxt1La, ImgSmaTxt1Ra}, {ImgSmaTxt1Ma, ImgSmaTxt1Ra}, {ImgSmaTxt2La, ImgSmaTxt2Ra},
        {ImgSmaTxt2Ma, ImgSmaTxt2Ra}, {ImgSmaTxt3La, ImgSmaTxt3Ra}, {ImgSmaTxt3Ma, ImgSmaTxt3Ra},
    };
    for (const auto& [piece, arrow] : piecesAndArrows) {
        piece.MouseMove = [this] { resetButtons(); };
        piece.setToolTip(arrow.toolTip());
    }
}

void frmSmall::wireBoxes() {
    Combo1.Click = [this](int entry) { chooseCategory(entry); };
    Combo2.Click = [this](int entry) { chooseEntry(entry); };
    // The engines are fixed, so their rows are set once here, with -1 for no selection. refill
    // supplies the rows of the other two boxes.
    Combo3.setRows(ui::Rows::of(engineLabels()), -1);
    Combo3.Click = [this](int entry) {
        TxtSoS.setText(Combo3.text(entry));
        resetButtons();
    };
    TxtWaZi.MouseMove = [this] { TxtWaZi.setToolTip(main_.addressToolTip()); };
    SmaWebBro.LinkClick = main_.WebBro.LinkClick;
}

void frmSmall::Load() {
    // The flag goes up before the work, and repeated calls return here until backToMain clears it.
    if (std::exchange(loaded_, true))
        return;
    Get_Windows_Rect();
    LayoutSmallForm(program_, *this);
    form.moveToTopOfScreen();
}

void frmSmall::Get_Windows_Rect() {
    form.resize({.width = form.width(), .height = program_.images.ImgSmaPic[0].height()});
}

void frmSmall::layOut() {
    if (!loaded_)
        return Load();
    // At another skin's height the bar would be cut off, and the drag strip could cover the way back.
    Get_Windows_Rect();
    LayoutSmallForm(program_, *this);
    form.keepOnScreen();
}

ui::WebView& frmSmall::news() {
    Load();
    return SmaWebBro;
}

void frmSmall::show() {
    // refill loads the form if needed and writes the browsing text, so beginSearch must come after
    // it or its prompt would be overwritten.
    refill();
    resetButtons();
    TxtWaZi.setFocus();
    if (system_.SearchOpen)
        beginSearch();
    form.show();
}

void frmSmall::backToMain() {
    loaded_ = false;
    form.hide();
    main_.form.show();
}

void frmSmall::resetButtons() {
    ResetSmallButtons(program_, *this);
}

void frmSmall::refill() {
    Load();
    // Categories count from 1 and rows from 0: category 3 selects row 2.
    Combo1.setRows(ui::Rows::of(system_.categoryNames()), system_.currentCategory() - 1);
    TxtFenLai.setText(system_.currentCategoryName());
    Combo2.setRows(main_.rows(), main_.rowInAddressBox());
    showEntryToBrowse();
}

void frmSmall::showEntryToBrowse() {
    const int row = main_.rowInAddressBox();
    // Without a row the text comes straight from the main window's address box.
    TxtWaZi.setText(row >= 0 ? Combo2.text(row) : main_.TxtWZ.text());
    TxtWaZi.setToolTip(main_.addressToolTip());
}

void frmSmall::chooseCategory(int entry) {
    program_.store.SelectCategory(entry + 1);
    // The store has its new rows now; the main window must take them over before refill reads
    // main_.rows().
    main_.showStore();
    refill();
    resetButtons();
}

void frmSmall::chooseEntry(int entry) {
    main_.selectRow(entry);
    showEntryToBrowse();
    resetButtons();
}

void frmSmall::browseOrSearch() {
    if (!system_.SearchOpen)
        return main_.visit();
    // TxtSoS names the engine and TxtWaZi holds the keyword. If the first address cannot be made,
    // the failure is reported and nothing opens.
    const auto addresses = searchAddresses(system_.hosts, TxtSoS.text(), TxtWaZi.text());
    if (!addresses)
        return core::report(addresses.outcome());
    for (const QString& address : *addresses)
        main_.openAddress(address);
}

void frmSmall::toggleSearch() {
    system_.SearchOpen = !system_.SearchOpen;
    LayoutSearchPanel(program_, *this);
    form.keepOnScreen();
    if (system_.SearchOpen)
        beginSearch();
    else
        showEntryToBrowse();
}

void frmSmall::beginSearch() {
    // A search starts with the first engine, and the prompt is selected so that typing replaces
    // it.
    TxtSoS.setText(Combo3.text(0));
    TxtWaZi.setText("请输入关键字搜索");
    TxtWaZi.setFocus();
    TxtWaZi.selectAll();
}

} // namespace compact
