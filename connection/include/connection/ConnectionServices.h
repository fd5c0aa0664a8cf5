// What the connection step needs from outside: the VISA library, the driver
// library and the user's choice among several instruments. The program uses the
// system's (SystemConnectionServices); tests put in their own.
#ifndef SFP_CONNECTION_CONNECTIONSERVICES_H
#define SFP_CONNECTION_CONNECTIONSERVICES_H

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "classlib/Types.h"
#include "connection/VisaFunctions.h"

class CWnd;

struct ConnectionServices {
    // The VISA functions, or nothing when no usable VISA library is found.
    std::function<std::optional<VisaFunctions>()> loadVisa;
    // The driver library, or null when no usable one is found.
    std::function<HMODULE()> loadDriver;
    // The user's choice among the candidates (in list order), or nothing on Cancel.
    std::function<std::optional<std::string>(const std::vector<std::string>&)> chooseInstrument;
};

// The VISA library found by name, the driver library beside the program, and the
// Select Instrument dialog owned by `dialogOwner`.
ConnectionServices SystemConnectionServices(CWnd* dialogOwner);

#endif
