// Turns parsed parameters into values: numbers with unit suffixes and MINimum,
// MAXimum and DEFault, booleans, and keywords from a table. Every function answers
// 0 or the SCPI error number that the parameter deserves.
#ifndef R7320SIM_SCPIPARAMETERREADER_H
#define R7320SIM_SCPIPARAMETERREADER_H

#include "ScpiProgramUnit.h"

#include <span>
#include <string>

namespace r7320sim {

enum class ScpiUnits { None, Hertz, Seconds, Volts, Percent, Degrees };

struct ScpiRange {
    double min;
    double max;
    double def;
};

struct ScpiKeyword {
    const char* pattern; // "SINusoid": the reply is the short form, "SIN"
    int value;
};

// -109 when fewer, -108 when more parameters than expected.
int ExpectParameterCount(const ScpiParameters& parameters, std::size_t count);

// A number in the range (a value a hair outside it, from rounding, is pulled in),
// MIN, MAX or DEF. -222 when out of range; the value is then untouched.
int ReadReal(const ScpiParameter& parameter, const ScpiRange& range, ScpiUnits units, double& value);
// A number with the unit's suffix scaled, not yet range-checked; MIN/MAX/DEF answer
// -104 here. Used where the caller checks the range itself.
int ReadPlainReal(const ScpiParameter& parameter, ScpiUnits units, double& value);
// The query form "HEADER? [MIN|MAX]": the current value, or the limit asked for.
int ReadQueryLimit(const ScpiParameters& parameters, const ScpiRange& range, double current, double& value);

int ReadBoolean(const ScpiParameter& parameter, bool& value);
// Character data matched against the table; -224 for an unknown keyword.
int ReadKeyword(const ScpiParameter& parameter, std::span<const ScpiKeyword> keywords, int& value);
// The reply for a keyword value: its short form.
std::string KeywordReply(std::span<const ScpiKeyword> keywords, int value);

bool IsCharacter(const ScpiParameter& parameter, const char* pattern);
bool IsInRange(double value, double min, double max);

} // namespace r7320sim

#endif
