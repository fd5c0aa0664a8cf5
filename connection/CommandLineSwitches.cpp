/*
 * Searches the command line as plain text, so callers lower it with ToLowerCase first; the
 * resource name comes back in upper case.
 */
#include "connection/CommandLineSwitches.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::string ToLowerCase(std::string text)
{
    // std::tolower is undefined for negative values, so bytes above 127 go in as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool HasSwitch(const std::string& lowerLine, char letter)
{
    return lowerLine.find(std::string{'/', letter}) != std::string::npos
        || lowerLine.find(std::string{'-', letter}) != std::string::npos;
}

std::optional<std::string> ExplicitResource(const std::string& lowerLine)
{
    std::size_t at = lowerLine.find("/a");
    if (at == std::string::npos)
        at = lowerLine.find("-a");
    if (at == std::string::npos)
        return std::nullopt;

    // Steps over the switch itself: "/a gpib0::24::instr /r" gives "GPIB0::24::INSTR", and a lone
    // "/a" gives an empty string.
    auto begin = lowerLine.begin() + static_cast<std::ptrdiff_t>(at + 2);
    begin = std::find_if_not(begin, lowerLine.end(), IsBlank);
    auto end = std::find_if(begin, lowerLine.end(), IsBlank);
    std::string resource(begin, end);
    std::transform(resource.begin(), resource.end(), resource.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return resource;
}
