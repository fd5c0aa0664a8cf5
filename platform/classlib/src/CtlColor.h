// Control colours: the WM_CTLCOLOR* requests a control sends its parent before it
// paints, and the default answers.
#ifndef CLASSLIB_SRC_CTLCOLOR_H
#define CLASSLIB_SRC_CTLCOLOR_H

#include <QColor>

#include "classlib/CDC.h"

namespace classlib::detail {

// The class default: dialog colours (the application's) for dialogs, statics,
// buttons and message boxes; window colours for edits, lists and scroll bars.
HBRUSH DefaultCtlColor(UINT message, CDC* dc);
// Asks the control's parent for the colours of `control`; the answer is left in
// `dc` (text and background colour) and returned as a brush (never null).
HBRUSH RequestCtlColor(HWND control, UINT message, CDC& dc);
// Applies a colour answer to a Qt-painted control (its palette).
void ApplyCtlColor(HWND control, UINT message);
// Background of a dialog (WM_CTLCOLORDLG to itself) or of a frame's client area.
QColor EraseColor(HWND h);

QColor ToQColor(COLORREF c);

} // namespace classlib::detail

#endif
