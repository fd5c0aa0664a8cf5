/*
 * Tries each name of the search list in turn and keeps the first library whose exports fill the
 * driver's function table. A library that opens but lacks a required function is closed again and
 * the search goes on.
 */
#include "CVisaLibrary.h"

#include <visa/VisaLibraryNames.h>

#include <dlfcn.h>

namespace {

// Looks up one function by its standard name; false when the library lacks it.
template <typename Function>
bool Lookup(void* pHandle, const char* pszName, Function& pFunction)
{
    pFunction = reinterpret_cast<Function>(dlsym(pHandle, pszName));
    return pFunction != nullptr;
}

} // namespace

bool CVisaLibrary::Load()
{
    if (IsLoaded())
        return true;
    const char* apszChoice[2];
    for (const char* const* ppszName = VisaLibrarySearchList(apszChoice); *ppszName != nullptr; ++ppszName) {
        // RTLD_NOW makes a library with unresolved symbols fail here, where the next name can be
        // tried, instead of at a later call.
        void* pHandle = dlopen(*ppszName, RTLD_NOW | RTLD_LOCAL);
        if (pHandle == nullptr)
            continue;
        SFunctions functions;
        if (Resolve(pHandle, functions)) {
            // Handle and table are stored together after full success, so IsLoaded() never goes
            // with a half-filled table.
            m_pHandle = pHandle;
            m_functions = functions;
            return true;
        }
        dlclose(pHandle);
    }
    return false;
}

bool CVisaLibrary::Resolve(void* pHandle, SFunctions& f)
{
    // The result is ignored on purpose: a missing viFlush leaves a null pointer and does not
    // reject the library.
    Lookup(pHandle, "viFlush", f.pFlush);
    return Lookup(pHandle, "viOpenDefaultRM", f.pOpenDefaultRM) && Lookup(pHandle, "viOpen", f.pOpen) &&
           Lookup(pHandle, "viClose", f.pClose) && Lookup(pHandle, "viGetAttribute", f.pGetAttribute) &&
           Lookup(pHandle, "viSetAttribute", f.pSetAttribute) && Lookup(pHandle, "viWrite", f.pWrite) &&
           Lookup(pHandle, "viRead", f.pRead) && Lookup(pHandle, "viClear", f.pClear) &&
           Lookup(pHandle, "viReadSTB", f.pReadSTB) && Lookup(pHandle, "viAssertTrigger", f.pAssertTrigger);
}
