// Clocks and counters the benchmarks read from the operating system.
#ifndef SFP_BENCH_BENCHCLOCK_H
#define SFP_BENCH_BENCHCLOCK_H

#include <cstdint>
#include <vector>

namespace bench {

// CLOCK_MONOTONIC in nanoseconds: one clock for every process of a run, so a
// time taken by the runner before it starts a probe and a time the probe takes
// can be subtracted.
std::int64_t MonotonicNs();

// Voluntary context switches of this process so far: each is a wake-up after
// the process waited (for an event, a timer, a reply).
long VoluntaryContextSwitches();

// Resident memory of this process now, in KiB (/proc/self/statm).
long ResidentKiB();

// The median of the values (the mean of the middle two for an even count); 0
// for none.
double Median(std::vector<double> values);

} // namespace bench

#endif
