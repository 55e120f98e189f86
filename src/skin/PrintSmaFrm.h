#pragma once

#include "core/windows/OptionControls.h"
#include "core/windows/Program.h"
#include "skin/SmallControls.h"

/// Builds the compact window and the address dialog from the current skin.
namespace skin::PrintSmaFrm {

/// Also sends the news strip to its page.
void LayoutSmallForm(const core::Program& program, SmallControls& c);
/// The part of that layout which depends on `SearchOpen`: everything from the search toggle on.
void LayoutSearchPanel(const core::Program& program, SmallControls& c);
void ResetSmallButtons(const core::Program& program, SmallControls& c);
/// The search toggle's pictures for the panel as it is now.
const ui::PictureSet& togglePictures(const core::Program& program);

/// For `OptionMode`. In add mode it also fills the category box.
void LayoutOptionForm(const core::Program& program, core::OptionControls& c);
void ResetOptionButtons(const core::Program& program, core::OptionControls& c);

} // namespace skin::PrintSmaFrm
