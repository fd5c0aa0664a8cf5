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

// "%g" keeps six significant digits of the scaled number, so what reads back may
// differ from the value by half a unit of the sixth digit: at most 5e-6 of it.
void CheckRoundTrip(double value, const std::string& unit)
{
    if (!std::isfinite(value) || std::fabs(value) < 1e-12 || std::fabs(value) >= 1e15) {
        return;
    }
    const std::string shown = FormatPrefixed(value, "%g", unit, false);
    const double read = ParseEntry(shown, false);
    if (std::fabs(read - value) > std::fabs(value) * 5.0001e-6) {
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
    // Only digits give a value: words for infinity or not-a-number, hexadecimal
    // letters and the like read as 0, and the one word allowed, "INF", as 9.9e37.
    if (text.find_first_of("0123456789") == std::string::npos && parsed != 0.0 &&
        !(allowInfinity && parsed == kInfiniteCount)) {
        std::abort();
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
