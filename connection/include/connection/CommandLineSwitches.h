// The command-line switches that steer the connection step. A switch is "/x" or
// "-x" in any letter case, found anywhere in the line (also inside other words),
// except inside the resource string that "/a" takes: that is a name, and a host
// called bench-r7 must not reset the instrument.
#ifndef SFP_CONNECTION_COMMANDLINESWITCHES_H
#define SFP_CONNECTION_COMMANDLINESWITCHES_H

#include <optional>
#include <string>

class CCommandLineSwitches {
public:
    // `commandLine`: the text after the program name, in any case.
    explicit CCommandLineSwitches(const std::string& commandLine);

    // True when "/letter" or "-letter" occurs outside the resource string.
    bool Has(char letter) const;

    // The resource named after the first "/a" (or, with none, the first "-a"):
    // blanks skipped, then up to the next blank or the end, in upper case;
    // possibly empty. Nothing when the line has neither switch.
    const std::optional<std::string>& ExplicitResource() const { return m_explicitResource; }

private:
    std::string m_strSearched; // lower case, the resource string blanked out
    std::optional<std::string> m_explicitResource;
};

#endif
