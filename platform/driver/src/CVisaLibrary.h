// The VISA library the driver talks through, loaded at run time by name from the
// shared list of VISA library names (or the one library R7320SFP_VISA names). The
// driver never links VISA itself.
#ifndef SFP_DRIVER_CVISALIBRARY_H
#define SFP_DRIVER_CVISALIBRARY_H

#include <visa/visa.h>

class CVisaLibrary {
public:
    // The VISA functions the driver calls, looked up by their standard names.
    struct SFunctions {
        decltype(&viOpenDefaultRM) pOpenDefaultRM = nullptr;
        decltype(&viOpen) pOpen = nullptr;
        decltype(&viClose) pClose = nullptr;
        decltype(&viGetAttribute) pGetAttribute = nullptr;
        decltype(&viSetAttribute) pSetAttribute = nullptr;
        decltype(&viWrite) pWrite = nullptr;
        decltype(&viRead) pRead = nullptr;
        decltype(&viClear) pClear = nullptr;
        decltype(&viReadSTB) pReadSTB = nullptr;
        decltype(&viAssertTrigger) pAssertTrigger = nullptr;
        // Optional: null when the library lacks it (stale input is then read away).
        decltype(&viFlush) pFlush = nullptr;
    };

    CVisaLibrary() = default;
    CVisaLibrary(const CVisaLibrary&) = delete;
    CVisaLibrary& operator=(const CVisaLibrary&) = delete;

    // Loads the first library of the search list that loads and exports every
    // function of SFunctions but the optional one. Once loaded it stays loaded; a
    // failed attempt may be repeated.
    bool Load();
    bool IsLoaded() const { return m_pHandle != nullptr; }
    // Valid only while IsLoaded().
    const SFunctions& Functions() const { return m_functions; }

private:
    static bool Resolve(void* pHandle, SFunctions& functions);

    void* m_pHandle = nullptr;
    SFunctions m_functions;
};

#endif
