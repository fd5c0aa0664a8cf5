#include "CInstrumentChannel.h"

#include "ScpiText.h"

#include <cvr7320.h>

#include <algorithm>
#include <cctype>

namespace {

// Bounds the reading of an overlong reply, so that a VISA that keeps reporting a
// full buffer cannot hold the driver for ever; the same bounds reading input away.
constexpr int kMaxReadsPerReply = 64;

// Both input buffers: the one of formatted I/O and the one viRead reads from.
constexpr ViUInt16 kDiscardInput = VI_READ_BUF_DISCARD | VI_IO_IN_BUF_DISCARD;

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// "ASRL1::INSTR", "TCPIP0::host::5025::SOCKET".
bool NamesAStream(std::string_view resource)
{
    const std::string upper = UpperCase(resource);
    return upper.starts_with("ASRL") || (upper.starts_with("TCPIP") && upper.ends_with("::SOCKET"));
}

} // namespace

bool CInstrumentChannel::IsStreamSession(const CVisaLibrary::SFunctions& visa, ViSession vi, std::string_view resource)
{
    ViUInt16 interfaceType = 0;
    if (visa.pGetAttribute(vi, VI_ATTR_INTF_TYPE, &interfaceType) < VI_SUCCESS)
        return NamesAStream(resource);
    if (interfaceType == VI_INTF_ASRL)
        return true;
    if (interfaceType != VI_INTF_TCPIP)
        return false; // GPIB, VXI, GPIB-VXI, USB: messages with an end, and a serial poll
    ViChar resourceClass[VI_FIND_BUFLEN] = {};
    if (visa.pGetAttribute(vi, VI_ATTR_RSRC_CLASS, resourceClass) < VI_SUCCESS)
        return NamesAStream(resource);
    resourceClass[VI_FIND_BUFLEN - 1] = '\0';
    return UpperCase(resourceClass) == "SOCKET";
}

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

ViStatus CInstrumentChannel::ReadReply(std::string& reply, bool& bTruncated, bool& bGaveUp) const
{
    reply.clear();
    bTruncated = false;
    bGaveUp = false;
    ViByte chunk[kMaxReply];
    for (int nRead = 0; nRead < kMaxReadsPerReply; ++nRead) {
        ViUInt32 nCount = 0;
        const ViStatus status = m_visa.pRead(m_vi, chunk, sizeof chunk, &nCount);
        if (status < VI_SUCCESS) {
            // Failing on the first read means no reply; later, the reply is in hand.
            bGaveUp = nRead != 0;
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
    bGaveUp = true;
    return VI_SUCCESS;
}

ViStatus CInstrumentChannel::Exchange(std::string_view query, std::string& reply, bool& bTruncated, bool& bSent) const
{
    reply.clear();
    bTruncated = false;
    const ViStatus writeStatus = Write(query);
    bSent = writeStatus >= VI_SUCCESS;
    if (!bSent)
        return writeStatus;
    bool bGaveUp = false;
    const ViStatus status = ReadReply(reply, bTruncated, bGaveUp);
    if (status < VI_SUCCESS || bGaveUp) {
        // The reply, or the rest of it, may still come: it must not stay for the next query.
        const ViStatus discardStatus = DiscardInput();
        return status < VI_SUCCESS ? status : discardStatus;
    }
    return status;
}

ViStatus CInstrumentChannel::Query(std::string_view query, std::string& reply, bool& bTruncated) const
{
    bool bSent = false;
    return Query(query, reply, bTruncated, bSent);
}

ViStatus CInstrumentChannel::Query(std::string_view query, std::string& reply, bool& bTruncated, bool& bSent) const
{
    reply.clear();
    bTruncated = false;
    bSent = false;
    if (const ViStatus status = DiscardInput(); status < VI_SUCCESS)
        return status;
    return Exchange(query, reply, bTruncated, bSent);
}

ViStatus CInstrumentChannel::SerialPoll(ViUInt16& statusByte) const
{
    // On a stream the poll is a query: a line left waiting would be read as the byte.
    if (const ViStatus status = DiscardInput(); status < VI_SUCCESS)
        return status;
    const ViStatus status = m_visa.pReadSTB(m_vi, &statusByte);
    if (status != VI_ERROR_NSUP_OPER) {
        if (status < VI_SUCCESS)
            (void)DiscardInput(); // a reply to the VISA's "*STB?" may still come
        return status;
    }
    // A VISA that cannot poll this interface (a raw socket, say): ask the
    // instrument for the same byte instead.
    std::string reply;
    bool bTruncated = false;
    bool bSent = false;
    const ViStatus queryStatus = Exchange("*STB?", reply, bTruncated, bSent);
    if (queryStatus < VI_SUCCESS)
        return queryStatus;
    const std::optional<std::uint8_t> value = ScpiText::ParseStatusByte(reply);
    if (bTruncated || !value)
        return CVR7320_ERROR_INV_RESPONSE;
    statusByte = *value;
    return VI_SUCCESS;
}

ViStatus CInstrumentChannel::DiscardInput() const
{
    if (!m_bStream)
        return VI_SUCCESS;
    const ViStatus status = m_visa.pFlush != nullptr ? m_visa.pFlush(m_vi, kDiscardInput) : ReadAwayInput();
    return status == VI_ERROR_CONN_LOST ? status : VI_SUCCESS;
}

ViStatus CInstrumentChannel::ReadAwayInput() const
{
    ViUInt32 nTimeout = 0;
    if (m_visa.pGetAttribute(m_vi, VI_ATTR_TMO_VALUE, &nTimeout) < VI_SUCCESS ||
        m_visa.pSetAttribute(m_vi, VI_ATTR_TMO_VALUE, VI_TMO_IMMEDIATE) < VI_SUCCESS)
        return VI_SUCCESS;
    ViStatus status = VI_SUCCESS;
    ViByte chunk[kMaxReply];
    for (int nRead = 0; nRead < kMaxReadsPerReply && status >= VI_SUCCESS; ++nRead) {
        ViUInt32 nCount = 0;
        status = m_visa.pRead(m_vi, chunk, sizeof chunk, &nCount);
    }
    (void)m_visa.pSetAttribute(m_vi, VI_ATTR_TMO_VALUE, nTimeout);
    return status;
}

ViStatus CInstrumentChannel::AssertTrigger() const { return m_visa.pAssertTrigger(m_vi, VI_TRIG_PROT_DEFAULT); }

ViStatus CInstrumentChannel::Clear() const { return m_visa.pClear(m_vi); }

ViStatus CInstrumentChannel::SetTimeout(ViUInt32 nMilliseconds) const
{
    return m_visa.pSetAttribute(m_vi, VI_ATTR_TMO_VALUE, nMilliseconds);
}
