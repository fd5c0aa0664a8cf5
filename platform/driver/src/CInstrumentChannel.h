// Message exchange with one instrument session: program messages out, replies in,
// the serial poll, trigger, device clear and time-out. Returns VISA statuses as they come.
#ifndef SFP_DRIVER_CINSTRUMENTCHANNEL_H
#define SFP_DRIVER_CINSTRUMENTCHANNEL_H

#include "CVisaLibrary.h"

#include <string>
#include <string_view>

class CInstrumentChannel {
public:
    // The longest reply kept; the rest of a longer one is read and dropped, so that
    // it cannot be taken for the reply to the next query.
    static constexpr std::size_t kMaxReply = 1024;

    CInstrumentChannel(const CVisaLibrary::SFunctions& visa, ViSession vi)
        : m_visa(visa)
        , m_vi(vi)
    {
    }

    // Sends the message followed by a line feed.
    ViStatus Write(std::string_view message) const;
    // Reads one reply, terminator included. bTruncated is set when it was longer
    // than kMaxReply.
    ViStatus ReadReply(std::string& reply, bool& bTruncated) const;
    // Write, then ReadReply.
    ViStatus Query(std::string_view query, std::string& reply, bool& bTruncated) const;
    ViStatus SerialPoll(ViUInt16& statusByte) const;
    ViStatus AssertTrigger() const;
    ViStatus Clear() const;
    ViStatus SetTimeout(ViUInt32 nMilliseconds) const;

private:
    const CVisaLibrary::SFunctions& m_visa;
    ViSession m_vi;
};

#endif
