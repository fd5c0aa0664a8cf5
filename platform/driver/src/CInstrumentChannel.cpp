#include "CInstrumentChannel.h"

#include "ScpiText.h"

#include <cvr7320.h>

#include <algorithm>

namespace {

// Bounds the reading of an overlong reply, so that a VISA that keeps reporting a
// full buffer cannot hold the driver for ever.
constexpr int kMaxReadsPerReply = 64;

} // namespace

ViStatus CInstrumentChannel::Write(std::string_view message) const
{
    std::string buffer;
    buffer.reserve(message.size() + 1);
    buffer.append(message).append(1, '\n');
    ViUInt32 nWritten = 0;
    const ViStatus status = m_visa.pWrite(m_vi, reinterpret_cast<ViConstBuf>(buffer.data()),
        static_cast<ViUInt32>(buffer.size()), &nWritten);
    if (status < VI_SUCCESS)
        return status;
    return nWritten == buffer.size() ? VI_SUCCESS : VI_ERROR_IO;
}

ViStatus CInstrumentChannel::ReadReply(std::string& reply, bool& bTruncated) const
{
    reply.clear();
    bTruncated = false;
    ViByte chunk[kMaxReply];
    for (int nRead = 0; nRead < kMaxReadsPerReply; ++nRead) {
        ViUInt32 nCount = 0;
        const ViStatus status = m_visa.pRead(m_vi, chunk, sizeof chunk, &nCount);
        if (status < VI_SUCCESS) {
            // Failing on the first read means no reply; later, the reply is in hand.
            return nRead == 0 ? status : VI_SUCCESS;
        }
        const std::size_t nTaken = std::min<std::size_t>(nCount, sizeof chunk);
        const std::size_t nKept = std::min(nTaken, kMaxReply - reply.size());
        reply.append(reinterpret_cast<const char*>(chunk), nKept);
        bTruncated = bTruncated || nKept < nTaken;
        // VI_SUCCESS_MAX_CNT: the buffer filled before the end of the message.
        if (status != VI_SUCCESS_MAX_CNT)
            return VI_SUCCESS;
    }
    bTruncated = true; // gave up with more of the reply still waiting
    return VI_SUCCESS;
}

ViStatus CInstrumentChannel::Query(std::string_view query, std::string& reply, bool& bTruncated) const
{
    reply.clear();
    bTruncated = false;
    const ViStatus status = Write(query);
    if (status < VI_SUCCESS)
        return status;
    return ReadReply(reply, bTruncated);
}

ViStatus CInstrumentChannel::SerialPoll(ViUInt16& statusByte) const
{
    const ViStatus status = m_visa.pReadSTB(m_vi, &statusByte);
    if (status != VI_ERROR_NSUP_OPER)
        return status;
    // A VISA that cannot poll this interface (a raw socket, say): ask the
    // instrument for the same byte instead.
    std::string reply;
    bool bTruncated = false;
    const ViStatus queryStatus = Query("*STB?", reply, bTruncated);
    if (queryStatus < VI_SUCCESS)
        return queryStatus;
    const std::optional<std::int16_t> value = ScpiText::ParseInt16(reply);
    if (!value || *value < 0 || *value > 0xFF)
        return CVR7320_ERROR_INV_RESPONSE;
    statusByte = static_cast<ViUInt16>(*value);
    return VI_SUCCESS;
}

ViStatus CInstrumentChannel::AssertTrigger() const
{
    return m_visa.pAssertTrigger(m_vi, VI_TRIG_PROT_DEFAULT);
}

ViStatus CInstrumentChannel::Clear() const
{
    return m_visa.pClear(m_vi);
}

ViStatus CInstrumentChannel::SetTimeout(ViUInt32 nMilliseconds) const
{
    return m_visa.pSetAttribute(m_vi, VI_ATTR_TMO_VALUE, nMilliseconds);
}
