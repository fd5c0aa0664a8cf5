#include "widgets/EngineeringText.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

// A magnitude below this shows as zero.
constexpr double kZeroThreshold = 1e-12;

struct Prefix {
    int power;
    char letter; // 0 for the unprefixed decade
    double multiplier;
};

// The engineering prefixes; letters are case-sensitive ("M" mega, "m" milli).
constexpr Prefix kPrefixes[] = {
    {12, 'T', 1e12}, {9, 'G', 1e9},   {6, 'M', 1e6},   {3, 'k', 1e3},     {0, 0, 1.0},
    {-3, 'm', 1e-3}, {-6, 'u', 1e-6}, {-9, 'n', 1e-9}, {-12, 'p', 1e-12},
};
constexpr int kHighestPower = 12;
constexpr int kLowestPower = -12;

const Prefix* FindPrefixByPower(int power)
{
    for (const Prefix& p : kPrefixes) {
        if (p.power == power) {
            return &p;
        }
    }
    return nullptr;
}

const Prefix* FindPrefixByLetter(char letter)
{
    for (const Prefix& p : kPrefixes) {
        if (p.letter != 0 && p.letter == letter) {
            return &p;
        }
    }
    return nullptr;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Contains(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

// True when `format` holds exactly one conversion of a double (flags, width and
// precision allowed, no '*'), so that it can be given to snprintf safely.
bool IsSingleDoubleConversion(const std::string& format)
{
    int conversions = 0;
    const std::size_t n = format.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (format[i] != '%') {
            continue;
        }
        ++i;
        if (i < n && format[i] == '%') {
            continue;
        }
        while (i < n && Contains("-+ #0", format[i])) {
            ++i;
        }
        while (i < n && IsDigit(format[i])) {
            ++i;
        }
        if (i < n && format[i] == '.') {
            ++i;
            while (i < n && IsDigit(format[i])) {
                ++i;
            }
        }
        if (i < n && format[i] == 'l') {
            ++i;
        }
        if (i >= n || !Contains("eEfFgGaA", format[i])) {
            return false;
        }
        ++conversions;
    }
    return conversions == 1;
}

std::string PrintNumber(double number, const std::string& format)
{
    const char* conversion = IsSingleDoubleConversion(format) ? format.c_str() : "%g";
    const int length = std::snprintf(nullptr, 0, conversion, number);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), conversion, number);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Skips space characters from `pos`, but never past the last character.
std::size_t SkipBlanks(const std::string& text, std::size_t pos)
{
    while (pos + 1 < text.size() && text[pos] == ' ') {
        ++pos;
    }
    return pos;
}

bool StartsWithInfinityWord(const std::string& text)
{
    if (text.empty()) {
        return false;
    }
    const std::size_t pos = SkipBlanks(text, 0);
    if (pos + 3 > text.size()) {
        return false;
    }
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(text[pos]) == 'i' && lower(text[pos + 1]) == 'n' && lower(text[pos + 2]) == 'f';
}

// The decimal exponent of the first significant digit of a digit string with
// an optional point, plus `exponent` (used to tell overflow from underflow).
long long DecimalOrder(std::string_view mantissa, long long exponent)
{
    const std::size_t point = mantissa.find('.');
    const std::string_view integerPart = mantissa.substr(0, point);
    const std::size_t firstInteger = integerPart.find_first_not_of('0');
    if (firstInteger != std::string_view::npos) {
        return static_cast<long long>(integerPart.size() - firstInteger) - 1 + exponent;
    }
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    return -static_cast<long long>(firstFraction) - 1 + exponent;
}

// Reads a decimal number at the start of `text`: optional white space, optional
// sign, digits with an optional point, optional exponent introduced by e, E, d
// or D. Hexadecimal and the words for infinity and not-a-number are not numbers.
// Sets `end` to the index just after the number.
bool ReadNumber(const std::string& text, double* number, std::size_t* end)
{
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && Contains(" \t\n\v\f\r", text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    const std::string_view mantissa(text.data() + mantissaStart, i - mantissaStart);

    // The exponent counts only when digits follow its letter (and sign).
    long long exponent = 0;
    std::string_view exponentText;
    if (i < n && Contains("eEdD", text[i])) {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            exponentNegative = text[j] == '-';
            ++j;
        }
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j])) {
                if (exponent < 1000000) {
                    exponent = exponent * 10 + (text[j] - '0');
                }
                ++j;
            }
            exponentText = std::string_view(text.data() + i + 1, j - i - 1);
            if (exponentNegative) {
                exponent = -exponent;
            }
            i = j;
        }
    }
    *end = i;

    std::string normalized(mantissa);
    if (!exponentText.empty()) {
        normalized += 'e';
        normalized += exponentText;
    }
    double value = 0.0;
    const auto result =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        value = DecimalOrder(mantissa, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc{}) {
        return false;
    }
    *number = negative ? -value : value;
    return true;
}

} // namespace

std::string FormatPrefixed(double value, const std::string& format, const std::string& unit, bool allowInfinity)
{
    double sign = 1.0;
    double magnitude = value;
    if (value < 0) {
        sign = -1.0;
        magnitude = -value;
    }
    if (magnitude < kZeroThreshold) {
        return "0 " + unit;
    }

    // Scale into [1, 1000). Once the power has left the prefix table the value is
    // shown unscaled anyway, so the loops stop there (which also ends them for
    // an infinite magnitude).
    int power = 0;
    while (magnitude < 1.0 && power >= kLowestPower) {
        magnitude *= 1000.0;
        power -= 3;
    }
    while (magnitude >= 1000.0 && power <= kHighestPower) {
        magnitude *= 0.001;
        power += 3;
    }

    std::string suffix;
    double shown = value;
    if (const Prefix* prefix = FindPrefixByPower(power)) {
        suffix = " ";
        if (prefix->letter != 0) {
            suffix += prefix->letter;
        }
        suffix += unit;
        shown = sign * magnitude;
    } else {
        suffix = unit;
    }

    const std::string number = (allowInfinity && shown > kInfinityThreshold) ? "INF " : PrintNumber(shown, format);
    return number + suffix;
}

std::string FormatPlain(double value, const std::string& format, const std::string& unit, bool allowInfinity)
{
    const std::string number = (allowInfinity && value > kInfinityThreshold) ? "INF" : PrintNumber(value, format);
    return number + " " + unit;
}

double ParseEntry(const std::string& text, bool allowInfinity)
{
    if (allowInfinity && StartsWithInfinityWord(text)) {
        return kInfiniteCount;
    }
    double number = 0.0;
    std::size_t end = 0;
    if (!ReadNumber(text, &number, &end)) {
        return 0.0;
    }
    if (end == text.size()) {
        return number;
    }
    // Only the first character after the blanks is looked at: "5 kHz" is 5000,
    // "5 Hz" is 5 and "5 K" is 5.
    const Prefix* prefix = FindPrefixByLetter(text[SkipBlanks(text, end)]);
    return prefix != nullptr ? number * prefix->multiplier : number;
}
