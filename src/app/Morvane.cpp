#include "app/Morvane.h"

#include "skin/PrintFrm.h"
#include "skin/PrintSmaFrm.h"

namespace app {

Morvane::Morvane(const os::Path& folder, const std::function<void(int)>& end) : program(folder, end) {
    program.skin = this;
    program.compact = &bar;
}

void Morvane::ScanSkinFolders() {
    skin::PrintFrm::ScanSkinFolders(program.system);
}

bool Morvane::ReadSkinIni() {
    return skin::PrintFrm::ReadSkinIni(program);
}

os::Outcome Morvane::LoadSkinImages() {
    return skin::PrintFrm::LoadSkinImages(program);
}

void Morvane::LayoutMainForm(core::MainControls& controls) {
    skin::PrintFrm::LayoutMainForm(program, controls);
}

void Morvane::ResetMainButtons(core::MainControls& controls) {
    skin::PrintFrm::ResetMainButtons(program, controls);
}

void Morvane::AddDropDownRow(core::MainControls& controls) {
    skin::PrintFrm::AddDropDownRow(controls);
}

void Morvane::LayoutOptionForm(core::OptionControls& controls) {
    skin::PrintSmaFrm::LayoutOptionForm(program, controls);
}

void Morvane::ResetOptionButtons(core::OptionControls& controls) {
    skin::PrintSmaFrm::ResetOptionButtons(program, controls);
}

} // namespace app
