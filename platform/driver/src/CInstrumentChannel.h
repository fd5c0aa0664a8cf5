// Message exchange with one instrument session: program messages out, replies in,
// the serial poll, trigger, device clear and time-out. Returns VISA statuses as they come.
//
// On a stream (a serial line or a raw TCP socket) nothing marks which query a line
// answers: a reply that came late or twice, the rest of one too long to take, would
// be read as the answer to the next query. So on a stream the input that waits
// unread is discarded before each query and after a read that failed.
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

    CInstrumentChannel(const CVisaLibrary::SFunctions& visa, ViSession vi, bool bStream)
        : m_visa(visa), m_vi(vi), m_bStream(bStream)
    {
    }

    // Whether the open session is a message-based stream: an ASRL resource or a
    // TCPIP SOCKET, by its interface type and resource class, or by the resource
    // string when VISA cannot tell.
    static bool IsStreamSession(const CVisaLibrary::SFunctions& visa, ViSession vi, std::string_view resource);
    bool IsStream() const { return m_bStream; }

    // Sends the message followed by a line feed.
    ViStatus Write(std::string_view message) const;
    // Write, then reads one reply, terminator included. bTruncated is set when it
    // was longer than kMaxReply.
    ViStatus Query(std::string_view query, std::string& reply, bool& bTruncated) const;
    // The same, telling whether the query went out (so that a failure came from the read).
    ViStatus Query(std::string_view query, std::string& reply, bool& bTruncated, bool& bSent) const;
    // The status byte; a stream has no serial poll, and the VISA (or, where it
    // cannot, the driver) asks "*STB?" instead, whose reply must be 0 to 255.
    ViStatus SerialPoll(ViUInt16& statusByte) const;
    ViStatus AssertTrigger() const;
    ViStatus Clear() const;
    ViStatus SetTimeout(ViUInt32 nMilliseconds) const;

private:
    ViStatus ReadReply(std::string& reply, bool& bTruncated, bool& bGaveUp) const;
    // Write and read, and the discard after a read that failed or gave up.
    ViStatus Exchange(std::string_view query, std::string& reply, bool& bTruncated, bool& bSent) const;
    // On a stream: drops the input that waits unread. Only a lost connection is
    // passed on; the exchange that follows meets any other trouble itself.
    ViStatus DiscardInput() const;
    // The same, for a VISA without viFlush: reads until nothing more waits.
    ViStatus ReadAwayInput() const;

    const CVisaLibrary::SFunctions& m_visa;
    ViSession m_vi;
    bool m_bStream;
};

#endif
