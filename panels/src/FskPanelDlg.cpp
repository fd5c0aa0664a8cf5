#include "panels/FskPanelDlg.h"

#include "instrument/Instrument.h"
#include "resources/ResourceIds.h"

namespace {

// Controls of template 124.
constexpr UINT kTitle = 1105;
constexpr UINT kHopFrequencyEdit = 1106;
constexpr UINT kHopRateEdit = 1107;
constexpr UINT kHopRateSpin = 1108;
constexpr UINT kHopFrequencySpin = 1109;
constexpr UINT kFskSourceList = 1110;
constexpr UINT kTriggerSourceList = 1111;
constexpr UINT kStateButton = 1112;

// The trigger-source list offers "External" and TTLT0..TTLT7 only: immediate,
// external and bus (codes 0..2) all show as "External".
constexpr int kExternalCode = 1;
constexpr int kFirstTtlCode = 3;
constexpr int kCodeOffset = kFirstTtlCode - 1;

int TriggerCodeToIndex(int code) { return code < kFirstTtlCode ? 0 : code - kCodeOffset; }

int TriggerIndexToCode(int index) { return index == 0 ? kExternalCode : index + kCodeOffset; }

SFP_BEGIN_TABLES
    const CPanelTables kFskTables = {
        .fields =
            {
                {
                    .editId = kHopFrequencyEdit,
                    .spinId = kHopFrequencySpin,
                    .unit = "Hz",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetFskFrequency, &CInstrument::SetFskFrequency>(),
                    .limits = {0.01, 15000000},
                    .afterEnter = {ReadBack(kHopFrequencyEdit)},
                    .afterSpin = {ReadBack(kHopFrequencyEdit)},
                },
                {
                    .editId = kHopRateEdit,
                    .spinId = kHopRateSpin,
                    .unit = "Hz",
                    .placeholder = 10,
                    .access = Access<&CInstrument::GetFskRate, &CInstrument::SetFskRate>(),
                    .limits = {0.01, 50000},
                    .afterEnter = {ReadBack(kHopRateEdit)},
                    .afterSpin = {ReadBack(kHopRateEdit)},
                },
            },
        // Neither list is read back after a change.
        .lists =
            {
                {.comboId = kFskSourceList, .access = Access<&CInstrument::GetFskSource, &CInstrument::SetFskSource>()},
                {
                    .comboId = kTriggerSourceList,
                    .access = Access<&CInstrument::GetTriggerSource, &CInstrument::SetTriggerSource>(),
                    .codeToIndex = TriggerCodeToIndex,
                    .indexToCode = TriggerIndexToCode,
                },
            },
        .toggles =
            {
                {
                    .buttonId = kStateButton,
                    .caption0 = IDS_OFF,
                    .caption1 = IDS_ON,
                    .access = Access<&CInstrument::GetFskState, &CInstrument::SetFskState>(),
                    // Switching FSK on switches the other modes off.
                    .afterClick = {SyncModesStep(), ShowCached(kStateButton)},
                },
            },
        .refill = {ShowCached(kFskSourceList), ShowCached(kTriggerSourceList), ShowCached(kHopFrequencyEdit),
                   ShowCached(kHopRateEdit), ShowCached(kStateButton)},
        .focusParkId = kTitle,
        .refillParksFocus = true,
    };
SFP_END_TABLES

} // namespace

CFskPanelDlg::CFskPanelDlg(CWnd* pParent, CFskObj* pPanelObj, const CPanelContext& context)
    : CPanelDialog(IDD_FSK_PANEL, pParent, context), m_pPanelObj(pPanelObj)
{
    CreatePanel(kFskTables);
}

BOOL CFskPanelDlg::OnInitDialog()
{
    CPanelDialog::OnInitDialog();
    m_pTitle = CreateTitle(kTitle, IDS_FSK_PANEL);
    CreateTableWidgets();
    m_pHopFreqField = Field(kHopFrequencyEdit);
    m_pHopRateField = Field(kHopRateEdit);
    m_pStateButton = Toggle(kStateButton);
    Refill();
    return TRUE;
}

void CFskPanelDlg::Refill() { RefillFromTables(); }
