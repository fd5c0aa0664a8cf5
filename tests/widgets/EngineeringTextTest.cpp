/*
 * Checks the conversion between numbers and engineering text in both directions. Tables of cases
 * fix the exact text from FormatPrefixed and FormatPlain and the number ParseEntry reads from
 * typed text. A last test feeds formatted text back into the parser over a wide range of
 * magnitudes, so the two sides have to agree on prefixes, blanks and the infinity word.
 */
#include "widgets/EngineeringText.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A true infinite double, distinct from 9.9e37, the finite value that is shown as "INF" when
// infinity is allowed.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct FormatRow {
    double value;
    const char* format;
    const char* unit;
    bool allowInfinity;
    const char* expected;
};

TEST(FormatPrefixed, ChoosesPrefixScalesAndKeepsSign)
{
    // The prefix brings the number into the range from 1 up to 1000: 0.0001 becomes 100 with "u".
    // Magnitudes below 1e-12 collapse to an unsigned zero, so -1e-13 gives "0 Hz", while 1e-12
    // itself still gives "1 pHz". With infinity allowed, 9.9e37 is the inclusive limit for "INF";
    // 9.89e37 and -9.9e37 print as ordinary numbers.
    const std::vector<FormatRow> rows = {
        {1000, "%g", "Hz", false, "1 kHz"},
        {15000000, "%g", "Hz", false, "15 MHz"},
        {0.0001, "%g", "Hz", false, "100 uHz"},
        {1e-12, "%g", "Hz", false, "1 pHz"},
        {1e12, "%g", "Hz", false, "1 THz"},
        {2.5e9, "%g", "Hz", false, "2.5 GHz"},
        {3e-9, "%g", "S", false, "3 nS"},
        {0, "%g", "Hz", false, "0 Hz"},
        {-1e-13, "%g", "Hz", false, "0 Hz"},
        {9.99e-13, "%g", "V", false, "0 V"},
        {-0.0025, "%g", "V", false, "-2.5 mV"},
        {-2.5, "%g", "V", false, "-2.5 V"},
        {50, "%g", "%", false, "50 %"},
        {0.1, "%g", "Vpp", false, "100 mVpp"},
        {1, "%g", "Deg", false, "1 Deg"},
        {1234.5678, "%g", "Hz", false, "1.23457 kHz"},
        // The prefix is chosen before the format rounds.
        {999.9999, "%g", "Hz", false, "1000 Hz"},
        {999999.9, "%g", "Hz", false, "1000 kHz"},
        // Scaling multiplies by 0.001 (dividing by 1000 would give 1.0009999999999999).
        {1001, "%.17g", "Hz", false, "1.0010000000000001 kHz"},
        // Outside the prefix table: unscaled, unit without a blank.
        {1e15, "%g", "Hz", false, "1e+15Hz"},
        {-1e15, "%g", "Hz", false, "-1e+15Hz"},
        {9.9e37, "%g", "Hz", false, "9.9e+37Hz"},
        {9.9e37, "%1.0f", "Cycles", true, "INF Cycles"},
        {9.89e37, "%g", "Cycles", true, "9.89e+37Cycles"},
        {3, "%1.0f", "Cycles", true, "3 Cycles"},
        {-9.9e37, "%g", "Cycles", true, "-9.9e+37Cycles"},
        // An infinite double leaves the table like any huge value.
        {kInf, "%g", "Hz", false, "infHz"},
        {-kInf, "%g", "Hz", false, "-infHz"},
        {kInf, "%1.0f", "Cycles", true, "INF Cycles"},
        // A format that is not one conversion of a double falls back to "%g".
        {1500, "%s", "Hz", false, "1.5 kHz"},
        {1500, "%d", "Hz", false, "1.5 kHz"},
        {1500, "%g%g", "Hz", false, "1.5 kHz"},
        {1500, "%*g", "Hz", false, "1.5 kHz"},
        {1500, "%Lg", "Hz", false, "1.5 kHz"},
        {1500, "%.3f", "Hz", false, "1.500 kHz"},
        {1500, "%%%g", "Hz", false, "%1.5 kHz"},
    };
    for (const FormatRow& row : rows) {
        EXPECT_EQ(FormatPrefixed(row.value, row.format, row.unit, row.allowInfinity), row.expected)
            << "value " << row.value << " format " << row.format;
    }
}

TEST(FormatPlain, PrintsUnscaledWithBlankAndUnit)
{
    // Without prefixes there is no collapse to zero, so -1e-13 keeps its sign and digits, and huge
    // values keep the blank before the unit. The infinity limit and the fallback to "%g" match
    // FormatPrefixed.
    const std::vector<FormatRow> rows = {
        {1000, "%g", "Hz", false, "1000 Hz"},
        {0.1, "%g", "Vpp", false, "0.1 Vpp"},
        {0, "%g", "V", false, "0 V"},
        {-1e-13, "%g", "V", false, "-1e-13 V"},
        {3, "%1.0f", "Cycles", true, "3 Cycles"},
        {9.9e37, "%1.0f", "Cycles", true, "INF Cycles"},
        {9.89e37, "%g", "Cycles", true, "9.89e+37 Cycles"},
        {9.9e37, "%g", "Cycles", false, "9.9e+37 Cycles"},
        {1500, "%s", "Hz", false, "1500 Hz"},
    };
    for (const FormatRow& row : rows) {
        EXPECT_EQ(FormatPlain(row.value, row.format, row.unit, row.allowInfinity), row.expected)
            << "value " << row.value << " format " << row.format;
    }
}

