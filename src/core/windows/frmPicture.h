#pragma once

#include "core/windows/frmOption.h"

#include <memory>

namespace core {

/// What the items of the popup menus do. It has no window of its own.
class frmPicture {
public:
    frmPicture(Program& program, frmMain& main);

    /// Fills the skin menu and sets every tick, once the settings have been read.
    void Load(const QString& currentSkin);

    /// The dialog that was opened last, or null.
    frmOption* dialog() const { return dialog_.get(); }

private:
    void wireSwitches();
    void wireLinks();

    void addAddress();
    void editAddress();
    void deleteAddress();
    void openDialog(DialogMode mode);

    void refillLists();
    void switchStartWithSystem();
    void chooseSkin(int index);
    void chooseNews(int kind);
    void tickSkin(const QString& name);
    void tickNews();

    Program& program_;
    System& system_;
    Menus& menus_;
    frmMain& main_;
    /// It closes itself from its own handlers, so it is kept until the next one opens.
    std::unique_ptr<frmOption> dialog_;
};

} // namespace core
