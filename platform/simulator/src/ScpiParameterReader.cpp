/*
 * Turns parsed parameters into values and answers 0 or an error number; on an error the output
 * argument keeps its old value. ReadReal deals with the limit words, leaves number and suffix to
 * ReadPlainReal, and checks the range last, on the scaled value. Keywords go both ways through the
 * same table, ReadKeyword for setting and KeywordReply for the answer.
 */
#include "ScpiParameterReader.h"

#include "ScpiErrors.h"
#include "ScpiMnemonic.h"

#include <algorithm>
#include <cmath>

namespace r7320sim {

namespace {

struct Suffix {
    ScpiUnits units;
    const char* name;
    double multiplier;
};

// In unit suffixes "M" is milli, except in "MHZ" (by long use, megahertz) and "MA".
constexpr Suffix kSuffixes[] = {
    {ScpiUnits::Hertz, "HZ", 1.0},    {ScpiUnits::Hertz, "KHZ", 1e3},   {ScpiUnits::Hertz, "MHZ", 1e6},
    {ScpiUnits::Hertz, "MAHZ", 1e6},  {ScpiUnits::Hertz, "GHZ", 1e9},   {ScpiUnits::Seconds, "S", 1.0},
    {ScpiUnits::Seconds, "MS", 1e-3}, {ScpiUnits::Seconds, "US", 1e-6}, {ScpiUnits::Seconds, "NS", 1e-9},
    {ScpiUnits::Volts, "V", 1.0},     {ScpiUnits::Volts, "MV", 1e-3},   {ScpiUnits::Percent, "PCT", 1.0},
    {ScpiUnits::Degrees, "DEG", 1.0},
};

// Scales with the larger limit but never falls below 1e-12, so a range around zero still has some
// slack. Limits of 0 and 20e6 give 2e-5.
double Tolerance(double min, double max) { return 1e-12 * std::max({std::fabs(min), std::fabs(max), 1.0}); }

} // namespace

int ExpectParameterCount(const ScpiParameters& parameters, std::size_t count)
{
    if (parameters.size() < count)
        return kScpiMissingParameter;
    if (parameters.size() > count)
        return kScpiParameterNotAllowed;
    return kScpiNoError;
}

// The type check keeps a quoted "MIN" from passing as the keyword.
bool IsCharacter(const ScpiParameter& parameter, const char* pattern)
{
    return parameter.type == ScpiParameter::Type::Character && MatchesMnemonic(parameter.text, pattern);
}

bool IsInRange(double value, double min, double max)
{
    const double tolerance = Tolerance(min, max);
    return value >= min - tolerance && value <= max + tolerance;
}

int ReadPlainReal(const ScpiParameter& parameter, ScpiUnits units, double& value)
{
    if (parameter.type != ScpiParameter::Type::Numeric)
        return kScpiDataTypeError;
    // Without a suffix the number is taken to be in the base unit already.
    if (parameter.text.empty()) {
        value = parameter.number;
        return kScpiNoError;
    }
    if (units == ScpiUnits::None)
        return kScpiSuffixNotAllowed;
    for (const Suffix& suffix : kSuffixes) {
        // Units must match as well as the name: 2.5 with "kHz" reads as 2500 for Hertz, while "V"
        // there is an invalid suffix.
        if (suffix.units == units && EqualsIgnoringCase(parameter.text, suffix.name)) {
            value = parameter.number * suffix.multiplier;
            return kScpiNoError;
        }
    }
    return kScpiInvalidSuffix;
}

int ReadReal(const ScpiParameter& parameter, const ScpiRange& range, ScpiUnits units, double& value)
{
    // The limit words are tested first because ReadPlainReal refuses character data. They skip the
    // range check, so the range must hold usable values.
    if (IsCharacter(parameter, "MINimum")) {
        value = range.min;
        return kScpiNoError;
    }
    if (IsCharacter(parameter, "MAXimum")) {
        value = range.max;
        return kScpiNoError;
    }
    if (IsCharacter(parameter, "DEFault")) {
        value = range.def;
        return kScpiNoError;
    }
    // Read into a local, so that a number out of range doesn't reach value.
    double number = 0.0;
    if (int error = ReadPlainReal(parameter, units, number))
        return error;
    if (!IsInRange(number, range.min, range.max))
        return kScpiDataOutOfRange;
    // Pulls in what only the tolerance let through: with a maximum of 20e6, 20000000.00001 passes
    // the check and is stored as 20e6.
    value = std::clamp(number, range.min, range.max);
    return kScpiNoError;
}

// With no parameter the current value is passed on without a range check.
int ReadQueryLimit(const ScpiParameters& parameters, const ScpiRange& range, double current, double& value)
{
    if (parameters.empty()) {
        value = current;
        return kScpiNoError;
    }
    if (parameters.size() > 1)
        return kScpiParameterNotAllowed;
    if (IsCharacter(parameters[0], "MINimum")) {
        value = range.min;
        return kScpiNoError;
    }
    if (IsCharacter(parameters[0], "MAXimum")) {
        value = range.max;
        return kScpiNoError;
    }
    // DEFault is not taken in a query: like any other word it gives -224, while a number or string
    // gives -104.
    return parameters[0].type == ScpiParameter::Type::Character ? kScpiIllegalParameterValue : kScpiDataTypeError;
}

int ReadBoolean(const ScpiParameter& parameter, bool& value)
{
    if (parameter.type == ScpiParameter::Type::Numeric) {
        if (!parameter.text.empty())
            return kScpiSuffixNotAllowed;
        // So 0.4 is false, while 0.5 and -1 are true.
        value = std::fabs(parameter.number) >= 0.5; // the value rounded to an integer is not 0
        return kScpiNoError;
    }
    if (IsCharacter(parameter, "ON")) {
        value = true;
        return kScpiNoError;
    }
    if (IsCharacter(parameter, "OFF")) {
        value = false;
        return kScpiNoError;
    }
    return parameter.type == ScpiParameter::Type::Character ? kScpiIllegalParameterValue : kScpiDataTypeError;
}

int ReadKeyword(const ScpiParameter& parameter, std::span<const ScpiKeyword> keywords, int& value)
{
    if (parameter.type != ScpiParameter::Type::Character)
        return kScpiDataTypeError;
    // The first match wins, so patterns in one table should not share a form.
    for (const ScpiKeyword& keyword : keywords) {
        if (MatchesMnemonic(parameter.text, keyword.pattern)) {
            value = keyword.value;
            return kScpiNoError;
        }
    }
    return kScpiIllegalParameterValue;
}

// When several patterns have the same value, the first gives the reply; a value outside the table
// gives an empty string.
std::string KeywordReply(std::span<const ScpiKeyword> keywords, int value)
{
    for (const ScpiKeyword& keyword : keywords) {
        if (keyword.value == value)
            return ShortForm(keyword.pattern);
    }
    return {};
}

} // namespace r7320sim
