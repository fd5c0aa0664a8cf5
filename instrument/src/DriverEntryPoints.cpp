/*
 * Looks up driver functions by exported name in a loaded library and stores their addresses in a
 * table for the live instrument to call through. One function fills the caller's table; the other
 * fills a throwaway table, just to judge whether the library has what is needed.
 */
#include "instrument/DriverEntryPoints.h"

#include <initializer_list>

#include "classlib/Library.h"

namespace {

// Looks `name` up and stores it in `slot`; false when the library lacks it.
template <typename Function>
bool Resolve(HMODULE library, const char* name, Function& slot)
{
    // The cast takes its type from the slot and nothing checks it against the export, so the
    // slot's declared signature must match the driver's function.
    slot = reinterpret_cast<Function>(GetProcAddress(library, name));
    return slot != nullptr;
}

} // namespace

bool ResolveDriverEntryPoints(HMODULE library, DriverEntryPoints& entryPoints)
{
    // Using &= rather than && keeps the lookups going after a miss, so each slot is written, with
    // null for a missing name.
    bool complete = true;
    complete &= Resolve(library, "cvr7320_reset", entryPoints.reset);
    complete &= Resolve(library, "cvr7320_error_query", entryPoints.errorQuery);
    complete &= Resolve(library, "cvr7320_self_test", entryPoints.selfTest);
    complete &= Resolve(library, "cvr7320_readStatusByte_Q", entryPoints.readStatusByte);
    complete &= Resolve(library, "cvr7320_opc_Q", entryPoints.opcQuery);
    complete &= Resolve(library, "cvr7320_trg", entryPoints.trigger);
    complete &= Resolve(library, "cvr7320_dcl", entryPoints.deviceClear);
    complete &= Resolve(library, "cvr7320_close", entryPoints.close);
    complete &= Resolve(library, "cvr7320_statEvenClr", entryPoints.statusClear);
    complete &= Resolve(library, "cvr7320_cmdReal", entryPoints.cmdReal);
    complete &= Resolve(library, "cvr7320_cmdReal64_Q", entryPoints.cmdReal64Query);
    complete &= Resolve(library, "cvr7320_cmdInt", entryPoints.cmdInt);
    complete &= Resolve(library, "cvr7320_cmdInt16_Q", entryPoints.cmdInt16Query);
    complete &= Resolve(library, "cvr7320_cmd", entryPoints.cmd);
    complete &= Resolve(library, "cvr7320_cmdString_Q", entryPoints.cmdStringQuery);
    return complete;
}

bool DriverLibraryIsComplete(HMODULE library)
{
    if (library == nullptr)
        return false;
    DriverEntryPoints entryPoints;
    if (!ResolveDriverEntryPoints(library, entryPoints))
        return false;
    // The table has no slot for these names, so only their presence is checked.
    for (const char* name : {"cvr7320_init", "cvr7320_timeOut", "cvr7320_errorQueryDetect"}) {
        if (GetProcAddress(library, name) == nullptr)
            return false;
    }
    return true;
}
