#pragma once

#include "platform/ui/Form.h"

#include <vector>

namespace ui {

/// A command, a separator (caption "-") or, with items of its own, a menu. A tick changes only when the program
/// changes it.
struct Menu {
    QString caption;
    std::vector<Menu*> items = {};
    bool checked = false;
    bool visible = true;
    Handler Click = {};
};

/// Shows the items of `menu` at the mouse pointer, waits until it has closed, and runs the chosen item's `Click`.
void popUp(const Menu& menu, const Form& owner);

} // namespace ui
