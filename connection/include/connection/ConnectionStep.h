// The connection step: ends with exactly one instrument object, live or
// simulated, and hands it to the caller together with what the application
// records about it.
#ifndef SFP_CONNECTION_CONNECTIONSTEP_H
#define SFP_CONNECTION_CONNECTIONSTEP_H

#include <memory>
#include <optional>
#include <string>

#include "classlib/Types.h"
#include "connection/ConnectionOutcome.h"
#include "connection/ConnectionServices.h"
#include "instrument/Instrument.h"

// What the connection step came to, for the application to keep.
struct ConnectionResult {
    std::unique_ptr<CInstrument> instrument; // live or simulated; never null
    COLORREF crLiveColor = 0; // the "Active" lamp: green live, dark grey non-live
    // The chosen resource and its address, also when its session did not open;
    // nothing when no resource was chosen.
    std::optional<ChosenResource> chosen;
};

// Searches as `commandLine` directs, shows the search's message (if any), then
// opens the driver session on the chosen resource or falls back to the simulated
// instrument. Runs under a wait cursor of its own.
ConnectionResult RunConnectionStep(const std::string& commandLine, const ConnectionServices& services);

// The live instrument on a driver session opened on the chosen resource (reset
// when the command line asks for it); the simulated one when the session does
// not open. Either way the result carries the chosen resource.
ConnectionResult OpenDriverSession(const std::string& commandLine, const ChosenResource& chosen, HMODULE driverLibrary);

// The non-live fallback.
ConnectionResult CreateSimulatedInstrument();

#endif
