/*
 * Loads the driver library and opens a session through entry points looked up by name. Load gives
 * back a handle only for a complete library, and OpenSession takes that handle, with null meaning
 * no session.
 */
#include "connection/DriverLibrary.h"

#include "classlib/Library.h"
#include "instrument/DriverEntryPoints.h"

HMODULE CDriverLibrary::Load(const char* name)
{
    HMODULE library = LoadLibrary(name);
    if (library != nullptr && !DriverLibraryIsComplete(library)) {
        FreeLibrary(library);
        library = nullptr;
    }
    return library;
}

std::optional<ViSession> CDriverLibrary::OpenSession(HMODULE library, const std::string& resourceName, bool reset)
{
    if (library == nullptr)
        return std::nullopt;
    auto init = reinterpret_cast<DriverInitFunction>(GetProcAddress(library, "cvr7320_init"));
    auto timeOut = reinterpret_cast<DriverTimeOutFunction>(GetProcAddress(library, "cvr7320_timeOut"));
    auto errorQueryDetect =
        reinterpret_cast<DriverErrorQueryDetectFunction>(GetProcAddress(library, "cvr7320_errorQueryDetect"));
    // Checked before init runs, so a missing entry point cannot leave a session open that nobody
    // holds.
    if (init == nullptr || timeOut == nullptr || errorQueryDetect == nullptr)
        return std::nullopt;

    ViSession session = VI_NULL;
    if (init(resourceName.c_str(), VI_FALSE, reset ? VI_TRUE : VI_FALSE, &session) != VI_SUCCESS)
        return std::nullopt;
    timeOut(session, 5000);
    errorQueryDetect(session, VI_TRUE);
    return session;
}
