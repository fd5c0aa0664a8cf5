// The inside of a menu: items built from a menu resource, shown by Qt actions.
#ifndef CLASSLIB_SRC_MENUIMPL_H
#define CLASSLIB_SRC_MENUIMPL_H

#include <memory>
#include <string>
#include <vector>

#include "classlib/CMenu.h"
#include "classlib/Resources.h"

class QAction;
class QMenuBar;
class QWidget;

namespace classlib::detail {

struct MenuItemImpl {
    std::string text;
    UINT id = 0;
    bool separator = false;
    bool checked = false;
    std::unique_ptr<MenuImpl> popup;
    std::unique_ptr<CMenu> popupObject;
    QAction* action = nullptr;
};

} // namespace classlib::detail

struct MenuImpl {
    std::vector<classlib::detail::MenuItemImpl> items;
};

namespace classlib::detail {

// Builds the menu bar of `frame` from a menu resource; its commands reach the
// frame as WM_COMMAND.
std::unique_ptr<MenuImpl> BuildMenuBar(const MenuTemplate& menu, QMenuBar* bar, HWND frame);
// The item with command id `id` anywhere in the menu, or null.
MenuItemImpl* FindMenuItem(MenuImpl* menu, UINT id);
QAction* FindMenuAction(MenuImpl* menu, UINT id);
// Enables or disables every item (a disabled item is refused and shown
// insensitive); null: nothing.
void EnableMenuItems(MenuImpl* menu, bool enabled);

} // namespace classlib::detail

#endif
