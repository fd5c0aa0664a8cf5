// The connection step of the application: ends with exactly one instrument
// object in the application, live or simulated, and the wait cursor it began
// ended once.
#ifndef SFP_CONNECTION_CONNECTIONSTEP_H
#define SFP_CONNECTION_CONNECTIONSTEP_H

#include "connection/ConnectionServices.h"

class CSfpApp;

// Does nothing when the application already has an instrument. Otherwise shows
// the outcome's message (if any), records the chosen resource's address and opens
// the driver session on it, or falls back to the simulated instrument.
void RunConnectionStep(CSfpApp& app, const ConnectionServices& services);

#endif
