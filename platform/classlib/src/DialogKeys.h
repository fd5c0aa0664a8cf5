// The dialog manager's keyboard interface: Tab and Shift+Tab move through the tab
// stops in template order, Enter gives the OK command (or presses the focused push
// button), Escape gives the cancel command.
#ifndef CLASSLIB_SRC_DIALOGKEYS_H
#define CLASSLIB_SRC_DIALOGKEYS_H

#include <Qt>

#include "classlib/Types.h"

class QKeyEvent;

namespace classlib::detail {

// True when the key was a dialog key of the dialog that holds `h`.
bool HandleDialogKey(HWND h, const QKeyEvent* key);
// The innermost dialog that holds `h` (itself included), or null.
HWND DialogOf(HWND h);
// The child of `dialog` that holds the keyboard focus, or null.
HWND FocusChildOf(HWND dialog);
HWND FirstTabStop(HWND dialog);
// The next (or previous) tab stop after `from` (null: from the start).
HWND NextTabStop(HWND dialog, HWND from, bool forward);
// Gives `h` the keyboard focus.
void FocusHandle(HWND h, Qt::FocusReason reason);
HWND FocusHandleNow();

} // namespace classlib::detail

#endif
