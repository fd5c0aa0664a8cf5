#include "MemoryGrowth.h"

#include <QTimer>

#include <cstdio>
#include <memory>

#include <malloc.h>

#include "BenchClock.h"

namespace bench {

namespace {

// Whole rounds of the seven panels, so that both readings of the switches are
// taken on the same panel. The warm-up is as long as the measurement: over the
// first thousand switches the heap still settles (a bare Qt program replacing its
// panels grows as much then), and that is no growth with use.
constexpr int kWarmUpSwitches = 7 * 143;
constexpr int kWarmUpBoxes = 10;
constexpr int kSwitches = 7 * 143;
constexpr int kBoxes = 100;

// Resident memory with the heap's free pages given back first, so that what
// the actions keep counts and not where the allocator's free space happens to lie.
long KeptKiB()
{
    malloc_trim(0);
    return ResidentKiB();
}

// Runs `step` `count` times, each from the event loop, then `then`.
void Repeat(int count, const std::function<void()>& step, std::function<void()> then)
{
    if (count <= 0) {
        QTimer::singleShot(0, std::move(then));
        return;
    }
    QTimer::singleShot(0, [count, step, then = std::move(then)]() mutable {
        step();
        Repeat(count - 1, step, std::move(then));
    });
}

} // namespace

void MeasureMemoryGrowth(MemoryActions actions)
{
    auto shared = std::make_shared<MemoryActions>(std::move(actions));
    Repeat(kWarmUpSwitches, shared->switchOnce, [shared] {
        Repeat(kWarmUpBoxes, shared->boxOnce, [shared] {
            const long start = KeptKiB();
            Repeat(kSwitches, shared->switchOnce, [shared, start] {
                const long afterSwitches = KeptKiB();
                Repeat(kBoxes, shared->boxOnce, [shared, start, afterSwitches] {
                    std::printf("switch_kib_per_1000 %ld\n", (afterSwitches - start) * 1000 / kSwitches);
                    std::printf("box_kib_per_100 %ld\n", (KeptKiB() - afterSwitches) * 100 / kBoxes);
                    std::fflush(stdout);
                    shared->done();
                });
            });
        });
    });
}

} // namespace bench
