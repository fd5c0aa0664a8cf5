/*
 * Keeps a single pending reply in m_output: Write sets or drops it, Read takes it away in pieces,
 * and the status byte tells whether any of it is left.
 */
#include "IdnInstrument.h"

#include <algorithm>

namespace simvisa {

namespace {

std::string_view Trimmed(std::string_view text)
{
    // The cast keeps bytes from 0x80 up from counting as negative, and so as blanks, where char is
    // signed.
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32)
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32)
        text.remove_suffix(1);
    return text;
}

bool IsIdentificationQuery(std::string_view message)
{
    message = Trimmed(message);
    // Setting bit 0x20 folds upper case to lower, so "*idn?" matches as well. The size is checked
    // first, which keeps the indexing in range.
    return message.size() == 5 && message[0] == '*' && (message[1] | 0x20) == 'i' && (message[2] | 0x20) == 'd' &&
           (message[3] | 0x20) == 'n' && message[4] == '?';
}

} // namespace

ViStatus IdnInstrument::Write(std::string_view message)
{
    while (!message.empty()) {
        const std::size_t newline = message.find('\n');
        const std::string_view line = message.substr(0, newline);
        // A blank line leaves the pending reply alone. Otherwise the last line decides:
        // "*IDN?\nFOO" ends with no reply.
        if (!Trimmed(line).empty())
            m_output = IsIdentificationQuery(line) ? m_identification + "\n" : std::string();
        message = (newline == std::string_view::npos) ? std::string_view() : message.substr(newline + 1);
    }
    return VI_SUCCESS;
}

ViStatus IdnInstrument::Read(std::size_t maxCount, ViUInt32, std::string& piece, bool& complete)
{
    if (m_output.empty())
        return VI_ERROR_TMO;
    const std::size_t count = std::min(maxCount, m_output.size());
    piece = m_output.substr(0, count);
    m_output.erase(0, count);
    complete = m_output.empty();
    return VI_SUCCESS;
}

ViStatus IdnInstrument::Clear()
{
    m_output.clear();
    return VI_SUCCESS;
}

ViStatus IdnInstrument::ReadStatusByte(ViUInt32, ViUInt16& status)
{
    // 0x10 is the message available bit of the status byte.
    status = m_output.empty() ? 0 : 0x10;
    return VI_SUCCESS;
}

} // namespace simvisa
