// The entry parser and both formatters: no crash, no undefined behaviour, and a
// text shown with a prefix reads back as the value shown.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "widgets/EngineeringText.h"

namespace {

const char* const kUnits[] = {"Hz", "Vpp", "V", "%", "S", "Deg", "Cycles"};
const char* const kFormats[] = {"%g", "%1.0f"};

// The number "%g" shows for `value`, read back by the C library (six digits).
double ShownToSixDigits(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return std::strtod(text, nullptr);
}

void CheckRoundTrip(double value, const std::string& unit)
{
    if (!std::isfinite(value)) {
        return;
    }
    const std::string shown = FormatPrefixed(value, "%g", unit, false);
    const double read = ParseEntry(shown, false);
    // What the text shows, taken at "%g"'s six digits, reads back to the same six digits.
    const double expected = std::fabs(value) < 1e-12 ? 0.0 : ShownToSixDigits(value);
    const double tolerance = std::fabs(expected) * 1e-5 + 1e-300;
    if (std::fabs(read - expected) > tolerance && std::fabs(value) < 1e15) {
        std::fprintf(stderr, "round trip: %.17g shows \"%s\", reads %.17g\n", value, shown.c_str(), read);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::uint8_t selector = data[0];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool allowInfinity = (selector & 1) != 0;
    const char* unit = kUnits[(selector >> 1) % 7];
    const char* format = kFormats[(selector >> 4) & 1];

    const double parsed = ParseEntry(text, allowInfinity);
    (void)FormatPrefixed(parsed, format, unit, allowInfinity);
    (void)FormatPlain(parsed, format, unit, allowInfinity);
    if (!allowInfinity && std::isfinite(parsed) && parsed != 0.0 && text.find_first_of("iInN") != std::string::npos) {
        // Words for infinity or not-a-number are not numbers: only digits give a value.
        if (text.find_first_of("0123456789") == std::string::npos) {
            std::abort();
        }
    }
    CheckRoundTrip(parsed, unit);

    if (size >= 9) {
        double raw;
        std::memcpy(&raw, data + 1, sizeof raw);
        (void)FormatPrefixed(raw, format, unit, allowInfinity);
        (void)FormatPlain(raw, format, unit, allowInfinity);
        CheckRoundTrip(raw, unit);
    }
    return 0;
}
