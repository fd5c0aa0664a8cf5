// Message boxes and the message beep. A message box runs a nested message loop
// until the user answers it, so handlers can be entered while it is open.
#ifndef CLASSLIB_MESSAGEBOX_H
#define CLASSLIB_MESSAGEBOX_H

#include <string>

#include "classlib/Types.h"

class CWnd;

// Shows a box owned by the application's main window (hidden or not), captioned
// with the application title (string 57344). Returns the button pressed (IDOK).
int AfxMessageBox(const std::string& text, UINT type = MB_OK);
int AfxMessageBox(UINT stringId, UINT type = MB_OK);

// Shows a box with an explicit owner and caption (an empty caption gives the
// application title).
int ShowMessageBox(CWnd* pOwner, const std::string& text, const std::string& caption, UINT type = MB_OK);

// The system's default message sound (type 0xFFFFFFFF or MB_OK).
BOOL MessageBeep(UINT type);

#endif
