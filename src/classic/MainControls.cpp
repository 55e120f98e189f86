#include "classic/MainControls.h"

#include "classic/ModXP.h"

namespace classic {

MainControls::MainControls() {
    form.resize({.width = 6480, .height = 4500});
    form.setPicture(builtInPicture("main"));
    ImgBar.place({.left = 0, .top = 0, .width = 5715, .height = 315});
    Img1Min.show(artwork.ImgMin[ui::Normal], {.left = 5820, .top = 60});
    Img1Close.show(artwork.ImgClose[ui::Normal], {.left = 6120, .top = 60});

    LabSM.place({.left = 1860, .top = 390, .width = 4245, .height = 285});
    LabSM.setForeColor(Qt::yellow);
    Picture1.place({.left = 1890, .top = 630, .width = 4185, .height = 2505});
    Picture1.setBackColor({0, 0, 192});
    List1.place({.left = -8, .top = -8, .width = 4215, .height = 2550});
    List1.setForeColor({128, 128, 255});

    PicTxt.place({.left = 1860, .top = 3240, .width = 4215, .height = 315});
    TxtWz.place({.left = 25, .top = 25, .width = 4155, .height = 270});
    TxtWz.setForeColor({61, 137, 173});
    TxtWz.setToolTip("要打开的网页地址！");
    ModXP::DrawXPTextBox(TxtWz, PicTxt, {17, 40, 157});

    Picture2.place({.left = 30, .top = 4110, .width = 6405, .height = 375});
    Picture2.setPicture(builtInPicture("strip"));
    LabCount.moveTo({.left = marqueeStart, .top = 150});
    LabCount.setForeColor(Qt::yellow);

    for (const char* caption : {"浏览", "增加", "删除", "退出", "关于"}) {
        const ui::Twips offset = 870 * static_cast<int>(LabCom1.size());
        LabCom1.emplace_back(form).setCaption(caption);
        LabCom1.back().moveTo({.left = 2070 + offset, .top = 3840});
        ImgCom.emplace_back(form).stretch(artwork.ImgYL,
                                          {.left = 1860 + offset, .top = 3750, .width = 765, .height = 345});
    }

    for (const char* caption : {"搜索引擎", "软件下载", "体育健身", "音乐天堂", "影视长廊", "休闲娱乐", "网络课堂",
                                "新闻媒体", "论坛聊天", "情感驿站", "其他酷站"}) {
        const ui::Twips offset = 300 * static_cast<int>(LabCom2.size());
        LabCom2.emplace_back(form).setCaption(caption);
        LabCom2.back().moveTo({.left = 570, .top = 840 + offset});
        ImgFenLai.emplace_back(form).stretch(artwork.ImgYL,
                                             {.left = 330, .top = 775 + offset, .width = 1230, .height = 270});
    }
    ImgFenLai.back().moveTo({.left = 330, .top = 3780});
    ModXP::HighlightCategory(LabCom2, 0);
}

void dragBy(ui::Image& bar, ui::Form& form) {
    bar.MouseDown = [&form](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            form.DragForm();
    };
}

} // namespace classic
