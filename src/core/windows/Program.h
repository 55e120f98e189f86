#pragma once

#include "core/store/DataFolder.h"
#include "core/windows/ImageStore.h"
#include "core/windows/Menus.h"
#include "platform/os/FolderLock.h"

namespace ui {
class WebView;
}

namespace core {

struct MainControls;
struct OptionControls;

/// What the windows ask of the skin engine.
class SkinEngine {
public:
    virtual void ScanSkinFolders() = 0;
    /// False when skin.ini, or one of its keys, is missing.
    [[nodiscard]] virtual bool ReadSkinIni() = 0;
    /// Every picture is there afterwards, if only as a stand-in. A failure names what was wrong with the skin.
    virtual os::Outcome LoadSkinImages() = 0;

    /// Leaves both the news strip and the status line hidden.
    virtual void LayoutMainForm(MainControls& main) = 0;
    virtual void ResetMainButtons(MainControls& main) = 0;
    virtual void AddDropDownRow(MainControls& main) = 0;
    virtual void LayoutOptionForm(OptionControls& dialog) = 0;
    virtual void ResetOptionButtons(OptionControls& dialog) = 0;

protected:
    ~SkinEngine() = default;
};

/// What the windows ask of the compact window. Each call loads it first, hidden, if it is not loaded.
class CompactWindow {
public:
    virtual void Load() = 0;
    virtual void show() = 0;
    /// Fills its boxes from the main window.
    virtual void refill() = 0;
    /// Lays it out in the current skin.
    virtual void layOut() = 0;
    virtual ui::WebView& news() = 0;

protected:
    ~CompactWindow() = default;
};

/// What every window of Morvane works on.
struct Program {
    Program(const os::Path& folder, std::function<void(int)> end) : system(folder), end(std::move(end)) {}

    System system;
    const os::FolderLock lock{system.programFolder, "Morvane"};
    LoadSaveFile store{system};
    DataFolder files{system, store};
    ImageStore images;
    Menus menus;

    /// Ends the program at once, with an exit code, and saves nothing; see `frmMain::close`.
    std::function<void(int)> end;
    SkinEngine* skin = nullptr;
    CompactWindow* compact = nullptr;
};

} // namespace core
