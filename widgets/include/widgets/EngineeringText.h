// Numbers as the panels show and read them: a value with an automatic
// engineering prefix and a unit ("1.5 kHz", "100 mVpp", "INF Cycles"), the plain
// unscaled text, and the reading of a typed entry ("2.2 M") back into a value.
#ifndef SFP_WIDGETS_ENGINEERINGTEXT_H
#define SFP_WIDGETS_ENGINEERINGTEXT_H

#include <string>

// What the instrument uses for an infinite count, and the value above which a
// field that allows infinity shows "INF".
constexpr double kInfiniteCount = 9.9e37;
constexpr double kInfinityThreshold = 9.89e37;

// `format` is a printf conversion for one double ("%g", "%1.0f"); a format that
// is not exactly one floating-point conversion is replaced by "%g".
std::string FormatPrefixed(double value, const std::string& format, const std::string& unit, bool allowInfinity);
std::string FormatPlain(double value, const std::string& format, const std::string& unit, bool allowInfinity);

// Never fails: a text that does not start with a number reads as 0.
double ParseEntry(const std::string& text, bool allowInfinity);

#endif
