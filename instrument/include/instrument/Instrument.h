// The instrument interface: every operation the system asks of the function
// generator, plus the cache of every setting. The virtual operations keep a
// fixed order. Getters take `fromInstrument`: 0 returns the cache, non-zero asks
// the instrument first (only the live instrument asks; this class ignores it).
// Setters store their argument (this class at once; the live instrument once the
// instrument accepted it). This class and the simulated instrument never fail.
#ifndef SFP_INSTRUMENT_INSTRUMENT_H
#define SFP_INSTRUMENT_INSTRUMENT_H

#include <string>

#include <visa/visa.h>

class CInstrument {
public:
    CInstrument() = default;
    CInstrument(const CInstrument&) = delete;
    CInstrument& operator=(const CInstrument&) = delete;

    virtual ~CInstrument(); //  0
    virtual void Reset(); //  1 nothing here
    virtual void SyncAll(); //  2 re-reads every setting (live)
    virtual void SelfTest(char* text); //  3 text: at least 264 characters; writes "0" here
    virtual void ReservedA(); //  4
    virtual short QueryOpc(); //  5
    virtual void DeviceClear(); //  6
    virtual void Close(); //  7
    virtual short ReadStatusByte(); //  8
    virtual void ReservedB(int value); //  9
    virtual int GetReservedValue(); // 10 15000
    // code: the 32-bit error code (0 once the queue is empty); text: at least 256 characters.
    virtual void ErrorQuery(int* code, char* text); // 11 code 0, "None" here
    virtual int GetLastStatus(); // 12 a VISA status
    virtual int GetSlot(); // 13 -1 when unknown
    virtual int GetLogicalAddress(); // 14 -1 when unknown
    virtual std::string GetResourceName(); // 15 "Addr Unknown" when unknown
    virtual short GetInterfaceType(); // 16 0 when unknown
    virtual void ClearStatus(); // 17
    virtual short IsBusy(); // 18
    virtual void GetPhaseLockState(char* text); // 19 text: at least 16 characters
    virtual void SetTriggerSource(short source); // 20
    virtual short GetTriggerSource(short fromInstrument); // 21
    virtual void SetAmSource(short source); // 22
    virtual short GetAmSource(short fromInstrument); // 23
    virtual void SetFmFunction(short function); // 24
    virtual short GetFmFunction(short fromInstrument); // 25
    virtual void SetAmFunction(short function); // 26
    virtual short GetAmFunction(short fromInstrument); // 27
    virtual void SetSweepTime(double seconds); // 28
    virtual double GetSweepTime(short fromInstrument); // 29
    virtual void SetStartFrequency(double hz); // 30
    virtual double GetStartFrequency(short fromInstrument); // 31
    virtual void SetStopFrequency(double hz); // 32
    virtual double GetStopFrequency(short fromInstrument); // 33
    virtual void SetFmFrequency(double hz); // 34
    virtual double GetFmFrequency(short fromInstrument); // 35
    virtual void SetAmFrequency(double hz); // 36
    virtual double GetAmFrequency(short fromInstrument); // 37
    virtual void SetFunction(short function); // 38
    virtual short GetFunction(short fromInstrument); // 39
    virtual void SetFmDeviation(double hz); // 40
    virtual double GetFmDeviation(short fromInstrument); // 41
    virtual void SetFrequency(double hz); // 42
    virtual double GetFrequency(short fromInstrument); // 43
    virtual void SetAmplitude(double voltsPeakToPeak); // 44
    virtual double GetAmplitude(short fromInstrument); // 45
    virtual void SetOffset(double volts); // 46
    virtual double GetOffset(short fromInstrument); // 47
    virtual void SetDutyCycle(double percent); // 48
    virtual double GetDutyCycle(short fromInstrument); // 49
    virtual void SetAmDepth(double percent); // 50
    virtual double GetAmDepth(short fromInstrument); // 51
    virtual void SetSweepState(short state); // 52 mode rule
    virtual short GetSweepState(short fromInstrument); // 53
    virtual void SetSweepSpacing(short spacing); // 54
    virtual short GetSweepSpacing(short fromInstrument); // 55
    virtual void SetAmState(short state); // 56 mode rule
    virtual short GetAmState(short fromInstrument); // 57
    virtual void SetFmState(short state); // 58 mode rule
    virtual short GetFmState(short fromInstrument); // 59
    virtual void SetOutputLoad(short load); // 60
    virtual short GetOutputLoad(short fromInstrument); // 61
    // buffer: at least 32 characters; receives the (refreshed) cached name.
    virtual void GetUserWaveform(char* buffer, int fromInstrument); // 62
    virtual void SetUserWaveform(std::string name); // 63
    virtual void SyncModes(); // 64 re-reads function, frequency, mode states (live)
    virtual void SetBurstState(short state); // 65 mode rule
    virtual short GetBurstState(short fromInstrument); // 66
    virtual void SetBurstSource(short source); // 67
    virtual short GetBurstSource(short fromInstrument); // 68
    virtual void SetBurstCount(int count); // 69
    virtual int GetBurstCount(short fromInstrument); // 70
    virtual void SetBurstPhase(double degrees); // 71
    virtual double GetBurstPhase(short fromInstrument); // 72
    virtual void SetBurstRate(double hz); // 73
    virtual double GetBurstRate(short fromInstrument); // 74
    virtual void SetTriggerSlope(short slope); // 75
    virtual short GetTriggerSlope(short fromInstrument); // 76
    virtual void SetFskFrequency(double hz); // 77
    virtual double GetFskFrequency(short fromInstrument); // 78
    virtual void SetFskState(short state); // 79 mode rule
    virtual short GetFskState(short fromInstrument); // 80
    virtual void SetFskSource(short source); // 81
    virtual short GetFskSource(short fromInstrument); // 82
    virtual void SetFskRate(double hz); // 83
    virtual double GetFskRate(short fromInstrument); // 84
    virtual void Trigger(); // 85 bus trigger (live)

