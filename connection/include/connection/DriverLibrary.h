// Finding the instrument's driver library and opening a driver session with it.
#ifndef SFP_CONNECTION_DRIVERLIBRARY_H
#define SFP_CONNECTION_DRIVERLIBRARY_H

#include <optional>
#include <string>

#include <visa/visa.h>

#include "classlib/Types.h"

class CDriverLibrary {
public:
    // The driver library's file name; it is installed beside the program.
    static constexpr const char* kFileName = "libcvr7320_32.so";

    // Loads the library. One that lacks any entry point the program uses is
    // unloaded again and counts as not found (null).
    static HMODULE Load(const char* name = kFileName);

    // cvr7320_init on the resource (no identity query; reset as asked). Only a
    // status of exactly 0 opens the session; then the time-out is set to 5000 ms
    // and instrument-error detection is switched on, their statuses unused.
    static std::optional<ViSession> OpenSession(HMODULE library, const std::string& resourceName, bool reset);
};

#endif
