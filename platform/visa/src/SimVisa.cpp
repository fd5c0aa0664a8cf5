/*
 * Answers VISA calls from a table of sessions, in which a handle is a map key and the session's
 * kind decides which calls accept it. A resource-manager session comes first: find lists and
 * instrument sessions need one as their owner and end when it is closed. Writes, reads, clears,
 * status polls and triggers first ask the resource's faults for a delay, an error or a warning,
 * then pass the work to the instrument connected in Open, and log what went through. The calls
 * behind the VISA functions take the mutex themselves; the private helpers expect it to be held,
 * since one thread can't lock a std::mutex twice.
 */
#include "SimVisa.h"

#include "ResourceName.h"
#include "VisaExpression.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace simvisa {

namespace {

using Guard = std::lock_guard<std::mutex>;

// Cuts the text to size - 1 characters so that the terminator still fits. The size must be at
// least 1, as 0 would wrap around in the subtraction. Callers in this file pass no size, so their
// destination needs room for VI_FIND_BUFLEN characters.
void CopyText(const std::string& text, ViChar destination[], std::size_t size = VI_FIND_BUFLEN)
{
    const std::size_t count = std::min(text.size(), size - 1);
    std::memcpy(destination, text.data(), count);
    destination[count] = '\0';
}

// The attribute ids of the configurable attributes, in the order of AttributeIndex,
// with whether VISA defines them as signed.
struct AttributeId {
    ViAttr id;
    bool isSigned;
};

// GetAttribute uses a row's position here as the index into the resource's configured attributes,
// so a row moved on its own would hand out another attribute's value.
constexpr AttributeId kAttributeIds[kAttributeCount] = {
    {VI_ATTR_INTF_TYPE, false},
    {VI_ATTR_MANF_ID, false},
    {VI_ATTR_MODEL_CODE, false},
    {VI_ATTR_SLOT, true},
    {VI_ATTR_VXI_LA, true},
    {VI_ATTR_GPIB_PRIMARY_ADDR, false},
    {VI_ATTR_GPIB_SECONDARY_ADDR, false},
};

// Takes off one '\n' and nothing more: "*IDN?\r\n" becomes "*IDN?\r". The result is a copy, so it
// doesn't depend on the caller's buffer.
std::string WithoutTerminator(std::string_view text)
{
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    return std::string(text);
}

// A reply as a read fault makes it come: blanks before its terminator, and twice.
std::string Reshaped(const std::string& reply, const FaultEffect& effect)
{
    // The blanks go in front of the line ending, so the reply still ends where the reader expects.
    // "5.0\r\n" with longer = 2 has end go from 5 to 4 to 3 and becomes "5.0  \r\n"; with twice
    // set, that whole line then comes two times.
    std::string line = reply;
    std::size_t end = line.size();
    if (end > 0 && line[end - 1] == '\n')
        --end;
    if (end > 0 && line[end - 1] == '\r')
        --end;
    line.insert(end, effect.longer, ' ');
    return effect.twice ? line + line : line;
}

// Flush masks. Two flags for the same buffer in one call are invalid.
constexpr ViUInt16 kInputFlushMask = VI_READ_BUF | VI_READ_BUF_DISCARD | VI_IO_IN_BUF | VI_IO_IN_BUF_DISCARD;
constexpr ViUInt16 kKnownFlushMask =
    kInputFlushMask | VI_WRITE_BUF | VI_WRITE_BUF_DISCARD | VI_IO_OUT_BUF | VI_IO_OUT_BUF_DISCARD;

// An empty mask and unknown bits are refused as well. VI_READ_BUF with VI_WRITE_BUF_DISCARD
// passes, because the two flags name different buffers.
bool IsValidFlushMask(ViUInt16 mask)
{
    const auto both = [mask](ViUInt16 first, ViUInt16 second) { return (mask & first) != 0 && (mask & second) != 0; };
    return mask != 0 && (mask & ~kKnownFlushMask) == 0 && !both(VI_READ_BUF, VI_READ_BUF_DISCARD) &&
           !both(VI_WRITE_BUF, VI_WRITE_BUF_DISCARD) && !both(VI_IO_IN_BUF, VI_IO_IN_BUF_DISCARD) &&
           !both(VI_IO_OUT_BUF, VI_IO_OUT_BUF_DISCARD);
}

} // namespace

