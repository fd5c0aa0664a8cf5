/*
 * Turns driver calls into VISA traffic on one open session. Pointers and text are checked before
 * the lock is taken; then OnSession finds the session's state, builds a channel for it and runs
 * the method's lambda. Commands pass through CheckedCommand and queries through QueryValue, and
 * both leave the status check to CCheckedExchange. Init and Close lock for themselves, because
 * they change the session table and the shared resource manager. The mutex is not recursive, so
 * code running under it must not call a method that locks again.
 */
#include "CDriver.h"

#include "CCheckedExchange.h"
#include "ScpiText.h"

#include <cvr7320.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The identification reply of an R7320 begins with this.
constexpr std::string_view kIdentityPrefix = "CORVANE,R7320";
// The message buffers of self_test and error_query hold 256 characters.
constexpr std::size_t kMessageCapacity = 256;

// A zero-terminated text of at most nMaxLength characters; never reads further.
bool IsValidText(const char* pszText, std::size_t nMaxLength)
{
    // Looking one character past the limit tells a full text from an overlong one: with a limit of
    // 4, "ABCD" gives 4 and passes, "ABCDE" gives 5 and fails.
    return pszText != nullptr && strnlen(pszText, nMaxLength + 1) <= nMaxLength;
}

bool IsValidCommand(const char* pszText) { return IsValidText(pszText, CVR7320_MAX_COMMAND_LENGTH); }

// Copies at most nMaxLength characters of the text, then the terminating zero.
void CopyText(std::string_view text, std::size_t nMaxLength, ViChar* pszDestination)
{
    // The destination needs room for nMaxLength + 1 characters, since the terminating zero is not
    // counted in the limit.
    const std::size_t nLength = std::min(text.size(), nMaxLength);
    std::memcpy(pszDestination, text.data(), nLength);
    pszDestination[nLength] = '\0';
}

} // namespace

CDriver& CDriver::Instance()
{
    // The language makes this initialization thread-safe, so the first calls may come from several
    // threads at once.
    static CDriver driver;
    return driver;
}

// The state pointer handed to the operation points into the table and is good only while the lock
// is held, so an operation must not keep it.
template <typename Operation>
ViStatus CDriver::OnSession(ViSession vi, Operation operation)
{
    const std::lock_guard lock(m_mutex);
    SSessionState* pState = m_sessions.Find(vi);
    if (pState == nullptr || !m_visa.IsLoaded())
        return CVR7320_ERROR_INV_SESSION;
    const CInstrumentChannel channel(m_visa.Functions(), vi, pState->bStream);
    return operation(*pState, channel);
}

template <typename Parser>
ViStatus CDriver::QueryValue(ViSession vi, std::string_view query, bool bDetectErrors, Parser parser)
{
    return OnSession(vi, [&](SSessionState& state, const CInstrumentChannel& channel) {
        // Both flags must be set for a check: ErrorQuery passes false and so goes unchecked even
        // in a session that detects errors.
        return CCheckedExchange(channel, bDetectErrors && state.bErrorQueryDetect).Query(query, parser);
    });
}

ViStatus CDriver::CheckedCommand(ViSession vi, std::string_view command)
{
    return OnSession(vi, [&](SSessionState& state, const CInstrumentChannel& channel) {
        return CCheckedExchange(channel, state.bErrorQueryDetect).Command(command);
    });
}

// The caller must hold the lock and have removed its own session first. Closing a VISA resource
// manager also closes the sessions opened through it, hence the wait for an empty table.
void CDriver::ReleaseResourceManagerIfIdle()
{
    if (m_sessions.IsEmpty() && m_resourceManager != VI_NULL) {
        m_visa.Functions().pClose(m_resourceManager);
        m_resourceManager = VI_NULL;
    }
}

