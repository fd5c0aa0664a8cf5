/*
 * Parses a message from left to right with one cursor, m_pos, that the parse methods share. Each
 * call of Next reads a header and its parameters and steps over the closing ';', so a caller loops
 * until End. An error number from a parse method passes straight up to Next, which then ends the
 * parse for good. Peek gives '\0' at the end of the text, so a method can test the next character
 * without an end check. The text is only viewed and must stay alive while parsing goes on.
 */
#include "ScpiMessageParser.h"

#include "ScpiErrors.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace r7320sim {

namespace {

// Also the limit for suffixes and character data.
constexpr std::size_t kMaxMnemonicLength = 12;
constexpr std::size_t kMaxMantissaDigits = 255;
constexpr std::size_t kMaxExponentDigits = 5;
// Even 64 hexadecimal digits stay below 2^256, well within a double, though values above 2^53 may
// be rounded.
constexpr std::size_t kMaxNonDecimalDigits = 64;

// IEEE 488.2 white space: every byte from 0 to 32 except the line feed, which ends
// the message. A stray line feed inside a message is taken as white space as well.
bool IsWhitespace(char c) { return static_cast<unsigned char>(c) <= 32; }
bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsMnemonicChar(char c) { return IsAlpha(c) || IsDigit(c) || c == '_'; }

// 99 is above every radix in use, so a character that is no digit ends the loop in
// ParseNonDecimal.
int DigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 99;
}

} // namespace

ScpiMessageParser::ScpiMessageParser(std::string_view message) : m_text(message) {}

ScpiMessageParser::Result ScpiMessageParser::Next(ScpiProgramUnit& unit, int& error)
{
    error = kScpiNoError;
    if (m_done)
        return Result::End;
    SkipWhitespace();
    // A message that is empty or ends in ';' gives End here. An empty unit in the middle, as in
    // "A;;B", goes on to ParseHeader and is a syntax error.
    if (AtEnd()) {
        m_done = true;
        return Result::End;
    }
    // The parse methods append to the unit, so what the last one left must go first. After an
    // error the unit may be partly filled.
    unit = ScpiProgramUnit{};
    error = ParseHeader(unit);
    if (error == kScpiNoError)
        error = ParseParameters(unit.parameters);
    if (error != kScpiNoError) {
        m_done = true;
        return Result::Error;
    }
    if (!AtEnd())
        ++m_pos; // the ';' that ends the unit
    return Result::Unit;
}

void ScpiMessageParser::SkipWhitespace()
{
    while (!AtEnd() && IsWhitespace(Peek()))
        ++m_pos;
}

// The cast keeps bytes above 127 positive where char is signed. At the end of the text Peek gives
// 0, so a header cut short, such as "VOLT:", is a syntax error.
int ScpiMessageParser::UnexpectedCharacter() const
{
    const unsigned char c = static_cast<unsigned char>(Peek());
    return (c >= 127) ? kScpiInvalidCharacter : kScpiSyntaxError;
}

int ScpiMessageParser::ParseMnemonic(std::string& mnemonic)
{
    if (!IsAlpha(Peek()))
        return UnexpectedCharacter();
    const std::size_t start = m_pos;
    while (!AtEnd() && IsMnemonicChar(Peek()))
        ++m_pos;
    // Checked after the whole run is read, so a long mnemonic is refused, not cut; mnemonic is set
    // on success only.
    if (m_pos - start > kMaxMnemonicLength)
        return kScpiMnemonicTooLong;
    mnemonic.assign(m_text.substr(start, m_pos - start));
    return kScpiNoError;
}