SimVisa& SimVisa::Instance()
{
    // Built on the first call; the language makes this initialisation happen once even when
    // several threads arrive together.
    static SimVisa instance;
    return instance;
}

// A handle of another kind gives the same null result as an unknown one. The pointer leads into
// the map and stays good while other sessions come and go, until this session itself is erased.
SimVisa::Session* SimVisa::FindSession(ViObject vi, Session::Kind kind)
{
    const auto found = m_sessions.find(vi);
    return (found != m_sessions.end() && found->second.kind == kind) ? &found->second : nullptr;
}

bool SimVisa::HasResourceManager() const
{
    for (const auto& [id, session] : m_sessions) {
        if (session.kind == Session::Kind::ResourceManager)
            return true;
    }
    return false;
}

// Handles count up from 1 and aren't given out again after a close, so a stale handle finds no
// session rather than a newer one. VI_NULL stays free to mean "no session".
ViSession SimVisa::AddSession(Session session)
{
    const ViSession id = m_nextSession++;
    m_sessions.emplace(id, std::move(session));
    return id;
}

// Passing a null session means the delay is slept in full and can't time out; calls other than
// Read use it that way.
bool SimVisa::WaitFor(std::uint64_t delayMs, const Session* readSession)
{
    if (delayMs == 0)
        return true;
    // A delay equal to the time-out already counts as timed out: with 2000 ms allowed, 1999 passes
    // and 2000 fails. The sleep then lasts for the time-out, not the longer delay, as a real read
    // would give up at that point.
    if (readSession && readSession->timeoutMs != VI_TMO_INFINITE && delayMs >= readSession->timeoutMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(readSession->timeoutMs));
        return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    return true;
}

ViStatus SimVisa::OpenDefaultRM(ViSession* vi)
{
    Guard guard(m_mutex);
    if (!vi)
        return VI_ERROR_USER_BUF;
    *vi = VI_NULL;
    // Configuration and log path are taken in again when no resource manager is open. At that
    // moment no instrument session can exist either, since each has a resource manager as owner
    // and is erased with it, so no session holds a resource pointer across the refresh.
    if (!HasResourceManager()) {
        if (ViStatus status = m_registry.Refresh(); status < 0)
            return status;
        const char* logPath = std::getenv("SIMVISA_LOG");
        m_log.SetPath(logPath ? logPath : "");
    }
    // A negative status refuses the open and adds no session, so the next attempt refreshes again.
    // A warning goes back to the caller along with a working handle.
    const ViStatus status = m_registry.DefaultRmStatus();
    if (status < 0)
        return status;
    *vi = AddSession(Session{});
    return status;
}

// The outputs are cleared before the first check, so a failed search leaves no old handle or count
// behind.
ViStatus SimVisa::FindRsrc(ViSession rm, ViConstString expression, ViFindList* list, ViUInt32* count, ViChar desc[])
{
    Guard guard(m_mutex);
    if (list)
        *list = VI_NULL;
    if (count)
        *count = 0;
    if (!FindSession(rm, Session::Kind::ResourceManager))
        return VI_ERROR_INV_OBJECT;
    VisaExpression matcher;
    if (!expression || !matcher.Compile(expression))
        return VI_ERROR_INV_EXPR;
    // The list keeps copies of the matching names, so FindNext walks a fixed result and doesn't
    // search again.
    Session found;
    found.kind = Session::Kind::FindList;
    found.owner = rm;
    for (SimResource* resource : m_registry.Listed()) {
        if (matcher.Matches(resource->Name()))
            found.matches.push_back(resource->Name());
    }
    if (found.matches.empty())
        return VI_ERROR_RSRC_NFOUND;
    if (desc)
        CopyText(found.matches[0], desc);
    if (count)
        *count = static_cast<ViUInt32>(found.matches.size());
    // The first match has already gone out through desc, so FindNext starts at the second. With
    // three matches, count is 3, this call gives match 0, and FindNext gives 1 and 2 before it
    // reports VI_ERROR_RSRC_NFOUND.
    found.next = 1;
    // Without a place for the handle no session is made, as the caller could never close it.
    if (list)
        *list = AddSession(std::move(found));
    return VI_SUCCESS;
}