ViStatus CDriver::Init(ViConstRsrc pszResource, bool bIdQuery, bool bReset, ViSession* pVi)
{
    if (pVi == nullptr)
        return CVR7320_ERROR_INV_ARGUMENT;
    *pVi = VI_NULL;
    if (!IsValidText(pszResource, CVR7320_MAX_RESOURCE_LENGTH))
        return CVR7320_ERROR_INV_ARGUMENT;

    const std::lock_guard lock(m_mutex);
    if (!m_visa.Load())
        return CVR7320_ERROR_NO_VISA;
    const CVisaLibrary::SFunctions& visa = m_visa.Functions();
    if (m_resourceManager == VI_NULL) {
        const ViStatus status = visa.pOpenDefaultRM(&m_resourceManager);
        if (status < VI_SUCCESS) {
            // Back to null, so that the next Init tries to open it again.
            m_resourceManager = VI_NULL;
            return status;
        }
    }

    ViSession vi = VI_NULL;
    const ViStatus openStatus = visa.pOpen(m_resourceManager, pszResource, VI_NO_LOCK, VI_TMO_IMMEDIATE, &vi);
    if (openStatus < VI_SUCCESS) {
        // Keeps the resource manager if other sessions are still open; if this was the first,
        // nothing else would close it.
        ReleaseResourceManagerIfIdle();
        return openStatus;
    }

    // Replies end with a line feed: let VISA end a read there. Sockets and serial
    // lines need it; GPIB and VXI end on EOI anyway, and an interface that does not
    // take the attributes works without them.
    (void)visa.pSetAttribute(vi, VI_ATTR_TERMCHAR, '\n');
    (void)visa.pSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE);

    SSessionState state;
    // Must be known before the channel is built, because the channel discards stale input on
    // streams alone. It is stored with the state for the channels of later calls.
    state.bStream = CInstrumentChannel::IsStreamSession(visa, vi, pszResource);
    const CInstrumentChannel channel(visa, vi, state.bStream);
    ViStatus status = VI_SUCCESS;
    if (bIdQuery) {
        std::string reply;
        bool bTruncated = false;
        status = channel.Query("*IDN?", reply, bTruncated);
        // Only the beginning is compared, so the serial number, firmware fields and line feed that
        // may follow do not matter.
        if (status >= VI_SUCCESS && !reply.starts_with(kIdentityPrefix))
            status = CVR7320_ERROR_FAIL_ID_QUERY;
    }
    // The reset waits for the identity check, so an instrument that fails it is not reset.
    if (status >= VI_SUCCESS && bReset)
        status = channel.Write("*RST");
    if (status < VI_SUCCESS) {
        // The session is not in the table yet, so Close could not find it; it has to be closed
        // here.
        visa.pClose(vi);
        ReleaseResourceManagerIfIdle();
        return status;
    }

    m_sessions.Add(vi, state);
    *pVi = vi;
    return openStatus; // success, or the warning VISA gave with the session
}

ViStatus CDriver::Close(ViSession vi)
{
    const std::lock_guard lock(m_mutex);
    if (m_sessions.Find(vi) == nullptr || !m_visa.IsLoaded())
        return CVR7320_ERROR_INV_SESSION;
    const ViStatus status = m_visa.Functions().pClose(vi);
    // The entry goes even when VISA reports a failed close; otherwise the table would never become
    // empty and the resource manager would stay open.
    m_sessions.Remove(vi);
    ReleaseResourceManagerIfIdle();
    return status;
}

ViStatus CDriver::SetTimeout(ViSession vi, ViInt32 nMilliseconds)
{
    return OnSession(vi, [&](SSessionState&, const CInstrumentChannel& channel) {
        // Checked inside the operation, so an unknown session with -1 reports the invalid session,
        // not the argument. Zero is accepted.
        if (nMilliseconds < 0)
            return CVR7320_ERROR_INV_ARGUMENT;
        return channel.SetTimeout(static_cast<ViUInt32>(nMilliseconds));
    });
}

ViStatus CDriver::SetErrorQueryDetect(ViSession vi, bool bDetect)
{
    return OnSession(vi, [&](SSessionState& state, const CInstrumentChannel&) {
        state.bErrorQueryDetect = bDetect;
        return VI_SUCCESS;
    });
}

ViStatus CDriver::Command(ViSession vi, ViConstString pszCommand)
{
    if (!IsValidCommand(pszCommand))
        return CVR7320_ERROR_INV_ARGUMENT;
    return CheckedCommand(vi, pszCommand);
}

ViStatus CDriver::CommandReal(ViSession vi, ViConstString pszHeader, ViReal64 value)
{
    const std::optional<std::string> text = ScpiText::FormatReal(value);
    // A value that FormatReal gives no text for is refused before anything is sent.
    if (!IsValidCommand(pszHeader) || !text)
        return CVR7320_ERROR_INV_ARGUMENT;
    return CheckedCommand(vi, ScpiText::ComposeCommand(pszHeader, *text));
}

ViStatus CDriver::CommandInt(ViSession vi, ViConstString pszHeader, ViInt32 value)
{
    if (!IsValidCommand(pszHeader))
        return CVR7320_ERROR_INV_ARGUMENT;
    return CheckedCommand(vi, ScpiText::ComposeCommand(pszHeader, ScpiText::FormatInt(value)));
}

ViStatus CDriver::QueryString(ViSession vi, ViConstString pszQuery, ViInt32 nMaxLength, ViChar* pszResult)
{
    if (pszResult == nullptr || nMaxLength < 0)
        return CVR7320_ERROR_INV_ARGUMENT;
    // Emptied before the remaining checks, so a failed call leaves an empty string.
    pszResult[0] = '\0';
    if (!IsValidCommand(pszQuery))
        return CVR7320_ERROR_INV_ARGUMENT;
    // The reply is kept as the instrument sent it; a quoted string keeps its quotes.
    return QueryValue(vi, pszQuery, true, [&](std::string_view reply, bool) {
        // With nMaxLength 5, the reply "+1.0E+03" is stored as "+1.0E" and a zero, six characters
        // in all, and the call still succeeds. A length of 0 stores just the zero.
        CopyText(reply, static_cast<std::size_t>(nMaxLength), pszResult);
        return VI_SUCCESS;
    });
}

