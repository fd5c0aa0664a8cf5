// A VISA library for the driver's tests: a scripted instrument that records every
// call. Built as libvisa.so.0 in a folder of its own, found only through the
// tests' library path.
#include "FakeVisaControl.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One instance holds all the scripted and recorded state, shared by every session. A reply moves
// from answers to input when viWrite sees a query, and viRead then takes it from input. Timeout
// and status byte are likewise not kept per instrument.
struct SFakeState {
    std::vector<std::string> log;
    std::deque<std::string> answers; // to the queries still to come
    std::deque<std::string> input; // arrived, not yet read
    std::deque<std::string> errorQueue;
    std::map<std::string, ViStatus> failures;
    std::set<ViSession> resourceManagers;
    std::map<ViSession, std::string> instruments; // and the resource each was opened on
    // Resource managers and instruments draw numbers from this one counter, so a number stands for
    // at most one of them. It starts at 1, so VI_NULL never names an open session.
    ViSession nextSession = 1;
    ViUInt16 statusByte = 0;
    ViUInt32 timeout = 2000;
    // SIZE_MAX means no limit: the min in viWrite then yields the full count.
    size_t nextWriteLimit = SIZE_MAX;
};

// The function-local static is built on first use, so the state is ready however early the first
// call comes.
SFakeState& State()
{
    static SFakeState state;
    return state;
}

void Log(std::string entry) { State().log.push_back(std::move(entry)); }

// A scripted failure of this call, or VI_SUCCESS.
ViStatus TakeFailure(const char* pszFunction)
{
    auto& failures = State().failures;
    const auto it = failures.find(pszFunction);
    if (it == failures.end())
        return VI_SUCCESS;
    const ViStatus status = it->second;
    failures.erase(it);
    return status;
}

bool IsInstrument(ViSession vi) { return State().instruments.count(vi) != 0; }

std::string Upper(std::string text)
{
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a signed char can hold.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The interface type and class the resource string names ("TCPIP0::h::5025::SOCKET").
ViUInt16 InterfaceTypeOf(const std::string& resource)
{
    const std::string upper = Upper(resource);
    // The longer prefix has to be tested first: "GPIB-VXI0::24::INSTR" also starts with "GPIB" and
    // would otherwise be reported as plain GPIB.
    if (upper.starts_with("GPIB-VXI"))
        return VI_INTF_GPIB_VXI;
    if (upper.starts_with("GPIB"))
        return VI_INTF_GPIB;
    if (upper.starts_with("VXI"))
        return VI_INTF_VXI;
    if (upper.starts_with("ASRL"))
        return VI_INTF_ASRL;
    if (upper.starts_with("TCPIP"))
        return VI_INTF_TCPIP;
    // Whatever matches none of the prefixes counts as USB, including an unknown or empty resource
    // string.
    return VI_INTF_USB;
}

// Takes what follows the last "::" in upper case, so "TCPIP0::h::5025::socket" gives "SOCKET". A
// name with no separator counts as "INSTR".
std::string ClassOf(const std::string& resource)
{
    const std::size_t separator = resource.rfind("::");
    return separator == std::string::npos ? "INSTR" : Upper(resource.substr(separator + 2));
}

} // namespace

