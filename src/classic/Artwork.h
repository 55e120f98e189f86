#pragma once

#include "platform/ui/Button.h"

namespace classic {

inline ui::Picture builtInPicture(const QString& name) {
    return ui::Picture::builtIn("tavrelo/" + name + ".png");
}

/// The button faces that all of Tavrelo's windows share.
struct Artwork {
    static ui::PictureSet faces(const QString& name) {
        return {builtInPicture(name + "_normal"), builtInPicture(name + "_hover"), builtInPicture(name + "_pressed")};
    }

    const ui::PictureSet ImgClose = faces("close");
    const ui::PictureSet ImgMin = faces("min");
    /// A button with a caption: `ImgYL` (normal), `ImgMove` and `ImgClick`.
    const ui::PictureSet button = faces("button");
    const ui::Picture& ImgYL = button[ui::Normal];
};

} // namespace classic