struct ParseRow {
    const char* text;
    bool allowInfinity;
    double expected;
};

TEST(ParseEntry, ReadsNumberAndOnePrefixLetter)
{
    // Case matters in the prefix: "M" is 1e6 and "m" is 0.001, while "K" is no prefix and leaves
    // 1. The letter may follow blanks and applies on top of an exponent, which may be written with
    // "d": "1d+2 k" is 100 times 1000, or 100000. A blank ends the number, so "1 e3" reads as 1.
    const std::vector<ParseRow> rows = {
        {"1 kHz", false, 1000},
        {"1k", false, 1000},
        {"1 K", false, 1},
        {"1 MHz", false, 1e6},
        {"1 mHz", false, 0.001},
        {"100 mVpp", false, 0.1},
        {"2.5e3", false, 2500},
        {"1d3", false, 1000},
        {"1D3", false, 1000},
        {"1E-3", false, 0.001},
        {"1d+2 k", false, 100000},
        {".5 k", false, 500},
        {"5.", false, 5},
        {" 5", false, 5},
        {"\t5", false, 5},
        {"-3 V", false, -3},
        {"+2.5 m", false, 0.0025},
        {"12 p", false, 1.2e-11},
        {"7 n", false, 7e-9},
        {"7 u", false, 7e-6},
        {"2 G", false, 2e9},
        {"2 T", false, 2e12},
        {"5 kV", false, 5000},
        {"5 k", false, 5000},
        {"5   k", false, 5000},
        {"5 Hz", false, 5},
        {"5 ", false, 5},
        {"5  ", false, 5},
        {"2.2 M", false, 2.2e6},
        {"1.5.3", false, 1.5},
        // An exponent letter without digits is not part of the number.
        {"1e", false, 1},
        {"1e+", false, 1},
        {"1ek", false, 1},
        {"1 e3", false, 1},
        // Not numbers here.
        {"abc", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {".", false, 0},
        {"- 5", false, 0},
        {"k5", false, 0},
        {"0x10", false, 0},
        {"0x1p3", false, 0},
        {"nan", false, 0},
        {"inf", false, 0},
        {"infinity", false, 0},
        {"INF Cycles", false, 0},
        // Too large reads as infinite of its sign; too small as zero.
        {"1e999", false, kInf},
        {"-1e999", false, -kInf},
        {"1e99999999999999999999", false, kInf},
        {"1e-999", false, 0},
        {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         false, 0},
        {"1e400 k", false, kInf},
        {"0e99999", false, 0},
        // Infinity words, only when allowed.
        {"inf", true, 9.9e37},
        {"  INFINITY", true, 9.9e37},
        {"INF Cycles", true, 9.9e37},
        {"iNf", true, 9.9e37},
        {"in", true, 0},
        {"-inf", true, 0},
        {" ", true, 0},
        {"", true, 0},
        {"25 Cycles", true, 25},
    };
    for (const ParseRow& row : rows) {
        const double got = ParseEntry(row.text, row.allowInfinity);
        // Zero and infinity are compared exactly, because EXPECT_DOUBLE_EQ allows a few units in
        // the last place and would accept a tiny denormal as zero or the largest finite double as
        // infinity. Other values need that slack, since scaling by a prefix can differ from the
        // literal in the last bits.
        if (std::isinf(row.expected) || row.expected == 0) {
            EXPECT_EQ(got, row.expected) << '"' << row.text << '"';
        } else {
            EXPECT_DOUBLE_EQ(got, row.expected) << '"' << row.text << '"';
        }
    }
}

// Whatever a field shows reads back as the value shown, to the six digits of "%g".
TEST(EngineeringText, ShownTextReadsBackAsShownValue)
{
    // The last mantissa has seven digits, so "%g" rounds it up: at exponent 2, 999.9999 is shown
    // as "1000 Hz" and reads back as 1000.
    const double mantissas[] = {1, 1.5, 2.2, 3.14159, 4.99999, 7.77777, 9.5, 9.99999, 9.999999};
    // The range passes both ends of the prefix table, from values shown as zero to values of 1e15
    // and above shown with an exponent and no blank.
    for (int exponent = -14; exponent <= 20; ++exponent) {
        for (double mantissa : mantissas) {
            for (double sign : {1.0, -1.0}) {
                const double value = sign * mantissa * std::pow(10.0, exponent);
                // "H" is not a prefix letter, so the unit does not change the scale when the text
                // is read back.
                const std::string text = FormatPrefixed(value, "%g", "Hz", false);
                const double back = ParseEntry(text, false);
                // An expected value of zero also makes the tolerance below zero, so these cases
                // must read back as exactly 0.
                const double expected = std::fabs(value) < 1e-12 ? 0.0 : value;
                // Rounding to six significant digits moves a value by at most half a unit in the
                // sixth digit. That is relatively largest near a leading 1, where 0.000005 on 1
                // gives the factor 5e-6.
                EXPECT_NEAR(back, expected, 5e-6 * std::fabs(expected)) << text;
            }
        }
    }
    // The infinity value passes through the text "INF Cycles" and returns exactly. Both calls must
    // allow infinity, as the parser otherwise reads that text as 0.
    EXPECT_EQ(ParseEntry(FormatPrefixed(9.9e37, "%1.0f", "Cycles", true), true), 9.9e37);
}

} // namespace
