/*
 * Runs the Status panel, where each button sends one request to the instrument and, where there is
 * an answer to show, puts it in a read-out. The table given to the base class holds no controls,
 * so the message map here connects the buttons to their handlers. Most handlers run inside
 * Reported; the error queue handler judges the status itself because a busy instrument gets its
 * own text.
 */
#include "panels/StatusPanelDlg.h"

#include <string>

#include "classlib/Resources.h"
#include "instrument/Instrument.h"
#include "instrument/InstrumentStatus.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "widgets/PanelColor.h"
#include "widgets/PanelTitle.h"
#include "widgets/ReadoutButton.h"

namespace {

using namespace PanelColors;

// ErrorQuery is given the buffer without a separate length, so check what it may write before
// making this smaller.
constexpr int kErrorTextSize = 256;
constexpr int kPhaseLockTextSize = 64; // the instrument needs at least 16

// No controls of the frame's kinds: the buttons are this panel's own.
SFP_BEGIN_TABLES
    const CPanelTables kStatusTables = {
        .paintsDarkBackground = true,
    };
SFP_END_TABLES

} // namespace

BEGIN_MESSAGE_MAP(CStatusPanelDlg, CPanelDialog)
    ON_BN_CLICKED(IDC_STATUS_READ_ERROR_QUEUE, OnReadErrorQueue)
    ON_BN_CLICKED(IDC_STATUS_STATUS_BYTE, OnStatusByte)
    ON_BN_CLICKED(IDC_STATUS_QUERY_OPC, OnQueryOpc)
    ON_BN_CLICKED(IDC_STATUS_CLEAR_STATUS, OnClearStatus)
    ON_BN_CLICKED(IDC_STATUS_PHASE_LOCK, OnPhaseLock)
END_MESSAGE_MAP()

CStatusPanelDlg::CStatusPanelDlg(CWnd* pParent, CStatObj* pPanelObj, const CPanelContext& context)
    : CPanelDialog(IDD_STATUS_PANEL, pParent, context), m_pPanelObj(pPanelObj)
{
    CreatePanel(kStatusTables);
}

BOOL CStatusPanelDlg::OnInitDialog()
{
    CPanelDialog::OnInitDialog();
    m_pTitle = CreateTitle(IDC_STATUS_TITLE, IDS_STATUS_PANEL);
    m_pErrorFrame = CreateBox(IDC_STATUS_ERROR_FRAME, GetPanelColor(kLightGrey), true);
    m_pStatusFrame = CreateBox(IDC_STATUS_STATUS_FRAME, GetPanelColor(kLightGrey), true);
    m_pOpcFrame = CreateBox(IDC_STATUS_OPC_FRAME, GetPanelColor(kLightGrey), true);
    m_pErrorNumber = CreateBox(IDC_STATUS_ERROR_NUMBER, GetPanelColor(kWhite), false);
    m_pErrorMessage = CreateBox(IDC_STATUS_ERROR_MESSAGE, GetPanelColor(kWhite), false);
    m_pErrorNumber->MakeReadout();
    m_pErrorMessage->MakeReadout();
    const COLORREF white = GetPanelColor(kWhite);
    const COLORREF black = GetPanelColor(kBlack);
    // The status byte and the phase lock are buttons that also show their own answer, hence this
    // class in place of a plain box.
    m_pStatusByte = Own(new CReadoutButton(white, black, GetPanelColor(kShadow), GetPanelColor(kHighlight)));
    m_pStatusByte->SubclassDlgItem(IDC_STATUS_STATUS_BYTE, this);
    m_pPhaseLock = Own(new CReadoutButton(white, black, GetPanelColor(kShadow), GetPanelColor(kHighlight)));
    m_pPhaseLock->SubclassDlgItem(IDC_STATUS_PHASE_LOCK, this);
    // Refill uses the four read-outs without checking for null, so all of them must exist by now.
    Refill();
    return TRUE;
}

void CStatusPanelDlg::Refill()
{
    m_pStatusByte->SetText("*");
    m_pErrorMessage->SetText("*");
    m_pErrorNumber->SetText("-");
    m_pPhaseLock->SetText("*");
}

// Names CDialog directly to pass over the base panel's handling. On a modeless dialog this only
// hides the window; the object lives on.
void CStatusPanelDlg::OnOK() { CDialog::OnOK(); }

// One entry of the error queue. A busy instrument is answered here, in the
// read-outs. Any other failure leaves them as they were, so that a query that
// could not be read never looks like an empty queue; it is reported, except a
// time-out, which the live error query has reported itself.
void CStatusPanelDlg::OnReadErrorQueue()
{
    CInstrument& instrument = Instrument();
    int code = 0;
    char text[kErrorTextSize] = {};
    try {
        // The exception is dropped on purpose: the last status, read below, decides what to show
        // whether or not the call threw.
        instrument.ErrorQuery(&code, text);
    } catch (CUserException&) {
    }
    const int status = instrument.GetLastStatus();
    // Tested before the sign, so a busy status never reaches the error report.
    if (status == SFP_STATUS_BUSY) {
        m_pErrorNumber->SetText("*_*");
        m_pErrorMessage->SetText(LoadResourceString(IDS_TOO_FAST));
    } else if (status < 0) {
        if (status != SFP_STATUS_TIMEOUT)
            ReportInstrumentError(status);
    } else {
        // Ends the text even if the buffer was filled to its last byte.
        text[kErrorTextSize - 1] = '\0';
        m_pErrorMessage->SetText(text);
        m_pErrorNumber->SetText(std::to_string(code));
    }
}

void CStatusPanelDlg::OnStatusByte()
{
    // Shown in decimal: a byte with only bit 6 set appears as "64". If the read throws, the old
    // text stays.
    Reported([this] { m_pStatusByte->SetText(std::to_string(Instrument().ReadStatusByte())); });
}

void CStatusPanelDlg::OnQueryOpc()
{
    Reported([this] { Instrument().QueryOpc(); });
}

void CStatusPanelDlg::OnClearStatus()
{
    // The read-outs are left alone, so an error read earlier stays visible until the next read or
    // Refill.
    Reported([this] { Instrument().ClearStatus(); });
}

void CStatusPanelDlg::OnPhaseLock()
{
    Reported([this] {
        char text[kPhaseLockTextSize] = {};
        Instrument().GetPhaseLockState(text);
        text[kPhaseLockTextSize - 1] = '\0';
        m_pPhaseLock->SetText(text);
    });
}
