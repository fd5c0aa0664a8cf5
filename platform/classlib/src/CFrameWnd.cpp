/*
 * Creates top-level frame windows, with a menu bar when a menu template is found, and deletes the
 * C++ object from PostNcDestroy.
 */
#include "classlib/CFrameWnd.h"

#include "MenuImpl.h"
#include "Platform.h"
#include "Widgets.h"
#include "Window.h"
#include "classlib/Resources.h"

using namespace classlib::detail;

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

BOOL CFrameWnd::Create(const char*, const char* windowName, DWORD style, const RECT& rect, CWnd* pParentWnd,
                       UINT menuId, DWORD)
{
    if (IsAlive(m_hWnd)) {
        return FALSE;
    }
    if (!HaveApplication()) {
        EnsureApplication(0, nullptr, false);
    }
    CreateParams p;
    p.kind = WindowKind::Frame;
    // A frame is always top-level, and it stays hidden until its title and menu are in place; the
    // original style is tested again at the end to show it.
    p.style = style & ~(WS_CHILD | WS_VISIBLE);
    p.text = windowName != nullptr ? windowName : "";
    p.owner = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    p.font = DialogFont("MS Sans Serif", 8);
    p.rect = QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    p.object = this;
    HWND h = CreateHandle(p);
    Rec(h)->widget->setWindowTitle(ToQString(p.text));
    if (const MenuTemplate* menu = menuId != 0 ? FindMenuTemplate(menuId) : nullptr) {
        auto* frame = static_cast<FrameWidget*>(Rec(h)->widget.data());
        Rec(h)->menu = BuildMenuBar(*menu, frame->MenuBar(), h);
        // This CMenu only points at the tree that the record owns in menu, so the two must live
        // and go together.
        Rec(h)->menuObject = std::make_unique<CMenu>(Rec(h)->menu.get());
        frame->LayOut();
    }
    if (style & WS_VISIBLE) {
        ShowWindow(SW_SHOW);
    }
    return TRUE;
}

// Frames must therefore be allocated with new, and a pointer to one is invalid after this call.
void CFrameWnd::PostNcDestroy() { delete this; }
