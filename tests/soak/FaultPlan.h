// The stand-in VISA configuration of the soak's live run: one R7320 behind a
// GPIB-VXI interface (chosen without a dialog) with faults drawn from the seed:
// time-outs, failure statuses and wrong success codes, each on the n-th call of
// a VISA function, of all of its calls or of those carrying one message.
#ifndef SFP_TESTS_SOAK_FAULTPLAN_H
#define SFP_TESTS_SOAK_FAULTPLAN_H

#include <random>
#include <string>

struct FaultPlan {
    std::string json;   // the SIMVISA_CONFIG contents
    int faults = 0;     // how many faults it holds
};

// About one fault every eight events, spread over the calls a run of `events`
// events makes.
FaultPlan DrawFaultPlan(std::mt19937& random, int events);

// The resource the plan configures.
inline constexpr const char* kSoakResource = "GPIB-VXI0::24::INSTR";

#endif
