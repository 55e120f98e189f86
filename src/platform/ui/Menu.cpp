/*
 * Builds a throw-away QMenu from a tree of Menu items, waits for a choice and then runs its
 * handler.
 */
#include "platform/ui/Menu.h"

#include <QHash>
#include <QMenu>

namespace ui {
namespace {

void fill(QMenu& shown, const Menu& menu, QHash<QAction*, Handler>& handlers) {
    for (const Menu* item : menu.items) {
        if (!item->visible)
            continue;
        // Qt takes a single ampersand as the mark of a shortcut letter; doubled, it is shown as
        // written.
        const QString caption = QString(item->caption).replace('&', "&&");
        if (caption == "-" && !item->Click) {
            shown.addSeparator();
        } else if (!item->Click) {
            fill(*shown.addMenu(caption), *item, handlers);
        } else {
            QAction* action = shown.addAction(caption);
            action->setCheckable(item->checked);
            action->setChecked(item->checked);
            handlers[action] = item->Click;
        }
    }
}

} // namespace

void popUp(const Menu& menu, const Form& owner) {
    // Copied out so that it runs after the QMenu is gone; it stays empty if the menu is dismissed.
    Handler chosen;
    {
        QMenu shown(&owner.surface());
        QHash<QAction*, Handler> handlers;
        fill(shown, menu, handlers);
        if (!shown.isEmpty())
            chosen = handlers.value(shown.exec(QCursor::pos()));
    }
    raise(chosen);
}

} // namespace ui
