/*
 * Keeps menus as a tree of items and mirrors template menus into Qt. BuildMenuBar fills both sides
 * by recursion and connects each command to the frame, which receives WM_COMMAND when the action
 * is triggered. CMenu is the view callers use on one level of that tree. Menus made with
 * CreatePopupMenu and AppendMenu have items but no Qt actions, so code using an action tests it
 * for null.
 */
#include "classlib/CMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "MenuImpl.h"
#include "Platform.h"
#include "Window.h"

namespace classlib::detail {

namespace {

// Declared ahead because AddItem and AddItems call each other for nested popups.
void AddItems(MenuImpl& impl, const std::vector<MenuItemTemplate>& items, QWidget* qtMenu, HWND frame);

// Adds one template entry to both the item tree and the Qt widget. The widget must be a QMenuBar
// or a QMenu, as the code falls back to the second cast when the first gives null.
void AddItem(MenuImpl& impl, const MenuItemTemplate& t, QWidget* qtMenu, HWND frame)
{
    MenuItemImpl item;
    item.text = t.text;
    item.id = t.id;
    // An entry with neither text nor children counts as a separator even without the flag.
    item.separator = t.separator || (t.text.empty() && t.children.empty());
    auto* menuBar = qobject_cast<QMenuBar*>(qtMenu);
    auto* menu = qobject_cast<QMenu*>(qtMenu);
    if (item.separator) {
        item.action = menuBar != nullptr ? menuBar->addSeparator() : menu->addSeparator();
    } else if (!t.children.empty()) {
        // The popup's tree lives on the heap, so its address survives the item being moved into
        // the vector and the vector growing. The CMenu beside it and the action handlers inside it
        // depend on that.
        item.popup = std::make_unique<MenuImpl>();
        item.popupObject = std::make_unique<CMenu>(item.popup.get());
        QMenu* sub = menuBar != nullptr ? menuBar->addMenu(ToQString(t.text)) : menu->addMenu(ToQString(t.text));
        item.action = sub->menuAction();
        AddItems(*item.popup, t.children, sub, frame);
    } else {
        item.action = new QAction(ToQString(t.text), qtMenu);
        qtMenu->addAction(item.action);
        const UINT id = t.id;
        MenuImpl* owner = &impl;
        // The handler keeps the id and the tree, not a pointer to the item: the local item is
        // about to be moved, and later additions can move it again.
        QObject::connect(item.action, &QAction::triggered, item.action, [frame, id, owner] {
            // The menu never checks an item by itself.
            if (MenuItemImpl* it = FindMenuItem(owner, id); it != nullptr && it->action != nullptr) {
                // Qt flips a checkable action before it emits triggered, so the stored state is
                // put back. Clicking an unchecked item leaves it unchecked unless the command
                // handler calls CheckMenuItem. This happens even when the frame takes no input and
                // the command is dropped.
                it->action->setChecked(it->checked);
            }
            if (AcceptsInput(frame)) {
                Send(frame, WM_COMMAND, MAKEWPARAM(static_cast<int>(id), 0), 0);
            }
        });
    }
    impl.items.push_back(std::move(item));
}

void AddItems(MenuImpl& impl, const std::vector<MenuItemTemplate>& items, QWidget* qtMenu, HWND frame)
{
    for (const MenuItemTemplate& t : items) {
        AddItem(impl, t, qtMenu, frame);
    }
}

// A position counts within this menu only, while an id is searched through nested popups too. The
// pointer is valid only until the item vector changes.
MenuItemImpl* ItemOf(MenuImpl* menu, UINT idOrPosition, UINT flags)
{
    if (menu == nullptr) {
        return nullptr;
    }
    if (flags & MF_BYPOSITION) {
        return idOrPosition < menu->items.size() ? &menu->items[idOrPosition] : nullptr;
    }
    return FindMenuItem(menu, idOrPosition);
}

} // namespace

std::unique_ptr<MenuImpl> BuildMenuBar(const MenuTemplate& menu, QMenuBar* bar, HWND frame)
{
    auto impl = std::make_unique<MenuImpl>();
    AddItems(*impl, menu.popups, bar, frame);
    return impl;
}

// Searches depth first and returns the first match, so with duplicate ids the earlier entry wins.
// Popups are searched but never match by their own id, and separators are passed over.
MenuItemImpl* FindMenuItem(MenuImpl* menu, UINT id)
{
    if (menu == nullptr) {
        return nullptr;
    }
    for (MenuItemImpl& item : menu->items) {
        if (item.popup) {
            if (MenuItemImpl* found = FindMenuItem(item.popup.get(), id)) {
                return found;
            }
        } else if (!item.separator && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

QAction* FindMenuAction(MenuImpl* menu, UINT id)
{
    MenuItemImpl* item = FindMenuItem(menu, id);
    return item != nullptr ? item->action : nullptr;
}

// Reaches nested popups as well; an item without one passes null, which ends the recursion. Only
// the Qt actions change, the items keep no record of it.
void EnableMenuItems(MenuImpl* menu, bool enabled)
{
    if (menu == nullptr) {
        return;
    }
    for (MenuItemImpl& item : menu->items) {
        if (item.action != nullptr) {
            item.action->setEnabled(enabled);
        }
        EnableMenuItems(item.popup.get(), enabled);
    }
}

} // namespace classlib::detail

using classlib::detail::MenuItemImpl;

// Wraps a tree owned elsewhere; m_pOwned stays empty, so destroying this object leaves the tree
// alone.
CMenu::CMenu(MenuImpl* impl) : m_pImpl(impl) {}

CMenu::~CMenu() = default;

// Gives the object a tree of its own. It refuses when one is already attached, so an existing menu
// is never replaced.
BOOL CMenu::CreatePopupMenu()
{
    if (m_pImpl != nullptr) {
        return FALSE;
    }
    m_pOwned = std::make_unique<MenuImpl>();
    m_pImpl = m_pOwned.get();
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idNewItem, const char* text)
{
    if (m_pImpl == nullptr) {
        return FALSE;
    }
    MenuItemImpl item;
    item.separator = (flags & MF_SEPARATOR) != 0;
    if (!item.separator) {
        item.id = static_cast<UINT>(idNewItem);
        item.text = text != nullptr ? text : "";
    }
    m_pImpl->items.push_back(std::move(item));
    return TRUE;
}

// Returns the previous state, or 0xFFFFFFFF for a missing item, a separator or a popup, none of
// which can be checked.
UINT CMenu::CheckMenuItem(UINT idOrPosition, UINT flags)
{
    MenuItemImpl* item = classlib::detail::ItemOf(m_pImpl, idOrPosition, flags);
    if (item == nullptr || item->separator || item->popup) {
        return 0xFFFFFFFF;
    }
    const UINT previous = item->checked ? MF_CHECKED : MF_UNCHECKED;
    item->checked = (flags & MF_CHECKED) != 0;
    if (item->action != nullptr) {
        item->action->setCheckable(true);
        item->action->setChecked(item->checked);
    }
    return previous;
}

// For a popup the item count sits above the low eight bits: three items give MF_POPUP | 0x300.
// Other items report their checked and separator flags.
UINT CMenu::GetMenuState(UINT idOrPosition, UINT flags) const
{
    const MenuItemImpl* item = classlib::detail::ItemOf(m_pImpl, idOrPosition, flags);
    if (item == nullptr) {
        return 0xFFFFFFFF;
    }
    if (item->popup) {
        return MF_POPUP | (static_cast<UINT>(item->popup->items.size()) << 8);
    }
    return (item->checked ? MF_CHECKED : 0) | (item->separator ? MF_SEPARATOR : 0);
}

int CMenu::GetMenuItemCount() const { return m_pImpl != nullptr ? static_cast<int>(m_pImpl->items.size()) : -1; }

// A bad position and a popup both give 0xFFFFFFFF, while a separator gives 0.
UINT CMenu::GetMenuItemID(int position) const
{
    if (m_pImpl == nullptr || position < 0 || static_cast<size_t>(position) >= m_pImpl->items.size()) {
        return 0xFFFFFFFF;
    }
    const MenuItemImpl& item = m_pImpl->items[static_cast<size_t>(position)];
    if (item.popup) {
        return 0xFFFFFFFF;
    }
    return item.separator ? 0 : item.id;
}

// The returned object belongs to the item and must not be deleted; an entry that is not a popup
// gives null.
CMenu* CMenu::GetSubMenu(int position) const
{
    if (m_pImpl == nullptr || position < 0 || static_cast<size_t>(position) >= m_pImpl->items.size()) {
        return nullptr;
    }
    return m_pImpl->items[static_cast<size_t>(position)].popupObject.get();
}

std::string CMenu::GetMenuString(UINT idOrPosition, UINT flags) const
{
    const MenuItemImpl* item = classlib::detail::ItemOf(m_pImpl, idOrPosition, flags);
    return item != nullptr ? item->text : std::string();
}
