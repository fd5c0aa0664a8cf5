#include "visa/VisaLibraryNames.h"

#include <stdlib.h>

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

const char* VisaLibraryChoice(void)
{
    const char* choice = getenv(VISA_LIBRARY_VARIABLE);
    return choice != 0 && *choice != '\0' ? choice : 0;
}

const char* const* VisaLibrarySearchList(const char* storage[2])
{
    const char* choice = VisaLibraryChoice();
    if (choice == 0)
        return g_visaLibraryNames;
    storage[0] = choice;
    storage[1] = 0;
    return storage;
}
