// What answers behind an open resource: a simulated instrument or a socket.
#ifndef SIMVISA_SIMINSTRUMENT_H
#define SIMVISA_SIMINSTRUMENT_H

#include "visa/visa.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace simvisa {

class SimInstrument {
public:
    virtual ~SimInstrument() = default;

    // One program message (or several, one per line).
    virtual ViStatus Write(std::string_view message) = 0;
    // Up to maxCount bytes of the waiting reply; complete when the piece ends the
    // reply, whose "\n" it then holds. VI_ERROR_TMO when nothing comes in time.
    virtual ViStatus Read(std::size_t maxCount, ViUInt32 timeoutMs, std::string& piece, bool& complete) = 0;
    virtual ViStatus Clear() = 0;
    virtual ViStatus ReadStatusByte(ViUInt32 timeoutMs, ViUInt16& status) = 0;
    virtual ViStatus Trigger() = 0;
};

}

#endif
