// The stand-in VISA library, loaded by its absolute path and called through dlsym as
// a program that loads VISA at run time does.
#ifndef TESTS_VISALIBRARY_H
#define TESTS_VISALIBRARY_H

#include "visa/visa.h"

struct VisaLibrary {
    decltype(&::viOpenDefaultRM) viOpenDefaultRM = nullptr;
    decltype(&::viFindRsrc) viFindRsrc = nullptr;
    decltype(&::viFindNext) viFindNext = nullptr;
    decltype(&::viOpen) viOpen = nullptr;
    decltype(&::viClose) viClose = nullptr;
    decltype(&::viGetAttribute) viGetAttribute = nullptr;
    decltype(&::viSetAttribute) viSetAttribute = nullptr;
    decltype(&::viStatusDesc) viStatusDesc = nullptr;
    decltype(&::viWrite) viWrite = nullptr;
    decltype(&::viRead) viRead = nullptr;
    decltype(&::viClear) viClear = nullptr;
    decltype(&::viReadSTB) viReadSTB = nullptr;
    decltype(&::viAssertTrigger) viAssertTrigger = nullptr;
    decltype(&::viFlush) viFlush = nullptr;
    decltype(&::viParseRsrc) viParseRsrc = nullptr;
    decltype(&::viEnableEvent) viEnableEvent = nullptr;

    // Null when the library or one of its functions is missing.
    static const VisaLibrary* Get();
};

#endif
