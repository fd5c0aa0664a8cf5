// The VISA functions the connection step calls, as a table of function pointers
// with the standard's signatures. The program fills it from the VISA library it
// loads; tests fill it with functions of their own.
#ifndef SFP_CONNECTION_VISAFUNCTIONS_H
#define SFP_CONNECTION_VISAFUNCTIONS_H

#include <visa/visa.h>

struct VisaFunctions {
    decltype(&::viOpenDefaultRM) openDefaultRM = nullptr;
    decltype(&::viFindRsrc) findRsrc = nullptr;
    decltype(&::viFindNext) findNext = nullptr;
    decltype(&::viOpen) open = nullptr;
    decltype(&::viClose) close = nullptr;
    decltype(&::viGetAttribute) getAttribute = nullptr;
    decltype(&::viWrite) write = nullptr;
    decltype(&::viRead) read = nullptr;
};

#endif
