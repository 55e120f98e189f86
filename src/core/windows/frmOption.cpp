#include "core/windows/frmOption.h"

#include "common/TextLines.h"
#include "platform/os/OpenPages.h"

namespace core {

using common::Record;

frmOption::frmOption(Program& program, frmMain& main) : program_(program), system_(program.system), main_(main) {
    // Not at the start, which would have to wait for the JPEG reader.
    if (system_.OptionMode == DialogMode::About && program_.images.ImgAbout.pixmap().isNull())
        program_.images.ImgAbout = ui::Picture::builtIn("morvane/about.jpg");

    wire();
    form.setTopmost(system_.OptOnTop == 1);
    program_.skin->LayoutOptionForm(*this);
    form.centerOn(main_.form);

    if (system_.OptionMode == DialogMode::Add)
        listOpenPages();
    if (system_.OptionMode == DialogMode::Edit) {
        TxtUrl.setText(main_.TxtWZ.text());
        if (const Record* edited = program_.store.find(main_.TxtWZ.text()))
            TxtSM.setText(edited->siteName());
    }
}

void frmOption::show() {
    if (system_.OptionMode == DialogMode::About) {
        main_.form.setEnabled(false);
    } else {
        main_.form.hide();
        TxtUrl.setFocus();
    }
    form.show(&main_.form);
}

void frmOption::wire() {
    const ImageStore& images = program_.images;
    const ui::Handler close = [this] { Unload(); };
    const ui::Button buttons[] = {
        {ImgComOK, &Label4, ui::facesOf(images.ImgCom), {}, [this] { accept(); }},
        {ImgComCancel, &Label5, ui::facesOf(images.ImgCom), {}, close},
        {ImgOptClose,
         nullptr,
         ui::facesOf(images.Image9),
         {},
         close,
         [&] { ImgOptMin.show(images.Image10[ui::Normal]); }},
        {ImgOptMin,
         nullptr,
         ui::facesOf(images.Image10),
         {},
         [this] { form.minimize(); },
         [&] { ImgOptClose.show(images.Image9[ui::Normal]); }},
    };
    for (const ui::Button& button : buttons)
        ui::wire(button, &system_.ButtonDown);
    for (ui::Image* piece : {&ImgOptTitleL, &ImgOptTitleM, &ImgOptTitleR})
        piece->MouseDown = [this](Qt::MouseButton) { form.DragForm(); };

    form.CloseRequest = close;
    if (system_.OptionMode == DialogMode::About)
        form.background().Click = close;
    else
        form.background().MouseMove = [this] { program_.skin->ResetOptionButtons(*this); };

    ListName.Click = [this] { pickPage(ListName.selectedRow()); };
    ListURL.Click = [this] { pickPage(ListURL.selectedRow()); };
    TxtUrl.KeyPress = [](QChar typed) { return typed >= u'A' && typed <= u'Z' ? typed.toLower() : typed; };
    QWidget::setTabOrder(&TxtUrl.widget(), &TxtSM.widget());
    QWidget::setTabOrder(&TxtSM.widget(), &Combo1.widget());
}

void frmOption::listOpenPages() {
    QStringList titles;
    QStringList addresses;
    for (const os::OpenPage& page : os::openPages()) {
        titles << page.title;
        addresses << page.address;
    }
    ListName.setRows(ui::Rows::of(titles));
    ListURL.setRows(ui::Rows::of(addresses));
}

void frmOption::pickPage(int row) {
    ListName.select(row);
    ListURL.select(row);
    TxtUrl.setText(ListURL.text(row));
    TxtSM.setText(ListName.text(row));
}

void frmOption::accept() {
    const QString address = common::withScheme(TxtUrl.text());
    if (address.isEmpty())
        return warn("请输入完整的信息！");
    TxtUrl.setText(address);

    const bool adding = system_.OptionMode == DialogMode::Add;
    if (adding && program_.store.find(address))
        return warn("网页地址已经保存在列表中！");
    if (TxtSM.text().size() > Record::longestSiteName) {
        warn("网名内容的字符数不能超过15！");
        return TxtSM.setFocus();
    }
    if (const auto entry = common::encodeLine(TxtSM.text() + address); !entry)
        return report(entry.outcome());
    if (TxtSM.text().isEmpty())
        TxtSM.setText("没有该网址的网名！");

    if (adding)
        add(address, TxtSM.text());
    else
        replace(address, TxtSM.text());
}

void frmOption::add(const QString& address, const QString& siteName) {
    const qsizetype category = system_.categoryNames().indexOf(Combo1.text()) + 1;
    if (category == 0)
        return;
    const auto record = Record::create(system_.CategoryCode[category], siteName, address);
    if (!record)
        return report(record.outcome());
    TxtUrl.setText({});
    TxtSM.setText({});
    report(program_.store.addRecord(*record));
}

void frmOption::replace(const QString& address, const QString& siteName) {
    // A file without a category is never saved, so the change would be lost.
    if (system_.CategoryCount() == 0)
        return warn("请先建立保存网址的分类！");

    const QString oldAddress = main_.TxtWZ.text();
    const Record* old = program_.store.find(oldAddress);
    const auto record = old ? old->edited(siteName, address)
                            : Record::create(system_.CategoryCode[System::shownCategory], siteName, address);
    if (!record)
        return report(record.outcome());
    const os::Outcome saved = program_.store.replaceRecord(oldAddress, *record);
    main_.showStore();
    Unload();
    report(saved);
}

void frmOption::Unload() {
    form.hide();
    main_.form.setEnabled(true);
    if (system_.OptionMode != DialogMode::About)
        main_.form.show();
    if (system_.OptionMode == DialogMode::Add) {
        program_.store.FillUrlList();
        main_.showStore();
        report(program_.store.SaveDataFile());
    }
}

} // namespace core
