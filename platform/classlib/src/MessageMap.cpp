// What the message-map macros call to unpack a message's parameters.
#include "classlib/MessageMap.h"

#include "classlib/CWnd.h"

namespace classlib {

CWnd* WndFromLParam(LPARAM lParam) { return CWnd::FromHandle(reinterpret_cast<HWND>(lParam)); }

CWnd* WndFromWParam(WPARAM wParam) { return CWnd::FromHandle(reinterpret_cast<HWND>(wParam)); }

CDC* DcFromWParam(WPARAM wParam) { return reinterpret_cast<CDC*>(wParam); }

UINT CtlColorKind(UINT message) { return message - WM_CTLCOLORMSGBOX; }

} // namespace classlib
