// An instrument double for the panel tests: a simulated instrument that records
// every call the panels make, in order, as "Name(argument)", can be told to fail
// a given operation with a given status (throwing the user exception, with
// GetLastStatus answering that status), and can be given values of its own that
// its getters report when they are asked to read from the instrument.
#ifndef SFP_TESTS_PANELS_RECORDINGINSTRUMENT_H
#define SFP_TESTS_PANELS_RECORDINGINSTRUMENT_H

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "instrument/SimulatedInstrument.h"

// A failure that is none of the statuses with a message of their own.
constexpr int kApiFailureStatus = static_cast<int>(0xBFFF0000u);

#define SFP_RECORDED_SETTING(Name, Type)                                     \
    void Set##Name(Type value) override                                      \
    {                                                                        \
        Enter("Set" #Name, Text(value));                                     \
        CSimulatedInstrument::Set##Name(value);                              \
    }                                                                        \
    Type Get##Name(short fromInstrument) override                            \
    {                                                                        \
        Enter("Get" #Name, Text(fromInstrument));                            \
        if (fromInstrument != 0) {                                           \
            if (std::optional<double> answer = AnswerOf("Get" #Name)) {      \
                CSimulatedInstrument::Set##Name(static_cast<Type>(*answer)); \
            }                                                                \
        }                                                                    \
        return CSimulatedInstrument::Get##Name(fromInstrument);              \
    }

class CRecordingInstrument : public CSimulatedInstrument {
public:
    // Every call in order.
    std::vector<std::string> calls;
    // The calls that reach the instrument: all but the getters asked for the cache.
    std::vector<std::string> Traffic() const;
    void ClearCalls() { calls.clear(); }

    // The next `times` calls of `operation` (a name such as "SetFrequency") fail.
    void Fail(const std::string& operation, int status, int times = 1);
    // From now on, `getter` asked to read from the instrument stores and reports `value`.
    void Answer(const std::string& getter, double value) { m_answers[getter] = value; }

    // Address and status answers.
    int slot = -1;
    std::string resourceName = "Addr Unknown";
    // Answers as the live instrument does to IsLive.
    void MakeLive() { m_bLive = 1; }
    std::deque<std::pair<int, std::string>> errorQueue; // oldest first; empty answers 0, "None"
    short statusByte = 0;

    SFP_RECORDED_SETTING(Frequency, double)
    SFP_RECORDED_SETTING(Amplitude, double)
    SFP_RECORDED_SETTING(Offset, double)
    SFP_RECORDED_SETTING(DutyCycle, double)
    SFP_RECORDED_SETTING(Function, short)
    SFP_RECORDED_SETTING(OutputLoad, short)
    SFP_RECORDED_SETTING(AmSource, short)
    SFP_RECORDED_SETTING(AmFunction, short)
    SFP_RECORDED_SETTING(AmDepth, double)
    SFP_RECORDED_SETTING(AmFrequency, double)
    SFP_RECORDED_SETTING(AmState, short)
    SFP_RECORDED_SETTING(FmFunction, short)
    SFP_RECORDED_SETTING(FmDeviation, double)
    SFP_RECORDED_SETTING(FmFrequency, double)
    SFP_RECORDED_SETTING(FmState, short)
    SFP_RECORDED_SETTING(BurstState, short)
    SFP_RECORDED_SETTING(BurstSource, short)
    SFP_RECORDED_SETTING(BurstCount, int)
    SFP_RECORDED_SETTING(BurstPhase, double)
    SFP_RECORDED_SETTING(BurstRate, double)
    SFP_RECORDED_SETTING(TriggerSource, short)
    SFP_RECORDED_SETTING(TriggerSlope, short)
    SFP_RECORDED_SETTING(FskFrequency, double)
    SFP_RECORDED_SETTING(FskState, short)
    SFP_RECORDED_SETTING(FskSource, short)
    SFP_RECORDED_SETTING(FskRate, double)
    SFP_RECORDED_SETTING(StartFrequency, double)
    SFP_RECORDED_SETTING(StopFrequency, double)
    SFP_RECORDED_SETTING(SweepTime, double)
    SFP_RECORDED_SETTING(SweepState, short)
    SFP_RECORDED_SETTING(SweepSpacing, short)

    void GetUserWaveform(char* buffer, int fromInstrument) override;
    void SetUserWaveform(std::string name) override;
    void SyncModes() override;
    void Trigger() override;
    int GetSlot() override;
    std::string GetResourceName() override;
    void ErrorQuery(int* code, char* text) override;
    short ReadStatusByte() override;
    short QueryOpc() override;
    void ClearStatus() override;
    void GetPhaseLockState(char* text) override;
    void DeviceClear() override;
    int GetLastStatus() override { return m_lastStatus; }

private:
    static std::string Text(double value);
    // Records the call; throws the user exception when it is to fail.
    void Enter(const std::string& operation, const std::string& argument);
    std::optional<double> AnswerOf(const std::string& getter) const;

    struct Failure {
        int status;
        int remaining;
    };
    std::map<std::string, Failure> m_failures;
    std::map<std::string, double> m_answers;
    int m_lastStatus = 0;
};

#undef SFP_RECORDED_SETTING

#endif
