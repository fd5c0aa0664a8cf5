// Reply formats: real numbers always as "+1.00000000000000E+03" (sign, 15 significant
// digits, exponent with sign and at least two digits), integers in plain decimal.
// Both are independent of the C locale.
#ifndef R7320SIM_SCPIFORMAT_H
#define R7320SIM_SCPIFORMAT_H

#include <string>

namespace r7320sim {

std::string FormatReal(double value);
std::string FormatInteger(long long value);

} // namespace r7320sim

#endif