extern "C" {

ViStatus viOpenDefaultRM(ViSession* vi)
{
    Log("viOpenDefaultRM");
    if (const ViStatus status = TakeFailure("viOpenDefaultRM"))
        return status;
    *vi = State().nextSession++;
    State().resourceManagers.insert(*vi);
    return VI_SUCCESS;
}

ViStatus viOpen(ViSession sesn, ViConstRsrc name, ViAccessMode, ViUInt32, ViSession* vi)
{
    Log(std::string("viOpen ") + name);
    if (const ViStatus status = TakeFailure("viOpen"))
        return status;
    // An instrument can be opened only through a resource manager session that is still open. The
    // resource name itself is not checked, so any string opens.
    if (State().resourceManagers.count(sesn) == 0)
        return VI_ERROR_INV_OBJECT;
    *vi = State().nextSession++;
    State().instruments[*vi] = name;
    return VI_SUCCESS;
}

ViStatus viClose(ViObject vi)
{
    Log("viClose");
    if (const ViStatus status = TakeFailure("viClose"))
        return status;
    // The number is tried as an instrument first, then as a resource manager; closing it a second
    // time finds neither and fails. Closing a resource manager leaves the instruments opened
    // through it in place.
    if (State().instruments.erase(vi) == 0 && State().resourceManagers.erase(vi) == 0)
        return VI_ERROR_INV_OBJECT;
    return VI_SUCCESS;
}

ViStatus viGetAttribute(ViObject vi, ViAttr attribute, void* value)
{
    char entry[64];
    std::snprintf(entry, sizeof entry, "viGetAttribute %08X", static_cast<unsigned>(attribute));
    Log(entry);
    if (const ViStatus status = TakeFailure("viGetAttribute"))
        return status;
    // Only instrument sessions have attributes here; a resource manager's session gets
    // VI_ERROR_INV_OBJECT.
    const auto instrument = State().instruments.find(vi);
    if (instrument == State().instruments.end())
        return VI_ERROR_INV_OBJECT;
    switch (attribute) {
    case VI_ATTR_INTF_TYPE: *static_cast<ViUInt16*>(value) = InterfaceTypeOf(instrument->second); return VI_SUCCESS;
    case VI_ATTR_RSRC_CLASS:
        // The caller's buffer must hold VI_FIND_BUFLEN characters, since that is the bound used
        // for the copy.
        std::snprintf(static_cast<ViChar*>(value), VI_FIND_BUFLEN, "%s", ClassOf(instrument->second).c_str());
        return VI_SUCCESS;
    case VI_ATTR_TMO_VALUE: *static_cast<ViUInt32*>(value) = State().timeout; return VI_SUCCESS;
    default: return VI_ERROR_NSUP_ATTR;
    }
}

ViStatus viSetAttribute(ViObject vi, ViAttr attribute, ViAttrState value)
{
    char entry[64];
    std::snprintf(entry, sizeof entry, "viSetAttribute %08X %llu", static_cast<unsigned>(attribute),
                  static_cast<unsigned long long>(value));
    Log(entry);
    if (const ViStatus status = TakeFailure("viSetAttribute"))
        return status;
    if (!IsInstrument(vi))
        return VI_ERROR_INV_OBJECT;
    // Only the timeout is stored. Other attributes are logged and accepted without effect,
    // although viGetAttribute may refuse to read them back.
    if (attribute == VI_ATTR_TMO_VALUE)
        State().timeout = static_cast<ViUInt32>(value);
    return VI_SUCCESS;
}

ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViUInt32* retCnt)
{
    // Built from the count, not from a terminator, so the log keeps the exact bytes, zero bytes
    // and line feed included.
    const std::string message(reinterpret_cast<const char*>(buf), cnt);
    Log("viWrite " + message);
    if (const ViStatus status = TakeFailure("viWrite"))
        return status;
    if (!IsInstrument(vi))
        return VI_ERROR_INV_OBJECT;
    SFakeState& state = State();
    // The error queue answers for itself unless a test scripted the reply.
    if (message == "SYST:ERR?\n" && state.answers.empty()) {
        if (state.errorQueue.empty()) {
            state.answers.push_back("+0,\"No error\"\n");
        } else {
            state.answers.push_back(state.errorQueue.front() + "\n");
            state.errorQueue.pop_front();
        }
    }
    // A query's answer arrives once the query is written.
    if (message.find('?') != std::string::npos && !state.answers.empty()) {
        state.input.push_back(state.answers.front());
        state.answers.pop_front();
    }
    *retCnt = static_cast<ViUInt32>(std::min<size_t>(cnt, state.nextWriteLimit));
    state.nextWriteLimit = SIZE_MAX;
    return VI_SUCCESS;
}

