#include "widgets/StepValue.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kAbove = std::numeric_limits<double>::infinity();

// The next value is factor × 10^(decade + shift) for the first rung whose
// bound the mantissa is below.
struct Rung {
    double mantissaBelow;
    double factor;
    int shift;
};

// A mantissa up to 0.1 above a ladder point counts as that point in both
// directions: 2050 steps down to 1000 and up to 3000.
constexpr Rung kUp[] = {
    {1.9, 2, 0}, {2.9, 3, 0}, {3.9, 4, 0}, {4.9, 5, 0},    {5.9, 6, 0},
    {6.9, 7, 0}, {7.9, 8, 0}, {8.9, 9, 0}, {kAbove, 1, 1},
};

constexpr Rung kDown[] = {
    {1.1, 9, -1}, {2.1, 1, 0}, {3.1, 2, 0}, {4.1, 3, 0}, {5.1, 4, 0},
    {6.1, 5, 0},  {7.1, 6, 0}, {8.1, 7, 0}, {9.1, 8, 0}, {kAbove, 9, 0},
};

template <std::size_t N>
double Climb(const Rung (&rungs)[N], double value, double decade)
{
    const double mantissa = value / std::pow(10.0, decade);
    for (const Rung& rung : rungs) {
        if (mantissa < rung.mantissaBelow) {
            return rung.factor * std::pow(10.0, decade + rung.shift);
        }
    }
    return value; // only a NaN mantissa gets here
}

} // namespace

double StepValue(double value, StepDirection direction)
{
    if (value == 0.0) {
        return 0.0;
    }
    if (value < 0.0) {
        const StepDirection opposite = direction == StepDirection::Up ? StepDirection::Down : StepDirection::Up;
        return -StepValue(-value, opposite);
    }
    if (direction == StepDirection::Up) {
        // The decade comes from value × 1.01: a value within 1 % below a power
        // of ten already counts as the next decade (9950 steps up to 20000).
        return Climb(kUp, value, std::floor(std::log10(value * 1.01)));
    }
    return Climb(kDown, value, std::floor(std::log10(value)));
}
