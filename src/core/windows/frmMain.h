#pragma once

#include "core/windows/MainControls.h"
#include "core/windows/Program.h"

namespace core {

class frmPicture;

/// The main window.
class frmMain : public MainControls {
public:
    explicit frmMain(Program& program);

    // MainStartUp.cpp

    /// The program's whole start-up. False when the program has been ended.
    [[nodiscard]] bool Load(frmPicture& menus);
    /// Reads the skin `name` and lays the window out in it. False, after closing, when it cannot be read.
    [[nodiscard]] bool applySkin(const QString& name);
    /// The news strip, or in an offline run the status line.
    void showNewsOrStatus();
    /// Ends the program, unless the user stays for a change that cannot be saved. True when it has been ended.
    bool close(int exitCode = 0);

    // MainBrowsing.cpp

    /// Brings the boxes and the list up to date with the store. The address box gets the first address.
    void showStore();
    /// Selects a row, and puts its address into the address box even if it was selected already.
    void selectRow(int row);
    /// The row whose address the address box holds; -1 when it holds something that the user typed.
    int rowInAddressBox() const;
    /// The selected row's site name and visit count.
    QString addressToolTip() const;
    ui::Rows rows() const;
    /// Opens the address in the address box and counts the visit.
    void visit();
    void openAddress(const QString& address);

private:
    void endOnBadSettings();
    void onNewsTick();

    void wireList();
    void browse();

    // MainButtons.cpp
    void wireButtons();
    void resetButtons();
    void switchToCompact();

    // MainFiles.cpp
    /// Saves what is unsaved. When that fails, the user says whether to lose it.
    [[nodiscard]] bool mayLeaveFile();
    void addFile();
    void deleteFile();
    void addCategory();
    void deleteCategory();
    void renameCategory();
    std::optional<Category> acceptCategoryName(const QString& name) const;
    void showChange(const os::Outcome& outcome);

    // MainDropDown.cpp
    void dropDown(bool files);
    /// Puts `row` at the top of the panel, or as near to it as a list of `count` rows allows.
    void scrollToRow(int row, int count);
    void highlightRow(int row);
    void pickRow(int row);

    Program& program_;
    System& system_;
    LoadSaveFile& store_;
};

} // namespace core
