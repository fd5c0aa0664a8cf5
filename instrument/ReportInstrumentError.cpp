/*
 * Turns the status of a failed instrument operation into message boxes. The main window's timer is
 * stopped first and started again last, with the status handled in between: a full error queue is
 * shown entry by entry, a time-out clears the device before the user is told, and other statuses
 * just get a text. Steps that need a main window or an instrument are skipped when there is none.
 */
#include "instrument/ReportInstrumentError.h"

#include <cstdio>
#include <string>

#include "app/SfpApp.h"
#include "classlib/CUserException.h"
#include "classlib/CWnd.h"
#include "classlib/MessageBox.h"
#include "classlib/Resources.h"
#include "instrument/Instrument.h"
#include "instrument/InstrumentStatus.h"
#include "resources/ResourceIds.h"

namespace {

constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTimerPeriod = 1000; // milliseconds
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

// Shows the instrument's queued errors, oldest first, until the queue answers
// code 0. Stops as well when a query fails (it reports a time-out itself) or is
// refused, so that the drain always ends.
void DrainErrorQueue(CInstrument& instrument, const std::string& format)
{
    instrument.DeviceClear();
    for (int shown = 0; shown < kMostQueuedErrorsShown; ++shown) {
        int code = 0;
        char text[kErrorTextSize] = {};
        try {
            instrument.ErrorQuery(&code, text);
        } catch (const CUserException&) {
            return;
        }
        // VISA errors are negative and warnings positive, so a warning does not end the drain.
        if (instrument.GetLastStatus() < 0 || code == 0)
            return;
        text[kErrorTextSize - 1] = '\0';
        char message[kMessageSize];
        // The format string must take a long and then a string, in that order; a longer message is
        // cut to 299 characters.
        std::snprintf(message, sizeof message, format.c_str(), static_cast<long>(code), text);
        ShowMessage(message, true);
    }
}

} // namespace

void ReportInstrumentError(int status)
{
    const std::string errorFormat = LoadResourceString(IDS_INSTRUMENT_ERROR);
    const std::string apiFailure = LoadResourceString(IDS_API_FAILURE);

    CWnd* mainWnd = AfxGetMainWnd();
    // A message box runs its own message loop, so a running timer would keep firing behind it.
    if (mainWnd != nullptr)
        mainWnd->KillTimer(kTimerId);

    CSfpApp* app = GetSfpApp();
    // Without an application object there is no instrument either, and the cases below test only
    // this pointer.
    CInstrument* instrument = app != nullptr ? app->m_pInstrument : nullptr;

    switch (status) {
    case SFP_STATUS_BUSY:
        ShowMessage(LoadResourceString(IDS_TOO_FAST), false);
        break;
    case SFP_STATUS_INSTRUMENT_ERROR:
        if (instrument != nullptr)
            DrainErrorQueue(*instrument, errorFormat);
        break;
    case SFP_STATUS_TIMEOUT:
        if (instrument != nullptr)
            instrument->DeviceClear();
        ShowMessage(LoadResourceString(IDS_TIME_OUT), false);
        break;
    default:
        ShowMessage(apiFailure, true);
        break;
    }

    if (mainWnd != nullptr)
        mainWnd->SetTimer(kTimerId, kTimerPeriod, nullptr);
}