ViStatus CDriver::QueryReal(ViSession vi, ViConstString pszQuery, ViReal64* pResult)
{
    if (pResult == nullptr || !IsValidCommand(pszQuery))
        return CVR7320_ERROR_INV_ARGUMENT;
    return QueryValue(vi, pszQuery, true, [&](std::string_view reply, bool bTruncated) {
        const std::optional<double> value = ScpiText::ParseReal(reply);
        // A cut reply is refused even if it parses, since the lost characters could change the
        // value.
        if (bTruncated || !value)
            return CVR7320_ERROR_INV_RESPONSE;
        *pResult = *value;
        return VI_SUCCESS;
    });
}

ViStatus CDriver::QueryInt16(ViSession vi, ViConstString pszQuery, ViInt16* pResult)
{
    if (pResult == nullptr || !IsValidCommand(pszQuery))
        return CVR7320_ERROR_INV_ARGUMENT;
    return QueryValue(vi, pszQuery, true, [&](std::string_view reply, bool bTruncated) {
        const std::optional<std::int16_t> value = ScpiText::ParseInt16(reply);
        if (bTruncated || !value)
            return CVR7320_ERROR_INV_RESPONSE;
        *pResult = *value;
        return VI_SUCCESS;
    });
}

ViStatus CDriver::Reset(ViSession vi) { return Command(vi, "*RST"); }

ViStatus CDriver::SelfTest(ViSession vi, ViInt16* pResult, ViChar* pszMessage)
{
    if (pResult == nullptr || pszMessage == nullptr)
        return CVR7320_ERROR_INV_ARGUMENT;
    pszMessage[0] = '\0';
    return QueryValue(vi, "*TST?", true, [&](std::string_view reply, bool bTruncated) {
        const std::optional<std::int16_t> value = ScpiText::ParseInt16(reply);
        if (bTruncated || !value)
            return CVR7320_ERROR_INV_RESPONSE;
        *pResult = *value;
        // A failed self-test still returns VI_SUCCESS; the caller learns of it from *pResult and
        // the message.
        CopyText(*value == 0 ? CVR7320_SELF_TEST_PASSED : CVR7320_SELF_TEST_FAILED, kMessageCapacity - 1, pszMessage);
        return VI_SUCCESS;
    });
}

ViStatus CDriver::ErrorQuery(ViSession vi, ViInt32* pCode, ViChar* pszMessage)
{
    if (pCode == nullptr || pszMessage == nullptr)
        return CVR7320_ERROR_INV_ARGUMENT;
    pszMessage[0] = '\0';
    // No error check here: this is the call that takes the errors out of the queue.
    return QueryValue(vi, "SYST:ERR?", false, [&](std::string_view reply, bool) {
        const std::optional<ScpiText::SErrorEntry> entry = ScpiText::ParseErrorEntry(reply);
        if (!entry)
            return CVR7320_ERROR_INV_RESPONSE;
        *pCode = entry->nCode;
        // At most 255 characters and the zero, which fills the 256 of the caller's buffer.
        CopyText(entry->strText, kMessageCapacity - 1, pszMessage);
        return VI_SUCCESS;
    });
}

ViStatus CDriver::ReadStatusByte(ViSession vi, ViInt16* pStatusByte)
{
    if (pStatusByte == nullptr)
        return CVR7320_ERROR_INV_ARGUMENT;
    return OnSession(vi, [&](SSessionState&, const CInstrumentChannel& channel) {
        ViUInt16 statusByte = 0;
        // Asks the channel directly, without the error check, so a set error bit is returned as
        // data and not as a failure.
        const ViStatus status = channel.SerialPoll(statusByte);
        if (status >= VI_SUCCESS)
            *pStatusByte = static_cast<ViInt16>(statusByte);
        return status;
    });
}

// An instrument answers "*OPC?" once its pending operations are done, so the session's time-out
// must cover them. The lock is held meanwhile, and calls on other sessions wait too.
ViStatus CDriver::QueryOpc(ViSession vi, ViInt16* pOpc) { return QueryInt16(vi, "*OPC?", pOpc); }

ViStatus CDriver::Trigger(ViSession vi)
{
    return OnSession(vi, [&](SSessionState& state, const CInstrumentChannel& channel) {
        // The trigger goes out first, as the argument; if it fails, AfterIo returns that status
        // without polling.
        return CCheckedExchange(channel, state.bErrorQueryDetect).AfterIo(channel.AssertTrigger());
    });
}

ViStatus CDriver::DeviceClear(ViSession vi)
{
    return OnSession(vi, [&](SSessionState&, const CInstrumentChannel& channel) { return channel.Clear(); });
}

ViStatus CDriver::ClearStatus(ViSession vi) { return Command(vi, "*CLS"); }