ViStatus SimVisa::FindNext(ViFindList list, ViChar desc[])
{
    Guard guard(m_mutex);
    Session* session = FindSession(list, Session::Kind::FindList);
    if (!session)
        return VI_ERROR_INV_OBJECT;
    // Reaching the end doesn't close the list: further calls repeat this status until the caller
    // closes the handle or its resource manager.
    if (session->next >= session->matches.size())
        return VI_ERROR_RSRC_NFOUND;
    if (desc)
        CopyText(session->matches[session->next], desc);
    // The position moves on even when desc is null, so such a call skips a match.
    ++session->next;
    return VI_SUCCESS;
}

ViStatus SimVisa::Open(ViSession rm, ViConstRsrc name, ViAccessMode mode, ViSession* vi)
{
    Guard guard(m_mutex);
    if (!vi)
        return VI_ERROR_USER_BUF;
    *vi = VI_NULL;
    if (!FindSession(rm, Session::Kind::ResourceManager))
        return VI_ERROR_INV_OBJECT;
    ParsedResourceName parsed;
    if (!name || !ParseResourceName(name, parsed))
        return VI_ERROR_INV_RSRC_NAME;
    if (mode & ~static_cast<ViAccessMode>(VI_EXCLUSIVE_LOCK | VI_SHARED_LOCK | 4))
        return VI_ERROR_INV_ACC_MODE;
    // A configured resource wins over the socket route, and the lookup uses the canonical name so
    // that the caller's spelling needn't match the configured one.
    SimResource* resource = m_registry.Find(parsed.canonical);
    SocketAddress address;
    if (!resource && ParseSocketResource(name, address))
        resource = &m_registry.AddUnlisted(name); // only ever where the string points
    if (!resource)
        return VI_ERROR_RSRC_NFOUND;

    // Faults are asked once the resource is known, so an invalid name or access mode never gets as
    // far as a viOpen fault. An injected error also comes before the configured open status.
    const FaultEffect effect = resource->Faults().OnCall(VisaOperation::Open, {});
    WaitFor(effect.delayMs, nullptr);
    if (effect.status && *effect.status < 0)
        return *effect.status;
    const ViStatus openStatus = resource->Config().openStatus;
    if (openStatus < 0)
        return openStatus;
    Session session;
    session.kind = Session::Kind::Instrument;
    session.owner = rm;
    session.resource = resource;
    // Connecting comes last before the session is stored, so a failure here leaves no handle and
    // *vi stays VI_NULL.
    if (ViStatus status = resource->Connect(session.instrument); status < 0)
        return status;
    *vi = AddSession(std::move(session));
    // An injected warning takes the place of the configured open status, though the session is
    // open in both cases.
    return effect.status ? *effect.status : openStatus;
}

// Resource managers and find lists leave no trace in the log when they end. The session must still
// be in the map when this is called, as the name is read through it.
void SimVisa::LogClosed(const Session& session)
{
    if (session.kind == Session::Kind::Instrument && session.resource)
        m_log.Closed(session.resource->Name());
}

