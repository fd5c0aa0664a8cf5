#include "visa/VisaLibraryNames.h"

/* The names under which VISA implementations install on Linux, most common first.
   On Windows the one name is "VISA32.DLL". */
const char* const g_visaLibraryNames[] = {
#ifdef _WIN32
    "VISA32.DLL",
#else
    "libvisa.so.0",
    "libvisa.so",
    "libivivisa.so.7",
    "libivivisa.so",
    "libiovisa.so",
    "librsvisa.so",
#endif
    0,
};
