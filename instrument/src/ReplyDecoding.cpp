#include "instrument/ReplyDecoding.h"

#include <span>

namespace {

// A form of a keyword reply: the letters that tell it, from the first character on
// ('?' stands for any one character), and the code it gives.
struct ReplyForm {
    std::string_view letters;
    short code;
};

constexpr ReplyForm kFunctionForms[] = {{"SI", 0}, {"SQ", 1}, {"T", 2}, {"R", 3}, {"N", 4}, {"U", 5}, {"D", 6}};
// The modulating functions: every function but DC.
constexpr std::span<const ReplyForm> kModulationFunctionForms(kFunctionForms, 6);
constexpr ReplyForm kAmSourceForms[] = {{"B", 0}, {"E", 1}};
constexpr ReplyForm kSweepSpacingForms[] = {{"?I", 0}, {"?O", 1}}; // LIN and LOG differ in the second letter
constexpr ReplyForm kModeSourceForms[] = {{"I", 0}, {"E", 1}};
constexpr ReplyForm kTriggerSlopeForms[] = {{"N", 0}, {"P", 1}};
constexpr ReplyForm kTriggerSourceForms[] = {{"I", 0}, {"E", 1}, {"B", 2}};

// Trailing characters up to this code are the line terminator or padding.
constexpr unsigned char kLastBlankCode = ' ';
// Above this many ohms the load is taken as open.
constexpr double kHighestFiniteLoad = 75.0;
// A cycle count above this is the endless burst.
constexpr double kHighestFiniteCount = 50001.0;

std::string_view Unquoted(std::string_view reply)
{
    if (!reply.empty() && reply.front() == '"')
        reply.remove_prefix(1);
    return reply;
}

bool HasLetters(std::string_view keyword, std::string_view letters)
{
    if (keyword.size() < letters.size())
        return false;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i] != '?' && letters[i] != keyword[i])
            return false;
    }
    return true;
}

std::optional<short> Decode(std::string_view reply, std::span<const ReplyForm> forms)
{
    const std::string_view keyword = Unquoted(reply);
    for (const ReplyForm& form : forms) {
        if (HasLetters(keyword, form.letters))
            return form.code;
    }
    return std::nullopt;
}

} // namespace

std::optional<short> DecodeFunctionReply(std::string_view reply) { return Decode(reply, kFunctionForms); }

std::optional<short> DecodeModulationFunctionReply(std::string_view reply)
{
    return Decode(reply, kModulationFunctionForms);
}

std::optional<short> DecodeAmSourceReply(std::string_view reply) { return Decode(reply, kAmSourceForms); }

std::optional<short> DecodeSweepSpacingReply(std::string_view reply) { return Decode(reply, kSweepSpacingForms); }

std::optional<short> DecodeModeSourceReply(std::string_view reply) { return Decode(reply, kModeSourceForms); }

std::optional<short> DecodeTriggerSlopeReply(std::string_view reply) { return Decode(reply, kTriggerSlopeForms); }

std::optional<short> DecodeTriggerSourceReply(std::string_view reply)
{
    if (const std::optional<short> code = Decode(reply, kTriggerSourceForms))
        return code;
    // "TTLT0" to "TTLT7": the line number is the fifth character.
    const std::string_view keyword = Unquoted(reply);
    if (keyword.size() < 5 || keyword[0] != 'T' || keyword[4] < '0' || keyword[4] > '7')
        return std::nullopt;
    return static_cast<short>(kFirstTriggerLineCode + (keyword[4] - '0'));
}

short OutputLoadFromReply(double ohms) { return ohms > kHighestFiniteLoad ? 0 : 1; }

int BurstCountFromReply(double cycles) { return cycles > kHighestFiniteCount ? 0 : static_cast<int>(cycles); }

std::string_view UserWaveformNameOf(std::string_view reply)
{
    while (!reply.empty() && static_cast<unsigned char>(reply.back()) <= kLastBlankCode)
        reply.remove_suffix(1);
    return reply;
}
