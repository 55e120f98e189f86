#pragma once

#include "core/windows/ImageStore.h"
#include "platform/ui/WebView.h"

/// The shapes that recur in the layouts.
namespace skin {

using ui::Twips;

/// Stretches `picture` between two positions, at its own thickness.
void stretchAcross(ui::Image& image, const ui::Picture& picture, Twips top, Twips from, Twips to);
void stretchDown(ui::Image& image, const ui::Picture& picture, Twips left, Twips from, Twips to);

/// Shows `picture` with its right edge at `right`.
void showBefore(ui::Image& image, const ui::Picture& picture, Twips right, Twips top);

/// The eight pieces of a group frame: its corners, then its left, right, top and bottom edge.
struct GroupFrame {
    ui::Image &LO, &RO, &LB, &RB;
    ui::Image &LL, &RL, &OL, &BL;

    /// Runs the edges between the corners, which must be in place. The top edge begins at `topEdgeFrom`.
    void joinCorners(const core::ImageStore& store, Twips topEdgeFrom) const;
};

/// The three pieces behind a text box.
struct Field {
    ui::Image &leftCap, &middle, &rightCap;

    struct Pictures {
        const ui::Picture &leftCap, &middle, &rightCap;
    };
    void place(const Pictures& pictures, Twips top, Twips from, Twips to) const;
};

/// The close button and its neighbour, at the top right of a window `width` wide.
void placeTitleButtons(ui::Image& close, ui::Image& minimise, const core::ImageStore& store, Twips width);

void write(ui::Label& label, const QString& caption, const QColor& color, ui::Point at);
/// A caption at `offset` from its button's corner.
void writeOn(const ui::Image& button, ui::Label& label, const QString& caption, const QColor& color, ui::Point offset);

/// The strip shows the top left of a page that is far larger, without the page's margin.
void placeNewsStrip(ui::Box& strip, ui::WebView& page, const QColor& background, ui::Point at);

} // namespace skin
