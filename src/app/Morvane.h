#pragma once

#include "compact/frmSmall.h"
#include "core/windows/frmPicture.h"

namespace app {

/// The whole program, working on one program folder.
class Morvane final : private core::SkinEngine {
public:
    /// `end` is called, with an exit code, when the program is to end.
    Morvane(const os::Path& folder, const std::function<void(int)>& end);

    /// Starts up and shows the first window. False when the program has ended instead.
    [[nodiscard]] bool start() { return main.Load(menus); }

    core::Program program;
    core::frmMain main{program};
    core::frmPicture menus{program, main};
    compact::frmSmall bar{program, main};

private:
    void ScanSkinFolders() override;
    bool ReadSkinIni() override;
    os::Outcome LoadSkinImages() override;
    void LayoutMainForm(core::MainControls& controls) override;
    void ResetMainButtons(core::MainControls& controls) override;
    void AddDropDownRow(core::MainControls& controls) override;
    void LayoutOptionForm(core::OptionControls& controls) override;
    void ResetOptionButtons(core::OptionControls& controls) override;
};

} // namespace app
