/*
 * Builds random fault lists as JSON text. Both public functions supply the opening of one resource
 * and a callback that draws a single fault; the shared template repeats the callback, joins the
 * results and closes the brackets. Each draw advances the caller's generator, so adding or
 * reordering draws changes the plans that follow from a given seed.
 */
#include "FaultPlan.h"

#include <sstream>
#include <vector>

namespace {

// Choices are equally likely, so repeating an entry raises its weight. The list must not be empty,
// because size() - 1 would wrap to a huge upper bound.
template <class T>
const T& Pick(std::mt19937& random, const std::vector<T>& choices)
{
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

int Between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Messages the program sends often, for faults that strike only those.
const std::vector<std::string> kPrefixes = {
    "FREQ", "VOLT",  "PULS:DCYC", "FUNC",      "AM:",   "FM:",   "BM:",   "FSK:",
    "SWE:", "TRIG:", "OUTP:LOAD", "SYST:ERR?", "*OPT?", "*TST?", "*OPC?", "*CLS",
};

const std::vector<std::string> kFailures = {
    "VI_ERROR_TMO",       "VI_ERROR_IO",          "VI_ERROR_CONN_LOST",  "VI_ERROR_SYSTEM_ERROR",
    "VI_ERROR_INV_SETUP", "VI_ERROR_RSRC_LOCKED", "VI_ERROR_INV_OBJECT",
};

// What a call can wrongly answer after it did its work.
const std::vector<std::string> kOddSuccesses = {"VI_SUCCESS", "VI_SUCCESS_MAX_CNT", "VI_WARN_UNKNOWN_STATUS"};

std::string DrawFault(std::mt19937& random, int events)
{
    // The repeats are weights: of 11 entries, viRead has 4, viWrite 3, viReadSTB 2 and the other
    // two 1 each.
    static const std::vector<std::string> functions = {"viWrite",   "viWrite", "viWrite",        "viRead",
                                                       "viRead",    "viRead",  "viRead",         "viReadSTB",
                                                       "viReadSTB", "viClear", "viAssertTrigger"};
    const std::string& function = Pick(random, functions);
    std::ostringstream fault;
    fault << R"({"function": ")" << function << '"';
    const bool textual = function == "viWrite" || function == "viRead";
    // One in three write or read faults is tied to a message prefix, and its call number then
    // counts only the calls carrying that message, hence the small range.
    if (textual && Between(random, 0, 2) == 0) {
        fault << R"(, "prefix": ")" << Pick(random, kPrefixes) << '"' << ", \"call\": " << Between(random, 1, 40);
    } else {
        // Roughly three writes and reads, and one serial poll, per event.
        const int calls = function == "viClear" || function == "viAssertTrigger" ? events / 10 + 2 : events * 3;
        // With 400 events the call is drawn from 1 to 42 for viClear and viAssertTrigger, and from
        // 1 to 1200 otherwise. `events` must be at least 1, or the range would be empty.
        fault << ", \"call\": " << Between(random, 1, calls);
    }
    fault << ", \"times\": " << Between(random, 1, 3);
    // Half the faults are time-outs and four in ten are failures. The last tenth is an odd
    // success, except for viWrite, which gets a failure there too.
    const int effect = Between(random, 0, 9);
    if (effect < 5) {
        fault << R"(, "timeout": true)";
    } else if (effect < 9 || function == "viWrite") {
        fault << R"(, "status": ")" << Pick(random, kFailures) << '"';
    } else {
        fault << R"(, "status": ")" << Pick(random, kOddSuccesses) << '"';
    }
    fault << '}';
    return fault.str();
}

// A read whose reply comes after the time-out, twice, or longer than the driver
// takes of one reply (1024 characters) or reads of it at all (64 KiB).
std::string DrawStreamFault(std::mt19937& random, int events)
{
    std::ostringstream fault;
    fault << R"({"function": "viRead")";
    if (Between(random, 0, 2) == 0) {
        fault << R"(, "prefix": ")" << Pick(random, kPrefixes) << '"' << ", \"call\": " << Between(random, 1, 40);
    } else {
        fault << ", \"call\": " << Between(random, 1, events * 2);
    }
    fault << ", \"times\": " << Between(random, 1, 3);
    // The four effects are equally likely. The lower bounds lie just past the driver's limits:
    // 1100 over 1024, and 70000 over 65536.
    switch (Between(random, 0, 3)) {
    case 0: fault << R"(, "timeout": true)"; break;
    case 1: fault << R"(, "twice": true)"; break;
    case 2: fault << R"(, "longer": )" << Between(random, 1100, 5000); break;
    default: fault << R"(, "longer": )" << Between(random, 70000, 100000); break;
    }
    fault << '}';
    return fault.str();
}

// The configuration of one resource (its JSON up to its faults) with faults drawn
// by `draw`, about one every eight events.
template <class Draw>
FaultPlan Plan(const std::string& resourceStart, int events, Draw draw)
{
    FaultPlan plan;
    // The added 4 keeps short runs from having no faults: 100 events give 12 + 4 = 16.
    plan.faults = events / 8 + 4;
    std::ostringstream json;
    json << R"({"resources": [{)" << resourceStart << R"(, "faults": [)";
    for (int i = 0; i < plan.faults; ++i) {
        json << (i != 0 ? ",\n" : "\n") << draw();
    }
    json << "]}]}";
    plan.json = json.str();
    return plan;
}

} // namespace

FaultPlan DrawFaultPlan(std::mt19937& random, int events)
{
    const std::string resource =
        std::string(R"("resource": ")") + kSoakResource + R"(", )" +
        R"("attributes": {"interfaceType": 3, "manufacturerId": 4095, "modelCode": 580, "slot": 3, )" +
        R"("logicalAddress": 24}, "instrument": {"type": "r7320", "pll": "locked"})";
    return Plan(resource, events, [&] { return DrawFault(random, events); });
}

FaultPlan DrawSocketFaultPlan(std::mt19937& random, int events, const std::string& resource)
{
    // The resource name goes into the JSON unescaped, so it must contain no quote or backslash.
    return Plan(R"("resource": ")" + resource + '"', events, [&] {
        return Between(random, 0, 1) == 0 ? DrawStreamFault(random, events) : DrawFault(random, events);
    });
}
