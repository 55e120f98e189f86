#include "core/windows/frmPicture.h"

#include "core/store/Notice.h"
#include "core/store/Regedit.h"

namespace core {

frmPicture::frmPicture(Program& program, frmMain& main)
    : program_(program), system_(program.system), menus_(program.menus), main_(main) {
    menus_.Mnu1Add.Click = [this] { addAddress(); };
    menus_.Mnu1Edit.Click = [this] { editAddress(); };
    menus_.Mnu1Del.Click = [this] { deleteAddress(); };
    menus_.Mnu2About.Click = [this] { openDialog(DialogMode::About); };
    menus_.Mnu2Auto.Click = [this] { switchStartWithSystem(); };
    menus_.Mnu3Real.Click = [this] { chooseNews(0); };
    menus_.Mnu3Ent.Click = [this] { chooseNews(1); };
    wireLinks();
}

void frmPicture::Load(const QString& currentSkin) {
    for (int index = 0; index < system_.SkinCount(); ++index) {
        menus_.Mnu3Item.push_back({.caption = system_.SkinName[index], .Click = [this, index] { chooseSkin(index); }});
        menus_.MnuSkin.items.push_back(&menus_.Mnu3Item.back());
    }
    tickSkin(currentSkin);
    tickNews();
    menus_.Mnu2Auto.checked = Regedit::startsWithSystem();
    wireSwitches();
}

void frmPicture::wireSwitches() {
    struct OptionSwitch {
        ui::Menu& item;
        const char* key;
        int& option;
        ui::Handler apply = {};
    };
    const OptionSwitch switches[] = {
        {menus_.Mnu2List1, "Set1", system_.OptShowAll, [this] { refillLists(); }},
        {menus_.Mnu2List2, "Set2", system_.OptChineseNames, [this] { refillLists(); }},
        {menus_.Mnu2On, "Set3", system_.OptOnTop, [this] { main_.form.setTopmost(system_.OptOnTop == 1); }},
        {menus_.Mnu2Tool, "Set4", system_.OptToolbarAtStart},
        {menus_.Mnu2Min, "Set5", system_.OptMinAfterBrowse},
    };
    for (const OptionSwitch& each : switches) {
        each.item.checked = each.option == 1;
        each.item.Click = [this, each] {
            each.item.checked = !each.item.checked;
            each.option = each.item.checked ? 1 : 0;
            ui::raise(each.apply);
            report(system_.saveSetting(each.key, QString::number(each.option)));
        };
    }
}

void frmPicture::wireLinks() {
    const std::pair<ui::Menu&, const char*> links[] = {
        {menus_.Mnu2BBS, "http://{Forum}/Ibbs/index.asp?ibbs=kovrel"},
        {menus_.Mnu2Http, "http://{Site}"},
        {menus_.Mnu2MR48, "http://{Guide}"},
    };
    for (const auto& [item, pattern] : links)
        item.Click = [this, address = system_.hosts.fillIn(pattern)] {
            if (address)
                main_.openAddress(*address);
            report(address.outcome());
        };
}

void frmPicture::addAddress() {
    if (system_.CategoryCount() == 0)
        return warn("请先建立保存网址的分类！");
    openDialog(DialogMode::Add);
}

void frmPicture::editAddress() {
    if (main_.TxtWZ.text().isEmpty() || main_.List2.count() == 0)
        return warn("没有可修改的网址，请先选中\n\r要修改的网址在进行此操作！");
    openDialog(DialogMode::Edit);
}

void frmPicture::deleteAddress() {
    if (!confirm("确定要删除选中的网址？\n\r请核实！删除请按“确定”", "提示"))
        return;
    const os::Outcome saved = program_.store.deleteAddress(main_.TxtWZ.text());
    main_.showStore();
    if (main_.List2.count() > 0)
        main_.selectRow(0);
    report(saved);
}

void frmPicture::openDialog(DialogMode mode) {
    system_.OptionMode = mode;
    dialog_ = std::make_unique<frmOption>(program_, main_);
    dialog_->show();
}

void frmPicture::refillLists() {
    program_.store.FillUrlList();
    main_.showStore();
    program_.compact->refill();
}

void frmPicture::switchStartWithSystem() {
    const os::Outcome outcome = Regedit::setStartWithSystem(system_, !menus_.Mnu2Auto.checked);
    menus_.Mnu2Auto.checked = Regedit::startsWithSystem();
    report(outcome);
}

void frmPicture::chooseSkin(int index) {
    const QString name = system_.SkinName[index];
    if (!main_.applySkin(name))
        return;
    program_.compact->layOut();
    tickSkin(name);
    main_.showNewsOrStatus();
    report(system_.saveSetting("SkinPath", name));
}

void frmPicture::chooseNews(int kind) {
    if ((kind == 1) == (system_.NewsKind == 1))
        return;
    system_.NewsKind = kind;
    main_.WebBro.Navigate(newsPage(system_));
    program_.compact->news().Navigate(newsPage(system_));
    tickNews();
    report(system_.saveSetting("Set6", QString::number(kind)));
}

void frmPicture::tickSkin(const QString& name) {
    for (ui::Menu& item : menus_.Mnu3Item)
        item.checked = item.caption == name;
}

void frmPicture::tickNews() {
    menus_.Mnu3Ent.checked = system_.NewsKind == 1;
    menus_.Mnu3Real.checked = system_.NewsKind != 1;
}

} // namespace core
