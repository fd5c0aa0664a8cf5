// The driver library's entry points, looked up by name at run time.
#ifndef SFP_INSTRUMENT_DRIVERENTRYPOINTS_H
#define SFP_INSTRUMENT_DRIVERENTRYPOINTS_H

#include <cvr7320.h>

#include "classlib/Types.h"

// The fifteen entry points the live instrument calls.
struct DriverEntryPoints {
    decltype(&::cvr7320_reset) reset = nullptr;
    decltype(&::cvr7320_error_query) errorQuery = nullptr;
    decltype(&::cvr7320_self_test) selfTest = nullptr;
    decltype(&::cvr7320_readStatusByte_Q) readStatusByte = nullptr;
    decltype(&::cvr7320_opc_Q) opcQuery = nullptr;
    decltype(&::cvr7320_statEvenClr) statusClear = nullptr;
    decltype(&::cvr7320_trg) trigger = nullptr;
    decltype(&::cvr7320_dcl) deviceClear = nullptr;
    decltype(&::cvr7320_close) close = nullptr;
    decltype(&::cvr7320_cmdReal) cmdReal = nullptr;
    decltype(&::cvr7320_cmdReal64_Q) cmdReal64Query = nullptr;
    decltype(&::cvr7320_cmdInt) cmdInt = nullptr;
    decltype(&::cvr7320_cmd) cmd = nullptr;
    decltype(&::cvr7320_cmdString_Q) cmdStringQuery = nullptr;
    decltype(&::cvr7320_cmdInt16_Q) cmdInt16Query = nullptr;
};

// The three entry points that only the connection step calls.
using DriverInitFunction = decltype(&::cvr7320_init);
using DriverTimeOutFunction = decltype(&::cvr7320_timeOut);
using DriverErrorQueryDetectFunction = decltype(&::cvr7320_errorQueryDetect);

// Looks up the fifteen entry points in `library`; true when every one was found
// (missing ones stay null).
bool ResolveDriverEntryPoints(HMODULE library, DriverEntryPoints& entryPoints);

// True when `library` exports all eighteen entry points the program uses (the
// fifteen above plus cvr7320_init, cvr7320_timeOut and cvr7320_errorQueryDetect).
// A library that fails this must not be used for a live instrument.
bool DriverLibraryIsComplete(HMODULE library);

#endif
