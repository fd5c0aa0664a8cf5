#include "widgets/StepValue.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

struct StepRow {
    double value;
    double up;
    double down;
};

TEST(StepValue, MovesAlongTheLadderBothWays)
{
    const std::vector<StepRow> rows = {
        {1000, 2000, 900},
        {1500, 2000, 1000},
        {2000, 3000, 1000},
        {2050, 3000, 1000},
        {1050, 2000, 900},
        {1100, 2000, 1000},
        {9000, 10000, 8000},
        {9050, 10000, 8000},
        {9500, 10000, 9000},
        {9900, 10000, 9000},
        // Within 1 % below a power of ten counts as the next decade going up.
        {9901, 20000, 9000},
        {9950, 20000, 9000},
        {10000, 20000, 9000},
        {0.1, 0.2, 0.09},
        {0.0009, 0.001, 0.0008},
        {0.001, 0.002, 0.0009},
        {15000000, 20000000, 10000000},
        {1, 2, 0.9},
        {0, 0, 0},
        // Negative values: the magnitude moves the other way, the sign stays.
        {-3, -2, -4},
        {-9, -8, -10},
        {-1, -0.9, -2},
        {-0.001, -0.0009, -0.002},
    };
    for (const StepRow& row : rows) {
        EXPECT_DOUBLE_EQ(StepValue(row.value, StepDirection::Up), row.up) << "up from " << row.value;
        EXPECT_DOUBLE_EQ(StepValue(row.value, StepDirection::Down), row.down) << "down from " << row.value;
    }
}

// Stepping up from a ladder point and down again returns to it, over many decades.
TEST(StepValue, UpThenDownReturnsToTheLadderPoint)
{
    double value = 1e-9;
    while (value < 1e9) {
        const double next = StepValue(value, StepDirection::Up);
        ASSERT_GT(next, value);
        EXPECT_DOUBLE_EQ(StepValue(next, StepDirection::Down), value) << "from " << next;
        value = next;
    }
}

} // namespace