int ScpiMessageParser::ParseHeader(ScpiProgramUnit& unit)
{
    // A common header has exactly one mnemonic; a ':' after it fails the check at the end of this
    // method.
    if (Peek() == '*') {
        ++m_pos;
        unit.common = true;
        std::string mnemonic;
        if (int error = ParseMnemonic(mnemonic))
            return error;
        unit.mnemonics.push_back(std::move(mnemonic));
    } else {
        if (Peek() == ':') {
            unit.rooted = true;
            ++m_pos;
        }
        for (;;) {
            std::string mnemonic;
            if (int error = ParseMnemonic(mnemonic))
                return error;
            unit.mnemonics.push_back(std::move(mnemonic));
            if (Peek() != ':')
                break;
            ++m_pos;
        }
    }
    // The '?' must touch the header: in "FREQ ?" it would be read as a parameter and refused.
    if (Peek() == '?') {
        unit.query = true;
        ++m_pos;
    }
    // Parameters need white space before them. "VOLT1" is one mnemonic, as digits belong to it,
    // and "VOLT1.5" fails at the point.
    if (AtUnitEnd() || IsWhitespace(Peek()))
        return kScpiNoError;
    return UnexpectedCharacter();
}

// Succeeds only at ';' or the end of the text, which is what lets Next step over one character
// after it.
int ScpiMessageParser::ParseParameters(ScpiParameters& parameters)
{
    SkipWhitespace();
    if (AtUnitEnd())
        return kScpiNoError;
    for (;;) {
        ScpiParameter parameter;
        if (int error = ParseParameter(parameter))
            return error;
        parameters.push_back(std::move(parameter));
        SkipWhitespace();
        if (AtUnitEnd())
            return kScpiNoError;
        // Two values with just a space between them, as in "1 2", end up here.
        if (Peek() != ',')
            return kScpiInvalidSeparator;
        ++m_pos;
        SkipWhitespace();
        if (AtUnitEnd())
            return kScpiSyntaxError; // a comma with nothing after it
    }
}

// The first character alone picks the data type, and each branch starts with the cursor still on
// it.
int ScpiMessageParser::ParseParameter(ScpiParameter& parameter)
{
    const char c = Peek();
    if (c == '"' || c == '\'')
        return ParseString(parameter);
    if (IsDigit(c) || c == '+' || c == '-' || c == '.')
        return ParseNumber(parameter);
    if (c == '#')
        return ParseNonDecimal(parameter);
    if (IsAlpha(c))
        return ParseCharacterData(parameter);
    return UnexpectedCharacter();
}

int ScpiMessageParser::SkipDigits()
{
    int count = 0;
    while (!AtEnd() && IsDigit(Peek())) {
        ++m_pos;
        ++count;
    }
    return count;
}

