#include "instrument/DriverInstrument.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

#include "app/SfpApp.h"
#include "classlib/CUserException.h"
#include "classlib/MessageBox.h"
#include "instrument/InstrumentStatus.h"
#include "resources/ResourceIds.h"

namespace {

constexpr std::size_t kCommandSize = 32; // composed commands
constexpr std::size_t kReplySize = 32; // keyword and user waveform replies
constexpr ViInt32 kReplyLength = 31;
constexpr std::size_t kOptionsReplySize = 16; // "*OPT?"
constexpr ViInt32 kOptionsReplyLength = 15;
constexpr std::size_t kDriverMessageSize = 256; // self-test and error-queue texts
constexpr std::size_t kSelfTestTextSize = 264; // smallest self-test buffer a caller passes
constexpr std::size_t kLongestUserWaveformName = kCommandSize - sizeof("FUNC:USER "); // 21
constexpr short kPhaseUnlockedBit = 0x40;

constexpr const char* kFunctionKeywords[] = {"SIN", "SQU", "TRI", "RAMP", "NOISE", "USER", "DC"};
constexpr short kUserFunction = 5;
constexpr short kDcFunction = 6;

using ReplyRange = CDriverInstrument::ReplyRange;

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

const char* OnOff(short state) { return state != 0 ? "ON" : "OFF"; }

// Keyword of a waveform code; codes beyond `lastCode` take the keyword of `lastCode`.
const char* FunctionKeyword(short function, short lastCode)
{
    return (function >= 0 && function < lastCode) ? kFunctionKeywords[function] : kFunctionKeywords[lastCode];
}

// Decodes a waveform reply by its first letters; nothing when it matches no form
// or is too short for the letter that decides.
std::optional<short> DecodeFunction(std::string_view reply, bool withDc)
{
    if (reply.empty())
        return std::nullopt;
    switch (reply[0]) {
    case 'D': return withDc ? std::optional<short>(kDcFunction) : std::nullopt;
    case 'N': return 4;
    case 'R': return 3;
    case 'T': return 2;
    case 'U': return kUserFunction;
    case 'S':
        if (reply.size() < 2)
            return std::nullopt;
        if (reply[1] == 'I')
            return 0;
        if (reply[1] == 'Q')
            return 1;
        return std::nullopt;
    default: return std::nullopt;
    }
}

// "IMM", "EXT", "BUS" or "TTLT0" to "TTLT7".
std::optional<short> DecodeTriggerSource(std::string_view reply)
{
    if (reply.empty())
        return std::nullopt;
    switch (reply[0]) {
    case 'B': return 2;
    case 'E': return 1;
    case 'I': return 0;
    case 'T':
        // The line number is the fifth character; the codes 3..10 stand for TTLT0..TTLT7.
        if (reply.size() < 5 || reply[4] < '0' || reply[4] > '7')
            return std::nullopt;
        return static_cast<short>(reply[4] - 45);
    default: return std::nullopt;
    }
}

// One letter of the reply (at `position`) chosen from two.
std::optional<short> DecodeLetter(std::string_view reply, std::size_t position, char zeroLetter, char oneLetter)
{
    if (reply.size() <= position)
        return std::nullopt;
    if (reply[position] == zeroLetter)
        return 0;
    if (reply[position] == oneLetter)
        return 1;
    return std::nullopt;
}

// Stores a decoded reply; a reply that matched nothing leaves the cache alone.
void StoreDecoded(short& cache, std::optional<short> decoded)
{
    if (decoded)
        cache = *decoded;
}

// A name the instrument can take as the one argument of one command.
bool IsSendableWaveformName(const std::string& name)
{
    if (name.size() > kLongestUserWaveformName)
        return false;
    for (unsigned char c : name) {
        if (c == ';' || c < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

} // namespace

CDriverInstrument::CDriverInstrument(ViSession session, HMODULE library)
{
    m_bLive = 1;
    m_nSession = session;
    m_hLibrary = library;
    ResolveDriverEntryPoints(library, m_entryPoints);
    Construct();
}

CDriverInstrument::CDriverInstrument(ViSession session, const DriverEntryPoints& entryPoints)
{
    m_bLive = 1;
    m_nSession = session;
    m_entryPoints = entryPoints;
    Construct();
}

void CDriverInstrument::Construct()
{
    ApplyDefaults();
    DeviceClear();
    m_nBusy = 0;
    m_nLastStatus = 0;
}

CDriverInstrument::~CDriverInstrument() { Close(); }

template <typename Call>
void CDriverInstrument::Guarded(Call call)
{
    if (m_nBusy != 0) {
        m_nLastStatus = SFP_STATUS_BUSY;
        AfxThrowUserException();
    }
    m_nBusy = 1;
    m_nLastStatus = call();
    if (m_nBusy == 1)
        m_nBusy = 0;
    if (m_nLastStatus < 0)
        AfxThrowUserException();
}

void CDriverInstrument::SendCommand(const char* command)
{
    Guarded([&] { return m_entryPoints.cmd(m_nSession, command); });
}

void CDriverInstrument::SendReal(const char* header, double value)
{
    Guarded([&] { return m_entryPoints.cmdReal(m_nSession, header, value); });
}

void CDriverInstrument::SendKeyword(const char* prefix, const char* keyword)
{
    char command[kCommandSize];
    std::snprintf(command, sizeof command, "%s%s", prefix, keyword);
    SendCommand(command);
}

void CDriverInstrument::SendState(const char* prefix, short state) { SendKeyword(prefix, OnOff(state)); }

double CDriverInstrument::QueryNumber(const char* query, ReplyRange range)
{
    double reply = 0.0;
    Guarded([&] {
        const ViStatus status = m_entryPoints.cmdReal64Query(m_nSession, query, &reply);
        return status >= 0 && !range.Holds(reply) ? SFP_STATUS_INVALID_RESPONSE : status;
    });
    return reply;
}

double CDriverInstrument::QueryReal(const char* query, double& cache, short fromInstrument, ReplyRange range)
{
    if (fromInstrument != 0)
        cache = QueryNumber(query, range);
    return cache;
}

short CDriverInstrument::QueryState(const char* query, short& cache, short fromInstrument)
{
    if (fromInstrument != 0) {
        ViInt16 reply = cache;
        Guarded([&] { return m_entryPoints.cmdInt16Query(m_nSession, query, &reply); });
        cache = reply;
    }
    return cache;
}

const char* CDriverInstrument::QueryKeyword(const char* query, char* reply)
{
    reply[0] = '\0';
    Guarded([&] { return m_entryPoints.cmdStringQuery(m_nSession, query, kReplyLength, reply); });
    reply[kReplySize - 1] = '\0';
    return reply[0] == '"' ? reply + 1 : reply;
}

short CDriverInstrument::QueryLetter(const char* query, short& cache, short fromInstrument, std::size_t position,
                                     char zeroLetter, char oneLetter)
{
    if (fromInstrument != 0) {
        char reply[kReplySize];
        StoreDecoded(cache, DecodeLetter(QueryKeyword(query, reply), position, zeroLetter, oneLetter));
    }
    return cache;
}

short CDriverInstrument::QueryModulationFunction(const char* query, short& cache, short fromInstrument)
{
    if (fromInstrument != 0) {
        char reply[kReplySize];
        StoreDecoded(cache, DecodeFunction(QueryKeyword(query, reply), false));
    }
    return cache;
}

// System operations.

void CDriverInstrument::Reset()
{
    if (m_nBusy != 0) {
        m_nLastStatus = SFP_STATUS_BUSY;
        AfxThrowUserException();
    }
    m_nBusy = 1;
    DeviceClear(); // also clears the busy flag
    ApplyDefaults();
    m_nLastStatus = m_entryPoints.reset(m_nSession);
    if (m_nBusy == 1)
        m_nBusy = 0;
    if (m_nLastStatus < 0)
        AfxThrowUserException();
}

void CDriverInstrument::SyncAll()
{
    SyncModes();
    GetAmplitude(1);
    GetOffset(1);
    GetDutyCycle(1);
    GetOutputLoad(1);
    GetAmSource(1);
    GetFmFunction(1);
    GetAmFunction(1);
    GetFmFrequency(1);
    GetAmFrequency(1);
    GetFmDeviation(1);
    GetAmDepth(1);
    GetSweepTime(1);
    GetStartFrequency(1);
    GetStopFrequency(1);
    GetSweepSpacing(1);
    GetTriggerSource(1);
    char name[kReplySize];
    GetUserWaveform(name, 1);
    GetBurstSource(1);
    GetBurstCount(1);
    GetBurstPhase(1);
    GetBurstRate(1);
    GetTriggerSlope(1);
    GetFskFrequency(1);
    GetFskSource(1);
    GetFskRate(1);
}

void CDriverInstrument::SyncModes()
{
    GetFunction(1);
    GetFrequency(1);
    GetAmState(1);
    GetFmState(1);
    GetSweepState(1);
    GetBurstState(1);
    GetFskState(1);
}

void CDriverInstrument::SelfTest(char* text)
{
    text[0] = '\0';
    ViInt16 result = 0;
    char message[kDriverMessageSize] = {};
    Guarded([&] { return m_entryPoints.selfTest(m_nSession, &result, message); });
    message[kDriverMessageSize - 1] = '\0';
    std::snprintf(text, kSelfTestTextSize, "%d, %s", static_cast<int>(result), message);
}

short CDriverInstrument::QueryOpc()
{
    ViInt16 opc = 0;
    Guarded([&] { return m_entryPoints.opcQuery(m_nSession, &opc); });
    return opc;
}

void CDriverInstrument::DeviceClear()
{
    m_entryPoints.deviceClear(m_nSession);
    m_nBusy = 0;
}

void CDriverInstrument::Close() { m_entryPoints.close(m_nSession); }

short CDriverInstrument::ReadStatusByte()
{
    ViInt16 statusByte = 0;
    Guarded([&] { return m_entryPoints.readStatusByte(m_nSession, &statusByte); });
    return statusByte;
}

void CDriverInstrument::ErrorQuery(int* code, char* text)
{
    if (m_nBusy != 0) {
        m_nLastStatus = SFP_STATUS_BUSY;
        AfxThrowUserException();
    }
    m_nBusy = 1;
    text[0] = '\0';
    ViInt32 error = *code;
    const ViStatus status = m_entryPoints.errorQuery(m_nSession, &error, text);
    m_nBusy = 0;
    m_nLastStatus = status;
    *code = error;
    text[kDriverMessageSize - 1] = '\0';
    if (status == SFP_STATUS_TIMEOUT) {
        DeviceClear();
        AfxMessageBox(IDS_TIME_OUT, MB_OK);
    }
}

int CDriverInstrument::GetLastStatus() { return m_nLastStatus; }

int CDriverInstrument::GetSlot()
{
    const CSfpApp* app = GetSfpApp();
    return app ? app->GetSlot() : CInstrument::GetSlot();
}

int CDriverInstrument::GetLogicalAddress()
{
    const CSfpApp* app = GetSfpApp();
    return app ? app->GetLogicalAddress() : CInstrument::GetLogicalAddress();
}

std::string CDriverInstrument::GetResourceName()
{
    const CSfpApp* app = GetSfpApp();
    m_strResourceName = app ? app->GetResourceName() : std::string();
    if (m_strResourceName.empty())
        m_strResourceName = CInstrument::GetResourceName();
    return m_strResourceName;
}

short CDriverInstrument::GetInterfaceType()
{
    const CSfpApp* app = GetSfpApp();
    return app ? app->GetInterfaceType() : CInstrument::GetInterfaceType();
}

void CDriverInstrument::ClearStatus()
{
    Guarded([&] { return m_entryPoints.statusClear(m_nSession); });
}

short CDriverInstrument::IsBusy() { return m_nBusy; }

void CDriverInstrument::GetPhaseLockState(char* text)
{
    text[0] = '\0';
    char options[kOptionsReplySize] = {};
    Guarded([&] { return m_entryPoints.cmdStringQuery(m_nSession, "*OPT?", kOptionsReplyLength, options); });
    options[kOptionsReplySize - 1] = '\0';
    const char* state = "Not Installed";
    if (std::strstr(options, "1:PLL") != nullptr) {
        ViInt16 condition = 0;
        Guarded([&] { return m_entryPoints.cmdInt16Query(m_nSession, "STAT:QUES:COND?", &condition); });
        state = (condition & kPhaseUnlockedBit) != 0 ? "Unlocked" : "Locked";
    }
    std::strcpy(text, state);
}

void CDriverInstrument::Trigger()
{
    Guarded([&] { return m_entryPoints.trigger(m_nSession); });
}

// Settings.

void CDriverInstrument::SetTriggerSource(short source)
{
    static constexpr const char* keywords[] = {"IMM", "EXT", "BUS"};
    if (source >= 0 && source <= 2) {
        SendKeyword("TRIG:SOUR ", keywords[source]);
    } else {
        char command[kCommandSize];
        std::snprintf(command, sizeof command, "TRIG:SOUR TTLT%hd", static_cast<short>(source - 3));
        SendCommand(command);
    }
    m_nTriggerSource = source;
}

short CDriverInstrument::GetTriggerSource(short fromInstrument)
{
    if (fromInstrument != 0) {
        char reply[kReplySize];
        StoreDecoded(m_nTriggerSource, DecodeTriggerSource(QueryKeyword("TRIG:SOUR?", reply)));
    }
    return m_nTriggerSource;
}

void CDriverInstrument::SetAmSource(short source)
{
    SendKeyword("AM:SOUR ", source != 0 ? "EXT" : "BOTH");
    m_nAmSource = source;
}

short CDriverInstrument::GetAmSource(short fromInstrument)
{
    return QueryLetter("AM:SOUR?", m_nAmSource, fromInstrument, 0, 'B', 'E');
}

void CDriverInstrument::SetFmFunction(short function)
{
    SendKeyword("FM:INT:FUNC ", FunctionKeyword(function, kUserFunction));
    m_nFmFunction = function;
}

short CDriverInstrument::GetFmFunction(short fromInstrument)
{
    return QueryModulationFunction("FM:INT:FUNC?", m_nFmFunction, fromInstrument);
}

void CDriverInstrument::SetAmFunction(short function)
{
    SendKeyword("AM:INT:FUNC ", FunctionKeyword(function, kUserFunction));
    m_nAmFunction = function;
}

short CDriverInstrument::GetAmFunction(short fromInstrument)
{
    return QueryModulationFunction("AM:INT:FUNC?", m_nAmFunction, fromInstrument);
}

void CDriverInstrument::SetSweepTime(double seconds)
{
    SendReal("SWE:TIME", seconds);
    m_dSweepTime = seconds;
}

double CDriverInstrument::GetSweepTime(short fromInstrument)
{
    return QueryReal("SWE:TIME?", m_dSweepTime, fromInstrument, kSweepTimeReplies);
}

void CDriverInstrument::SetStartFrequency(double hz)
{
    SendReal("FREQ:STAR", hz);
    m_dStartFrequency = hz;
}

double CDriverInstrument::GetStartFrequency(short fromInstrument)
{
    return QueryReal("FREQ:STAR?", m_dStartFrequency, fromInstrument, kFrequencyReplies);
}

void CDriverInstrument::SetStopFrequency(double hz)
{
    SendReal("FREQ:STOP", hz);
    m_dStopFrequency = hz;
}

double CDriverInstrument::GetStopFrequency(short fromInstrument)
{
    return QueryReal("FREQ:STOP?", m_dStopFrequency, fromInstrument, kFrequencyReplies);
}

void CDriverInstrument::SetFmFrequency(double hz)
{
    SendReal("FM:INT:FREQ", hz);
    m_dFmFrequency = hz;
}

double CDriverInstrument::GetFmFrequency(short fromInstrument)
{
    return QueryReal("FM:INT:FREQ?", m_dFmFrequency, fromInstrument, kFmFrequencyReplies);
}

void CDriverInstrument::SetAmFrequency(double hz)
{
    SendReal("AM:INT:FREQ", hz);
    m_dAmFrequency = hz;
}

double CDriverInstrument::GetAmFrequency(short fromInstrument)
{
    return QueryReal("AM:INT:FREQ?", m_dAmFrequency, fromInstrument, kAmFrequencyReplies);
}

void CDriverInstrument::SetFunction(short function)
{
    SendKeyword("FUNC ", FunctionKeyword(function, kDcFunction));
    m_nFunction = function;
}

short CDriverInstrument::GetFunction(short fromInstrument)
{
    if (fromInstrument != 0) {
        char reply[kReplySize];
        StoreDecoded(m_nFunction, DecodeFunction(QueryKeyword("FUNC?", reply), true));
    }
    return m_nFunction;
}

void CDriverInstrument::SetFmDeviation(double hz)
{
    SendReal("FM:DEV", hz);
    m_dFmDeviation = hz;
}

double CDriverInstrument::GetFmDeviation(short fromInstrument)
{
    return QueryReal("FM:DEV?", m_dFmDeviation, fromInstrument, kFmDeviationReplies);
}

void CDriverInstrument::SetFrequency(double hz)
{
    SendReal("FREQ", hz);
    m_dFrequency = hz;
}

double CDriverInstrument::GetFrequency(short fromInstrument)
{
    return QueryReal("FREQ?", m_dFrequency, fromInstrument, kFrequencyReplies);
}

void CDriverInstrument::SetAmplitude(double voltsPeakToPeak)
{
    SendReal("VOLT:UNIT VPP;:VOLT", voltsPeakToPeak);
    m_dAmplitude = voltsPeakToPeak;
}

double CDriverInstrument::GetAmplitude(short fromInstrument)
{
    return QueryReal("VOLT:UNIT VPP;:VOLT?", m_dAmplitude, fromInstrument, kAmplitudeReplies);
}

void CDriverInstrument::SetOffset(double volts)
{
    SendReal("VOLT:OFFS", volts);
    m_dOffset = volts;
}

double CDriverInstrument::GetOffset(short fromInstrument)
{
    return QueryReal("VOLT:OFFS?", m_dOffset, fromInstrument, kOffsetReplies);
}

void CDriverInstrument::SetDutyCycle(double percent)
{
    SendReal("PULS:DCYC", percent);
    m_dDutyCycle = percent;
}

double CDriverInstrument::GetDutyCycle(short fromInstrument)
{
    return QueryReal("PULS:DCYC?", m_dDutyCycle, fromInstrument, kDutyCycleReplies);
}

void CDriverInstrument::SetAmDepth(double percent)
{
    SendReal("AM:DEPT", percent);
    m_dAmDepth = percent;
}

double CDriverInstrument::GetAmDepth(short fromInstrument)
{
    return QueryReal("AM:DEPT?", m_dAmDepth, fromInstrument, kAmDepthReplies);
}

void CDriverInstrument::SetSweepState(short state)
{
    SendState("SWE:STAT ", state);
    m_nSweepState = state;
}

short CDriverInstrument::GetSweepState(short fromInstrument)
{
    return QueryState("SWE:STAT?", m_nSweepState, fromInstrument);
}

void CDriverInstrument::SetSweepSpacing(short spacing)
{
    SendKeyword("SWE:SPAC ", spacing != 0 ? "LOG" : "LIN");
    m_nSweepSpacing = spacing;
}

short CDriverInstrument::GetSweepSpacing(short fromInstrument)
{
    return QueryLetter("SWE:SPAC?", m_nSweepSpacing, fromInstrument, 1, 'I', 'O');
}

void CDriverInstrument::SetAmState(short state)
{
    SendState("AM:STAT ", state);
    m_nAmState = state;
}

short CDriverInstrument::GetAmState(short fromInstrument) { return QueryState("AM:STAT?", m_nAmState, fromInstrument); }

void CDriverInstrument::SetFmState(short state)
{
    SendState("FM:STAT ", state);
    m_nFmState = state;
}

short CDriverInstrument::GetFmState(short fromInstrument) { return QueryState("FM:STAT?", m_nFmState, fromInstrument); }

void CDriverInstrument::SetOutputLoad(short load)
{
    SendKeyword("OUTP:LOAD ", load != 0 ? "50" : "INF");
    m_nOutputLoad = load;
}

short CDriverInstrument::GetOutputLoad(short fromInstrument)
{
    if (fromInstrument != 0)
        m_nOutputLoad = QueryNumber("OUTP:LOAD?", kLoadReplies) > 75.0 ? 0 : 1;
    return m_nOutputLoad;
}

void CDriverInstrument::GetUserWaveform(char* buffer, int fromInstrument)
{
    if (fromInstrument != 0) {
        buffer[0] = '\0';
        Guarded([&] { return m_entryPoints.cmdStringQuery(m_nSession, "FUNC:USER?", kReplyLength, buffer); });
        buffer[kReplySize - 1] = '\0';
        // The reply may end in the line terminator, or be padded with blanks; keep the name only.
        std::size_t length = std::strlen(buffer);
        while (length > 0 && static_cast<unsigned char>(buffer[length - 1]) <= ' ')
            --length;
        m_strUserWaveform.assign(buffer, length);
    }
    CInstrument::GetUserWaveform(buffer, fromInstrument);
}

void CDriverInstrument::SetUserWaveform(std::string name)
{
    Guarded([&] {
        if (!IsSendableWaveformName(name))
            return SFP_STATUS_INVALID_ARGUMENT;
        char command[kCommandSize];
        std::snprintf(command, sizeof command, "FUNC:USER %s", name.c_str());
        return m_entryPoints.cmd(m_nSession, command);
    });
    m_strUserWaveform = std::move(name);
}

void CDriverInstrument::SetBurstState(short state)
{
    SendState("BM:STAT ", state);
    m_nBurstState = state;
}

short CDriverInstrument::GetBurstState(short fromInstrument)
{
    return QueryState("BM:STAT?", m_nBurstState, fromInstrument);
}

void CDriverInstrument::SetBurstSource(short source)
{
    SendKeyword("BM:SOUR ", source != 0 ? "EXT" : "INT");
    m_nBurstSource = source;
}

short CDriverInstrument::GetBurstSource(short fromInstrument)
{
    return QueryLetter("BM:SOUR?", m_nBurstSource, fromInstrument, 0, 'I', 'E');
}

void CDriverInstrument::SetBurstCount(int count)
{
    if (count >= 1 && count <= 50000)
        Guarded([&] { return m_entryPoints.cmdInt(m_nSession, "BM:NCYC", count); });
    else
        SendCommand("BM:NCYC INF");
    m_nBurstCount = count;
}

int CDriverInstrument::GetBurstCount(short fromInstrument)
{
    if (fromInstrument != 0) {
        const double cycles = QueryNumber("BM:NCYC?", kCountReplies);
        m_nBurstCount = cycles > 50001.0 ? 0 : static_cast<int>(cycles); // above: the infinite count
    }
    return m_nBurstCount;
}

void CDriverInstrument::SetBurstPhase(double degrees)
{
    SendReal("BM:PHAS", degrees);
    m_dBurstPhase = degrees;
}

double CDriverInstrument::GetBurstPhase(short fromInstrument)
{
    return QueryReal("BM:PHAS?", m_dBurstPhase, fromInstrument, kPhaseReplies);
}

void CDriverInstrument::SetBurstRate(double hz)
{
    SendReal("BM:INT:RATE", hz);
    m_dBurstRate = hz;
}

double CDriverInstrument::GetBurstRate(short fromInstrument)
{
    return QueryReal("BM:INT:RATE?", m_dBurstRate, fromInstrument, kRateReplies);
}

void CDriverInstrument::SetTriggerSlope(short slope)
{
    SendKeyword("TRIG:SLOP ", slope != 0 ? "POS" : "NEG");
    m_nTriggerSlope = slope;
}

short CDriverInstrument::GetTriggerSlope(short fromInstrument)
{
    return QueryLetter("TRIG:SLOP?", m_nTriggerSlope, fromInstrument, 0, 'N', 'P');
}

void CDriverInstrument::SetFskFrequency(double hz)
{
    SendReal("FSK:FREQ", hz);
    m_dFskFrequency = hz;
}

double CDriverInstrument::GetFskFrequency(short fromInstrument)
{
    return QueryReal("FSK:FREQ?", m_dFskFrequency, fromInstrument, kFrequencyReplies);
}

void CDriverInstrument::SetFskState(short state)
{
    SendState("FSK:STAT ", state);
    m_nFskState = state;
}

short CDriverInstrument::GetFskState(short fromInstrument)
{
    return QueryState("FSK:STAT?", m_nFskState, fromInstrument);
}

void CDriverInstrument::SetFskSource(short source)
{
    SendKeyword("FSK:SOUR ", source != 0 ? "EXT" : "INT");
    m_nFskSource = source;
}

short CDriverInstrument::GetFskSource(short fromInstrument)
{
    return QueryLetter("FSK:SOUR?", m_nFskSource, fromInstrument, 0, 'I', 'E');
}

void CDriverInstrument::SetFskRate(double hz)
{
    SendReal("FSK:INT:RATE", hz);
    m_dFskRate = hz;
}

double CDriverInstrument::GetFskRate(short fromInstrument)
{
    return QueryReal("FSK:INT:RATE?", m_dFskRate, fromInstrument, kRateReplies);
}
