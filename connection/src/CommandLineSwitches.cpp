/*
 * Parses the command line without regard to case: the constructor lower-cases it and takes out the
 * resource named after "/a" or "-a", and Has then looks for a switch letter in what remains.
 */
#include "connection/CommandLineSwitches.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string ToLowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ToUpperCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

CCommandLineSwitches::CCommandLineSwitches(const std::string& commandLine) : m_strSearched(ToLowerCase(commandLine))
{
    std::size_t at = m_strSearched.find("/a");
    if (at == std::string::npos)
        at = m_strSearched.find("-a");
    if (at == std::string::npos)
        return;

    const auto begin =
        std::find_if_not(m_strSearched.begin() + static_cast<std::ptrdiff_t>(at + 2), m_strSearched.end(), IsBlank);
    const auto end = std::find_if(begin, m_strSearched.end(), IsBlank);
    m_explicitResource = ToUpperCase(std::string(begin, end));
    // Blanked so that Has cannot find a switch inside the name: for "/a tcpip0::lab-net::instr /r"
    // the resource is TCPIP0::LAB-NET::INSTR, and the "-n" in it does not count as /n.
    std::fill(begin, end, ' ');
}

bool CCommandLineSwitches::Has(char letter) const
{
    return m_strSearched.find(std::string{'/', letter}) != std::string::npos ||
           m_strSearched.find(std::string{'-', letter}) != std::string::npos;
}
