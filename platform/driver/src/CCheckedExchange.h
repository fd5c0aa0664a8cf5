// One command or query and, when the session detects instrument errors, the check of
// the status byte's error bit (0x04) after it.
//
// GPIB and VXI poll the status byte, which costs no message. A stream has no poll:
// the status byte is a second query, "*STB?", and a second round trip. So on a stream
// "*STB?" rides in the same program message ("FREQ?;*STB?", "FREQ 2200000;*STB?") and
// its reply comes last in the same response, after the last ';'
// ("+1.00000000000000E+03;16"). It does not where a command error could stop the
// instrument before the "*STB?" (an instrument may skip the rest of a program message
// after a command error): a user waveform name is free text, so that command keeps
// the separate poll. A combined message left unanswered (a command error after all, or a reply
// that came too late) is followed by the separate poll, which still sees the error.
#ifndef SFP_DRIVER_CCHECKEDEXCHANGE_H
#define SFP_DRIVER_CCHECKEDEXCHANGE_H

#include "CInstrumentChannel.h"

#include <optional>
#include <string>
#include <string_view>

class CCheckedExchange {
public:
    CCheckedExchange(const CInstrumentChannel& channel, bool bDetectErrors)
        : m_channel(channel), m_bDetectErrors(bDetectErrors)
    {
    }

    ViStatus Command(std::string_view command) const;

    // Queries and, once the error check has passed, hands the answer, terminator
    // removed, to the parser, which stores the result and returns the call's status.
    // A failed check leaves the results alone, as every failure does.
    template <typename Parser>
    ViStatus Query(std::string_view query, Parser parser) const
    {
        SExchange exchange;
        if (const ViStatus status = Exchange(query, true, exchange); status < VI_SUCCESS)
            return status;
        if (const ViStatus verdict = Verdict(exchange.check); verdict < VI_SUCCESS)
            return verdict;
        return parser(exchange.answer, exchange.bTruncated);
    }

    // The check after I/O that is no message of the driver's (a bus trigger).
    ViStatus AfterIo(ViStatus ioStatus) const;

private:
    // What one exchange brought back: the answer and, when the reply carried it, the
    // error check's verdict (none: a serial poll is still to give it).
    struct SExchange {
        std::string reply;
        std::string_view answer;
        bool bTruncated = false;
        std::optional<ViStatus> check;
    };

    ViStatus Exchange(std::string_view message, bool bQuery, SExchange& exchange) const;
    // The message and its "*STB?" as one.
    ViStatus ExchangeCombined(std::string_view message, bool bQuery, SExchange& exchange) const;
    bool CombinesTheCheck(std::string_view message) const;
    // The check's verdict: the one the reply carried, or a serial poll's.
    ViStatus Verdict(const std::optional<ViStatus>& check) const;
    // The error check by a serial poll: its failure, the instrument's error or success.
    ViStatus PollVerdict() const;

    const CInstrumentChannel& m_channel;
    bool m_bDetectErrors;
};

#endif
