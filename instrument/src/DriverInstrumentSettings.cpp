// The live instrument's settings: one row of the table for each, saying what is
// sent, what is asked, what the reply means and where the cache keeps it. Every
// setting operation is a call into the machinery of its row's kind; the special
// rows (trigger lines, output load, burst count, user waveform name) add their own.
#include "instrument/DriverInstrument.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "instrument/InstrumentStatus.h"
#include "instrument/ReplyDecoding.h"

namespace {

using Keywords = std::span<const char* const>;

constexpr const char* kFunctionKeywords[] = {"SIN", "SQU", "TRI", "RAMP", "NOISE", "USER", "DC"};
// The modulating functions: every function but DC.
constexpr Keywords kModulationFunctionKeywords(kFunctionKeywords, 6);
constexpr const char* kAmSourceKeywords[] = {"BOTH", "EXT"};
constexpr const char* kSweepSpacingKeywords[] = {"LIN", "LOG"};
constexpr const char* kModeSourceKeywords[] = {"INT", "EXT"};
constexpr const char* kTriggerSlopeKeywords[] = {"NEG", "POS"};
constexpr const char* kTriggerSourceKeywords[] = {"IMM", "EXT", "BUS"}; // the lines follow by number
constexpr const char* kOutputLoadKeywords[] = {"INF", "50"};

constexpr int kLargestBurstCount = 50000; // a count the instrument takes as a number

// The keyword of `code`: codes the list does not reach, negative ones too, take its last.
const char* KeywordOf(Keywords keywords, short code)
{
    const auto last = keywords.size() - 1;
    return code >= 0 && static_cast<std::size_t>(code) < last ? keywords[static_cast<std::size_t>(code)]
                                                              : keywords[last];
}

// No ';' (a second command) and no control character; short enough for the command.
bool IsSendableWaveformName(const std::string& name, std::size_t longest)
{
    if (name.size() > longest)
        return false;
    for (unsigned char c : name) {
        if (c == ';' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

} // namespace

// Sent with cvr7320_cmdReal, queried with cvr7320_cmdReal64_Q.
struct CDriverInstrument::RealSetting {
    const char* header;
    const char* query;
    ReplyRange replies;
    double CInstrument::*cache;
};

// The prefix with "ON" (any non-zero state) or "OFF"; queried with
// cvr7320_cmdInt16_Q and kept as the instrument answers.
struct CDriverInstrument::StateSetting {
    const char* prefix;
    const char* query;
    short CInstrument::*cache;
};

// The prefix with the code's keyword; the reply to the query through cvr7320_cmdString_Q decoded.
struct CDriverInstrument::KeywordSetting {
    const char* prefix;
    Keywords keywords;
    const char* query;
    KeywordDecoder decode;
    short CInstrument::*cache;
};

struct CDriverInstrument::Settings {
    using D = CDriverInstrument;

    static constexpr RealSetting kSweepTime{"SWE:TIME", "SWE:TIME?", kSweepTimeReplies, &D::m_dSweepTime};
    static constexpr RealSetting kStartFrequency{"FREQ:STAR", "FREQ:STAR?", kFrequencyReplies, &D::m_dStartFrequency};
    static constexpr RealSetting kStopFrequency{"FREQ:STOP", "FREQ:STOP?", kFrequencyReplies, &D::m_dStopFrequency};
    static constexpr RealSetting kFmFrequency{"FM:INT:FREQ", "FM:INT:FREQ?", kFmFrequencyReplies, &D::m_dFmFrequency};
    static constexpr RealSetting kAmFrequency{"AM:INT:FREQ", "AM:INT:FREQ?", kAmFrequencyReplies, &D::m_dAmFrequency};
    static constexpr RealSetting kFmDeviation{"FM:DEV", "FM:DEV?", kFmDeviationReplies, &D::m_dFmDeviation};
    static constexpr RealSetting kFrequency{"FREQ", "FREQ?", kFrequencyReplies, &D::m_dFrequency};
    // Volts peak-to-peak are selected before every amplitude command and query.
    static constexpr RealSetting kAmplitude{"VOLT:UNIT VPP;:VOLT", "VOLT:UNIT VPP;:VOLT?", kAmplitudeReplies,
                                            &D::m_dAmplitude};
    static constexpr RealSetting kOffset{"VOLT:OFFS", "VOLT:OFFS?", kOffsetReplies, &D::m_dOffset};
    static constexpr RealSetting kDutyCycle{"PULS:DCYC", "PULS:DCYC?", kDutyCycleReplies, &D::m_dDutyCycle};
    static constexpr RealSetting kAmDepth{"AM:DEPT", "AM:DEPT?", kAmDepthReplies, &D::m_dAmDepth};
    static constexpr RealSetting kBurstPhase{"BM:PHAS", "BM:PHAS?", kPhaseReplies, &D::m_dBurstPhase};
    static constexpr RealSetting kBurstRate{"BM:INT:RATE", "BM:INT:RATE?", kRateReplies, &D::m_dBurstRate};
    static constexpr RealSetting kFskFrequency{"FSK:FREQ", "FSK:FREQ?", kFrequencyReplies, &D::m_dFskFrequency};
    static constexpr RealSetting kFskRate{"FSK:INT:RATE", "FSK:INT:RATE?", kRateReplies, &D::m_dFskRate};

    // Unlike the base class, a live mode state stores only itself: the instrument
    // switches the others off, and the caller's SyncModes reads them back.
    static constexpr StateSetting kSweepState{"SWE:STAT ", "SWE:STAT?", &D::m_nSweepState};
    static constexpr StateSetting kAmState{"AM:STAT ", "AM:STAT?", &D::m_nAmState};
    static constexpr StateSetting kFmState{"FM:STAT ", "FM:STAT?", &D::m_nFmState};
    static constexpr StateSetting kBurstState{"BM:STAT ", "BM:STAT?", &D::m_nBurstState};
    static constexpr StateSetting kFskState{"FSK:STAT ", "FSK:STAT?", &D::m_nFskState};

    static constexpr KeywordSetting kAmSource{"AM:SOUR ", kAmSourceKeywords, "AM:SOUR?", DecodeAmSourceReply,
                                              &D::m_nAmSource};
    static constexpr KeywordSetting kFmFunction{"FM:INT:FUNC ", kModulationFunctionKeywords, "FM:INT:FUNC?",
                                                DecodeModulationFunctionReply, &D::m_nFmFunction};
    static constexpr KeywordSetting kAmFunction{"AM:INT:FUNC ", kModulationFunctionKeywords, "AM:INT:FUNC?",
                                                DecodeModulationFunctionReply, &D::m_nAmFunction};
    static constexpr KeywordSetting kFunction{"FUNC ", kFunctionKeywords, "FUNC?", DecodeFunctionReply,
                                              &D::m_nFunction};
    static constexpr KeywordSetting kSweepSpacing{"SWE:SPAC ", kSweepSpacingKeywords, "SWE:SPAC?",
                                                  DecodeSweepSpacingReply, &D::m_nSweepSpacing};
    static constexpr KeywordSetting kBurstSource{"BM:SOUR ", kModeSourceKeywords, "BM:SOUR?", DecodeModeSourceReply,
                                                 &D::m_nBurstSource};
    static constexpr KeywordSetting kTriggerSlope{"TRIG:SLOP ", kTriggerSlopeKeywords, "TRIG:SLOP?",
                                                  DecodeTriggerSlopeReply, &D::m_nTriggerSlope};
    static constexpr KeywordSetting kFskSource{"FSK:SOUR ", kModeSourceKeywords, "FSK:SOUR?", DecodeModeSourceReply,
                                               &D::m_nFskSource};

    // Special rows. The trigger source takes its keywords for the codes they reach
    // and names the lines TTLT0 to TTLT7 by number (code minus 3) for the others.
    static constexpr KeywordSetting kTriggerSource{"TRIG:SOUR ", kTriggerSourceKeywords, "TRIG:SOUR?",
                                                   DecodeTriggerSourceReply, &D::m_nTriggerSource};
    static constexpr const char* kTriggerLineCommand = "TRIG:SOUR TTLT%hd";
    // The output load is set by keyword and answers in ohms.
    static constexpr const char* kOutputLoadPrefix = "OUTP:LOAD ";
    static constexpr const char* kOutputLoadQuery = "OUTP:LOAD?";
    // The burst count goes as a number while the instrument takes it as one, as
    // "INF" otherwise; it answers in cycles.
    static constexpr const char* kBurstCountHeader = "BM:NCYC";
    static constexpr const char* kInfiniteBurstCountCommand = "BM:NCYC INF";
    static constexpr const char* kBurstCountQuery = "BM:NCYC?";
    // The user waveform name is the one argument of its command.
    static constexpr const char* kUserWaveformCommand = "FUNC:USER %s";
    static constexpr const char* kUserWaveformQuery = "FUNC:USER?";
    static constexpr std::size_t kLongestUserWaveformName = kCommandSize - sizeof("FUNC:USER "); // 21
};

// The machinery of each kind.

void CDriverInstrument::SetSetting(const RealSetting& row, double value)
{
    SendReal(row.header, value);
    this->*row.cache = value;
}

double CDriverInstrument::GetSetting(const RealSetting& row, short fromInstrument)
{
    if (fromInstrument != 0)
        this->*row.cache = QueryNumber(row.query, row.replies);
    return this->*row.cache;
}

void CDriverInstrument::SetSetting(const StateSetting& row, short state)
{
    SendKeyword(row.prefix, state != 0 ? "ON" : "OFF");
    this->*row.cache = state;
}

short CDriverInstrument::GetSetting(const StateSetting& row, short fromInstrument)
{
    if (fromInstrument != 0)
        this->*row.cache = QueryInt16(row.query, this->*row.cache);
    return this->*row.cache;
}

void CDriverInstrument::SetSetting(const KeywordSetting& row, short code)
{
    SendKeyword(row.prefix, KeywordOf(row.keywords, code));
    this->*row.cache = code;
}

short CDriverInstrument::GetSetting(const KeywordSetting& row, short fromInstrument)
{
    if (fromInstrument != 0) {
        char reply[kReplySize];
        if (const std::optional<short> code = row.decode(QueryText(row.query, reply)))
            this->*row.cache = *code;
    }
    return this->*row.cache;
}

// The setting operations, in the interface's order. A setting that its row serves
// alone has its two operations made from the row of its name.
#define SFP_TABLE_SETTING(Name, Value)                                                       \
    void CDriverInstrument::Set##Name(Value value) { SetSetting(Settings::k##Name, value); } \
    Value CDriverInstrument::Get##Name(short fromInstrument) { return GetSetting(Settings::k##Name, fromInstrument); }

void CDriverInstrument::SetTriggerSource(short source)
{
    if (source >= 0 && source < kFirstTriggerLineCode) {
        SetSetting(Settings::kTriggerSource, source);
        return;
    }
    char command[kCommandSize];
    std::snprintf(command, sizeof command, Settings::kTriggerLineCommand,
                  static_cast<short>(source - kFirstTriggerLineCode));
    SendCommand(command);
    m_nTriggerSource = source;
}

short CDriverInstrument::GetTriggerSource(short fromInstrument)
{
    return GetSetting(Settings::kTriggerSource, fromInstrument);
}

SFP_TABLE_SETTING(AmSource, short)
SFP_TABLE_SETTING(FmFunction, short)
SFP_TABLE_SETTING(AmFunction, short)
SFP_TABLE_SETTING(SweepTime, double)
SFP_TABLE_SETTING(StartFrequency, double)
SFP_TABLE_SETTING(StopFrequency, double)
SFP_TABLE_SETTING(FmFrequency, double)
SFP_TABLE_SETTING(AmFrequency, double)
SFP_TABLE_SETTING(Function, short)
SFP_TABLE_SETTING(FmDeviation, double)
SFP_TABLE_SETTING(Frequency, double)
SFP_TABLE_SETTING(Amplitude, double)
SFP_TABLE_SETTING(Offset, double)
SFP_TABLE_SETTING(DutyCycle, double)
SFP_TABLE_SETTING(AmDepth, double)
SFP_TABLE_SETTING(SweepState, short)
SFP_TABLE_SETTING(SweepSpacing, short)
SFP_TABLE_SETTING(AmState, short)
SFP_TABLE_SETTING(FmState, short)

void CDriverInstrument::SetOutputLoad(short load)
{
    SendKeyword(Settings::kOutputLoadPrefix, KeywordOf(kOutputLoadKeywords, load));
    m_nOutputLoad = load;
}

short CDriverInstrument::GetOutputLoad(short fromInstrument)
{
    if (fromInstrument != 0)
        m_nOutputLoad = OutputLoadFromReply(QueryNumber(Settings::kOutputLoadQuery, kLoadReplies));
    return m_nOutputLoad;
}

void CDriverInstrument::GetUserWaveform(char* buffer, int fromInstrument)
{
    if (fromInstrument != 0)
        m_strUserWaveform = UserWaveformNameOf(QueryText(Settings::kUserWaveformQuery, buffer));
    CInstrument::GetUserWaveform(buffer, fromInstrument);
}

// A name that does not fit the command or would end it is refused, and nothing is sent.
void CDriverInstrument::SetUserWaveform(std::string name)
{
    if (!IsSendableWaveformName(name, Settings::kLongestUserWaveformName)) {
        Refuse(SFP_STATUS_INVALID_ARGUMENT);
        return;
    }
    char command[kCommandSize];
    std::snprintf(command, sizeof command, Settings::kUserWaveformCommand, name.c_str());
    SendCommand(command);
    m_strUserWaveform = std::move(name);
}

SFP_TABLE_SETTING(BurstState, short)
SFP_TABLE_SETTING(BurstSource, short)

void CDriverInstrument::SetBurstCount(int count)
{
    if (count >= 1 && count <= kLargestBurstCount)
        SendInteger(Settings::kBurstCountHeader, count);
    else
        SendCommand(Settings::kInfiniteBurstCountCommand);
    m_nBurstCount = count;
}

int CDriverInstrument::GetBurstCount(short fromInstrument)
{
    if (fromInstrument != 0)
        m_nBurstCount = BurstCountFromReply(QueryNumber(Settings::kBurstCountQuery, kCountReplies));
    return m_nBurstCount;
}

SFP_TABLE_SETTING(BurstPhase, double)
SFP_TABLE_SETTING(BurstRate, double)
SFP_TABLE_SETTING(TriggerSlope, short)
SFP_TABLE_SETTING(FskFrequency, double)
SFP_TABLE_SETTING(FskState, short)
SFP_TABLE_SETTING(FskSource, short)
SFP_TABLE_SETTING(FskRate, double)

#undef SFP_TABLE_SETTING
