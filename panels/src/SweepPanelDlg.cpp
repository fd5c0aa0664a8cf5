/*
 * Runs the Sweep panel from a constant table that covers three numeric fields, two lists, two
 * toggles and the bus trigger button. The constructor gives the table to the base class,
 * OnInitDialog builds the widgets and then collects pointers to five of them, and Refill shows the
 * values again. After a change, the fields and the slope are read back from the instrument, the
 * state button is shown after a mode sync, and the lists are left as the user set them.
 */
#include "panels/SweepPanelDlg.h"

#include "instrument/Instrument.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

namespace {

// Start and stop are limited each on its own: a start above the stop is sent as it is.
constexpr CLimits kFrequencyLimits = {0.01, 15000000};

// The trigger source and slope go through the same CInstrument calls as on the Burst panel, and
// FSK shares the source too, so a change made here also alters what those panels work with. The
// toggles must stay in this order, since it decides which one is offered a double-click. State 0
// of the slope shows the inverted caption and state 1 the normal one. The trigger command has no
// follow-up step, as it changes no value shown here. Sweep time is limited to 0.001 to 500
// seconds.
SFP_BEGIN_TABLES
    const CPanelTables kSweepTables = {
        .fields =
            {
                {
                    .editId = IDC_SWEEP_START_EDIT,
                    .spinId = IDC_SWEEP_START_SPIN,
                    .unit = "Hz",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetStartFrequency, &CInstrument::SetStartFrequency>(),
                    .limits = kFrequencyLimits,
                    .afterEnter = {ReadBack(IDC_SWEEP_START_EDIT)},
                    .afterSpin = {ReadBack(IDC_SWEEP_START_EDIT)},
                },
                {
                    .editId = IDC_SWEEP_STOP_EDIT,
                    .spinId = IDC_SWEEP_STOP_SPIN,
                    .unit = "Hz",
                    .placeholder = 1000,
                    .access = Access<&CInstrument::GetStopFrequency, &CInstrument::SetStopFrequency>(),
                    .limits = kFrequencyLimits,
                    .afterEnter = {ReadBack(IDC_SWEEP_STOP_EDIT)},
                    .afterSpin = {ReadBack(IDC_SWEEP_STOP_EDIT)},
                },
                {
                    .editId = IDC_SWEEP_TIME_EDIT,
                    .spinId = IDC_SWEEP_TIME_SPIN,
                    .unit = "S",
                    .placeholder = 1,
                    .access = Access<&CInstrument::GetSweepTime, &CInstrument::SetSweepTime>(),
                    .limits = {0.001, 500},
                    .afterEnter = {ReadBack(IDC_SWEEP_TIME_EDIT)},
                    .afterSpin = {ReadBack(IDC_SWEEP_TIME_EDIT)},
                },
            },
        // Neither list is read back after a change.
        .lists =
            {
                {.comboId = IDC_SWEEP_SPACING_LIST,
                 .access = Access<&CInstrument::GetSweepSpacing, &CInstrument::SetSweepSpacing>()},
                {
                    .comboId = IDC_SWEEP_TRIGGER_SOURCE_LIST,
                    .access = Access<&CInstrument::GetTriggerSource, &CInstrument::SetTriggerSource>(),
                },
            },
        // A double-click is offered to the state toggle first, then to the slope.
        .toggles =
            {
                {
                    .buttonId = IDC_SWEEP_STATE_BUTTON,
                    .caption0 = IDS_OFF,
                    .caption1 = IDS_ON,
                    .access = Access<&CInstrument::GetSweepState, &CInstrument::SetSweepState>(),
                    // Switching the sweep on switches the other modes off.
                    .afterClick = {SyncModesStep(), ShowCached(IDC_SWEEP_STATE_BUTTON)},
                },
                {
                    .buttonId = IDC_SWEEP_SLOPE_BUTTON,
                    .caption0 = IDS_SLOPE_INVERTED,
                    .caption1 = IDS_SLOPE_NORMAL,
                    .access = Access<&CInstrument::GetTriggerSlope, &CInstrument::SetTriggerSlope>(),
                    .afterClick = {ReadBack(IDC_SWEEP_SLOPE_BUTTON)},
                },
            },
        .commands =
            {
                {.buttonId = IDC_SWEEP_TRIGGER_BUTTON, .call = [](CInstrument& instrument) { instrument.Trigger(); }},
            },
        .refill = {ShowCached(IDC_SWEEP_SPACING_LIST), ShowCached(IDC_SWEEP_TRIGGER_SOURCE_LIST),
                   ShowCached(IDC_SWEEP_START_EDIT), ShowCached(IDC_SWEEP_STOP_EDIT), ShowCached(IDC_SWEEP_TIME_EDIT),
                   ShowCached(IDC_SWEEP_STATE_BUTTON), ShowCached(IDC_SWEEP_SLOPE_BUTTON)},
        .focusParkId = IDC_SWEEP_TITLE,
        .refillParksFocus = true,
    };
SFP_END_TABLES

} // namespace

CSweepPanelDlg::CSweepPanelDlg(CWnd* pParent, CSweepObj* pPanelObj, const CPanelContext& context)
    : CPanelDialog(IDD_SWEEP_PANEL, pParent, context), m_pPanelObj(pPanelObj)
{
    // By this point m_pPanelObj is set and the widget pointers have had their null defaults, so
    // pointers stored by OnInitDialog while the window is being created are not overwritten
    // afterwards.
    CreatePanel(kSweepTables);
}

BOOL CSweepPanelDlg::OnInitDialog()
{
    CPanelDialog::OnInitDialog();
    // A refill parks the focus on this title, so it is prepared ahead of the first one.
    m_pTitle = CreateTitle(IDC_SWEEP_TITLE, IDS_SWEEP_PANEL);
    // Builds the widgets for the table's entries; the five lookups that follow depend on it.
    CreateTableWidgets();
    m_pStartField = Field(IDC_SWEEP_START_EDIT);
    m_pStopField = Field(IDC_SWEEP_STOP_EDIT);
    m_pTimeField = Field(IDC_SWEEP_TIME_EDIT);
    m_pStateButton = Toggle(IDC_SWEEP_STATE_BUTTON);
    m_pSlopeButton = Toggle(IDC_SWEEP_SLOPE_BUTTON);
    Refill();
    // TRUE lets Windows give the first focus itself; FALSE would mean that this method had placed
    // it.
    return TRUE;
}

// Sends nothing of its own: the refill list holds only ShowCached steps, and its order is the
// order in which the controls are updated. A control added to the table also needs an entry there,
// or it will not be refreshed.
void CSweepPanelDlg::Refill() { RefillFromTables(); }
