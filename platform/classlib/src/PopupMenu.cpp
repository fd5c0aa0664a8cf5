// Popup menus the program builds (context menus): shown at a point for a window,
// answered by the user or, under the test driver, by the test.
#include <QAction>
#include <QCursor>
#include <QMenu>

#include "MenuImpl.h"
#include "ModalOwner.h"
#include "NestedAnswer.h"
#include "Platform.h"
#include "Window.h"
#include "classlib/CWnd.h"

namespace classlib::detail {

namespace {

PopupMenuRequest RequestFor(const MenuImpl& menu, HWND owner, int x, int y)
{
    PopupMenuRequest request;
    request.owner = owner;
    request.point = POINT{x, y};
    for (const MenuItemImpl& item : menu.items) {
        request.items.emplace_back(item.separator ? 0 : item.id, item.text);
    }
    return request;
}

// The test's choice counts only when it is a command of the menu.
UINT AskTest(const std::function<UINT(const PopupMenuRequest&)>& handler, const PopupMenuRequest& request)
{
    const UINT chosen = AnswerFromNestedLoop<UINT>([handler, request] { return handler(request); }, 0);
    for (const auto& [id, text] : request.items) {
        if (id != 0 && id == chosen) {
            return chosen;
        }
    }
    return 0;
}

// A menu that opens away from the mouse pointer was asked for by a key: its
// first item is selected, so that Enter takes it.
UINT ShowRealMenu(const MenuImpl& menu, int x, int y)
{
    QMenu popup;
    QAction* first = nullptr;
    for (const MenuItemImpl& item : menu.items) {
        if (item.separator) {
            popup.addSeparator();
        } else {
            QAction* action = popup.addAction(ToQString(item.text));
            action->setData(item.id);
            first = first != nullptr ? first : action;
        }
    }
    if (first != nullptr && QCursor::pos() != QPoint(x, y)) {
        popup.setActiveAction(first);
    }
    const QAction* chosen = popup.exec(QPoint(x, y));
    return chosen != nullptr ? chosen->data().toUInt() : 0;
}

UINT RunPopup(const MenuImpl& menu, HWND owner, int x, int y)
{
    const PopupOwner waiting(owner); // a close asked for while the menu is open waits for its end
    if (TestHooks* hooks = Hooks(); hooks != nullptr && hooks->popupMenu) {
        return AskTest(hooks->popupMenu, RequestFor(menu, owner, x, y));
    }
    return ShowRealMenu(menu, x, y);
}

} // namespace

} // namespace classlib::detail

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* pWnd, const RECT*)
{
    using namespace classlib::detail;
    if (m_pImpl == nullptr || pWnd == nullptr || !AcceptsInput(pWnd->m_hWnd)) {
        return FALSE;
    }
    const HWND owner = pWnd->m_hWnd; // the window may be gone when the menu closes
    const UINT chosen = RunPopup(*m_pImpl, owner, x, y);
    if (flags & TPM_RETURNCMD) {
        return static_cast<BOOL>(chosen);
    }
    if (chosen != 0 && IsAlive(owner)) {
        Post(owner, WM_COMMAND, MAKEWPARAM(static_cast<int>(chosen), 0), 0);
    }
    return TRUE;
}
