// Message maps: tables that bind a message, a command or a control notification
// to a member handler. A class declares DECLARE_MESSAGE_MAP() and defines its
// table between BEGIN_MESSAGE_MAP(Class, Base) and END_MESSAGE_MAP(); messages
// that no entry handles go to the base class's table and finally to the default
// handling of the window (CWnd::DefWindowProc).
//
//   BEGIN_MESSAGE_MAP(CMainWnd, CFrameWnd)
//       ON_COMMAND(32774, OnReset)
//       ON_WM_TIMER()
//   END_MESSAGE_MAP()
#ifndef CLASSLIB_MESSAGEMAP_H
#define CLASSLIB_MESSAGEMAP_H

#include <initializer_list>
#include <vector>

#include "classlib/Types.h"

class CWnd;
class CDC;
class CScrollBar;

namespace classlib {

// One table entry: matches a message (and for WM_COMMAND a notification code and
// a control or command id) and calls the member handler through a thunk.
template <class T>
struct MessageMapEntry {
    UINT message;
    UINT code; // notification code for WM_COMMAND
    UINT id; // command or control id for WM_COMMAND; 0 otherwise
    bool anyId; // matches every id (ON_WM_* entries)
    LRESULT (*thunk)(T& self, WPARAM wParam, LPARAM lParam);
};

template <class T>
class MessageMap {
public:
    MessageMap(std::initializer_list<MessageMapEntry<T>> entries) : m_entries(entries) {}
    // Calls the first matching entry; true when one handled the message.
    bool Dispatch(T& self, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) const
    {
        for (const auto& e : m_entries) {
            if (e.message != message) {
                continue;
            }
            if (message == WM_COMMAND && !e.anyId && (HIWORD(wParam) != e.code || LOWORD(wParam) != e.id)) {
                continue;
            }
            LRESULT r = e.thunk(self, wParam, lParam);
            if (pResult != nullptr) {
                *pResult = r;
            }
            return true;
        }
        return false;
    }

private:
    std::vector<MessageMapEntry<T>> m_entries;
};

// Argument conversions used by the entry makers below.
CWnd* WndFromLParam(LPARAM lParam);
CWnd* WndFromWParam(WPARAM wParam);
CDC* DcFromWParam(WPARAM wParam);
UINT CtlColorKind(UINT message);

} // namespace classlib

// Declares the message map of a window class (in the class body).
#define DECLARE_MESSAGE_MAP() \
protected:                    \
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                            \
    BOOL theClass::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) \
    {                                                                                     \
        using ThisClass = theClass;                                                       \
        using TheBaseClass = baseClass;                                                   \
        static const ::classlib::MessageMap<ThisClass> messageMap                         \
        {
#define END_MESSAGE_MAP()                                               \
    }                                                                   \
    ;                                                                   \
    if (messageMap.Dispatch(*this, message, wParam, lParam, pResult)) { \
        return TRUE;                                                    \
    }                                                                   \
    return TheBaseClass::OnWndMsg(message, wParam, lParam, pResult);    \
    }

// Entry makers (used only inside BEGIN_MESSAGE_MAP / END_MESSAGE_MAP).
#define CLASSLIB_ENTRY(msg, code, id, anyId, thunkBody)                                                   \
    ::classlib::MessageMapEntry<ThisClass>{msg, code, static_cast<UINT>(id), anyId,                       \
                                           [](ThisClass& self, WPARAM wParam, LPARAM lParam) -> LRESULT { \
                                               (void)wParam;                                              \
                                               (void)lParam;                                              \
                                               thunkBody                                                  \
                                           }},

