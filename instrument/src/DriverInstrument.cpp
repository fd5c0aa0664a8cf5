/*
 * Carries out the live instrument's operations by calling the driver's entry points on one VISA
 * session. Most operations pass through Guarded, which claims the busy flag, runs the call,
 * records its status and throws a user exception when that is negative. The Send and Query helpers
 * build on it, so a failed setting operation leaves by exception before its cached value is
 * written. DeviceClear, Close and ErrorQuery treat the flag and the status in their own way.
 */
#include "instrument/DriverInstrument.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "classlib/CUserException.h"
#include "classlib/MessageBox.h"
#include "instrument/InstrumentStatus.h"
#include "resources/ResourceIds.h"

namespace {

constexpr ViInt32 kReplyLength = 31; // the longest reply that fits a kReplySize buffer
constexpr std::size_t kOptionsReplySize = 16; // "*OPT?"
constexpr ViInt32 kOptionsReplyLength = 15;
constexpr std::size_t kDriverMessageSize = 256; // self-test and error-queue texts
constexpr std::size_t kSelfTestTextSize = 264; // smallest self-test buffer a caller passes
constexpr short kPhaseUnlockedBit = 0x40;

} // namespace

CDriverInstrument::CDriverInstrument(ViSession session, HMODULE library, InstrumentAddress address)
    : m_address(std::move(address))
{
    m_bLive = 1;
    m_nSession = session;
    ResolveDriverEntryPoints(library, m_entryPoints);
    Construct();
}

CDriverInstrument::CDriverInstrument(ViSession session, const DriverEntryPoints& entryPoints, InstrumentAddress address)
    : m_entryPoints(entryPoints), m_address(std::move(address))
{
    m_bLive = 1;
    m_nSession = session;
    Construct();
}

void CDriverInstrument::Construct()
{
    // The cache starts from defaults without asking the instrument, so it need not match the real
    // settings until SyncAll has run.
    ApplyDefaults();
    DeviceClear();
    m_nBusy = 0;
    m_nLastStatus = 0;
}

CDriverInstrument::~CDriverInstrument() { Close(); }

void CDriverInstrument::ClaimDriver()
{
    if (m_nBusy != 0) {
        // The flag stays set, because it belongs to the call in progress.
        m_nLastStatus = SFP_STATUS_BUSY;
        AfxThrowUserException();
    }
    m_nBusy = 1;
}

template <typename Call>
void CDriverInstrument::Guarded(Call call)
{
    ClaimDriver();
    m_nLastStatus = call();
    // Reset's call has already cleared the flag through DeviceClear. Releasing it before the throw
    // lets a handler use the driver at once, for example for ErrorQuery.
    if (m_nBusy == 1)
        m_nBusy = 0;
    if (m_nLastStatus < 0)
        AfxThrowUserException();
}

void CDriverInstrument::Refuse(ViStatus status)
{
    // Going through Guarded records and throws the status like a driver failure, though no driver
    // call is made; a busy driver still gives SFP_STATUS_BUSY instead.
    Guarded([status] { return status; });
}

void CDriverInstrument::SendCommand(const char* command)
{
    Guarded([&] { return m_entryPoints.cmd(m_nSession, command); });
}

void CDriverInstrument::SendReal(const char* header, double value)
{
    Guarded([&] { return m_entryPoints.cmdReal(m_nSession, header, value); });
}

void CDriverInstrument::SendInteger(const char* header, int value)
{
    Guarded([&] { return m_entryPoints.cmdInt(m_nSession, header, value); });
}

void CDriverInstrument::SendKeyword(const char* prefix, const char* keyword)
{
    char command[kCommandSize];
    std::snprintf(command, sizeof command, "%s%s", prefix, keyword);
    SendCommand(command);
}