ViStatus SimVisa::Close(ViObject vi)
{
    Guard guard(m_mutex);
    if (vi == VI_NULL)
        return VI_WARN_NULL_OBJECT;
    const auto found = m_sessions.find(vi);
    if (found == m_sessions.end())
        return VI_ERROR_INV_OBJECT;
    if (found->second.kind == Session::Kind::ResourceManager) {
        // Sessions opened through this resource manager go with it. Its own owner is VI_NULL, so
        // the loop doesn't erase it, and found stays valid because erasing from a std::map
        // invalidates iterators to the erased elements alone. With manager 1 and instrument 2, the
        // loop removes 2 and the lines below remove 1.
        for (auto it = m_sessions.begin(); it != m_sessions.end();) {
            if (it->second.owner == vi) {
                LogClosed(it->second);
                it = m_sessions.erase(it);
            } else {
                ++it;
            }
        }
    }
    LogClosed(found->second);
    m_sessions.erase(vi);
    return VI_SUCCESS;
}

ViStatus SimVisa::GetAttribute(ViObject vi, ViAttr attribute, void* value)
{
    Guard guard(m_mutex);
    // Two lookups keep two errors apart: an unknown handle is an invalid object, while a resource
    // manager or find list exists but has none of these attributes.
    if (m_sessions.find(vi) == m_sessions.end())
        return VI_ERROR_INV_OBJECT;
    Session* session = FindSession(vi, Session::Kind::Instrument);
    if (!session)
        return VI_ERROR_NSUP_ATTR;
    if (!value)
        return VI_ERROR_USER_BUF;
    // The attribute decides how many bytes are written through value: 32 bits for the time-out, 8
    // for the termination character, a ViBoolean for the switches and up to VI_FIND_BUFLEN
    // characters for the strings. The caller's variable must have that type.
    switch (attribute) {
    case VI_ATTR_TMO_VALUE: *static_cast<ViUInt32*>(value) = session->timeoutMs; return VI_SUCCESS;
    case VI_ATTR_RSRC_NAME: CopyText(session->resource->Name(), static_cast<ViChar*>(value)); return VI_SUCCESS;
    case VI_ATTR_RSRC_CLASS: {
        ParsedResourceName parsed;
        ParseResourceName(session->resource->Name(), parsed);
        CopyText(parsed.resourceClass, static_cast<ViChar*>(value));
        return VI_SUCCESS;
    }
    case VI_ATTR_TERMCHAR: *static_cast<ViUInt8*>(value) = session->termChar; return VI_SUCCESS;
    case VI_ATTR_TERMCHAR_EN:
        *static_cast<ViBoolean*>(value) = session->termCharEnabled ? VI_TRUE : VI_FALSE;
        return VI_SUCCESS;
    case VI_ATTR_SEND_END_EN:
        *static_cast<ViBoolean*>(value) = session->sendEndEnabled ? VI_TRUE : VI_FALSE;
        return VI_SUCCESS;
    default: break;
    }
    for (int i = 0; i < kAttributeCount; ++i) {
        if (kAttributeIds[i].id != attribute)
            continue;
        // An attribute without a configured value is reported as unsupported, which lets a
        // configuration hide one that the resource shouldn't have.
        const std::optional<int>& configured = session->resource->Config().attributes[i];
        if (!configured)
            return VI_ERROR_NSUP_ATTR;
        // Both branches write 16 bits; the signed one lets a slot or logical address of -1 arrive
        // as -1.
        if (kAttributeIds[i].isSigned)
            *static_cast<ViInt16*>(value) = static_cast<ViInt16>(*configured);
        else
            *static_cast<ViUInt16*>(value) = static_cast<ViUInt16>(*configured);
        return VI_SUCCESS;
    }
    return VI_ERROR_NSUP_ATTR;
}

