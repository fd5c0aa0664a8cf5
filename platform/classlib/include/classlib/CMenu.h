// Menus: the menu bar of a frame window and its popups, and popup menus built by
// the program (context menus).
#ifndef CLASSLIB_CMENU_H
#define CLASSLIB_CMENU_H

#include <memory>
#include <string>

#include "classlib/Types.h"

struct MenuImpl;

class CWnd;

class CMenu {
public:
    explicit CMenu(MenuImpl* impl = nullptr);
    ~CMenu(); // a menu the object created goes with it
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // An empty popup menu of the object's own, to be filled with AppendMenu and
    // shown with TrackPopupMenu. FALSE when the object has a menu already.
    BOOL CreatePopupMenu();
    // MF_STRING: an item with a command id and its text ('&' before the
    // mnemonic); MF_SEPARATOR: a separator.
    BOOL AppendMenu(UINT flags, UINT_PTR idNewItem = 0, const char* text = nullptr);
    // Shows the popup with its top-left corner at (x, y) on the screen for pWnd
    // and returns when it has closed. With TPM_RETURNCMD: the command id chosen,
    // 0 when none was, and nothing is sent. Without: the choice is posted to pWnd
    // as WM_COMMAND; TRUE when the menu was shown. A window that takes no input
    // (a message box is up) gets no menu.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* pWnd, const RECT* rect = nullptr);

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
    std::unique_ptr<MenuImpl> m_pOwned; // a menu made by CreatePopupMenu
};

#endif
