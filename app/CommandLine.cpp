/*
 * Answers switch questions by plain substring search in one lower-cased copy of the command line,
 * made once by the constructor. Nothing is split into arguments, so a match inside another word
 * counts too.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>

namespace {

// std::tolower is undefined for negative values, hence the step through unsigned char.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

} // namespace

CCommandLine::CCommandLine(const std::string& text) : m_strLowered(text)
{
    std::transform(m_strLowered.begin(), m_strLowered.end(), m_strLowered.begin(), Lower);
}

bool CCommandLine::HasSwitch(char letter) const
{
    const char lowered = Lower(letter);
    return m_strLowered.find(std::string{'/', lowered}) != std::string::npos
        || m_strLowered.find(std::string{'-', lowered}) != std::string::npos;
}

std::string CCommandLine::ExplicitResource() const
{
    // "/a" wins even when "-a" stands earlier in the text.
    size_t at = m_strLowered.find("/a");
    if (at == std::string::npos) {
        at = m_strLowered.find("-a");
    }
    if (at == std::string::npos) {
        return {};
    }
    // Adding 2 passes the switch itself: "/a gpib0::5" has at 0 and begin 3 and yields "GPIB0::5",
    // as does "/agpib0::5".
    size_t begin = m_strLowered.find_first_not_of(' ', at + 2);
    if (begin == std::string::npos) {
        return {};
    }
    const size_t end = m_strLowered.find(' ', begin);
    std::string resource = m_strLowered.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    std::transform(resource.begin(), resource.end(), resource.begin(), Upper);
    return resource;
}
