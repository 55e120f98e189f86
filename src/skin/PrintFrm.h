#pragma once

#include "core/windows/MainControls.h"
#include "core/windows/Program.h"

/// Finds and loads skins, and builds the main window from the current one. core::SkinEngine says what each call does.
namespace skin::PrintFrm {

void ScanSkinFolders(core::System& system);
[[nodiscard]] bool ReadSkinIni(core::Program& program);
os::Outcome LoadSkinImages(core::Program& program);

void LayoutMainForm(const core::Program& program, core::MainControls& c);
/// Also closes the drop-down panel.
void ResetMainButtons(core::Program& program, core::MainControls& c);
void AddDropDownRow(core::MainControls& c);

} // namespace skin::PrintFrm
