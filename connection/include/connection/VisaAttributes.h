// Reading the 16-bit VISA attributes the connection step uses.
#ifndef SFP_CONNECTION_VISAATTRIBUTES_H
#define SFP_CONNECTION_VISAATTRIBUTES_H

#include <cstring>

#include "connection/VisaFunctions.h"

// Reads a 16-bit attribute into `value` (signed or unsigned as the standard types
// it) and returns the status. The library writes into a zeroed buffer wider than
// the attribute, so one that writes more than 16 bits cannot overrun the caller.
template <typename Value16>
ViStatus GetAttribute16(const VisaFunctions& visa, ViSession session, ViAttr attribute, Value16& value)
{
    static_assert(sizeof(Value16) == 2);
    alignas(8) unsigned char buffer[16] = {};
    ViStatus status = visa.getAttribute(session, attribute, buffer);
    std::memcpy(&value, buffer, sizeof value);
    return status;
}

#endif