int ScpiMessageParser::ParseNumber(ScpiParameter& parameter)
{
    parameter.type = ScpiParameter::Type::Numeric;
    bool negative = false;
    if (Peek() == '+' || Peek() == '-') {
        negative = Peek() == '-';
        ++m_pos;
    }
    // std::from_chars takes no leading '+', so the sign is kept apart and the text to convert
    // starts after it.
    const std::size_t mantissaStart = m_pos;
    std::size_t digits = static_cast<std::size_t>(SkipDigits());
    if (Peek() == '.') {
        ++m_pos;
        digits += static_cast<std::size_t>(SkipDigits());
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." are numbers and "."
    // is not.
    if (digits == 0)
        return kScpiNumericDataError;
    if (digits > kMaxMantissaDigits)
        return kScpiTooManyDigits;
    bool negativeExponent = false;
    // An E touching the number always starts an exponent, so "1E" is an error and not a suffix.
    if (Peek() == 'E' || Peek() == 'e') {
        ++m_pos;
        if (Peek() == '+' || Peek() == '-') {
            negativeExponent = Peek() == '-';
            ++m_pos;
        }
        const std::size_t exponentDigits = static_cast<std::size_t>(SkipDigits());
        if (exponentDigits == 0)
            return kScpiNumericDataError;
        if (exponentDigits > kMaxExponentDigits)
            return kScpiExponentTooLarge;
    }
    const std::string_view mantissaAndExponent = m_text.substr(mantissaStart, m_pos - mantissaStart);
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(mantissaAndExponent.data(), mantissaAndExponent.data() + mantissaAndExponent.size(), value);
    // from_chars reports too large and too small alike. At most 255 digits keep a nonzero mantissa
    // between 1e-255 and 1e255, so the exponent's sign tells which it was: "1E400" is an error,
    // "1E-400" becomes 0.
    if (ec == std::errc::result_out_of_range) {
        if (!negativeExponent)
            return kScpiExponentTooLarge;
        value = 0.0; // too small to represent: zero
    } else if (ec != std::errc() || end != mantissaAndExponent.data() + mantissaAndExponent.size()) {
        return kScpiNumericDataError;
    }
    if (!std::isfinite(value))
        return kScpiExponentTooLarge;
    parameter.number = negative ? -value : value;
    return ParseSuffix(parameter);
}

// White space may stand before a suffix. If no letter follows, the cursor goes back to the
// number's end, so that "1 2" is reported as a bad separator by ParseParameters and not as a bad
// number here.
int ScpiMessageParser::ParseSuffix(ScpiParameter& parameter)
{
    const std::size_t afterNumber = m_pos;
    SkipWhitespace();
    if (IsAlpha(Peek())) {
        const std::size_t start = m_pos;
        while (!AtEnd() && IsAlpha(Peek()))
            ++m_pos;
        if (m_pos - start > kMaxMnemonicLength)
            return kScpiSuffixTooLong;
        parameter.text.assign(m_text.substr(start, m_pos - start));
    } else {
        m_pos = afterNumber;
    }
    // Catches what touches the number or its suffix, as in "1.2.3" or "5V2".
    if (IsMnemonicChar(Peek()) || Peek() == '.')
        return kScpiInvalidCharacterInNumber;
    return kScpiNoError;
}

int ScpiMessageParser::ParseNonDecimal(ScpiParameter& parameter)
{
    ++m_pos; // '#'
    const char radixLetter = Peek();
    int radix = 0;
    if (radixLetter == 'H' || radixLetter == 'h')
        radix = 16;
    else if (radixLetter == 'Q' || radixLetter == 'q')
        radix = 8;
    else if (radixLetter == 'B' || radixLetter == 'b')
        radix = 2;
    else if (IsDigit(radixLetter))
        return kScpiBlockDataNotAllowed;
    else
        return kScpiSyntaxError;
    ++m_pos;
    double value = 0.0;
    std::size_t digits = 0;
    // Stops at the first character outside the radix. "#H1F" gives 1, then 1 * 16 + 15 = 31;
    // "#B12" stops at the 2 and is refused below.
    while (!AtEnd() && DigitValue(Peek()) < radix) {
        value = value * radix + DigitValue(Peek());
        ++m_pos;
        ++digits;
    }
    if (digits == 0)
        return kScpiNumericDataError;
    if (digits > kMaxNonDecimalDigits)
        return kScpiTooManyDigits;
    if (IsMnemonicChar(Peek()))
        return kScpiInvalidCharacterInNumber;
    // No suffix is read for these numbers, so "#H10 V" fails at the V as a bad separator.
    parameter.type = ScpiParameter::Type::Numeric;
    parameter.number = value;
    return kScpiNoError;
}

// Looks for the opening quote only, so ';', ',' and the other kind of quote are plain contents.
// 'It''s' gives It's.
int ScpiMessageParser::ParseString(ScpiParameter& parameter)
{
    parameter.type = ScpiParameter::Type::String;
    const char quote = Peek();
    ++m_pos;
    for (;;) {
        if (AtEnd())
            return kScpiInvalidStringData;
        const char c = Peek();
        ++m_pos;
        if (c == quote) {
            if (Peek() != quote)
                return kScpiNoError;
            ++m_pos; // a doubled quote stands for one
        }
        parameter.text += c;
    }
}

// Digits and '_' may follow the first letter, unlike in a suffix, which is letters only.
int ScpiMessageParser::ParseCharacterData(ScpiParameter& parameter)
{
    parameter.type = ScpiParameter::Type::Character;
    const std::size_t start = m_pos;
    while (!AtEnd() && IsMnemonicChar(Peek()))
        ++m_pos;
    if (m_pos - start > kMaxMnemonicLength)
        return kScpiCharacterDataTooLong;
    parameter.text.assign(m_text.substr(start, m_pos - start));
    return kScpiNoError;
}

} // namespace r7320sim
