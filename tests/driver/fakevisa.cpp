// A VISA library for the driver's tests: a scripted instrument that records every
// call. Built as libvisa.so.0 in a folder of its own, found only through the
// tests' library path.
#include "FakeVisaControl.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

struct SFakeState {
    std::vector<std::string> log;
    std::deque<std::string> replies;
    std::deque<std::string> errorQueue;
    std::map<std::string, ViStatus> failures;
    std::set<ViSession> resourceManagers;
    std::set<ViSession> instruments;
    ViSession nextSession = 1;
    ViUInt16 statusByte = 0;
    size_t nextWriteLimit = SIZE_MAX;
};

SFakeState& State()
{
    static SFakeState state;
    return state;
}

void Log(std::string entry)
{
    State().log.push_back(std::move(entry));
}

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

bool IsInstrument(ViSession vi)
{
    return State().instruments.count(vi) != 0;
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
    if (State().resourceManagers.count(sesn) == 0)
        return VI_ERROR_INV_OBJECT;
    *vi = State().nextSession++;
    State().instruments.insert(*vi);
    return VI_SUCCESS;
}

ViStatus viClose(ViObject vi)
{
    Log("viClose");
    if (const ViStatus status = TakeFailure("viClose"))
        return status;
    if (State().instruments.erase(vi) == 0 && State().resourceManagers.erase(vi) == 0)
        return VI_ERROR_INV_OBJECT;
    return VI_SUCCESS;
}

ViStatus viSetAttribute(ViObject vi, ViAttr attribute, ViAttrState value)
{
    char entry[64];
    std::snprintf(entry, sizeof entry, "viSetAttribute %08X %llu", static_cast<unsigned>(attribute),
        static_cast<unsigned long long>(value));
    Log(entry);
    if (const ViStatus status = TakeFailure("viSetAttribute"))
        return status;
    return IsInstrument(vi) ? VI_SUCCESS : VI_ERROR_INV_OBJECT;
}

ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViUInt32* retCnt)
{
    const std::string message(reinterpret_cast<const char*>(buf), cnt);
    Log("viWrite " + message);
    if (const ViStatus status = TakeFailure("viWrite"))
        return status;
    if (!IsInstrument(vi))
        return VI_ERROR_INV_OBJECT;
    SFakeState& state = State();
    // The error queue answers for itself unless a test scripted the reply.
    if (message == "SYST:ERR?\n" && state.replies.empty()) {
        if (state.errorQueue.empty()) {
            state.replies.push_back("+0,\"No error\"\n");
        } else {
            state.replies.push_back(state.errorQueue.front() + "\n");
            state.errorQueue.pop_front();
        }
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
    auto& replies = State().replies;
    if (replies.empty())
        return VI_ERROR_TMO;
    std::string& reply = replies.front();
    const std::size_t nCount = std::min<std::size_t>(reply.size(), cnt);
    std::memcpy(buf, reply.data(), nCount);
    *retCnt = static_cast<ViUInt32>(nCount);
    if (nCount < reply.size()) {
        reply.erase(0, nCount);
        return VI_SUCCESS_MAX_CNT;
    }
    replies.pop_front();
    return VI_SUCCESS;
}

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
    State() = SFakeState{};
    State().nextSession = nextSession;
}

void fakevisa_clear_log(void)
{
    State().log.clear();
}

void fakevisa_push_reply(const char* bytes, size_t length)
{
    State().replies.emplace_back(bytes, length);
}

void fakevisa_push_error(const char* entry)
{
    State().errorQueue.emplace_back(entry);
}

size_t fakevisa_error_count(void)
{
    return State().errorQueue.size();
}

void fakevisa_set_status_byte(ViUInt16 statusByte)
{
    State().statusByte = statusByte;
}

void fakevisa_fail_next(const char* function, ViStatus status)
{
    State().failures[function] = status;
}

void fakevisa_limit_next_write(size_t count)
{
    State().nextWriteLimit = count;
}

size_t fakevisa_log_size(void)
{
    return State().log.size();
}

const char* fakevisa_log_entry(size_t index, size_t* length)
{
    const std::string& entry = State().log.at(index);
    *length = entry.size();
    return entry.data();
}

size_t fakevisa_open_sessions(void)
{
    return State().resourceManagers.size() + State().instruments.size();
}

} // extern "C"
