#include "core/store/Notice.h"
#include "core/store/SkinColors.h"
#include "skin/PrintSmaFrm.h"
#include "skin/Shapes.h"

#include <algorithm>

namespace skin::PrintSmaFrm {
namespace {

using ui::Normal;

constexpr Twips bottomStripHeight = 350;

struct DropDownBox {
    ui::PictureBox& holder;
    Field field;
    ui::TextBox& text;
    ui::ComboBox& combo;
};

void layOutBox(const core::Program& program, const DropDownBox& box, Twips left, Twips width) {
    const core::ImageStore& store = program.images;
    const Field& field = box.field;
    field.place({store.ImgSmaPic[1], store.ImgSmaPic[2], store.ImgSmaTxtR[Normal]}, 0, 0, width);
    box.text.place({.left = 30, .top = 90, .width = field.middle.width(), .height = 230});
    const Twips height =
        std::max({field.leftCap.height(), field.middle.height(), field.rightCap.height(), box.text.bottom()});
    box.holder.place({.left = left, .top = 0, .width = width, .height = height});
    box.combo.place({.left = left, .top = 110, .width = width, .height = 300});

    const QColor color = skinColor(program.system, core::win_comcolor);
    box.text.setForeColor(color);
    box.combo.setForeColor(color);
}

} // namespace

const ui::PictureSet& togglePictures(const core::Program& program) {
    return program.system.SearchOpen ? program.images.ImgSmaR : program.images.ImgSmaL;
}

void LayoutSmallForm(const core::Program& program, SmallControls& c) {
    const core::ImageStore& store = program.images;
    const QColor background = skinColor(program.system, core::win_backcolor);
    const Twips height = c.form.height();
    c.form.setBackColor(background);

    placeNewsStrip(c.PicSmaMsg, c.SmaWebBro, background, {.left = 230, .top = height - 295});
    c.PicSmaMsg.setVisible(program.system.NewsOnline);
    if (program.system.NewsOnline)
        c.SmaWebBro.Navigate(newsPage(program.system));

    c.ImgSmaLa.show(store.ImgSmaPic[0], {.left = 0, .top = 0});
    c.ImgSmaMnua.show(store.ImgSmaMnu[Normal], {.left = c.ImgSmaLa.right(), .top = 0});
    layOutBox(program, {c.Picture1, {c.ImgSmaTxt1La, c.ImgSmaTxt1Ma, c.ImgSmaTxt1Ra}, c.TxtFenLai, c.Combo1},
              c.ImgSmaMnua.right(), 1335);
    c.TxtFenLai.place({.left = 40, .top = 90, .width = 1000, .height = 230});
    c.TxtFenLai.setReadOnly(true);
    c.ImgSmaMa.show(store.ImgSmaPic[3], {.left = c.Picture1.right(), .top = 0});
    layOutBox(program, {c.Picture2, {c.ImgSmaTxt2La, c.ImgSmaTxt2Ma, c.ImgSmaTxt2Ra}, c.TxtWaZi, c.Combo2},
              c.ImgSmaMa.right(), 2805);
    c.ImgSmaBra.show(store.ImgSmaBr[Normal], {.left = c.Picture2.right(), .top = 0});

    c.ImgSmaTopa.place({.left = 0, .top = 0, .width = 10000, .height = 110});
    c.ImgSmaBottona.place({.left = 0, .top = height - bottomStripHeight, .width = 10000, .height = bottomStripHeight});
    LayoutSearchPanel(program, c);
}

void LayoutSearchPanel(const core::Program& program, SmallControls& c) {
    const core::ImageStore& store = program.images;
    const bool open = program.system.SearchOpen;
    c.ImgSmaJla.show(togglePictures(program)[Normal], {.left = c.ImgSmaBra.right(), .top = 0});

    c.Picture3.setVisible(open);
    layOutBox(program, {c.Picture3, {c.ImgSmaTxt3La, c.ImgSmaTxt3Ma, c.ImgSmaTxt3Ra}, c.TxtSoS, c.Combo3},
              c.ImgSmaJla.right(), 1395);
    c.TxtSoS.setReadOnly(true);
    c.Image1.place({.left = 0, .top = c.ImgSmaBottona.top(), .width = c.Picture3.width(), .height = bottomStripHeight});

    c.ImgSmaRa.show(store.ImgSmaPic[4], {.left = open ? c.Picture3.right() : c.ImgSmaJla.right(), .top = 0});
    const Twips width = c.ImgSmaRa.right();
    c.form.resize({.width = width, .height = c.form.height()});
    c.ImgSmaClosea.show(store.ImgSmaClose[Normal], {.left = width - 130, .top = 60});
    c.ImgSmaMina.show(store.ImgSmaMin[Normal], {.left = width - 135, .top = store.ImgSmaMin[Normal].height() + 80});
}

void ResetSmallButtons(const core::Program& program, SmallControls& c) {
    const core::ImageStore& store = program.images;
    c.ImgSmaMnua.show(store.ImgSmaMnu[Normal]);
    for (ui::Image* arrow : {&c.ImgSmaTxt1Ra, &c.ImgSmaTxt2Ra, &c.ImgSmaTxt3Ra})
        arrow->show(store.ImgSmaTxtR[Normal]);
    c.ImgSmaBra.show(store.ImgSmaBr[Normal]);
    c.ImgSmaJla.show(togglePictures(program)[Normal]);
    c.ImgSmaClosea.show(store.ImgSmaClose[Normal]);
    c.ImgSmaMina.show(store.ImgSmaMin[Normal]);
}

} // namespace skin::PrintSmaFrm
