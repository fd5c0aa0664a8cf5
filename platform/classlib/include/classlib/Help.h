// The platform's help program. Our help files are HTML manuals: a help file
// name "x.hlp" stands for the manual "x.html", which the class library's own
// help window shows (no browser is needed): one window at a time, modeless, its
// links followed inside it, closed by Escape.
#ifndef CLASSLIB_HELP_H
#define CLASSLIB_HELP_H

#include <string>
#include <vector>

#include "classlib/Types.h"

// HELP_CONTENTS (or HELP_FINDER): shows the manual from its beginning in the
// help window, or raises the help window that is open. FALSE when the manual is
// found nowhere or cannot be read.
BOOL WinHelp(HWND hWndMain, const char* helpFile, UINT command, DWORD data);

// The files WinHelp looks for, in its order: a name without a folder in the
// program's folder, then in the installed help folder beside it; a name with a
// folder as it is.
std::vector<std::string> WinHelpSearchPath(const char* helpFile);

#endif
