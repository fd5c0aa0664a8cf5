/*
 * Translates a VISA search expression into an ECMAScript regex one character at a time, then
 * matches whole resource names with it. Compile must have succeeded before Matches gives a
 * meaningful answer; a rejected expression leaves the previous regex in place.
 */
#include "VisaExpression.h"

#include <string>

namespace simvisa {

namespace {

constexpr std::size_t kMaxExpressionLength = 256;

bool IsRegexSpecial(char c) { return std::string_view(".^$\\{}*+?()[]|").find(c) != std::string_view::npos; }

} // namespace

// Example: "GPIB?*INSTR" becomes "GPIB.*INSTR", because only "?" changes its meaning while "*"
// keeps it.
bool VisaExpression::Compile(std::string_view expression)
{
    if (expression.empty() || expression.size() > kMaxExpressionLength)
        return false;
    std::string regex;
    bool inSet = false;
    for (std::size_t i = 0; i < expression.size(); ++i) {
        const char c = expression[i];
        if (c == '\\') {
            // A backslash at the very end has nothing to quote.
            if (++i == expression.size())
                return false;
            if (IsRegexSpecial(expression[i]))
                regex += '\\';
            regex += expression[i]; // taken literally: "\d" stands for a plain "d"
        } else if (inSet) {
            if (c == ']')
                inSet = false;
            regex += c;
        } else if (c == '[') {
            inSet = true;
            regex += c;
        } else if (c == '?') {
            regex += '.';
        } else if (c == '*' || c == '+' || c == '(' || c == ')' || c == '|') {
            regex += c;
        } else if (c == '{' || c == '}') {
            return false; // attribute expressions
        } else {
            // Characters special only to the regex are escaped, so "." matches just a dot.
            if (IsRegexSpecial(c))
                regex += '\\';
            regex += c;
        }
    }
    if (inSet)
        return false;
    try {
        m_regex = std::regex(regex, std::regex::ECMAScript | std::regex::icase);
    } catch (const std::regex_error&) {
        return false;
    }
    return true;
}

bool VisaExpression::Matches(std::string_view resource) const
{
    return std::regex_match(resource.begin(), resource.end(), m_regex);
}

} // namespace simvisa
