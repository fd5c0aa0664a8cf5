// Resident memory growth over repeated actions, taken the same way in the
// program's probe and in the bare Qt reference: each action runs from the event
// loop (so what one leaves for deferred deletion or the next loop pass is done
// before the next), after a warm-up of the same actions, with the heap's free
// pages given back to the system before each reading. Prints
//
//   switch_kib_per_1000 G   resident growth over 1001 switches (143 rounds of
//                           seven), per 1000 (KiB)
//   box_kib_per_100 G       over 100 message boxes answered at once (KiB)
#ifndef SFP_BENCH_MEMORYGROWTH_H
#define SFP_BENCH_MEMORYGROWTH_H

#include <functional>

namespace bench {

struct MemoryActions {
    std::function<void()> switchOnce; // one panel switch (of seven in turn), or what stands for it
    std::function<void()> boxOnce; // one message box, answered
    std::function<void()> done; // after the figures are printed
};

// Starts the measurement; it runs from the event loop, which must be running
// or entered next.
void MeasureMemoryGrowth(MemoryActions actions);

} // namespace bench

#endif
