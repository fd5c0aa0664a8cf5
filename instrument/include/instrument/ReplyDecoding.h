// What the replies to the live instrument's queries mean. A keyword reply is told
// by its first letters, a leading double quote skipped; one that matches no form
// gives nothing, and the caller keeps its cached value. A real reply outside the
// values its setting can have is no value at all, as an unreadable one.
#ifndef SFP_INSTRUMENT_REPLYDECODING_H
#define SFP_INSTRUMENT_REPLYDECODING_H

#include <optional>
#include <string_view>

// Keyword replies, by the query that asks for them.
using KeywordDecoder = std::optional<short> (*)(std::string_view reply);
std::optional<short> DecodeFunctionReply(std::string_view reply); // "FUNC?": 0 to 6
std::optional<short> DecodeModulationFunctionReply(std::string_view reply); // "AM:INT:FUNC?", "FM:INT:FUNC?": no DC
std::optional<short> DecodeAmSourceReply(std::string_view reply); // "AM:SOUR?"
std::optional<short> DecodeSweepSpacingReply(std::string_view reply); // "SWE:SPAC?"
std::optional<short> DecodeModeSourceReply(std::string_view reply); // "BM:SOUR?", "FSK:SOUR?"
std::optional<short> DecodeTriggerSlopeReply(std::string_view reply); // "TRIG:SLOP?"
std::optional<short> DecodeTriggerSourceReply(std::string_view reply); // "TRIG:SOUR?": 0 to 10

// The trigger source code of the line TTLT0; TTLT1 to TTLT7 follow it.
constexpr short kFirstTriggerLineCode = 3;

// The values a real-valued reply may have to be taken as a setting's value.
struct ReplyRange {
    double lowest;
    double highest;

    bool Holds(double value) const { return value >= lowest && value <= highest; } // never NaN
};

// Ten times the largest limit of any field that shows the setting, either sign:
// room for an instrument with a wider range, while SCPI's 9.9E37 (infinity) and
// 9.91E37 (not a number), and such nonsense as 1e308 Hz, are never taken.
constexpr ReplyRange AroundLimit(double largestLimit)
{
    constexpr double kMargin = 10.0;
    return {-kMargin * largestLimit, kMargin * largestLimit};
}

constexpr ReplyRange kFrequencyReplies = AroundLimit(15e6); // frequency, start, stop, FSK hop
constexpr ReplyRange kFmDeviationReplies = AroundLimit(7.5e6);
constexpr ReplyRange kAmFrequencyReplies = AroundLimit(20000);
constexpr ReplyRange kFmFrequencyReplies = AroundLimit(10000);
constexpr ReplyRange kRateReplies = AroundLimit(50000); // burst and FSK rates
constexpr ReplyRange kSweepTimeReplies = AroundLimit(500);
constexpr ReplyRange kAmplitudeReplies = AroundLimit(20);
constexpr ReplyRange kOffsetReplies = AroundLimit(10);
constexpr ReplyRange kDutyCycleReplies = AroundLimit(80);
constexpr ReplyRange kAmDepthReplies = AroundLimit(120);
constexpr ReplyRange kPhaseReplies = AroundLimit(360);
// The output load and the burst count answer SCPI's infinity for an open load and an
// endless burst; not a number lies above it, and neither can be negative.
constexpr double kScpiInfinity = 9.9e37;
constexpr ReplyRange kLoadReplies = {0.0, kScpiInfinity};
constexpr ReplyRange kCountReplies = {0.0, kScpiInfinity};

// An output load reply in ohms (within kLoadReplies): 1 for 50 ohm, 0 for infinite.
short OutputLoadFromReply(double ohms);
// A burst count reply in cycles (within kCountReplies): the count, 0 for infinite.
int BurstCountFromReply(double cycles);

// The name in a "FUNC:USER?" reply: no name ends in a blank, so the line
// terminator and any padding after the name are dropped.
std::string_view UserWaveformNameOf(std::string_view reply);

#endif
