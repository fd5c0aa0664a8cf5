/*
 * Finds a VISA library by trying names one after another and turns it into a table of function
 * pointers. Load loads a library, Resolve looks up its functions, and only a full table is handed
 * on. The overload without arguments supplies the names and, when a library chosen by the user
 * fails, says why on standard error.
 */
#include "connection/VisaLibrary.h"

#include <visa/VisaLibraryNames.h>

#include <cstdio>

#include "classlib/Library.h"

namespace {

template <typename Function>
bool Lookup(HMODULE library, const char* name, Function& slot)
{
    slot = reinterpret_cast<Function>(GetProcAddress(library, name));
    return slot != nullptr;
}

} // namespace

std::optional<VisaFunctions> CVisaLibrary::Resolve(HMODULE library)
{
    if (library == nullptr)
        return std::nullopt;
    VisaFunctions functions;
    bool complete = true;
    // Each &= runs its lookup whatever came before, and one miss keeps complete false, so no table
    // with a null pointer is returned.
    complete &= Lookup(library, "viOpenDefaultRM", functions.openDefaultRM);
    complete &= Lookup(library, "viFindRsrc", functions.findRsrc);
    complete &= Lookup(library, "viFindNext", functions.findNext);
    complete &= Lookup(library, "viOpen", functions.open);
    complete &= Lookup(library, "viClose", functions.close);
    complete &= Lookup(library, "viGetAttribute", functions.getAttribute);
    complete &= Lookup(library, "viWrite", functions.write);
    complete &= Lookup(library, "viRead", functions.read);
    if (!complete)
        return std::nullopt;
    return functions;
}

std::optional<VisaFunctions> CVisaLibrary::Load(const char* const* names)
{
    for (; names != nullptr && *names != nullptr; ++names) {
        HMODULE library = LoadLibrary(*names);
        if (library == nullptr)
            continue;
        // Returns without FreeLibrary because the pointers in the table lead into the loaded
        // library.
        if (std::optional<VisaFunctions> functions = Resolve(library))
            return functions;
        FreeLibrary(library);
    }
    return std::nullopt;
}

std::optional<VisaFunctions> CVisaLibrary::Load()
{
    const char* choiceList[2];
    std::optional<VisaFunctions> functions = Load(VisaLibrarySearchList(choiceList));
    if (!functions && VisaLibraryChoice() != nullptr)
        ReportUnusableChoice(VisaLibraryChoice());
    return functions;
}

void CVisaLibrary::ReportUnusableChoice(const char* name)
{
    // The message box is the one for a missing VISA; only here is the name told.
    HMODULE library = LoadLibrary(name);
    // Load does not tell which step failed, so the library is loaded once more to tell the two
    // causes apart.
    const char* reason = library == nullptr ? "cannot be loaded" : "lacks a VISA function the program needs";
    if (library != nullptr)
        FreeLibrary(library);
    std::fprintf(stderr, "r7320sfp: the VISA library \"%s\" that %s names %s\n", name, VISA_LIBRARY_VARIABLE, reason);
}
