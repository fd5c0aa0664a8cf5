// The live instrument: turns every operation into a driver call carrying an SCPI
// command or query. Driver calls never nest (busy flag); a refused or failed call
// throws CUserException and leaves its status in GetLastStatus.
#ifndef SFP_INSTRUMENT_DRIVERINSTRUMENT_H
#define SFP_INSTRUMENT_DRIVERINSTRUMENT_H

#include <cstddef>
#include <string>

#include "classlib/Types.h"
#include "instrument/DriverEntryPoints.h"
#include "instrument/Instrument.h"

class CDriverInstrument : public CInstrument {
public:
    // The values a real-valued reply may have to be taken as a setting's value.
    struct ReplyRange {
        double lowest;
        double highest;

        bool Holds(double value) const { return value >= lowest && value <= highest; } // never NaN
    };

    // `session` is open (cvr7320_init); `library` must export every entry point
    // (DriverLibraryIsComplete). Resolves them, loads the defaults, clears the device.
    CDriverInstrument(ViSession session, HMODULE library);
    // The same with entry points given directly (no library handle).
    CDriverInstrument(ViSession session, const DriverEntryPoints& entryPoints);
    ~CDriverInstrument() override;

    void Reset() override;
    void SyncAll() override;
    void SelfTest(char* text) override;
    short QueryOpc() override;
    void DeviceClear() override;
    void Close() override;
    short ReadStatusByte() override;
    void ErrorQuery(int* code, char* text) override;
    int GetLastStatus() override;
    int GetSlot() override;
    int GetLogicalAddress() override;
    std::string GetResourceName() override;
    short GetInterfaceType() override;
    void ClearStatus() override;
    short IsBusy() override;
    void GetPhaseLockState(char* text) override;
    void SetTriggerSource(short source) override;
    short GetTriggerSource(short fromInstrument) override;
    void SetAmSource(short source) override;
    short GetAmSource(short fromInstrument) override;
    void SetFmFunction(short function) override;
    short GetFmFunction(short fromInstrument) override;
    void SetAmFunction(short function) override;
    short GetAmFunction(short fromInstrument) override;
    void SetSweepTime(double seconds) override;
    double GetSweepTime(short fromInstrument) override;
    void SetStartFrequency(double hz) override;
    double GetStartFrequency(short fromInstrument) override;
    void SetStopFrequency(double hz) override;
    double GetStopFrequency(short fromInstrument) override;
    void SetFmFrequency(double hz) override;
    double GetFmFrequency(short fromInstrument) override;
    void SetAmFrequency(double hz) override;
    double GetAmFrequency(short fromInstrument) override;
    void SetFunction(short function) override;
    short GetFunction(short fromInstrument) override;
    void SetFmDeviation(double hz) override;
    double GetFmDeviation(short fromInstrument) override;
    void SetFrequency(double hz) override;
    double GetFrequency(short fromInstrument) override;
    void SetAmplitude(double voltsPeakToPeak) override;
    double GetAmplitude(short fromInstrument) override;
    void SetOffset(double volts) override;
    double GetOffset(short fromInstrument) override;
    void SetDutyCycle(double percent) override;
    double GetDutyCycle(short fromInstrument) override;
    void SetAmDepth(double percent) override;
    double GetAmDepth(short fromInstrument) override;
    void SetSweepState(short state) override;
    short GetSweepState(short fromInstrument) override;
    void SetSweepSpacing(short spacing) override;
    short GetSweepSpacing(short fromInstrument) override;
    void SetAmState(short state) override;
    short GetAmState(short fromInstrument) override;
    void SetFmState(short state) override;
    short GetFmState(short fromInstrument) override;
    void SetOutputLoad(short load) override;
    short GetOutputLoad(short fromInstrument) override;
    void GetUserWaveform(char* buffer, int fromInstrument) override;
    // A name that does not fit the command, or holds a ';' or a control character,
    // is refused with SFP_STATUS_INVALID_ARGUMENT and nothing is sent.
    void SetUserWaveform(std::string name) override;
    void SyncModes() override;
    void SetBurstState(short state) override;
    short GetBurstState(short fromInstrument) override;
    void SetBurstSource(short source) override;
    short GetBurstSource(short fromInstrument) override;
    void SetBurstCount(int count) override;
    int GetBurstCount(short fromInstrument) override;
    void SetBurstPhase(double degrees) override;
    double GetBurstPhase(short fromInstrument) override;
    void SetBurstRate(double hz) override;
    double GetBurstRate(short fromInstrument) override;
    void SetTriggerSlope(short slope) override;
    short GetTriggerSlope(short fromInstrument) override;
    void SetFskFrequency(double hz) override;
    double GetFskFrequency(short fromInstrument) override;
    void SetFskState(short state) override;
    short GetFskState(short fromInstrument) override;
    void SetFskSource(short source) override;
    short GetFskSource(short fromInstrument) override;
    void SetFskRate(double hz) override;
    double GetFskRate(short fromInstrument) override;
    void Trigger() override;

private:
    void Construct();

    // The guarded driver call: refuses while busy, keeps the status, throws on failure.
    template <typename Call>
    void Guarded(Call call);

    void SendCommand(const char* command);
    void SendReal(const char* header, double value);
    void SendKeyword(const char* prefix, const char* keyword);
    void SendState(const char* prefix, short state);
    // A real-valued reply; one outside `range` fails the call with
    // SFP_STATUS_INVALID_RESPONSE, as an unreadable reply does.
    double QueryNumber(const char* query, ReplyRange range);
    // Query helpers: each stores into `cache` only when the driver call succeeded.
    double QueryReal(const char* query, double& cache, short fromInstrument, ReplyRange range);
    short QueryState(const char* query, short& cache, short fromInstrument);
    // Keyword reply into `reply` (32 characters), leading double quote skipped.
    const char* QueryKeyword(const char* query, char* reply);
    short QueryModulationFunction(const char* query, short& cache, short fromInstrument);
    // The letter at `position` of a keyword reply: `zeroLetter` gives 0, `oneLetter` 1.
    short QueryLetter(const char* query, short& cache, short fromInstrument, std::size_t position, char zeroLetter,
                      char oneLetter);

    HMODULE m_hLibrary = nullptr;
    DriverEntryPoints m_entryPoints;
    int m_nLastStatus = 0;
    std::string m_strResourceName;
};

#endif
