// VISA resource strings: "GPIB-VXI0::24::INSTR", "GPIB::9::3", "TCPIP0::127.0.0.1::5025::SOCKET".
#ifndef SIMVISA_RESOURCENAME_H
#define SIMVISA_RESOURCENAME_H

#include "visa/visa.h"

#include <string>
#include <string_view>

namespace simvisa {

struct ParsedResourceName {
    ViUInt16 interfaceType = 0;
    ViUInt16 interfaceNumber = 0;
    std::string resourceClass; // "INSTR", "SOCKET" ...
    std::string canonical; // upper case, with the board number and the class spelt out
};

// False when the string is no resource string of a known interface.
bool ParseResourceName(std::string_view name, ParsedResourceName& parsed);

struct SocketAddress {
    std::string host;
    std::string port;
};

// "TCPIP[board]::host::port::SOCKET"; false for any other form.
bool ParseSocketResource(std::string_view name, SocketAddress& address);

} // namespace simvisa

#endif
