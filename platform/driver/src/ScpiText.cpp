/*
 * Turns numbers into command text and reply text into numbers, status bytes and error entries,
 * without any state of its own. The integer parsers build on one another: a status byte goes
 * through the 16-bit parser, which goes through the real parser, so each adds a narrower range to
 * the same syntax. Malformed numbers give an empty optional, never an exception. Functions
 * returning string_view point into the caller's text, which must outlive the result.
 */
#include "ScpiText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace ScpiText {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Splits off one leading sign. from_chars takes no '+', and letting it see a '-'
// would let "+-1" through.
bool TakeSign(std::string_view& text)
{
    const bool bNegative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return bNegative;
}

// Succeeds only if the number uses up the whole text: "12" passes, "12V" stops at the V and fails.
// The optional format argument lets integers and reals share it.
template <typename Number, typename... Format>
bool ParseWhole(std::string_view text, Number& value, Format... format)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

} // namespace

std::optional<std::string> FormatReal(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The shortest form of a double takes at most 24 characters, so to_chars cannot run out of
    // room and its error code needs no check.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatInt(std::int32_t value) { return std::to_string(value); }

std::string ComposeCommand(std::string_view header, std::string_view value)
{
    std::string command;
    command.reserve(header.size() + 1 + value.size());
    command.append(header).append(1, ' ').append(value);
    return command;
}

std::string_view StripTerminator(std::string_view reply)
{
    if (!reply.empty() && reply.back() == '\n') {
        reply.remove_suffix(1);
        // A carriage return is removed only behind a line feed; one that ends the reply on its own
        // stays.
        if (!reply.empty() && reply.back() == '\r')
            reply.remove_suffix(1);
    }
    return reply;
}

std::optional<double> ParseReal(std::string_view reply)
{
    std::string_view text = Trim(reply);
    const bool bNegative = TakeSign(text);
    // Only decimal numbers: no "inf", "nan" or hexadecimal forms.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.'))
        return std::nullopt;
    // The general format takes plain and exponent notation: "+1.50E+03" arrives here without its
    // sign and gives 1500. A lone "." passes the test above but fails in ParseWhole.
    double value = 0.0;
    if (!ParseWhole(text, value, std::chars_format::general))
        return std::nullopt;
    return bNegative ? -value : value;
}

std::optional<std::int16_t> ParseInt16(std::string_view reply)
{
    // Going through the real parser accepts integers written as reals: "+1.00E+02" gives 100,
    // while "1.5" is refused. The range is checked before the cast, since casting an out-of-range
    // double is undefined.
    const std::optional<double> value = ParseReal(reply);
    if (!value || *value != std::trunc(*value) || *value < std::numeric_limits<std::int16_t>::min() ||
        *value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::optional<std::uint8_t> ParseStatusByte(std::string_view reply)
{
    const std::optional<std::int16_t> value = ParseInt16(reply);
    if (!value || *value < 0 || *value > 0xFF)
        return std::nullopt;
    return static_cast<std::uint8_t>(*value);
}

SStatusReply SplitStatusReply(std::string_view reply)
{
    // Searching from the end keeps separators inside the answer: "A;B;64" splits into "A;B" and
    // "64". A reply of just "64" has no answer at all.
    const std::size_t nSeparator = reply.rfind(';');
    if (nSeparator == std::string_view::npos)
        return {std::nullopt, reply};
    return {reply.substr(0, nSeparator), reply.substr(nSeparator + 1)};
}

bool SetsUserWaveformName(std::string_view message)
{
    while (!message.empty()) {
        const std::size_t nSeparator = message.find(';');
        const std::string_view unit = Trim(message.substr(0, nSeparator));
        // Advanced before any continue below, so each pass shortens the message and the loop ends.
        message = nSeparator == std::string_view::npos ? std::string_view() : message.substr(nSeparator + 1);
        const std::size_t nHeaderEnd = unit.find_first_of(" \t");
        if (nHeaderEnd == std::string_view::npos)
            continue; // no parameter
        // Only the last header node counts: in "VOLT 1;:func:user ABC" the second unit has the
        // header ":func:user", whose last node matches. In "FUNC USER" the header is "FUNC", so
        // USER as a parameter does not.
        const std::string_view header = unit.substr(0, nHeaderEnd);
        const std::size_t nColon = header.rfind(':');
        const std::string_view last = nColon == std::string_view::npos ? header : header.substr(nColon + 1);
        if (last.size() == 4 && std::equal(last.begin(), last.end(), "USER", [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            }))
            return true;
    }
    return false;
}

std::optional<SErrorEntry> ParseErrorEntry(std::string_view reply)
{
    std::string_view text = Trim(reply);
    const std::size_t nComma = text.find(',');
    std::string_view codePart = Trim(text.substr(0, nComma));
    const bool bNegative = TakeSign(codePart);
    // Read into 64 bits because the sign is applied afterwards: the magnitude of -2147483648 does
    // not fit 32 bits. The range check therefore has to follow the negation.
    std::int64_t nCode = 0;
    if (codePart.empty() || !IsDigit(codePart.front()) || !ParseWhole(codePart, nCode))
        return std::nullopt;
    nCode = bNegative ? -nCode : nCode;
    if (nCode < std::numeric_limits<std::int32_t>::min() || nCode > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    SErrorEntry entry;
    entry.nCode = static_cast<std::int32_t>(nCode);
    // A bare code is a valid entry with empty text.
    if (nComma == std::string_view::npos)
        return entry;

    std::string_view message = Trim(text.substr(nComma + 1));
    if (message.empty() || message.front() != '"') {
        entry.strText = message;
        return entry;
    }
    // A quoted string: "" inside is one quote; the first single quote ends it. A reply
    // cut off before its closing quote keeps what arrived.
    for (std::size_t i = 1; i < message.size(); ++i) {
        if (message[i] == '"') {
            if (i + 1 < message.size() && message[i + 1] == '"') {
                entry.strText += '"';
                ++i;
                continue;
            }
            break;
        }
        entry.strText += message[i];
    }
    return entry;
}

} // namespace ScpiText
