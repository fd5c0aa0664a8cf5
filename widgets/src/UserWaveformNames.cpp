#include "widgets/UserWaveformNames.h"

#include <array>

namespace {

constexpr std::array<const char*, 5> kNames = {"SINC", "NEG_RAMP", "EXP_RISE", "EXP_FALL", "CARDIAC"};

bool Contains(const std::string& text, const char* name) { return text.find(name) != std::string::npos; }

} // namespace

std::string NextUserWaveformName(const std::string& text, StepDirection direction)
{
    const int count = static_cast<int>(kNames.size());
    if (direction == StepDirection::Down) {
        // Tested from the first name on; the first four lead forward.
        for (int i = 0; i + 1 < count; ++i) {
            if (Contains(text, kNames[i])) {
                return kNames[i + 1];
            }
        }
        return kNames.front();
    }
    // Tested from the second name on; each leads back to the one before it.
    for (int i = 1; i < count; ++i) {
        if (Contains(text, kNames[i])) {
            return kNames[i - 1];
        }
    }
    return kNames.back();
}
