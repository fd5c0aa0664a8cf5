#include "FaultPlan.h"

#include <sstream>
#include <vector>

namespace {

template <class T>
const T& Pick(std::mt19937& random, const std::vector<T>& choices)
{
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

int Between(std::mt19937& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// Messages the program sends often, for faults that strike only those.
const std::vector<std::string> kPrefixes = {
    "FREQ", "VOLT", "PULS:DCYC", "FUNC", "AM:", "FM:", "BM:", "FSK:", "SWE:", "TRIG:", "OUTP:LOAD",
    "SYST:ERR?", "*OPT?", "*TST?", "*OPC?", "*CLS",
};

const std::vector<std::string> kFailures = {
    "VI_ERROR_TMO", "VI_ERROR_IO", "VI_ERROR_CONN_LOST", "VI_ERROR_SYSTEM_ERROR", "VI_ERROR_INV_SETUP",
    "VI_ERROR_RSRC_LOCKED", "VI_ERROR_INV_OBJECT",
};

// What a call can wrongly answer after it did its work.
const std::vector<std::string> kOddSuccesses = {"VI_SUCCESS", "VI_SUCCESS_MAX_CNT", "VI_WARN_UNKNOWN_STATUS"};

std::string DrawFault(std::mt19937& random, int events)
{
    static const std::vector<std::string> functions = {"viWrite", "viWrite", "viWrite", "viRead", "viRead",
                                                       "viRead", "viRead", "viReadSTB", "viReadSTB", "viClear",
                                                       "viAssertTrigger"};
    const std::string& function = Pick(random, functions);
    std::ostringstream fault;
    fault << R"({"function": ")" << function << '"';
    const bool textual = function == "viWrite" || function == "viRead";
    if (textual && Between(random, 0, 2) == 0) {
        fault << R"(, "prefix": ")" << Pick(random, kPrefixes) << '"' << ", \"call\": " << Between(random, 1, 40);
    } else {
        // Roughly three writes and reads, and one serial poll, per event.
        const int calls = function == "viClear" || function == "viAssertTrigger" ? events / 10 + 2 : events * 3;
        fault << ", \"call\": " << Between(random, 1, calls);
    }
    fault << ", \"times\": " << Between(random, 1, 3);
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

} // namespace

FaultPlan DrawFaultPlan(std::mt19937& random, int events)
{
    FaultPlan plan;
    plan.faults = events / 8 + 4;
    std::ostringstream json;
    json << R"({"resources": [{"resource": ")" << kSoakResource << R"(", )"
         << R"("attributes": {"interfaceType": 3, "manufacturerId": 4095, "modelCode": 580, "slot": 3, )"
         << R"("logicalAddress": 24}, "instrument": {"type": "r7320", "pll": "locked"}, "faults": [)";
    for (int i = 0; i < plan.faults; ++i) {
        json << (i != 0 ? ",\n" : "\n") << DrawFault(random, events);
    }
    json << "]}]}";
    plan.json = json.str();
    return plan;
}