double CDriverInstrument::QueryNumber(const char* query, ReplyRange range)
{
    double reply = 0.0;
    Guarded([&] {
        const ViStatus status = m_entryPoints.cmdReal64Query(m_nSession, query, &reply);
        // A driver failure keeps its own status; only a successful reply is range-checked. For
        // "FREQ?" the range is -150e6 to 150e6, so 9.91E37 becomes SFP_STATUS_INVALID_RESPONSE and
        // throws, and the cached frequency stays.
        return status >= 0 && !range.Holds(reply) ? SFP_STATUS_INVALID_RESPONSE : status;
    });
    return reply;
}

ViInt16 CDriverInstrument::QueryInt16(const char* query, ViInt16 unanswered)
{
    // Preloaded, so a successful call that writes no reply yields the caller's fallback.
    ViInt16 reply = unanswered;
    Guarded([&] { return m_entryPoints.cmdInt16Query(m_nSession, query, &reply); });
    return reply;
}

std::string_view CDriverInstrument::QueryText(const char* query, char* reply)
{
    reply[0] = '\0';
    Guarded([&] { return m_entryPoints.cmdStringQuery(m_nSession, query, kReplyLength, reply); });
    // The returned view is measured up to the terminator and points into the caller's buffer,
    // which must hold kReplySize characters and outlive the view.
    reply[kReplySize - 1] = '\0';
    return reply;
}

// System operations.

void CDriverInstrument::Reset()
{
    // A Reset refused as busy touches neither instrument nor cache; once past the claim, the cache
    // holds the defaults even if the driver's reset fails.
    Guarded([&] {
        DeviceClear(); // also clears the busy flag
        ApplyDefaults();
        return m_entryPoints.reset(m_nSession);
    });
}

void CDriverInstrument::SyncAll()
{
    // The getters are called for their effect on the cache. The first failure throws, leaving the
    // later settings at their old cached values.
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
    // The longest result is "-32768" (6), ", " (2), 255 message characters and the terminator:
    // 264, exactly kSelfTestTextSize.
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
    // No claim is made and the driver's status is dropped, so this works while the flag is set and
    // leaves m_nLastStatus alone.
    m_entryPoints.deviceClear(m_nSession);
    m_nBusy = 0;
}

// Failures are not thrown, which matters because the destructor calls this.
void CDriverInstrument::Close() { m_entryPoints.close(m_nSession); }

short CDriverInstrument::ReadStatusByte()
{
    ViInt16 statusByte = 0;
    Guarded([&] { return m_entryPoints.readStatusByte(m_nSession, &statusByte); });
    return statusByte;
}

void CDriverInstrument::ErrorQuery(int* code, char* text)
{
    ClaimDriver();
    text[0] = '\0';
    ViInt32 error = *code;
    const ViStatus status = m_entryPoints.errorQuery(m_nSession, &error, text);
    m_nBusy = 0;
    // Unlike in Guarded, a failure is stored but not thrown, so callers must check GetLastStatus.
    m_nLastStatus = status;
    *code = error;
    text[kDriverMessageSize - 1] = '\0';
    if (status == SFP_STATUS_TIMEOUT) {
        DeviceClear();
        AfxMessageBox(IDS_TIME_OUT, MB_OK);
    }
}

int CDriverInstrument::GetLastStatus() { return m_nLastStatus; }

int CDriverInstrument::GetSlot() { return m_address.slot; }

int CDriverInstrument::GetLogicalAddress() { return m_address.logicalAddress; }

std::string CDriverInstrument::GetResourceName()
{
    return m_address.resourceName.empty() ? CInstrument::GetResourceName() : m_address.resourceName;
}

short CDriverInstrument::GetInterfaceType() { return m_address.interfaceType; }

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
    // Without this option the condition register is not queried. With it, a condition of 0x40
    // gives "Unlocked" and 0 gives "Locked".
    if (std::strstr(options, "1:PLL") != nullptr) {
        const ViInt16 condition = QueryInt16("STAT:QUES:COND?", 0);
        state = (condition & kPhaseUnlockedBit) != 0 ? "Unlocked" : "Locked";
    }
    std::strcpy(text, state);
}

void CDriverInstrument::Trigger()
{
    Guarded([&] { return m_entryPoints.trigger(m_nSession); });
}
