#include "panels/SweepPanelDlg.h"

#include "instrument/Instrument.h"
#include "resources/ResourceIds.h"

namespace {

// Controls of template 119.
constexpr UINT kTitle = 1065;
constexpr UINT kStartEdit = 1085;
constexpr UINT kStartSpin = 1086;
constexpr UINT kStopEdit = 1087;
constexpr UINT kStopSpin = 1088;
constexpr UINT kTimeSpin = 1089;
constexpr UINT kTimeEdit = 1090;
constexpr UINT kSpacingList = 1091;
constexpr UINT kStateButton = 1093;
constexpr UINT kTriggerSourceList = 1094;
constexpr UINT kSlopeButton = 1113;
constexpr UINT kTriggerButton = 1114;

// Start and stop are limited each on its own: a start above the stop is sent as it is.
constexpr CLimits kFrequencyLimits = {0.01, 15000000};

SFP_BEGIN_TABLES
    const CPanelTables kSweepTables = {
        .fields =
            {
                {
                    .editId = kStartEdit,
                    .spinId = kStartSpin,
                    .unit = "Hz",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetStartFrequency, &CInstrument::SetStartFrequency>(),
                    .limits = kFrequencyLimits,
                    .afterEnter = {ReadBack(kStartEdit)},
                    .afterSpin = {ReadBack(kStartEdit)},
                },
                {
                    .editId = kStopEdit,
                    .spinId = kStopSpin,
                    .unit = "Hz",
                    .placeholder = 1000,
                    .access = Access<&CInstrument::GetStopFrequency, &CInstrument::SetStopFrequency>(),
                    .limits = kFrequencyLimits,
                    .afterEnter = {ReadBack(kStopEdit)},
                    .afterSpin = {ReadBack(kStopEdit)},
                },
                {
                    .editId = kTimeEdit,
                    .spinId = kTimeSpin,
                    .unit = "S",
                    .placeholder = 1,
                    .access = Access<&CInstrument::GetSweepTime, &CInstrument::SetSweepTime>(),
                    .limits = {0.001, 500},
                    .afterEnter = {ReadBack(kTimeEdit)},
                    .afterSpin = {ReadBack(kTimeEdit)},
                },
            },
        // Neither list is read back after a change.
        .lists =
            {
                {.comboId = kSpacingList,
                 .access = Access<&CInstrument::GetSweepSpacing, &CInstrument::SetSweepSpacing>()},
                {
                    .comboId = kTriggerSourceList,
                    .access = Access<&CInstrument::GetTriggerSource, &CInstrument::SetTriggerSource>(),
                },
            },
        // A double-click is offered to the state toggle first, then to the slope.
        .toggles =
            {
                {
                    .buttonId = kStateButton,
                    .caption0 = IDS_OFF,
                    .caption1 = IDS_ON,
                    .access = Access<&CInstrument::GetSweepState, &CInstrument::SetSweepState>(),
                    // Switching the sweep on switches the other modes off.
                    .afterClick = {SyncModesStep(), ShowCached(kStateButton)},
                },
                {
                    .buttonId = kSlopeButton,
                    .caption0 = IDS_SLOPE_INVERTED,
                    .caption1 = IDS_SLOPE_NORMAL,
                    .access = Access<&CInstrument::GetTriggerSlope, &CInstrument::SetTriggerSlope>(),
                    .afterClick = {ReadBack(kSlopeButton)},
                },
            },
        .commands =
            {
                {.buttonId = kTriggerButton, .call = [](CInstrument& instrument) { instrument.Trigger(); }},
            },
        .refill = {ShowCached(kSpacingList), ShowCached(kTriggerSourceList), ShowCached(kStartEdit),
                   ShowCached(kStopEdit), ShowCached(kTimeEdit), ShowCached(kStateButton), ShowCached(kSlopeButton)},
        .focusParkId = kTitle,
        .refillParksFocus = true,
    };
SFP_END_TABLES

} // namespace

CSweepPanelDlg::CSweepPanelDlg(CWnd* pParent, CSweepObj* pPanelObj, const CPanelContext& context)
    : CPanelDialog(IDD_SWEEP_PANEL, pParent, context), m_pPanelObj(pPanelObj)
{
    CreatePanel(kSweepTables);
}

BOOL CSweepPanelDlg::OnInitDialog()
{
    CPanelDialog::OnInitDialog();
    m_pTitle = CreateTitle(kTitle, IDS_SWEEP_PANEL);
    CreateTableWidgets();
    m_pStartField = Field(kStartEdit);
    m_pStopField = Field(kStopEdit);
    m_pTimeField = Field(kTimeEdit);
    m_pStateButton = Toggle(kStateButton);
    m_pSlopeButton = Toggle(kSlopeButton);
    Refill();
    return TRUE;
}

void CSweepPanelDlg::Refill() { RefillFromTables(); }
