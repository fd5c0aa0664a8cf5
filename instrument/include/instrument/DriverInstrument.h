// The live instrument: turns every operation into a driver call carrying an SCPI
// command or query. Driver calls never nest (busy flag); a refused or failed call
// throws CUserException and leaves its status in GetLastStatus. The settings are
// rows of a table (DriverInstrumentSettings.cpp); what their replies mean is
// ReplyDecoding's.
#ifndef SFP_INSTRUMENT_DRIVERINSTRUMENT_H
#define SFP_INSTRUMENT_DRIVERINSTRUMENT_H

#include <cstddef>
#include <string>
#include <string_view>

#include "classlib/Types.h"
#include "instrument/DriverEntryPoints.h"
#include "instrument/Instrument.h"
#include "instrument/InstrumentAddress.h"
#include "instrument/ReplyDecoding.h"

class CDriverInstrument : public CInstrument {
public:
    // `session` is open (cvr7320_init) on the resource that `address` describes;
    // `library` must export every entry point (DriverLibraryIsComplete). Resolves
    // them, loads the defaults, clears the device.
    CDriverInstrument(ViSession session, HMODULE library, InstrumentAddress address);
    // The same with entry points given directly (no library handle).
    CDriverInstrument(ViSession session, const DriverEntryPoints& entryPoints, InstrumentAddress address);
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
    // The address given at construction; no resource name answers "Addr Unknown".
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
    // Rows of the settings table by kind, and the table (DriverInstrumentSettings.cpp).
    struct RealSetting;
    struct StateSetting;
    struct KeywordSetting;
    struct Settings;

    static constexpr std::size_t kCommandSize = 32; // composed commands
    static constexpr std::size_t kReplySize = 32; // keyword and user waveform replies

    void Construct();

    // Sets the busy flag; while it is set already, fails with SFP_STATUS_BUSY instead.
    void ClaimDriver();
    // The guarded driver call: refuses while busy, keeps the status, throws on failure.
    template <typename Call>
    void Guarded(Call call);
    // Fails as a driver call with `status` would, without reaching the driver.
    void Refuse(ViStatus status);

    void SendCommand(const char* command);
    void SendReal(const char* header, double value);
    void SendInteger(const char* header, int value);
    void SendKeyword(const char* prefix, const char* keyword);
    // A real-valued reply; one outside `range` fails the call with
    // SFP_STATUS_INVALID_RESPONSE, as an unreadable reply does.
    double QueryNumber(const char* query, ReplyRange range);
    // `unanswered`: the result when the driver succeeds without writing one.
    ViInt16 QueryInt16(const char* query, ViInt16 unanswered);
    // A text reply into `reply` (kReplySize characters), ended within it.
    std::string_view QueryText(const char* query, char* reply);

    // The table-driven setting operations: each stores into the row's cache entry
    // only when the driver call succeeded.
    void SetSetting(const RealSetting& row, double value);
    double GetSetting(const RealSetting& row, short fromInstrument);
    void SetSetting(const StateSetting& row, short state);
    short GetSetting(const StateSetting& row, short fromInstrument);
    void SetSetting(const KeywordSetting& row, short code);
    short GetSetting(const KeywordSetting& row, short fromInstrument);

    DriverEntryPoints m_entryPoints;
    int m_nLastStatus = 0;
    InstrumentAddress m_address;
};

#endif
