#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/TextBox.h"

#include <deque>

namespace classic::ModXP {

/// Fills `host` with `background` and draws a flat frame in it around `box`. Both must be in place.
void DrawXPTextBox(const ui::TextBox& box, ui::PictureBox& host, const QColor& background);

/// Colours the caption `selected` blue and the others black.
void HighlightCategory(std::deque<ui::Label>& captions, size_t selected);

} // namespace classic::ModXP
