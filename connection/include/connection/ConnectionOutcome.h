// What the search for an instrument came to.
#ifndef SFP_CONNECTION_CONNECTIONOUTCOME_H
#define SFP_CONNECTION_CONNECTIONOUTCOME_H

#include <optional>
#include <string>

#include "classlib/Types.h"

// The chosen resource and the address information VISA gave for it.
struct ChosenResource {
    std::string resourceName;
    int slot = -1;
    int logicalAddress = -1; // or the GPIB address code
    std::optional<short> interfaceType; // nothing when it could not be read
};

struct ConnectionOutcome {
    UINT messageId = 0; // string-table entry to show; 0 for none
    std::optional<ChosenResource> chosen; // nothing: run non-live
    HMODULE driverLibrary = nullptr; // loaded whenever a resource was chosen
};

#endif
