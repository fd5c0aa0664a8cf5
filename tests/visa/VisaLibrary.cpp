/*
 * Loads the shared library at SIMVISA_LIBRARY_PATH on the first Get and looks up its VISA
 * functions by name. Callers share one table of pointers and receive it complete or not at all.
 */
#include "VisaLibrary.h"

#include <dlfcn.h>

namespace {

template <typename Function>
bool Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

VisaLibrary* Load()
{
    // RTLD_NOW makes unresolved symbols fail here, not at a later call. The handle stays open,
    // which keeps the table's pointers valid.
    void* library = dlopen(SIMVISA_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    static VisaLibrary visa;
    // The chain stops at the first missing name and leaves later pointers null.
    const bool complete =
        Resolve(library, "viOpenDefaultRM", visa.viOpenDefaultRM) && Resolve(library, "viFindRsrc", visa.viFindRsrc) &&
        Resolve(library, "viFindNext", visa.viFindNext) && Resolve(library, "viOpen", visa.viOpen) &&
        Resolve(library, "viClose", visa.viClose) && Resolve(library, "viGetAttribute", visa.viGetAttribute) &&
        Resolve(library, "viSetAttribute", visa.viSetAttribute) &&
        Resolve(library, "viStatusDesc", visa.viStatusDesc) && Resolve(library, "viWrite", visa.viWrite) &&
        Resolve(library, "viRead", visa.viRead) && Resolve(library, "viClear", visa.viClear) &&
        Resolve(library, "viReadSTB", visa.viReadSTB) && Resolve(library, "viAssertTrigger", visa.viAssertTrigger) &&
        Resolve(library, "viFlush", visa.viFlush) && Resolve(library, "viParseRsrc", visa.viParseRsrc) &&
        Resolve(library, "viEnableEvent", visa.viEnableEvent);
    return complete ? &visa : nullptr;
}

} // namespace

const VisaLibrary* VisaLibrary::Get()
{
    // A null result is kept too, so a failed load is not retried.
    static const VisaLibrary* visa = Load();
    return visa;
}
