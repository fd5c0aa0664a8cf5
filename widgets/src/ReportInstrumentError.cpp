#include "widgets/ReportInstrumentError.h"

#include <cstdio>
#include <string>

#include "classlib/CUserException.h"
#include "classlib/MessageBox.h"
#include "classlib/Resources.h"
#include "instrument/Instrument.h"
#include "instrument/InstrumentStatus.h"
#include "instrument/VisaStatusMessage.h"
#include "resources/ResourceIds.h"
#include "widgets/TickTimer.h"

namespace {

constexpr std::size_t kErrorTextSize = 260;
constexpr std::size_t kMessageSize = 300;
// Safety net against an instrument whose queue never answers 0.
constexpr int kMostQueuedErrorsShown = 100;

void ShowMessage(const std::string& text, bool beep)
{
    if (beep)
        MessageBeep(MB_OK);
    AfxMessageBox(text, MB_OK);
}

// A status without a procedure of its own: its VISA text, or "API failure.".
void ShowFailure(int status) { ShowMessage(LoadResourceString(VisaStatusMessageId(status)), true); }

// An error query that failed inside the drain. A time-out was shown by the
// query itself; anything else would otherwise pass without a word while the
// caller's operation stays undone.
void ShowFailedErrorQuery(int status)
{
    if (status == SFP_STATUS_TIMEOUT)
        return;
    if (status == SFP_STATUS_BUSY)
        ShowMessage(LoadResourceString(IDS_TOO_FAST), false);
    else
        ShowFailure(status);
}

// Shows the instrument's queued errors, oldest first, until the queue answers
// code 0. A query that fails or is refused is reported once and ends the drain,
// so that the drain always ends.
void DrainErrorQueue(CInstrument& instrument, const std::string& format)
{
    instrument.DeviceClear();
    for (int shown = 0; shown < kMostQueuedErrorsShown; ++shown) {
        int code = 0;
        char text[kErrorTextSize] = {};
        try {
            instrument.ErrorQuery(&code, text);
        } catch (const CUserException&) {
            ShowFailedErrorQuery(instrument.GetLastStatus());
            return;
        }
        if (instrument.GetLastStatus() < 0) {
            ShowFailedErrorQuery(instrument.GetLastStatus());
            return;
        }
        if (code == 0)
            return;
        text[kErrorTextSize - 1] = '\0';
        char message[kMessageSize];
        std::snprintf(message, sizeof message, format.c_str(), static_cast<long>(code), text);
        ShowMessage(message, true);
    }
}

} // namespace

void ReportInstrumentError(int status, CInstrument& instrument, CTickTimer& ticks)
{
    const std::string errorFormat = LoadResourceString(IDS_INSTRUMENT_ERROR);
    ticks.StopTicks();

    switch (status) {
    case SFP_STATUS_BUSY: ShowMessage(LoadResourceString(IDS_TOO_FAST), false); break;
    case SFP_STATUS_INSTRUMENT_ERROR: DrainErrorQueue(instrument, errorFormat); break;
    case SFP_STATUS_TIMEOUT:
        instrument.DeviceClear();
        ShowMessage(LoadResourceString(IDS_TIME_OUT), false);
        break;
    default: ShowFailure(status); break;
    }

    ticks.StartTicks();
}
