// What answers behind an open resource: a simulated instrument or a socket.
#ifndef SIMVISA_SIMINSTRUMENT_H
#define SIMVISA_SIMINSTRUMENT_H

#include "visa/visa.h"

#include <cstddef>
#include <functional>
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

    // Drops the input that has arrived and waits unread; `count` is how many bytes.
    // A simulated instrument has no such input: its reply stays with it.
    virtual ViStatus DiscardInput(std::size_t& count)
    {
        count = 0;
        return VI_SUCCESS;
    }

    using ReplyRewrite = std::function<std::string(const std::string& reply)>;
    // Waits up to the time-out until the next reply has arrived whole, and lets it
    // wait, unread, as `rewrite` makes it. VI_ERROR_TMO when it does not come. A
    // simulated instrument's reply is there at once and is never rewritten.
    virtual ViStatus AwaitReply(ViUInt32 /*timeoutMs*/, const ReplyRewrite& /*rewrite*/) { return VI_SUCCESS; }
};

} // namespace simvisa

#endif
