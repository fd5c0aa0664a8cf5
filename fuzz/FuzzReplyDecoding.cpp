// The live instrument's reply decoding: keyword, real, integer and string replies
// of any form come back from an entry-point table that answers with the fuzzed
// bytes. No crash, no read past a buffer, and the cache holds a value the
// decoding allows (a real reply that can be no value of its setting, such as
// SCPI's 9.9E37 or 9.91E37 for a frequency, never reaches it). The same bytes go
// to the decoding functions directly, unbounded by the driver's reply length.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "classlib/CUserException.h"
#include "instrument/DriverEntryPoints.h"
#include "instrument/DriverInstrument.h"
#include "instrument/ReplyDecoding.h"

namespace {

// What the fake driver answers: the reply text, the number bytes and the status.
struct Script {
    std::string reply;
    double real = 0;
    short integer = 0;
    ViStatus status = 0;
};
Script g_script;

ViStatus Ok(ViSession) { return 0; }
ViStatus Command(ViSession, ViConstString) { return g_script.status; }
ViStatus CommandReal(ViSession, ViConstString, ViReal64) { return g_script.status; }
ViStatus CommandInt(ViSession, ViConstString, ViInt32) { return g_script.status; }
ViStatus StringQuery(ViSession, ViConstString, ViInt32 maxLength, ViChar result[])
{
    // A driver that honours the maximum length: at most maxLength characters and a zero.
    const std::size_t n = std::min<std::size_t>(g_script.reply.size(), static_cast<std::size_t>(maxLength));
    std::memcpy(result, g_script.reply.data(), n);
    result[n] = '\0';
    return g_script.status;
}
ViStatus RealQuery(ViSession, ViConstString, ViReal64* result)
{
    *result = g_script.real;
    return g_script.status;
}
ViStatus Int16Query(ViSession, ViConstString, ViInt16* result)
{
    *result = g_script.integer;
    return g_script.status;
}
ViStatus ErrorQuery(ViSession, ViInt32* code, ViChar message[])
{
    *code = 0;
    message[0] = '\0';
    return g_script.status;
}
ViStatus SelfTest(ViSession, ViInt16* result, ViChar message[])
{
    *result = g_script.integer;
    const std::size_t n = std::min<std::size_t>(g_script.reply.size(), 255);
    std::memcpy(message, g_script.reply.data(), n);
    message[n] = '\0';
    return g_script.status;
}
ViStatus ShortOut(ViSession, ViInt16* value)
{
    *value = g_script.integer;
    return g_script.status;
}

DriverEntryPoints FakeDriver()
{
    DriverEntryPoints e;
    e.reset = Ok;
    e.errorQuery = ErrorQuery;
    e.selfTest = SelfTest;
    e.readStatusByte = ShortOut;
    e.opcQuery = ShortOut;
    e.statusClear = Ok;
    e.trigger = Ok;
    e.deviceClear = Ok;
    e.close = Ok;
    e.cmdReal = CommandReal;
    e.cmdReal64Query = RealQuery;
    e.cmdInt = CommandInt;
    e.cmd = Command;
    e.cmdStringQuery = StringQuery;
    e.cmdInt16Query = Int16Query;
    return e;
}

bool OneOf(int value, int low, int high, int previous) { return (value >= low && value <= high) || value == previous; }

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// Calls one getter with fromInstrument 1 and checks what the cache holds after it.
void QueryAndCheck(CDriverInstrument& instrument, int which)
{
    switch (which % 16) {
    case 0: {
        const short old = instrument.GetFunction(0);
        Require(OneOf(instrument.GetFunction(1), 0, 6, old));
        break;
    }
    case 1: {
        const short old = instrument.GetAmFunction(0);
        Require(OneOf(instrument.GetAmFunction(1), 0, 5, old));
        break;
    }
    case 2: {
        const short old = instrument.GetFmFunction(0);
        Require(OneOf(instrument.GetFmFunction(1), 0, 5, old));
        break;
    }
    case 3: {
        const short old = instrument.GetAmSource(0);
        Require(OneOf(instrument.GetAmSource(1), 0, 1, old));
        break;
    }
    case 4: {
        const short old = instrument.GetSweepSpacing(0);
        Require(OneOf(instrument.GetSweepSpacing(1), 0, 1, old));
        break;
    }
    case 5: {
        const short old = instrument.GetBurstSource(0);
        Require(OneOf(instrument.GetBurstSource(1), 0, 1, old));
        break;
    }
    case 6: {
        const short old = instrument.GetFskSource(0);
        Require(OneOf(instrument.GetFskSource(1), 0, 1, old));
        break;
    }
    case 7: {
        const short old = instrument.GetTriggerSlope(0);
        Require(OneOf(instrument.GetTriggerSlope(1), 0, 1, old));
        break;
    }
    case 8: {
        // B, E, I give 0..2; "TTLT0".."TTLT7" give 3..10; anything else keeps the cache.
        const short old = instrument.GetTriggerSource(0);
        Require(OneOf(instrument.GetTriggerSource(1), 0, 10, old));
        break;
    }
    case 9: {
        const short old = instrument.GetOutputLoad(0);
        Require(OneOf(instrument.GetOutputLoad(1), 0, 1, old));
        break;
    }
    case 10: {
        // Above 50001 means infinite (0); a count below 0 is refused; anything else
        // is the reply truncated.
        const int old = instrument.GetBurstCount(0);
        Require(OneOf(instrument.GetBurstCount(1), 0, 50001, old));
        break;
    }
    case 11: {
        char name[32];
        std::memset(name, 'x', sizeof name);
        instrument.GetUserWaveform(name, 1);
        const std::size_t length = strnlen(name, sizeof name);
        Require(length < sizeof name);
        Require(length == 0 || static_cast<unsigned char>(name[length - 1]) >= 14);
        break;
    }
    case 12: {
        char text[16];
        instrument.GetPhaseLockState(text);
        Require(strnlen(text, sizeof text) < sizeof text);
        break;
    }
    case 13: {
        char text[320];
        instrument.SelfTest(text);
        Require(strnlen(text, sizeof text) < sizeof text);
        break;
    }
    case 14: {
        // Finite, and within ten times the highest frequency the instrument takes.
        const double old = instrument.GetFrequency(0);
        const double frequency = instrument.GetFrequency(1);
        Require(frequency == old || (std::isfinite(frequency) && std::fabs(frequency) <= 1.5e8));
        break;
    }
    default: (void)instrument.GetAmState(1); break;
    }
}

bool CodeWithin(std::optional<short> code, short highest) { return !code || (*code >= 0 && *code <= highest); }

// Every decoding function on the reply text and the real value as they are.
void DecodeAndCheck(std::string_view reply, double real)
{
    Require(CodeWithin(DecodeFunctionReply(reply), 6));
    Require(CodeWithin(DecodeModulationFunctionReply(reply), 5));
    for (KeywordDecoder decode :
         {DecodeAmSourceReply, DecodeSweepSpacingReply, DecodeModeSourceReply, DecodeTriggerSlopeReply}) {
        Require(CodeWithin(decode(reply), 1));
    }
    Require(CodeWithin(DecodeTriggerSourceReply(reply), 10));

    const std::string_view name = UserWaveformNameOf(reply);
    Require(name == reply.substr(0, name.size()));
    Require(name.empty() || static_cast<unsigned char>(name.back()) > ' ');

    if (kLoadReplies.Holds(real)) {
        const short load = OutputLoadFromReply(real);
        Require(load == 0 || load == 1);
    }
    if (kCountReplies.Holds(real)) {
        Require(OneOf(BurstCountFromReply(real), 0, 50001, 0));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 12) {
        return 0;
    }
    const int which = data[0];
    g_script.status = (data[1] & 0x80) != 0 ? static_cast<ViStatus>(0xBFFF0015) : (data[1] & 0x40) != 0 ? 1 : 0;
    std::memcpy(&g_script.real, data + 2, sizeof(double));
    std::memcpy(&g_script.integer, data + 10, sizeof(short));
    g_script.reply.assign(reinterpret_cast<const char*>(data + 12), size - 12);

    DecodeAndCheck(g_script.reply, g_script.real);

    CDriverInstrument instrument(1, FakeDriver(), InstrumentAddress{});
    try {
        QueryAndCheck(instrument, which);
    } catch (const CUserException&) {
        // A failing status throws; the cache keeps what it had.
    }
    return 0;
}