    // 1 for the live instrument: the application's address information is valid.
    int IsLive() const { return m_bLive; }

    // Loads every setting of the cache with its default; leaves the session, the
    // live flag and the busy flag alone.
    void ApplyDefaults();

protected:
    // Mode rule: stores `state` in `mode`, one of the five modulation-mode states;
    // when it is on, the other four are switched off in the cache.
    void StoreModeState(short& mode, short state);

    ViSession m_nSession = VI_NULL;
    int m_bLive = 0;

    // The settings cache. Codes: function 0 sine, 1 square, 2 triangle, 3 ramp,
    // 4 noise, 5 user, 6 DC (AM/FM functions 0..5 alike); AM source 0 both, 1 ext;
    // sweep spacing 0 lin, 1 log; trigger source 0 imm, 1 ext, 2 bus, 3..10 TTLT0..7;
    // output load 1 = 50 ohm, 0 = infinite; states 0 off, non-zero on.
    short m_nFunction = 0;
    short m_nAmFunction = 0;
    short m_nFmFunction = 0;
    short m_nAmSource = 0;
    short m_nSweepSpacing = 0;
    short m_nTriggerSource = 0;
    short m_nOutputLoad = 1;
    short m_nAmState = 0;
    short m_nFmState = 0;
    short m_nSweepState = 0;
    double m_dFrequency = 1000.0; // Hz
    double m_dAmplitude = 0.1; // volts peak-to-peak
    double m_dOffset = 0.0; // volts
    double m_dDutyCycle = 50.0; // percent
    double m_dAmDepth = 100.0; // percent
    double m_dAmFrequency = 100.0; // Hz
    double m_dFmDeviation = 100.0; // Hz
    double m_dFmFrequency = 100.0; // Hz
    double m_dSweepTime = 1.0; // seconds
    double m_dStartFrequency = 100.0; // Hz
    double m_dStopFrequency = 1000.0; // Hz
    std::string m_strUserWaveform;
    short m_nBusy = 0; // non-zero while a driver call is in progress
    short m_nBurstState = 0;
    short m_nBurstSource = 0; // 0 internal, 1 external (gated)
    int m_nBurstCount = 1; // 1..50000; any other value is an infinite count
    double m_dBurstPhase = 0.0; // degrees
    double m_dBurstRate = 100.0; // Hz
    short m_nTriggerSlope = 1; // 0 negative, 1 positive
    double m_dFskFrequency = 100.0; // Hz
    short m_nFskState = 0;
    short m_nFskSource = 0; // 0 internal (hop rate), 1 external
    double m_dFskRate = 10.0; // Hz
};

#endif
