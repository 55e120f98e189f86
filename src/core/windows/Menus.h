#pragma once

#include "platform/ui/Menu.h"

#include <deque>

namespace core {

/// The popup menus, which the main window and the compact window share.
struct Menus {
    Menus() = default;
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    ui::Menu Mnu1Add{"增加网址"};
    ui::Menu Mnu1Edit{"修改选中的网址"};
    ui::Menu Mnu1Del{"删除选中的网址"};
    ui::Menu MnuSave{"保存", {&Mnu1Add, &Mnu1Edit, &Mnu1Del}};

    std::deque<ui::Menu> Mnu3Item; ///< One for each skin.
    ui::Menu MnuSkin{"换肤"};

    ui::Menu Mnu3Real{"实事新闻"};
    ui::Menu Mnu3Ent{"娱乐新闻"};
    ui::Menu Mnu2News{"订阅新闻", {&Mnu3Real, &Mnu3Ent}};

    ui::Menu Mnu2List1{"显示全部网址"};
    ui::Menu Mnu2List2{"中文网名显示"};
    ui::Menu Mnu2Min{"浏览网址后主窗体最小化"};
    ui::Menu Mnu2Auto{"随系统启动"};
    ui::Menu Mnu2On{"窗体总在最上面"};
    ui::Menu Mnu2Tool{"启动时切换到工具栏状态"};
    ui::Menu Mnu2MR48{"Orvessa－精品网址"};
    ui::Menu Mnu2BBS{"Tavrelo论坛"};
    ui::Menu Mnu2Http{"Tavrelo主页"};
    ui::Menu Mnu2About{"关于"};
    ui::Menu line0{"-"}, line1{"-"}, line2{"-"}, line3{"-"};
    ui::Menu MnuOpt{"选项",
                    {&Mnu2List1, &Mnu2List2, &Mnu2Min, &Mnu2Auto, &Mnu2On, &Mnu2Tool, &line0, &MnuSkin, &line1,
                     &Mnu2News, &line2, &Mnu2MR48, &Mnu2BBS, &Mnu2Http, &line3, &Mnu2About}};

    /// The main window has a button of its own for the skins, so its options menu leaves them out.
    void popUpOptions(const ui::Form& owner, bool withSkins) {
        line0.visible = MnuSkin.visible = withSkins;
        ui::popUp(MnuOpt, owner);
    }
};

} // namespace core
