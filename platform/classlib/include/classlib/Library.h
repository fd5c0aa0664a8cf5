// Loading a shared library by name and looking up its functions by name.
#ifndef CLASSLIB_LIBRARY_H
#define CLASSLIB_LIBRARY_H

#include "classlib/Types.h"

// Loads the library. A bare name is looked for first in the program's own folder,
// then by the operating system's loader; a name with a folder is taken as it is.
// Returns null when the library cannot be loaded.
HMODULE LoadLibrary(const char* name);
// The function's address, or null when the library does not export it.
void* GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);

#endif
