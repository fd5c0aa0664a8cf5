// SCPI mnemonics are written with their short form in upper case and the rest of
// the long form in lower case ("FREQuency"): a typed mnemonic matches when it is the
// short form or the whole long form, in any letter case.
#ifndef R7320SIM_SCPIMNEMONIC_H
#define R7320SIM_SCPIMNEMONIC_H

#include <string>
#include <string_view>

namespace r7320sim {

bool MatchesMnemonic(std::string_view typed, std::string_view pattern);
// "FREQuency" gives "FREQ".
std::string ShortForm(std::string_view pattern);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace r7320sim

#endif
