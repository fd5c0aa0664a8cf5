/*
 * Keeps the instrument's settings as cached values and answers from them without any device
 * traffic. Setters store their argument as given, with no range check, and getters hand the same
 * member back. The modulation, sweep, burst and FSK states are the exception: their setters go
 * through StoreModeState, which lets at most one be on. Operations and status queries do nothing
 * or give fixed neutral answers. ApplyDefaults fills the settings, so it has to run before the
 * getters mean anything; CSimulatedInstrument does so on construction and on reset.
 */
#include "instrument/Instrument.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

CInstrument::~CInstrument() = default;

// Writes the members directly instead of using the setters. All five mode states become 0, so the
// rule of one active mode holds from the start.
void CInstrument::ApplyDefaults()
{
    m_nFunction = 0;
    m_nAmFunction = 0;
    m_nFmFunction = 0;
    m_nAmSource = 0;
    m_nSweepSpacing = 0;
    m_nTriggerSource = 0;
    // Code 1 is what OutputLoadFromReply gives for loads up to 75 ohms; 0 means an open load.
    m_nOutputLoad = 1;
    m_nAmState = 0;
    m_nFmState = 0;
    m_nSweepState = 0;
    m_dFrequency = 1000.0;
    m_dAmplitude = 0.1;
    m_dOffset = 0.0;
    m_dDutyCycle = 50.0;
    m_dAmDepth = 100.0;
    m_dAmFrequency = 100.0;
    m_dFmDeviation = 100.0;
    m_dFmFrequency = 100.0;
    m_dSweepTime = 1.0;
    m_dStartFrequency = 100.0;
    m_dStopFrequency = 1000.0;
    m_strUserWaveform = "SINC";
    m_nBurstState = 0;
    m_nBurstSource = 0;
    // One cycle, since BurstCountFromReply uses 0 for the endless burst.
    m_nBurstCount = 1;
    m_dBurstPhase = 0.0;
    m_dBurstRate = 100.0;
    // The code DecodeTriggerSlopeReply gives for a reply that starts with "P".
    m_nTriggerSlope = 1;
    m_dFskFrequency = 100.0;
    m_nFskState = 0;
    m_nFskSource = 0;
    m_dFskRate = 10.0;
}

// `mode` must refer to one of the five state members themselves, because the loop recognises it by
// address. Given a copy, it would clear all five and lose the new state. With FM at 1,
// SetAmState(1) leaves AM at 1 and FM at 0.
void CInstrument::StoreModeState(short& mode, short state)
{
    mode = state;
    // Switching a mode off leaves the others alone; any nonzero state counts as on.
    if (state == 0)
        return;
    // A new mode that excludes the others has to be added to this list, or it would stay on beside
    // them.
    for (short* other : {&m_nAmState, &m_nFmState, &m_nSweepState, &m_nBurstState, &m_nFskState}) {
        if (other != &mode)
            *other = 0;
    }
}

// Leaves the cached settings untouched, unlike CSimulatedInstrument::Reset, which restores the
// defaults.
void CInstrument::Reset() {}
void CInstrument::SyncAll() {}
// Needs room for two characters here, but CSimulatedInstrument::SelfTest may fill up to 264, so
// size the buffer for that.
void CInstrument::SelfTest(char* text) { std::strcpy(text, "0"); }
void CInstrument::ReservedA() {}
short CInstrument::QueryOpc() { return 0; }
void CInstrument::DeviceClear() {}
void CInstrument::Close() {}
short CInstrument::ReadStatusByte() { return 0; }
void CInstrument::ReservedB(int) {}
int CInstrument::GetReservedValue() { return 15000; }

// Reports an empty error queue on every call, so a loop that reads until code 0 ends at once.
// `text` needs five characters with the terminator.
void CInstrument::ErrorQuery(int* code, char* text)
{
    *code = 0;
    std::strcpy(text, "None");
}

int CInstrument::GetLastStatus() { return 0; }
// Negative means no known slot; the address line then shows the resource name alone.
int CInstrument::GetSlot() { return -1; }
int CInstrument::GetLogicalAddress() { return -1; }
std::string CInstrument::GetResourceName() { return "Addr Unknown"; }
short CInstrument::GetInterfaceType() { return 0; }
void CInstrument::ClearStatus() {}
short CInstrument::IsBusy() { return 0; }
void CInstrument::GetPhaseLockState(char* text) { std::strcpy(text, "Unlocked"); }

