// The platform's help program. Our help files are HTML manuals: a help file
// name "x.hlp" opens "x.html" from the program's folder in the desktop's browser.
#ifndef CLASSLIB_HELP_H
#define CLASSLIB_HELP_H

#include "classlib/Types.h"

// Returns FALSE when the help file cannot be found or opened.
BOOL WinHelp(HWND hWndMain, const char* helpFile, UINT command, DWORD data);

#endif
