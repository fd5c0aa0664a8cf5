/*
 * Reads time, wait counts and memory from the system and reduces repeated measurements to a
 * median.
 */
#include "BenchClock.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

namespace bench {

std::int64_t MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Widened before multiplying: 2 s and 5 ns give 2000000005, beyond 32 bits.
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

long VoluntaryContextSwitches()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

long ResidentKiB()
{
    long pages = 0;
    long resident = 0;
    // The first two fields are total and resident size in pages. With 4096-byte pages, 2500
    // resident pages give 10000 KiB; an unreadable file gives 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double Median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // Sorted 1 2 3 4 has middle 2 and gives (2 + 3) / 2 = 2.5.
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace bench
