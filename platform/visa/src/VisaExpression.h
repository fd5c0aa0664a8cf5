// A viFindRsrc search expression: "?" any one character, "*" and "+" repeat what
// stands before them (so "?*" is anything), "[...]" and "[^...]" sets, "|" and "(...)",
// "\" takes the next character literally. Matched against the whole resource string,
// without regard to letter case. Attribute expressions ("{...}") are not supported.
#ifndef SIMVISA_VISAEXPRESSION_H
#define SIMVISA_VISAEXPRESSION_H

#include <regex>
#include <string_view>

namespace simvisa {

class VisaExpression {
public:
    // False for an expression that is not valid.
    bool Compile(std::string_view expression);
    bool Matches(std::string_view resource) const;

private:
    std::regex m_regex;
};

} // namespace simvisa

#endif
