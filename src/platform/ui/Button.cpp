#include "platform/ui/Button.h"

namespace ui {

void wire(const Button& button, bool* buttonDown) {
    const auto show = [&image = button.image, faces = button.faces](Face face) {
        const std::span<const Picture> pictures = faces();
        image.show(pictures[face < pictures.size() ? face : Normal]);
    };
    const auto setDown = [buttonDown](bool down) {
        if (buttonDown)
            *buttonDown = down;
    };
    const MouseHandlers handlers{
        .MouseDown =
            [show, setDown](Qt::MouseButton) {
                show(Pressed);
                setDown(true);
            },
        .MouseMove =
            [show, buttonDown, moved = button.moved] {
                if (!buttonDown || !*buttonDown)
                    show(Hover);
                raise(moved);
            },
        .MouseUp = [setDown] { setDown(false); },
        .Click = button.Click,
    };
    for (Graphic* part : std::initializer_list<Graphic*>{&button.image, button.caption})
        if (part) {
            static_cast<MouseHandlers&>(*part) = handlers;
            part->setToolTip(button.toolTip);
        }
}

} // namespace ui
