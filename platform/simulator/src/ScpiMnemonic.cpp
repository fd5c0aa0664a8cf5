/*
 * Compares typed mnemonics with patterns, converting ASCII letters only, so the C locale has no
 * effect. Just the two exact forms match: "FREQ" and "frequency" fit "FREQuency", "FREQU" does
 * not.
 */
#include "ScpiMnemonic.h"

namespace r7320sim {

namespace {

char UpperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsLowerChar(char c) { return c >= 'a' && c <= 'z'; }

} // namespace

std::string ToUpper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = UpperChar(c);
    return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperChar(a[i]) != UpperChar(b[i]))
            return false;
    }
    return true;
}

// Cuts at the first lower-case letter. A pattern without one, such as "ON", is its own short form.
std::string ShortForm(std::string_view pattern)
{
    std::string shortForm;
    for (char c : pattern) {
        if (IsLowerChar(c))
            break;
        shortForm += c;
    }
    return shortForm;
}

bool MatchesMnemonic(std::string_view typed, std::string_view pattern)
{
    return EqualsIgnoringCase(typed, pattern) || EqualsIgnoringCase(typed, ShortForm(pattern));
}

} // namespace r7320sim