ViStatus SimVisa::SetAttribute(ViObject vi, ViAttr attribute, ViAttrState value)
{
    Guard guard(m_mutex);
    if (m_sessions.find(vi) == m_sessions.end())
        return VI_ERROR_INV_OBJECT;
    Session* session = FindSession(vi, Session::Kind::Instrument);
    if (!session)
        return VI_ERROR_NSUP_ATTR;
    switch (attribute) {
    case VI_ATTR_TMO_VALUE:
        // ViAttrState can be wider than the 32 bits stored here, so a larger value is refused
        // before the cast would cut it. VI_TMO_INFINITE itself is allowed and makes WaitFor skip
        // its time-out check.
        if (value > VI_TMO_INFINITE)
            return VI_ERROR_NSUP_ATTR_STATE;
        session->timeoutMs = static_cast<ViUInt32>(value);
        return VI_SUCCESS;
    case VI_ATTR_TERMCHAR:
        if (value > 0xFF)
            return VI_ERROR_NSUP_ATTR_STATE;
        session->termChar = static_cast<ViUInt8>(value);
        return VI_SUCCESS;
    case VI_ATTR_TERMCHAR_EN:
    case VI_ATTR_SEND_END_EN:
        if (value > 1)
            return VI_ERROR_NSUP_ATTR_STATE;
        (attribute == VI_ATTR_TERMCHAR_EN ? session->termCharEnabled : session->sendEndEnabled) = value == 1;
        return VI_SUCCESS;
    case VI_ATTR_RSRC_NAME:
    case VI_ATTR_RSRC_CLASS: return VI_ERROR_ATTR_READONLY;
    default: break;
    }
    // The configurable attributes are read-only even on a resource that leaves them unset, where
    // GetAttribute answers that they are unsupported.
    for (const AttributeId& id : kAttributeIds) {
        if (id.id == attribute)
            return VI_ERROR_ATTR_READONLY;
    }
    return VI_ERROR_NSUP_ATTR;
}

ViStatus SimVisa::Write(ViSession vi, ViConstBuf buffer, ViUInt32 count, ViUInt32* written)
{
    Guard guard(m_mutex);
    if (written)
        *written = 0;
    Session* session = FindSession(vi, Session::Kind::Instrument);
    if (!session)
        return VI_ERROR_INV_OBJECT;
    if (!buffer && count > 0)
        return VI_ERROR_USER_BUF;
    // An empty write ends here, so it neither reaches the faults nor replaces the last written
    // text.
    if (count == 0)
        return VI_SUCCESS;
    const std::string_view text(reinterpret_cast<const char*>(buffer), count);
    SimResource& resource = *session->resource;
    // The text goes along so that a fault can be tied to what is written. An injected error
    // returns before the instrument sees the text and before it is remembered or logged.
    const FaultEffect effect = resource.Faults().OnCall(VisaOperation::Write, text);
    WaitFor(effect.delayMs, nullptr);
    if (effect.status && *effect.status < 0)
        return *effect.status;
    if (ViStatus status = session->instrument->Write(text); status < 0)
        return status;
    // Kept for later reads: Read hands this text to the faults, which is how a read fault can
    // depend on the command before it.
    resource.SetLastWritten(WithoutTerminator(text));
    std::string_view lines = text;
    // Logs one entry per line. "A\nB\n" gives "A" and "B" with no empty entry for the final
    // newline, while "A\n\nB" does give an empty one in the middle.
    while (!lines.empty()) {
        const std::size_t newline = lines.find('\n');
        m_log.Written(resource.Name(), lines.substr(0, newline));
        lines = (newline == std::string_view::npos) ? std::string_view() : lines.substr(newline + 1);
    }
    if (written)
        *written = count;
    return effect.status ? *effect.status : VI_SUCCESS;
}

