// The live instrument's settings: one row of the table for each, saying what is
// sent, what is asked, what the reply means and where the cache keeps it. Every
// setting operation is a call into the machinery of its row's kind; the special
// rows (trigger lines, output load, burst count, user waveform name) add their own.
#include <cstdio>
#include <span>
#include <utility>

#include "instrument/DriverInstrument.h"
#include "instrument/InstrumentStatus.h"

namespace {

using Keywords = std::span<const char* const>;

// The index is the function code: 0 sends SIN, 5 USER and 6 DC. DC has to stay last, because the
// modulation list below is simply the first six entries of this array.
constexpr const char* kFunctionKeywords[] = {"SIN", "SQU", "TRI", "RAMP", "NOISE", "USER", "DC"};
// The modulating functions: every function but DC.
constexpr Keywords kModulationFunctionKeywords(kFunctionKeywords, 6);
// Code 0 sends BOTH and any other code EXT, since KeywordOf gives the last entry every code that
// the earlier ones do not match.
constexpr const char* kAmSourceKeywords[] = {"BOTH", "EXT"};
constexpr const char* kSweepSpacingKeywords[] = {"LIN", "LOG"};
constexpr const char* kModeSourceKeywords[] = {"INT", "EXT"};
constexpr const char* kTriggerSlopeKeywords[] = {"NEG", "POS"};
// BUS is code 2. SetTriggerSource takes this list only for codes below kFirstTriggerLineCode, so a
// trigger line never falls back to BUS.
constexpr const char* kTriggerSourceKeywords[] = {"IMM", "EXT", "BUS"}; // the lines follow by number
constexpr const char* kOutputLoadKeywords[] = {"INF", "50"};

constexpr int kLargestBurstCount = 50000; // a count the instrument takes as a number

// The keyword of `code`: codes the list does not reach, negative ones too, take its last.
const char* KeywordOf(Keywords keywords, short code)
{
    // The list needs at least one entry: for an empty one the unsigned size() - 1 would wrap to a
    // huge index.
    const auto last = keywords.size() - 1;
    // With the six modulation keywords `last` is 5, so code 2 gives TRI, while 5, 6 and -1 all
    // give USER.
    return code >= 0 && static_cast<std::size_t>(code) < last ? keywords[static_cast<std::size_t>(code)]
                                                              : keywords[last];
}

// No ';' (a second command) and no control character; short enough for the command.
bool IsSendableWaveformName(const std::string& name, std::size_t longest)
{
    // `longest` counts characters without the terminating NUL; a name of exactly that length still
    // passes.
    if (name.size() > longest)
        return false;
    // Read as unsigned char, bytes from 0x80 up stay above the control range. As a signed char
    // they would be negative and fail the test against 0x20.
    for (unsigned char c : name) {
        // This refuses NUL too, so c_str() in SetUserWaveform hands over the whole name and not
        // just the part before an embedded NUL.
        if (c == ';' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

} // namespace

// Sent with cvr7320_cmdReal, queried with cvr7320_cmdReal64_Q.
struct CDriverInstrument::RealSetting {
    // Carries no trailing space, unlike the prefixes of the other kinds: the value travels as a
    // separate argument of SendReal.
    const char* header;
    const char* query;
    // Bounds what the instrument may answer, not what is sent. A reply outside it makes
    // QueryNumber fail, and the cache keeps its old value.
    ReplyRange replies;
    // A pointer to member, so that one constant row serves every instrument object; it is applied
    // to `this` in SetSetting and GetSetting.
    double CInstrument::*cache;
};

// The prefix with "ON" (any non-zero state) or "OFF"; queried with
// cvr7320_cmdInt16_Q and kept as the instrument answers.
struct CDriverInstrument::StateSetting {
    // Ends in the space that parts the command from ON or OFF.
    const char* prefix;
    const char* query;
    short CInstrument::*cache;
};

// The prefix with the code's keyword; the reply to the query through cvr7320_cmdString_Q decoded.
struct CDriverInstrument::KeywordSetting {
    const char* prefix;
    // Indexed by code through KeywordOf. The span does not own its keywords; they are the constant
    // arrays at the top, which live as long as the program.
    Keywords keywords;
    const char* query;
    // Has to be the inverse of `keywords`: the code that sends a keyword must be the code its
    // reply decodes to, or a read-back would change the setting shown. It gives no value for a
    // reply it cannot decode.
    KeywordDecoder decode;
    short CInstrument::*cache;
};

// Pure constants, with no state of their own. To add a plain setting, add a row of the fitting
// kind and a Set/Get pair that passes it on; the row's type then picks the right SetSetting and
// GetSetting overloads.
struct CDriverInstrument::Settings {
    using D = CDriverInstrument;

    static constexpr RealSetting kSweepTime{"SWE:TIME", "SWE:TIME?", kSweepTimeReplies, &D::m_dSweepTime};
    // Start, stop, carrier and FSK frequency share one reply range, so a change to
    // kFrequencyReplies reaches all four.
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
    // Shares its reply range with the FSK rate below.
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
    // FM and AM take the same keyword list and decoder, so a function code means the same in both.
    static constexpr KeywordSetting kFmFunction{"FM:INT:FUNC ", kModulationFunctionKeywords, "FM:INT:FUNC?",
                                                DecodeModulationFunctionReply, &D::m_nFmFunction};
    static constexpr KeywordSetting kAmFunction{"AM:INT:FUNC ", kModulationFunctionKeywords, "AM:INT:FUNC?",
                                                DecodeModulationFunctionReply, &D::m_nAmFunction};
    static constexpr KeywordSetting kFunction{"FUNC ", kFunctionKeywords, "FUNC?", DecodeFunctionReply,
                                              &D::m_nFunction};
    static constexpr KeywordSetting kSweepSpacing{"SWE:SPAC ", kSweepSpacingKeywords, "SWE:SPAC?",
                                                  DecodeSweepSpacingReply, &D::m_nSweepSpacing};
    // Burst and FSK sources share keywords and decoder: 0 is INT, any other code sends EXT.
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
    // The longest text is 14 characters plus at most 6 for a short, 21 with the NUL, which fits
    // kCommandSize (32).
    static constexpr const char* kTriggerLineCommand = "TRIG:SOUR TTLT%hd";
    // The output load is set by keyword and answers in ohms.
    static constexpr const char* kOutputLoadPrefix = "OUTP:LOAD ";
    // Answered with a number and not a keyword, which is why the load has no KeywordSetting row.
    static constexpr const char* kOutputLoadQuery = "OUTP:LOAD?";
    // The burst count goes as a number while the instrument takes it as one, as
    // "INF" otherwise; it answers in cycles.
    static constexpr const char* kBurstCountHeader = "BM:NCYC";
    static constexpr const char* kInfiniteBurstCountCommand = "BM:NCYC INF";
    static constexpr const char* kBurstCountQuery = "BM:NCYC?";
    // The user waveform name is the one argument of its command.
    static constexpr const char* kUserWaveformCommand = "FUNC:USER %s";
    static constexpr const char* kUserWaveformQuery = "FUNC:USER?";
    // sizeof counts the ten characters of the prefix and a NUL, so 32 - 11 leaves 21. The prefix
    // here must stay the same as the one in kUserWaveformCommand.
    static constexpr std::size_t kLongestUserWaveformName = kCommandSize - sizeof("FUNC:USER "); // 21
};

// The machinery of each kind.

void CDriverInstrument::SetSetting(const RealSetting& row, double value)
{
    // Sending comes first because a failed call throws and so skips the store; the cache then
    // still holds the last value the driver accepted.
    SendReal(row.header, value);
    this->*row.cache = value;
}

// With `fromInstrument` 0 the cached value is returned without any driver call, so this works
// while the driver is busy. Otherwise a failed query throws before the assignment.
double CDriverInstrument::GetSetting(const RealSetting& row, short fromInstrument)
{
    if (fromInstrument != 0)
        this->*row.cache = QueryNumber(row.query, row.replies);
    return this->*row.cache;
}

void CDriverInstrument::SetSetting(const StateSetting& row, short state)
{
    SendKeyword(row.prefix, state != 0 ? "ON" : "OFF");
    // The state is kept as given, not reduced to 0 or 1: a state of 2 sends ON and reads back as 2
    // until the next query replaces it.
    this->*row.cache = state;
}

short CDriverInstrument::GetSetting(const StateSetting& row, short fromInstrument)
{
    // The cached value goes in as the fallback, so a driver call that succeeds without writing a
    // result leaves the setting unchanged.
    if (fromInstrument != 0)
        this->*row.cache = QueryInt16(row.query, this->*row.cache);
    return this->*row.cache;
}

void CDriverInstrument::SetSetting(const KeywordSetting& row, short code)
{
    SendKeyword(row.prefix, KeywordOf(row.keywords, code));
    // Keeps the caller's code even when KeywordOf fell back to the last keyword. FM function 6,
    // for example, sends USER, and the cache says 6 until the instrument is asked.
    this->*row.cache = code;
}

short CDriverInstrument::GetSetting(const KeywordSetting& row, short fromInstrument)
{
    if (fromInstrument != 0) {
        // QueryText may fill kReplySize characters, so the buffer must not be smaller.
        char reply[kReplySize];
        // A reply that does not decode is no error: the cache is left alone and the caller gets
        // the previous code.
        if (const std::optional<short> code = row.decode(QueryText(row.query, reply)))
            this->*row.cache = *code;
    }
    return this->*row.cache;
}

// The setting operations, in the interface's order.

void CDriverInstrument::SetTriggerSource(short source)
{
    // Codes 0 to 2 go through the keyword row (0 sends IMM, 2 BUS); the rest are sent as line
    // numbers below.
    if (source >= 0 && source < kFirstTriggerLineCode) {
        SetSetting(Settings::kTriggerSource, source);
        return;
    }
    char command[kCommandSize];
    // The subtraction is done in int, so the cast restores the short that %hd expects. Code 5
    // becomes 2 and sends "TRIG:SOUR TTLT2".
    std::snprintf(command, sizeof command, Settings::kTriggerLineCommand,
                  static_cast<short>(source - kFirstTriggerLineCode));
    SendCommand(command);
    // Stores the code and not the line number, so that it is on the same scale as the keyword
    // codes: 5 in the example, not 2.
    m_nTriggerSource = source;
}

short CDriverInstrument::GetTriggerSource(short fromInstrument)
{
    return GetSetting(Settings::kTriggerSource, fromInstrument);
}

// In these one-line operations the row decides everything: its type selects the overload, and the
// value passes through unchanged.
void CDriverInstrument::SetAmSource(short source) { SetSetting(Settings::kAmSource, source); }
short CDriverInstrument::GetAmSource(short fromInstrument) { return GetSetting(Settings::kAmSource, fromInstrument); }
void CDriverInstrument::SetFmFunction(short function) { SetSetting(Settings::kFmFunction, function); }
short CDriverInstrument::GetFmFunction(short fromInstrument)
{
    return GetSetting(Settings::kFmFunction, fromInstrument);
}
void CDriverInstrument::SetAmFunction(short function) { SetSetting(Settings::kAmFunction, function); }
short CDriverInstrument::GetAmFunction(short fromInstrument)
{
    return GetSetting(Settings::kAmFunction, fromInstrument);
}
void CDriverInstrument::SetSweepTime(double seconds) { SetSetting(Settings::kSweepTime, seconds); }
double CDriverInstrument::GetSweepTime(short fromInstrument)
{
    return GetSetting(Settings::kSweepTime, fromInstrument);
}
void CDriverInstrument::SetStartFrequency(double hz) { SetSetting(Settings::kStartFrequency, hz); }
double CDriverInstrument::GetStartFrequency(short fromInstrument)
{
    return GetSetting(Settings::kStartFrequency, fromInstrument);
}
void CDriverInstrument::SetStopFrequency(double hz) { SetSetting(Settings::kStopFrequency, hz); }
double CDriverInstrument::GetStopFrequency(short fromInstrument)
{
    return GetSetting(Settings::kStopFrequency, fromInstrument);
}
void CDriverInstrument::SetFmFrequency(double hz) { SetSetting(Settings::kFmFrequency, hz); }
double CDriverInstrument::GetFmFrequency(short fromInstrument)
{
    return GetSetting(Settings::kFmFrequency, fromInstrument);
}
void CDriverInstrument::SetAmFrequency(double hz) { SetSetting(Settings::kAmFrequency, hz); }
double CDriverInstrument::GetAmFrequency(short fromInstrument)
{
    return GetSetting(Settings::kAmFrequency, fromInstrument);
}
void CDriverInstrument::SetFunction(short function) { SetSetting(Settings::kFunction, function); }
short CDriverInstrument::GetFunction(short fromInstrument) { return GetSetting(Settings::kFunction, fromInstrument); }
void CDriverInstrument::SetFmDeviation(double hz) { SetSetting(Settings::kFmDeviation, hz); }
double CDriverInstrument::GetFmDeviation(short fromInstrument)
{
    return GetSetting(Settings::kFmDeviation, fromInstrument);
}
void CDriverInstrument::SetFrequency(double hz) { SetSetting(Settings::kFrequency, hz); }
double CDriverInstrument::GetFrequency(short fromInstrument)
{
    return GetSetting(Settings::kFrequency, fromInstrument);
}
// The row's header puts two commands in one message. The colon after the semicolon returns to the
// root of the SCPI tree; without it VOLT would be looked up below the VOLT of the first command.
void CDriverInstrument::SetAmplitude(double voltsPeakToPeak) { SetSetting(Settings::kAmplitude, voltsPeakToPeak); }
double CDriverInstrument::GetAmplitude(short fromInstrument)
{
    return GetSetting(Settings::kAmplitude, fromInstrument);
}
void CDriverInstrument::SetOffset(double volts) { SetSetting(Settings::kOffset, volts); }
double CDriverInstrument::GetOffset(short fromInstrument) { return GetSetting(Settings::kOffset, fromInstrument); }
void CDriverInstrument::SetDutyCycle(double percent) { SetSetting(Settings::kDutyCycle, percent); }
double CDriverInstrument::GetDutyCycle(short fromInstrument)
{
    return GetSetting(Settings::kDutyCycle, fromInstrument);
}
void CDriverInstrument::SetAmDepth(double percent) { SetSetting(Settings::kAmDepth, percent); }
double CDriverInstrument::GetAmDepth(short fromInstrument) { return GetSetting(Settings::kAmDepth, fromInstrument); }
void CDriverInstrument::SetSweepState(short state) { SetSetting(Settings::kSweepState, state); }
short CDriverInstrument::GetSweepState(short fromInstrument)
{
    return GetSetting(Settings::kSweepState, fromInstrument);
}
void CDriverInstrument::SetSweepSpacing(short spacing) { SetSetting(Settings::kSweepSpacing, spacing); }
short CDriverInstrument::GetSweepSpacing(short fromInstrument)
{
    return GetSetting(Settings::kSweepSpacing, fromInstrument);
}
void CDriverInstrument::SetAmState(short state) { SetSetting(Settings::kAmState, state); }
short CDriverInstrument::GetAmState(short fromInstrument) { return GetSetting(Settings::kAmState, fromInstrument); }
void CDriverInstrument::SetFmState(short state) { SetSetting(Settings::kFmState, state); }
short CDriverInstrument::GetFmState(short fromInstrument) { return GetSetting(Settings::kFmState, fromInstrument); }

void CDriverInstrument::SetOutputLoad(short load)
{
    // Load 0 sends INF, any other code 50.
    SendKeyword(Settings::kOutputLoadPrefix, KeywordOf(kOutputLoadKeywords, load));
    m_nOutputLoad = load;
}

short CDriverInstrument::GetOutputLoad(short fromInstrument)
{
    // The reply is checked against kLoadReplies first and only then turned from ohms into a load
    // code, so the cache never holds ohms.
    if (fromInstrument != 0)
        m_nOutputLoad = OutputLoadFromReply(QueryNumber(Settings::kOutputLoadQuery, kLoadReplies));
    return m_nOutputLoad;
}

void CDriverInstrument::GetUserWaveform(char* buffer, int fromInstrument)
{
    // The caller's buffer doubles as the reply buffer, so it needs room for kReplySize (32)
    // characters. A failed query throws here, leaving the stored name as it was and the base class
    // uncalled.
    if (fromInstrument != 0)
        m_strUserWaveform = UserWaveformNameOf(QueryText(Settings::kUserWaveformQuery, buffer));
    CInstrument::GetUserWaveform(buffer, fromInstrument);
}

// A name that does not fit the command or would end it is refused, and nothing is sent.
void CDriverInstrument::SetUserWaveform(std::string name)
{
    // Tested before the command is composed, because snprintf would silently cut a name that is
    // too long and select a different waveform.
    if (!IsSendableWaveformName(name, Settings::kLongestUserWaveformName)) {
        Refuse(SFP_STATUS_INVALID_ARGUMENT);
        return;
    }
    char command[kCommandSize];
    // At the limit, 10 characters of prefix, 21 of name and the NUL fill the 32 bytes exactly.
    std::snprintf(command, sizeof command, Settings::kUserWaveformCommand, name.c_str());
    SendCommand(command);
    // Moved only now: the command text was built from `name`, and a failed send must leave the old
    // name in the cache.
    m_strUserWaveform = std::move(name);
}

void CDriverInstrument::SetBurstState(short state) { SetSetting(Settings::kBurstState, state); }
short CDriverInstrument::GetBurstState(short fromInstrument)
{
    return GetSetting(Settings::kBurstState, fromInstrument);
}
void CDriverInstrument::SetBurstSource(short source) { SetSetting(Settings::kBurstSource, source); }
short CDriverInstrument::GetBurstSource(short fromInstrument)
{
    return GetSetting(Settings::kBurstSource, fromInstrument);
}

void CDriverInstrument::SetBurstCount(int count)
{
    // 1 and 50000 still go out as numbers; 0, negative counts and 50001 upwards mean an endless
    // burst.
    if (count >= 1 && count <= kLargestBurstCount)
        SendInteger(Settings::kBurstCountHeader, count);
    else
        SendCommand(Settings::kInfiniteBurstCountCommand);
    // Keeps the count as given, also when INF was sent: after SetBurstCount(0) the cache holds 0
    // until the instrument is queried.
    m_nBurstCount = count;
}

int CDriverInstrument::GetBurstCount(short fromInstrument)
{
    // BurstCountFromReply turns the number of cycles answered into the stored count, after the
    // check against kCountReplies.
    if (fromInstrument != 0)
        m_nBurstCount = BurstCountFromReply(QueryNumber(Settings::kBurstCountQuery, kCountReplies));
    return m_nBurstCount;
}

void CDriverInstrument::SetBurstPhase(double degrees) { SetSetting(Settings::kBurstPhase, degrees); }
double CDriverInstrument::GetBurstPhase(short fromInstrument)
{
    return GetSetting(Settings::kBurstPhase, fromInstrument);
}
void CDriverInstrument::SetBurstRate(double hz) { SetSetting(Settings::kBurstRate, hz); }
double CDriverInstrument::GetBurstRate(short fromInstrument)
{
    return GetSetting(Settings::kBurstRate, fromInstrument);
}
void CDriverInstrument::SetTriggerSlope(short slope) { SetSetting(Settings::kTriggerSlope, slope); }
short CDriverInstrument::GetTriggerSlope(short fromInstrument)
{
    return GetSetting(Settings::kTriggerSlope, fromInstrument);
}
void CDriverInstrument::SetFskFrequency(double hz) { SetSetting(Settings::kFskFrequency, hz); }
double CDriverInstrument::GetFskFrequency(short fromInstrument)
{
    return GetSetting(Settings::kFskFrequency, fromInstrument);
}
void CDriverInstrument::SetFskState(short state) { SetSetting(Settings::kFskState, state); }
short CDriverInstrument::GetFskState(short fromInstrument) { return GetSetting(Settings::kFskState, fromInstrument); }
void CDriverInstrument::SetFskSource(short source) { SetSetting(Settings::kFskSource, source); }
short CDriverInstrument::GetFskSource(short fromInstrument) { return GetSetting(Settings::kFskSource, fromInstrument); }
void CDriverInstrument::SetFskRate(double hz) { SetSetting(Settings::kFskRate, hz); }
double CDriverInstrument::GetFskRate(short fromInstrument) { return GetSetting(Settings::kFskRate, fromInstrument); }
