#pragma once

#include "platform/ui/Graphics.h"

#include <array>
#include <span>

namespace ui {

/// A button's pictures, by `Face`. Where there is no pressed one, a press shows the normal one.
enum Face { Normal, Hover, Pressed };
using PictureSet = std::array<Picture, 3>;
using Faces = std::function<std::span<const Picture>()>;

/// The pictures that `set` holds at the time they are shown.
inline Faces facesOf(std::span<const Picture> set) {
    return [set] { return set; };
}

/// An image that acts as a button, with the caption that lies over it.
struct Button {
    Image& image;
    Label* caption;
    Faces faces;
    QString toolTip;
    Handler Click;
    /// After each mouse movement over it; for putting its neighbours back to normal.
    Handler moved = {};
};

/// Gives the image and its caption their mouse handlers. Nothing here brings the normal picture back: the window
/// does that.
///
/// `buttonDown`, where the program has such a flag, is true during a press and holds back the hover picture.
void wire(const Button& button, bool* buttonDown = nullptr);

} // namespace ui
