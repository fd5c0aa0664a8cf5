/*
 * Formats reply numbers with the standard conversions, then gives reals an upper-case E and an
 * explicit plus sign.
 */
#include "ScpiFormat.h"

#include <charconv>

namespace r7320sim {

std::string FormatReal(double value)
{
    if (value == 0.0)
        value = 0.0; // no "-0"
    char buffer[64];
    // Precision 14 counts digits after the point; the longest finite result has 22 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    if (text.empty() || text[0] != '-')
        text.insert(text.begin(), '+');
    return text;
}

std::string FormatInteger(long long value) { return std::to_string(value); }

} // namespace r7320sim
