// Composing program messages and reading the instrument's replies, in the SCPI forms
// the R7320 uses. Pure text work; no I/O.
#ifndef SFP_DRIVER_SCPITEXT_H
#define SFP_DRIVER_SCPITEXT_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ScpiText {

// The shortest text that reads back as the same double; nothing for NaN or infinity.
std::optional<std::string> FormatReal(double value);
std::string FormatInt(std::int32_t value);
// "header value", the form of a command with one numeric argument.
std::string ComposeCommand(std::string_view header, std::string_view value);

// The reply without its line terminator (a final line feed, with the carriage
// return before it if there is one).
std::string_view StripTerminator(std::string_view reply);

// A numeric reply (NR1, NR2 or NR3, signs allowed, blanks around it ignored).
std::optional<double> ParseReal(std::string_view reply);
// A numeric reply whose value is an integer in the 16-bit range ("1", "+1", "1.0").
std::optional<std::int16_t> ParseInt16(std::string_view reply);
// The reply to "*STB?": an integer from 0 to 255.
std::optional<std::uint8_t> ParseStatusByte(std::string_view reply);

// The reply to "<query>;*STB?" split at its last ';': the query's answer (none when
// only the status byte came back, as after a query the instrument could not answer)
// and the status byte's text. A ';' inside the answer is the answer's own.
struct SStatusReply {
    std::optional<std::string_view> answer;
    std::string_view statusByte;
};
SStatusReply SplitStatusReply(std::string_view reply);

// Whether a unit of the program message sets a user waveform name ("FUNC:USER
// name", in any of its spellings): free text, which the instrument's parser may
// refuse with a command error, and a command error skips the rest of the message.
bool SetsUserWaveformName(std::string_view message);

struct SErrorEntry {
    std::int32_t nCode = 0;
    std::string strText;
};
// One error-queue entry, `-222,"Data out of range"`: the code and the text with its
// quotes removed (a doubled quote inside stands for one quote).
std::optional<SErrorEntry> ParseErrorEntry(std::string_view reply);

} // namespace ScpiText

#endif
