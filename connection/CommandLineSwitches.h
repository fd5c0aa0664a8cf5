// The command-line switches that steer the connection step. Switches are looked
// for as two-character sequences ("/x" or "-x") anywhere in the lower-cased line.
#ifndef SFP_CONNECTION_COMMANDLINESWITCHES_H
#define SFP_CONNECTION_COMMANDLINESWITCHES_H

#include <optional>
#include <string>

std::string ToLowerCase(std::string text);

// True when "/letter" or "-letter" occurs in `lowerLine`.
bool HasSwitch(const std::string& lowerLine, char letter);

// The resource named after the first "/a" (or, with none, the first "-a"): blanks
// skipped, then up to the next blank or the end, in upper case; possibly empty.
// Nothing when the line has neither switch.
std::optional<std::string> ExplicitResource(const std::string& lowerLine);

#endif