ViStatus SimVisa::Read(ViSession vi, ViBuf buffer, ViUInt32 count, ViUInt32* read)
{
    Guard guard(m_mutex);
    if (read)
        *read = 0;
    Session* session = FindSession(vi, Session::Kind::Instrument);
    if (!session)
        return VI_ERROR_INV_OBJECT;
    if (!buffer && count > 0)
        return VI_ERROR_USER_BUF;
    SimResource& resource = *session->resource;
    const FaultEffect effect = resource.Faults().OnCall(VisaOperation::Read, resource.LastWritten());
    // The sum is made in 64 bits so that two large 32-bit delays can't wrap. A fault delay of 1500
    // and a reply delay of 600 make 2100, which exceeds the default 2000, so the read times out
    // before the instrument is asked and before any injected status counts.
    if (!WaitFor(std::uint64_t(effect.delayMs) + resource.Config().replyDelayMs, session))
        return VI_ERROR_TMO;
    const bool failed = effect.status && *effect.status < 0;
    if (failed || effect.twice || effect.longer > 0) {
        // Over a socket the reply has come before the call gives up on it (so a failed
        // read stands for a reply that came late) or changes it.
        const ViStatus awaited = session->instrument->AwaitReply(
            session->timeoutMs, [&](const std::string& reply) { return Reshaped(reply, effect); });
        // The injected error wins over whatever the wait returned, so a configured status comes
        // back even when no reply arrived.
        if (failed)
            return *effect.status;
        if (awaited < 0)
            return awaited;
    }
    std::string piece;
    bool complete = false;
    if (ViStatus status = session->instrument->Read(count, session->timeoutMs, piece, complete); status < 0)
        return status;
    // Relies on the instrument keeping to the count it was given, since the copy takes its length
    // from the piece. The check also avoids a memcpy to a null buffer when count is 0.
    if (!piece.empty())
        std::memcpy(buffer, piece.data(), piece.size());
    if (read)
        *read = static_cast<ViUInt32>(piece.size());
    m_log.Read(resource.Name(), complete ? WithoutTerminator(piece) : piece);
    if (effect.status)
        return *effect.status;
    // The status tells the caller whether to read again: VI_SUCCESS_MAX_CNT means the reply didn't
    // end within this piece. An injected warning above replaces this answer, but the data is
    // delivered all the same.
    return complete ? VI_SUCCESS_TERM_CHAR : VI_SUCCESS_MAX_CNT;
}

// The caller must hold the mutex and have checked the session. The callback does its own logging
// and output, so neither happens when a fault or the instrument reports an error.
ViStatus SimVisa::RunWithFault(Session& session, VisaOperation operation, const std::function<ViStatus()>& run)
{
    const FaultEffect effect = session.resource->Faults().OnCall(operation, {});
    WaitFor(effect.delayMs, nullptr);
    if (effect.status && *effect.status < 0)
        return *effect.status;
    if (ViStatus status = run(); status < 0)
        return status;
    return effect.status ? *effect.status : VI_SUCCESS;
}

ViStatus SimVisa::Clear(ViSession vi)
{
    Guard guard(m_mutex);
    Session* session = FindSession(vi, Session::Kind::Instrument);
    if (!session)
        return VI_ERROR_INV_OBJECT;
    return RunWithFault(*session, VisaOperation::Clear, [&] {
        if (ViStatus status = session->instrument->Clear(); status < 0)
            return status;
        m_log.Written(session->resource->Name(), "[clear]");
        return VI_SUCCESS;
    });
}

ViStatus SimVisa::ReadStb(ViSession vi, ViUInt16* status)
{
    Guard guard(m_mutex);
    Session* session = FindSession(vi, Session::Kind::Instrument);
    if (!session)
        return VI_ERROR_INV_OBJECT;
    // Checked ahead of the faults, so a call with a null pointer isn't passed to them.
    if (!status)
        return VI_ERROR_USER_BUF;
    return RunWithFault(*session, VisaOperation::ReadStb, [&] {
        // Read into a local first, so the caller's variable keeps its old value on failure. A
        // status byte of 80 is logged as "[stb 80]".
        ViUInt16 value = 0;
        if (ViStatus result = session->instrument->ReadStatusByte(session->timeoutMs, value); result < 0)
            return result;
        *status = value;
        m_log.Read(session->resource->Name(), "[stb " + std::to_string(value) + "]");
        return VI_SUCCESS;
    });
}