ViStatus viRead(ViSession vi, ViBuf buf, ViUInt32 cnt, ViUInt32* retCnt)
{
    Log("viRead");
    *retCnt = 0;
    if (const ViStatus status = TakeFailure("viRead"))
        return status;
    if (!IsInstrument(vi))
        return VI_ERROR_INV_OBJECT;
    auto& input = State().input;
    // Nothing waits here: an empty input times out at once, whatever timeout is set.
    if (input.empty())
        return VI_ERROR_TMO;
    // A read ends at the line feed (the termination character) or the end of what arrived.
    std::string& arrived = input.front();
    const std::size_t nLineEnd = arrived.find('\n');
    // The line feed counts as part of the line. Of "A\nB\n" the first read returns "A\n" and
    // leaves "B\n" at the front for the next.
    const std::size_t nLine = nLineEnd == std::string::npos ? arrived.size() : nLineEnd + 1;
    const std::size_t nCount = std::min<std::size_t>(nLine, cnt);
    std::memcpy(buf, arrived.data(), nCount);
    *retCnt = static_cast<ViUInt32>(nCount);
    // What did not fit stays for the next read. For "1.5\n" and a buffer of 2, nLine is 4 and
    // nCount is 2: the caller gets "1." with VI_SUCCESS_MAX_CNT, and "5\n" remains. An entry is
    // dropped once it is used up, so a pushed empty string reads as a success of zero bytes.
    arrived.erase(0, nCount);
    if (arrived.empty())
        input.pop_front();
    return nCount < nLine ? VI_SUCCESS_MAX_CNT : VI_SUCCESS;
}

#ifndef FAKEVISA_WITHOUT_FLUSH
// Defining FAKEVISA_WITHOUT_FLUSH builds a library that lacks this symbol.
ViStatus viFlush(ViSession vi, ViUInt16 mask)
{
    Log("viFlush " + std::to_string(mask));
    if (const ViStatus status = TakeFailure("viFlush"))
        return status;
    if (!IsInstrument(vi))
        return VI_ERROR_INV_OBJECT;
    // Either discard flag drops what has arrived but not been read. Answers to queries still to
    // come are kept, and other masks are only logged.
    if (mask & (VI_READ_BUF_DISCARD | VI_IO_IN_BUF_DISCARD))
        State().input.clear();
    return VI_SUCCESS;
}
#endif

// Records the device clear and checks the session; unread input, scripted answers and queued
// errors all survive it.
ViStatus viClear(ViSession vi)
{
    Log("viClear");
    if (const ViStatus status = TakeFailure("viClear"))
        return status;
    return IsInstrument(vi) ? VI_SUCCESS : VI_ERROR_INV_OBJECT;
}

ViStatus viReadSTB(ViSession vi, ViUInt16* status)
{
    Log("viReadSTB");
    if (const ViStatus failure = TakeFailure("viReadSTB"))
        return failure;
    if (!IsInstrument(vi))
        return VI_ERROR_INV_OBJECT;
    *status = State().statusByte | (State().errorQueue.empty() ? 0 : 0x04);
    return VI_SUCCESS;
}

#ifndef FAKEVISA_WITHOUT_TRIGGER
ViStatus viAssertTrigger(ViSession vi, ViUInt16 protocol)
{
    Log("viAssertTrigger " + std::to_string(protocol));
    if (const ViStatus status = TakeFailure("viAssertTrigger"))
        return status;
    return IsInstrument(vi) ? VI_SUCCESS : VI_ERROR_INV_OBJECT;
}
#endif

void fakevisa_reset(void)
{
    // Session numbers keep counting, so that a stale session is never mistaken for a new one.
    const ViSession nextSession = State().nextSession;
    // Drops the log, scripts, failures and open sessions together, which is why the counter has to
    // be saved before this line.
    State() = SFakeState{};
    State().nextSession = nextSession;
}

void fakevisa_clear_log(void) { State().log.clear(); }

void fakevisa_push_reply(const char* bytes, size_t length) { State().answers.emplace_back(bytes, length); }

void fakevisa_push_input(const char* bytes, size_t length) { State().input.emplace_back(bytes, length); }

void fakevisa_push_error(const char* entry) { State().errorQueue.emplace_back(entry); }

size_t fakevisa_error_count(void) { return State().errorQueue.size(); }

void fakevisa_set_status_byte(ViUInt16 statusByte) { State().statusByte = statusByte; }

// Keyed by function name, so scripting the same function again before it is called replaces the
// earlier status.
void fakevisa_fail_next(const char* function, ViStatus status) { State().failures[function] = status; }

void fakevisa_limit_next_write(size_t count) { State().nextWriteLimit = count; }

size_t fakevisa_log_size(void) { return State().log.size(); }

// The pointer refers into the log itself and holds only until the log next changes, so copy the
// bytes before another VISA call. An index past the end makes at() throw.
const char* fakevisa_log_entry(size_t index, size_t* length)
{
    const std::string& entry = State().log.at(index);
    *length = entry.size();
    return entry.data();
}

size_t fakevisa_open_sessions(void) { return State().resourceManagers.size() + State().instruments.size(); }

} // extern "C"
