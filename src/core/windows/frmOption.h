#pragma once

#include "core/windows/OptionControls.h"
#include "core/windows/frmMain.h"

namespace core {

/// The dialog that adds addresses, edits one, or shows the about picture, by `OptionMode`.
/// One object serves one opening.
class frmOption : public OptionControls {
public:
    /// Lays it out and fills it, hidden.
    frmOption(Program& program, frmMain& main);

    /// Shows it in the main window's place, or as the about box in front of it.
    void show();

private:
    void wire();
    void listOpenPages();
    void pickPage(int row);

    void accept();
    void add(const QString& address, const QString& siteName);
    void replace(const QString& address, const QString& siteName);
    void Unload();

    Program& program_;
    System& system_;
    frmMain& main_;
};

} // namespace core