ViStatus SimVisa::AssertTrigger(ViSession vi)
{
    Guard guard(m_mutex);
    Session* session = FindSession(vi, Session::Kind::Instrument);
    if (!session)
        return VI_ERROR_INV_OBJECT;
    return RunWithFault(*session, VisaOperation::AssertTrigger, [&] {
        if (ViStatus status = session->instrument->Trigger(); status < 0)
            return status;
        m_log.Written(session->resource->Name(), "[trigger]");
        return VI_SUCCESS;
    });
}

ViStatus SimVisa::Flush(ViSession vi, ViUInt16 mask)
{
    Guard guard(m_mutex);
    Session* session = FindSession(vi, Session::Kind::Instrument);
    if (!session)
        return VI_ERROR_INV_OBJECT;
    if (!IsValidFlushMask(mask))
        return VI_ERROR_INV_MASK;
    // Nothing is buffered on the way out, and viRead has one receive buffer (there is
    // no formatted I/O): every input flag empties it.
    if ((mask & kInputFlushMask) == 0)
        return VI_SUCCESS;
    // The count is logged before the status is returned, so input that was dropped shows in the
    // log even when the call ends in an error.
    std::size_t count = 0;
    const ViStatus status = session->instrument->DiscardInput(count);
    if (count > 0)
        m_log.Read(session->resource->Name(), "[discarded " + std::to_string(count) + "]");
    return status;
}

ViStatus SimVisa::Lock(ViSession vi, ViAccessMode type, ViConstString requestedKey, ViChar accessKey[])
{
    Guard guard(m_mutex);
    Session* session = FindSession(vi, Session::Kind::Instrument);
    if (!session)
        return VI_ERROR_INV_OBJECT;
    // Compared for equality and not as bits, so both lock types together are refused.
    if (type != VI_EXCLUSIVE_LOCK && type != VI_SHARED_LOCK)
        return VI_ERROR_INV_ACC_MODE;
    // Locks nest: after two calls to Lock, two calls to Unlock succeed and the third gets
    // VI_ERROR_SESN_NLOCKED.
    ++session->locks;
    // A null or empty requested key gets a fixed one. An exclusive lock leaves accessKey
    // untouched.
    if (type == VI_SHARED_LOCK && accessKey)
        CopyText(requestedKey && *requestedKey ? requestedKey : "simvisa", accessKey);
    return VI_SUCCESS;
}

ViStatus SimVisa::Unlock(ViSession vi)
{
    Guard guard(m_mutex);
    Session* session = FindSession(vi, Session::Kind::Instrument);
    if (!session)
        return VI_ERROR_INV_OBJECT;
    if (session->locks == 0)
        return VI_ERROR_SESN_NLOCKED;
    --session->locks;
    return VI_SUCCESS;
}

// Works on the string alone without looking in the registry, so a name that parses is accepted
// even if no such resource is configured. Each output pointer may be null.
ViStatus SimVisa::ParseRsrc(ViSession rm, ViConstRsrc name, ViUInt16* type, ViUInt16* number, ViChar resourceClass[],
                            ViChar expandedName[], ViChar alias[])
{
    Guard guard(m_mutex);
    if (!FindSession(rm, Session::Kind::ResourceManager))
        return VI_ERROR_INV_OBJECT;
    ParsedResourceName parsed;
    if (!name || !ParseResourceName(name, parsed))
        return VI_ERROR_INV_RSRC_NAME;
    if (type)
        *type = parsed.interfaceType;
    if (number)
        *number = parsed.interfaceNumber;
    if (resourceClass)
        CopyText(parsed.resourceClass, resourceClass);
    if (expandedName)
        CopyText(parsed.canonical, expandedName);
    // No aliases are kept, so the caller gets an empty string.
    if (alias)
        alias[0] = '\0';
    return VI_SUCCESS;
}

} // namespace simvisa
