#pragma once

#include "classic/FrmAbout.h"
#include "classic/FrmAdd.h"
#include "platform/os/FolderLock.h"

namespace classic {

/// Tavrelo's main window, and with it the whole program, working on one program folder.
class FrmMain : public MainControls {
public:
    /// `end` is called, with an exit code, when the program is to end.
    FrmMain(const os::Path& folder, std::function<void(int)> end);

    /// Reads the addresses and shows the window. A second copy only says that it is one, and ends with its message.
    void Load();
    /// Saves and ends the program. The first save that fails is reported instead, so that the user can try again.
    /// True when it has been ended.
    bool Unload();

    LoadSaveFile store;
    FrmMsgBox messageBox{*this};
    FrmAdd addDialog{*this, store, messageBox, [this] { RefreshGroup(); }};
    FrmAbout aboutBox{*this};

private:
    void wireButtons();
    void ResetButtons();

    void showCategory(size_t index);
    /// Brings the list, the address box and the counter line up to date with the store.
    void RefreshGroup();
    void showSelection();
    void scrollCounterLine();

    void browse();
    void countVisit();
    void deleteSelected();

    const os::FolderLock lock_;
    std::function<void(int)> end_;
    bool saveHasFailed_ = false;
};

} // namespace classic
