#pragma once

#include "core/windows/frmMain.h"
#include "skin/SmallControls.h"

namespace compact {

/// The bar that stands in for the main window. It keeps no data: entry i of its address list is row i of the main
/// window's list, and what it opens is the main window's address box.
class frmSmall final : public skin::SmallControls, public core::CompactWindow {
public:
    frmSmall(core::Program& program, core::frmMain& main);

    void Load() override;
    void show() override;
    void refill() override;
    void layOut() override;
    ui::WebView& news() override;

private:
    void wireButtons();
    void wireBackground();
    void wireBoxes();

    void Get_Windows_Rect();
    void resetButtons();
    void showEntryToBrowse();
    void chooseCategory(int entry);
    void chooseEntry(int entry);
    void backToMain();

    void browseOrSearch();
    void toggleSearch();
    void beginSearch();

    core::Program& program_;
    core::System& system_;
    core::frmMain& main_;
    /// Going back to the main window unloads it: it then comes up at the top of the screen again.
    bool loaded_ = false;
};

} // namespace compact