void CInstrument::SetTriggerSource(short source) { m_nTriggerSource = source; }
// The unnamed argument is ignored, here and in the other getters that take one: the answer is the
// cached value whatever is passed.
short CInstrument::GetTriggerSource(short) { return m_nTriggerSource; }
void CInstrument::SetAmSource(short source) { m_nAmSource = source; }
short CInstrument::GetAmSource(short) { return m_nAmSource; }
void CInstrument::SetFmFunction(short function) { m_nFmFunction = function; }
short CInstrument::GetFmFunction(short) { return m_nFmFunction; }
void CInstrument::SetAmFunction(short function) { m_nAmFunction = function; }
short CInstrument::GetAmFunction(short) { return m_nAmFunction; }
void CInstrument::SetSweepTime(double seconds) { m_dSweepTime = seconds; }
double CInstrument::GetSweepTime(short) { return m_dSweepTime; }
// Start and stop are stored independently and not compared, so they can be set in either order.
void CInstrument::SetStartFrequency(double hz) { m_dStartFrequency = hz; }
double CInstrument::GetStartFrequency(short) { return m_dStartFrequency; }
void CInstrument::SetStopFrequency(double hz) { m_dStopFrequency = hz; }
double CInstrument::GetStopFrequency(short) { return m_dStopFrequency; }
void CInstrument::SetFmFrequency(double hz) { m_dFmFrequency = hz; }
double CInstrument::GetFmFrequency(short) { return m_dFmFrequency; }
void CInstrument::SetAmFrequency(double hz) { m_dAmFrequency = hz; }
double CInstrument::GetAmFrequency(short) { return m_dAmFrequency; }
void CInstrument::SetFunction(short function) { m_nFunction = function; }
short CInstrument::GetFunction(short) { return m_nFunction; }
void CInstrument::SetFmDeviation(double hz) { m_dFmDeviation = hz; }
double CInstrument::GetFmDeviation(short) { return m_dFmDeviation; }
void CInstrument::SetFrequency(double hz) { m_dFrequency = hz; }
double CInstrument::GetFrequency(short) { return m_dFrequency; }
void CInstrument::SetAmplitude(double voltsPeakToPeak) { m_dAmplitude = voltsPeakToPeak; }
double CInstrument::GetAmplitude(short) { return m_dAmplitude; }
void CInstrument::SetOffset(double volts) { m_dOffset = volts; }
double CInstrument::GetOffset(short) { return m_dOffset; }
void CInstrument::SetDutyCycle(double percent) { m_dDutyCycle = percent; }
double CInstrument::GetDutyCycle(short) { return m_dDutyCycle; }
void CInstrument::SetAmDepth(double percent) { m_dAmDepth = percent; }
double CInstrument::GetAmDepth(short) { return m_dAmDepth; }
// The state setters share StoreModeState, so turning the sweep on also turns off AM, FM, burst and
// FSK.
void CInstrument::SetSweepState(short state) { StoreModeState(m_nSweepState, state); }
short CInstrument::GetSweepState(short) { return m_nSweepState; }
void CInstrument::SetSweepSpacing(short spacing) { m_nSweepSpacing = spacing; }
short CInstrument::GetSweepSpacing(short) { return m_nSweepSpacing; }
void CInstrument::SetAmState(short state) { StoreModeState(m_nAmState, state); }
short CInstrument::GetAmState(short) { return m_nAmState; }
void CInstrument::SetFmState(short state) { StoreModeState(m_nFmState, state); }
short CInstrument::GetFmState(short) { return m_nFmState; }
// Amplitude and offset are not rescaled when the load changes.
void CInstrument::SetOutputLoad(short load) { m_nOutputLoad = load; }
short CInstrument::GetOutputLoad(short) { return m_nOutputLoad; }

void CInstrument::GetUserWaveform(char* buffer, int)
{
    // The buffer holds 32 characters; a longer cached name is cut to fit.
    constexpr std::size_t bufferSize = 32;
    // One place is kept for the terminator: a name of 40 characters gives 31, while "SINC" gives
    // 4.
    const std::size_t length = std::min(m_strUserWaveform.size(), bufferSize - 1);
    std::memcpy(buffer, m_strUserWaveform.data(), length);
    // memcpy copied only the name's characters, so the end is marked here; for an empty name this
    // is index 0.
    buffer[length] = '\0';
}

void CInstrument::SetUserWaveform(std::string name) { m_strUserWaveform = std::move(name); }
void CInstrument::SyncModes() {}
void CInstrument::SetBurstState(short state) { StoreModeState(m_nBurstState, state); }
short CInstrument::GetBurstState(short) { return m_nBurstState; }
void CInstrument::SetBurstSource(short source) { m_nBurstSource = source; }
short CInstrument::GetBurstSource(short) { return m_nBurstSource; }
// A count of 0 is the endless burst in the coding BurstCountFromReply uses.
void CInstrument::SetBurstCount(int count) { m_nBurstCount = count; }
int CInstrument::GetBurstCount(short) { return m_nBurstCount; }
void CInstrument::SetBurstPhase(double degrees) { m_dBurstPhase = degrees; }
double CInstrument::GetBurstPhase(short) { return m_dBurstPhase; }
void CInstrument::SetBurstRate(double hz) { m_dBurstRate = hz; }
double CInstrument::GetBurstRate(short) { return m_dBurstRate; }
void CInstrument::SetTriggerSlope(short slope) { m_nTriggerSlope = slope; }
short CInstrument::GetTriggerSlope(short) { return m_nTriggerSlope; }
void CInstrument::SetFskFrequency(double hz) { m_dFskFrequency = hz; }
double CInstrument::GetFskFrequency(short) { return m_dFskFrequency; }
void CInstrument::SetFskState(short state) { StoreModeState(m_nFskState, state); }
short CInstrument::GetFskState(short) { return m_nFskState; }
void CInstrument::SetFskSource(short source) { m_nFskSource = source; }
short CInstrument::GetFskSource(short) { return m_nFskSource; }
void CInstrument::SetFskRate(double hz) { m_dFskRate = hz; }
double CInstrument::GetFskRate(short) { return m_dFskRate; }
void CInstrument::Trigger() {}
