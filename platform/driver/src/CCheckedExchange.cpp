#include "CCheckedExchange.h"

#include "ScpiText.h"

#include <cvr7320.h>

namespace {

// SCPI status byte: the error/event queue holds at least one entry.
constexpr ViUInt16 kErrorQueueAvailable = 0x04;
// Appended to a message on a stream; its reply is the last unit of the response.
constexpr std::string_view kStatusQuery = ";*STB?";

ViStatus VerdictOf(ViUInt16 statusByte)
{
    // The status byte shows a queued error without taking it out of the queue, which
    // error_query drains later.
    return (statusByte & kErrorQueueAvailable) != 0 ? CVR7320_ERROR_INSTR_ERROR : VI_SUCCESS;
}

} // namespace

ViStatus CCheckedExchange::Command(std::string_view command) const
{
    SExchange exchange;
    const ViStatus status = Exchange(command, false, exchange);
    return status < VI_SUCCESS ? status : Verdict(exchange.check);
}

ViStatus CCheckedExchange::AfterIo(ViStatus ioStatus) const
{
    if (ioStatus < VI_SUCCESS)
        return ioStatus;
    return m_bDetectErrors ? PollVerdict() : VI_SUCCESS;
}

bool CCheckedExchange::CombinesTheCheck(std::string_view message) const
{
    return m_bDetectErrors && m_channel.IsStream() && !ScpiText::SetsUserWaveformName(message);
}

ViStatus CCheckedExchange::Exchange(std::string_view message, bool bQuery, SExchange& exchange) const
{
    if (CombinesTheCheck(message))
        return ExchangeCombined(message, bQuery, exchange);
    if (!m_bDetectErrors)
        exchange.check = VI_SUCCESS;
    if (!bQuery)
        return m_channel.Write(message);
    const ViStatus status = m_channel.Query(message, exchange.reply, exchange.bTruncated);
    exchange.answer = ScpiText::StripTerminator(exchange.reply);
    return status;
}

ViStatus CCheckedExchange::ExchangeCombined(std::string_view message, bool bQuery, SExchange& exchange) const
{
    std::string combined;
    combined.reserve(message.size() + kStatusQuery.size());
    combined.append(message).append(kStatusQuery);
    bool bSent = false;
    const ViStatus status = m_channel.Query(combined, exchange.reply, exchange.bTruncated, bSent);
    if (status == VI_ERROR_TMO && bSent) {
        // No reply: a command error skipped the "*STB?", or the reply came too late
        // (the channel has dropped it). The instrument's own poll still tells.
        const ViStatus verdict = PollVerdict();
        if (bQuery)
            return verdict == CVR7320_ERROR_INSTR_ERROR ? verdict : status;
        exchange.check = verdict;
        return VI_SUCCESS;
    }
    if (status < VI_SUCCESS)
        return status;

    const std::string_view reply = ScpiText::StripTerminator(exchange.reply);
    const ScpiText::SStatusReply split = ScpiText::SplitStatusReply(reply);
    if (exchange.bTruncated) {
        // The status byte came last, in what was dropped: poll for it.
        exchange.answer = split.answer.value_or(reply);
        return VI_SUCCESS;
    }
    const std::optional<std::uint8_t> statusByte = ScpiText::ParseStatusByte(split.statusByte);
    exchange.check = statusByte ? VerdictOf(*statusByte) : CVR7320_ERROR_INV_RESPONSE;
    if (bQuery && !split.answer) {
        // Only "*STB?" answered: the instrument could not answer the query.
        return *exchange.check < VI_SUCCESS ? *exchange.check : CVR7320_ERROR_INV_RESPONSE;
    }
    exchange.answer = split.answer.value_or(std::string_view());
    return VI_SUCCESS;
}

ViStatus CCheckedExchange::Verdict(const std::optional<ViStatus>& check) const
{
    return check ? *check : PollVerdict();
}

ViStatus CCheckedExchange::PollVerdict() const
{
    ViUInt16 statusByte = 0;
    const ViStatus status = m_channel.SerialPoll(statusByte);
    return status < VI_SUCCESS ? status : VerdictOf(statusByte);
}
