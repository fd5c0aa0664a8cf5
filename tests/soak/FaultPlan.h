// The stand-in VISA configurations of the soak's live runs, with faults drawn from
// the seed: time-outs, failure statuses and wrong success codes, each on the n-th
// call of a VISA function, of all of its calls or of those carrying one message.
// One run has an R7320 behind a GPIB-VXI interface (chosen without a dialog); the
// other a SOCKET resource to r7320-sim, whose reads also get replies that come
// late (after the time-out), twice, or longer than the driver takes.
#ifndef SFP_TESTS_SOAK_FAULTPLAN_H
#define SFP_TESTS_SOAK_FAULTPLAN_H

#include <random>
#include <string>

struct FaultPlan {
    std::string json; // the SIMVISA_CONFIG contents
    int faults = 0; // how many faults it holds
};

// About one fault every eight events, spread over the calls a run of `events`
// events makes.
FaultPlan DrawFaultPlan(std::mt19937& random, int events);
// The same for the socket resource, half of them faults of a stream.
FaultPlan DrawSocketFaultPlan(std::mt19937& random, int events, const std::string& resource);

// The resource DrawFaultPlan configures.
inline constexpr const char* kSoakResource = "GPIB-VXI0::24::INSTR";

#endif
