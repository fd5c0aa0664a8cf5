// Menus: the menu bar of a frame window and its popups.
#ifndef CLASSLIB_CMENU_H
#define CLASSLIB_CMENU_H

#include <string>

#include "classlib/Types.h"

struct MenuImpl;

class CMenu {
public:
    explicit CMenu(MenuImpl* impl = nullptr) : m_pImpl(impl) {}
    // MF_BYCOMMAND | MF_CHECKED / MF_UNCHECKED; returns the previous state, or
    // 0xFFFFFFFF when no item has that id.
    UINT CheckMenuItem(UINT idOrPosition, UINT flags);
    // MF_CHECKED etc. of the item, 0xFFFFFFFF when there is none.
    UINT GetMenuState(UINT idOrPosition, UINT flags) const;
    int GetMenuItemCount() const;
    UINT GetMenuItemID(int position) const; // 0 for a separator, 0xFFFFFFFF for a popup
    CMenu* GetSubMenu(int position) const;
    std::string GetMenuString(UINT idOrPosition, UINT flags) const; // with '&' as in the resource
    MenuImpl* Impl() const { return m_pImpl; }

private:
    MenuImpl* m_pImpl;
};

#endif
