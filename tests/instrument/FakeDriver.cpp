/*
 * Plain functions take the place of the instrument driver, and a test scripts their answers and
 * inspects their calls. Each function packs its arguments into a DriverCall and passes it to
 * Record, which logs it, runs the test's hook and looks up the status. Functions with outputs fill
 * them from the scripted replies, the error queue or fixed values. EntryPoints hands the functions
 * out as a table, but they find their data through g_current, so a FakeDriver must be alive
 * whenever one is called.
 */
#include "FakeDriver.h"

#include <cstring>
#include <stdexcept>

namespace {

FakeDriver* g_current = nullptr;

void CopyReply(const std::string& reply, ViInt32 maxLength, ViChar* result)
{
    // The terminator comes on top of maxLength, so result needs maxLength + 1 bytes: a reply of
    // 300 characters with maxLength 255 fills indexes 0 to 254 and puts the zero at 255.
    const std::size_t length = std::min<std::size_t>(reply.size(), static_cast<std::size_t>(maxLength));
    std::memcpy(result, reply.data(), length);
    result[length] = '\0';
}

// Uses find and not operator[], so a missing key adds no entry and const maps work too.
template <typename Map>
auto Lookup(const Map& map, const std::string& key, typename Map::mapped_type fallback)
{
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

ViStatus Reset(ViSession vi) { return FakeDriver::Current().Record({"reset", "", 0, 0, vi}); }

ViStatus ErrorQuery(ViSession vi, ViInt32* error, ViChar message[])
{
    FakeDriver& driver = FakeDriver::Current();
    const ViStatus status = driver.Record({"error_query", "", 0, 0, vi});
    // A nonzero errorQueryStatus wins over a status scripted under "error_query". On this path, as
    // on a negative scripted status, the outputs and the queue stay untouched.
    if (driver.errorQueryStatus != 0)
        return driver.errorQueryStatus;
    if (status < 0)
        return status;
    if (driver.errorQueue.empty()) {
        *error = 0;
        std::strcpy(message, "No error");
    } else {
        *error = driver.errorQueue.front().code;
        CopyReply(driver.errorQueue.front().text, 255, message);
        driver.errorQueue.pop_front();
    }
    return status;
}

ViStatus SelfTest(ViSession vi, ViInt16* result, ViChar message[])
{
    FakeDriver& driver = FakeDriver::Current();
    // The outputs below are written even when this status is negative.
    const ViStatus status = driver.Record({"self_test", "", 0, 0, vi});
    *result = driver.selfTestResult;
    CopyReply(driver.selfTestMessage, 255, message);
    return status;
}

ViStatus ReadStatusByte(ViSession vi, ViInt16* statusByte)
{
    *statusByte = 0x44;
    return FakeDriver::Current().Record({"readStatusByte_Q", "", 0, 0, vi});
}

ViStatus Opc(ViSession vi, ViInt16* opc)
{
    *opc = 1;
    return FakeDriver::Current().Record({"opc_Q", "", 0, 0, vi});
}

ViStatus Trg(ViSession vi) { return FakeDriver::Current().Record({"trg", "", 0, 0, vi}); }
ViStatus Dcl(ViSession vi) { return FakeDriver::Current().Record({"dcl", "", 0, 0, vi}); }
ViStatus Close(ViSession vi) { return FakeDriver::Current().Record({"close", "", 0, 0, vi}); }
ViStatus StatEvenClr(ViSession vi) { return FakeDriver::Current().Record({"statEvenClr", "", 0, 0, vi}); }

ViStatus Cmd(ViSession vi, ViConstString command) { return FakeDriver::Current().Record({"cmd", command, 0, 0, vi}); }

ViStatus CmdReal(ViSession vi, ViConstString header, ViReal64 value)
{
    // The header alone is the status key, so a scripted failure applies whatever the value.
    return FakeDriver::Current().Record({"cmdReal", header, value, 0, vi});
}

ViStatus CmdInt(ViSession vi, ViConstString header, ViInt32 value)
{
    return FakeDriver::Current().Record({"cmdInt", header, 0, value, vi});
}

ViStatus CmdStringQ(ViSession vi, ViConstString query, ViInt32 maxLength, ViChar result[])
{
    FakeDriver& driver = FakeDriver::Current();
    const ViStatus status = driver.Record({"cmdString_Q", query, 0, maxLength, vi});
    // Like the driver: the reply cut to maxLength, or empty on failure.
    CopyReply(status < 0 ? std::string() : Lookup(driver.stringReplies, query, std::string()), maxLength, result);
    return status;
}

ViStatus CmdReal64Q(ViSession vi, ViConstString query, ViReal64* result)
{
    FakeDriver& driver = FakeDriver::Current();
    const ViStatus status = driver.Record({"cmdReal64_Q", query, 0, 0, vi});
    // On failure the driver may write anything; write a value no test expects.
    *result = status < 0 ? -12345.0 : Lookup(driver.realReplies, query, 0.0);
    return status;
}

ViStatus CmdInt16Q(ViSession vi, ViConstString query, ViInt16* result)
{
    FakeDriver& driver = FakeDriver::Current();
    // A failed query yields the marker -99, while a query without a scripted reply succeeds with
    // 0.
    const ViStatus status = driver.Record({"cmdInt16_Q", query, 0, 0, vi});
    *result = status < 0 ? ViInt16{-99} : Lookup(driver.int16Replies, query, ViInt16{0});
    return status;
}

} // namespace

FakeDriver::FakeDriver()
{
    // Throwing before the assignment keeps the first FakeDriver registered, because the destructor
    // does not run for an object whose constructor threw.
    if (g_current != nullptr)
        throw std::logic_error("one FakeDriver at a time");
    g_current = this;
}

FakeDriver::~FakeDriver() { g_current = nullptr; }

FakeDriver& FakeDriver::Current()
{
    if (g_current == nullptr)
        throw std::logic_error("no FakeDriver");
    return *g_current;
}

DriverEntryPoints FakeDriver::EntryPoints()
{
    DriverEntryPoints entryPoints;
    entryPoints.reset = Reset;
    entryPoints.errorQuery = ErrorQuery;
    entryPoints.selfTest = SelfTest;
    entryPoints.readStatusByte = ReadStatusByte;
    entryPoints.opcQuery = Opc;
    entryPoints.statusClear = StatEvenClr;
    entryPoints.trigger = Trg;
    entryPoints.deviceClear = Dcl;
    entryPoints.close = Close;
    entryPoints.cmdReal = CmdReal;
    entryPoints.cmdReal64Query = CmdReal64Q;
    entryPoints.cmdInt = CmdInt;
    entryPoints.cmd = Cmd;
    entryPoints.cmdStringQuery = CmdStringQ;
    entryPoints.cmdInt16Query = CmdInt16Q;
    return entryPoints;
}

ViStatus FakeDriver::StatusFor(const std::string& key) const { return Lookup(statuses, key, ViStatus{0}); }

ViStatus FakeDriver::Record(DriverCall call)
{
    // The hook gets the local copy, not the vector's element, so it may cause further calls that
    // grow the vector. The status is looked up after the hook, which can therefore still script
    // it. A "cmd" call with text "X" looks up "X"; "dcl" has no text and looks up "dcl".
    calls.push_back(call);
    if (duringCall)
        duringCall(call);
    return StatusFor(call.text.empty() ? call.entryPoint : call.text);
}

std::vector<DriverCall> FakeDriver::CallsOf(const std::string& entryPoint) const
{
    std::vector<DriverCall> result;
    for (const DriverCall& call : calls) {
        if (call.entryPoint == entryPoint)
            result.push_back(call);
    }
    return result;
}

std::vector<std::string> FakeDriver::Queries() const
{
    std::vector<std::string> result;
    for (const DriverCall& call : calls) {
        // The suffix also matches readStatusByte_Q and opc_Q, which carry no text and add empty
        // strings; error_query and self_test do not match.
        if (call.entryPoint.ends_with("_Q"))
            result.push_back(call.text);
    }
    return result;
}