// Commands (menu items, accelerators, push buttons: WM_COMMAND with code 0): void f()
#define ON_COMMAND(id, memberFxn) CLASSLIB_ENTRY(WM_COMMAND, 0, id, false, self.memberFxn(); return 0;)
// Control notifications: void f()
#define ON_CONTROL(code, id, memberFxn) CLASSLIB_ENTRY(WM_COMMAND, code, id, false, self.memberFxn(); return 0;)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
// Window messages with their standard handler names and signatures.
// void OnTimer(UINT_PTR nIDEvent)
#define ON_WM_TIMER() CLASSLIB_ENTRY(WM_TIMER, 0, 0, true, self.OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)
// void OnPaint()
#define ON_WM_PAINT() CLASSLIB_ENTRY(WM_PAINT, 0, 0, true, self.OnPaint(); return 0;)
// void OnLButtonDown(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONDOWN() \
    CLASSLIB_ENTRY(WM_LBUTTONDOWN, 0, 0, true, self.OnLButtonDown(static_cast<UINT>(wParam), CPoint(lParam)); return 0;)
// void OnLButtonDblClk(UINT nFlags, CPoint point)
#define ON_WM_LBUTTONDBLCLK()                                                                                     \
    CLASSLIB_ENTRY(WM_LBUTTONDBLCLK, 0, 0, true, self.OnLButtonDblClk(static_cast<UINT>(wParam), CPoint(lParam)); \
                   return 0;)
// void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
#define ON_WM_VSCROLL()                                                                              \
    CLASSLIB_ENTRY(WM_VSCROLL, 0, 0, true,                                                           \
                   self.OnVScroll(LOWORD(wParam), HIWORD(wParam),                                    \
                                  reinterpret_cast<CScrollBar*>(::classlib::WndFromLParam(lParam))); \
                   return 0;)
// HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor): every WM_CTLCOLOR* message.
#define CLASSLIB_CTLCOLOR_ENTRY(msg)                                                                   \
    CLASSLIB_ENTRY(msg, 0, 0, true,                                                                    \
                   return reinterpret_cast<LRESULT>(self.OnCtlColor(::classlib::DcFromWParam(wParam),  \
                                                                    ::classlib::WndFromLParam(lParam), \
                                                                    ::classlib::CtlColorKind(msg)));)
// clang-format off
#define ON_WM_CTLCOLOR() \
    CLASSLIB_CTLCOLOR_ENTRY(WM_CTLCOLORMSGBOX) CLASSLIB_CTLCOLOR_ENTRY(WM_CTLCOLOREDIT) \
    CLASSLIB_CTLCOLOR_ENTRY(WM_CTLCOLORLISTBOX) CLASSLIB_CTLCOLOR_ENTRY(WM_CTLCOLORBTN) \
    CLASSLIB_CTLCOLOR_ENTRY(WM_CTLCOLORDLG) CLASSLIB_CTLCOLOR_ENTRY(WM_CTLCOLORSCROLLBAR) \
    CLASSLIB_CTLCOLOR_ENTRY(WM_CTLCOLORSTATIC)
// clang-format on
// void OnContextMenu(CWnd* pWnd, CPoint pos): pWnd the window the menu is for,
// pos on the screen, or (-1, -1) when a key asked for it.
#define ON_WM_CONTEXTMENU()                                                                                           \
    CLASSLIB_ENTRY(WM_CONTEXTMENU, 0, 0, true, self.OnContextMenu(::classlib::WndFromWParam(wParam), CPoint(lParam)); \
                   return 0;)
// UINT OnGetDlgCode()
#define ON_WM_GETDLGCODE() CLASSLIB_ENTRY(WM_GETDLGCODE, 0, 0, true, return static_cast<LRESULT>(self.OnGetDlgCode());)
// void OnDestroy()
#define ON_WM_DESTROY() CLASSLIB_ENTRY(WM_DESTROY, 0, 0, true, self.OnDestroy(); return 0;)
// Any message: LRESULT f(WPARAM, LPARAM)
#define ON_MESSAGE(msg, memberFxn) CLASSLIB_ENTRY(msg, 0, 0, true, return self.memberFxn(wParam, lParam);)

#endif
