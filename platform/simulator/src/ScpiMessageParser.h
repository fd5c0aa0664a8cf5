// Splits one program message (without its terminator) into program message units,
// following the IEEE 488.2 syntax: headers, whitespace, comma-separated decimal,
// non-decimal, character and string data, and ';' between units.
#ifndef R7320SIM_SCPIMESSAGEPARSER_H
#define R7320SIM_SCPIMESSAGEPARSER_H

#include "ScpiProgramUnit.h"

#include <cstddef>
#include <string_view>

namespace r7320sim {

class ScpiMessageParser {
public:
    enum class Result { Unit, End, Error };

    explicit ScpiMessageParser(std::string_view message);

    // The next unit, or End, or Error with a (negative) SCPI error number. After an
    // error the parser answers End: the rest of the message is dropped.
    Result Next(ScpiProgramUnit& unit, int& error);

private:
    int ParseHeader(ScpiProgramUnit& unit);
    int ParseMnemonic(std::string& mnemonic);
    int ParseParameters(ScpiParameters& parameters);
    int ParseParameter(ScpiParameter& parameter);
    int ParseNumber(ScpiParameter& parameter);
    int ParseNonDecimal(ScpiParameter& parameter);
    int ParseString(ScpiParameter& parameter);
    int ParseCharacterData(ScpiParameter& parameter);
    int ParseSuffix(ScpiParameter& parameter);
    int SkipDigits();
    void SkipWhitespace();
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
    bool AtUnitEnd() const { return AtEnd() || Peek() == ';'; }
    int UnexpectedCharacter() const;

    std::string_view m_text;
    std::size_t m_pos = 0;
    bool m_done = false;
};

} // namespace r7320sim

#endif
