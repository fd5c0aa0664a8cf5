// The program's command line as its switches see it: lower-cased once, each
// switch a slash or dash followed by its letter anywhere in the text.
#ifndef SFP_APP_COMMANDLINE_H
#define SFP_APP_COMMANDLINE_H

#include <string>

class CCommandLine {
public:
    explicit CCommandLine(const std::string& text);

    // True when "/x" or "-x" occurs anywhere (x is `letter`, any case).
    bool HasSwitch(char letter) const;
    // The resource string of "/a" (or, without "/a", of "-a"): the text after the
    // switch, leading blanks skipped, up to the next blank, in upper case. Empty
    // when the switch ends the line or is absent.
    std::string ExplicitResource() const;

    const std::string& Lowered() const { return m_strLowered; }

private:
    std::string m_strLowered;
};

#endif
