/*
 * Runs the AM panel from one constant table that ties each control ID to its CInstrument getter
 * and setter, its limits and the steps that follow a change. The constructor passes the table to
 * the base class, OnInitDialog builds the widgets from it, and Refill shows the values through it.
 * The widget pointers can be fetched only once the table widgets exist, and the first refill comes
 * last.
 */
#include "panels/AmPanelDlg.h"

#include "instrument/Instrument.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

namespace {

// Both numeric fields are read back after Enter and after a spin, so they end on the value the
// instrument holds, not on the one asked for. The two lists carry no such step. Depth moves by
// SpinStep::Unit within 0 to 120 percent. After a click the modes are synced before the state
// button is shown, so the button reflects the result of the sync.
SFP_BEGIN_TABLES
    const CPanelTables kAmTables = {
        .fields =
            {
                {
                    .editId = IDC_AM_FREQUENCY_EDIT,
                    .spinId = IDC_AM_FREQUENCY_SPIN,
                    .unit = "Hz",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetAmFrequency, &CInstrument::SetAmFrequency>(),
                    .limits = {0.01, 20000},
                    .afterEnter = {ReadBack(IDC_AM_FREQUENCY_EDIT)},
                    .afterSpin = {ReadBack(IDC_AM_FREQUENCY_EDIT)},
                },
                {
                    .editId = IDC_AM_DEPTH_EDIT,
                    .spinId = IDC_AM_DEPTH_SPIN,
                    .unit = "%",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetAmDepth, &CInstrument::SetAmDepth>(),
                    .limits = {0, 120},
                    .step = SpinStep::Unit,
                    .afterEnter = {ReadBack(IDC_AM_DEPTH_EDIT)},
                    .afterSpin = {ReadBack(IDC_AM_DEPTH_EDIT)},
                },
            },
        .lists =
            {
                {.comboId = IDC_AM_SOURCE_LIST,
                 .access = Access<&CInstrument::GetAmSource, &CInstrument::SetAmSource>()},
                {.comboId = IDC_AM_FUNCTION_LIST,
                 .access = Access<&CInstrument::GetAmFunction, &CInstrument::SetAmFunction>()},
            },
        .toggles =
            {
                {
                    .buttonId = IDC_AM_STATE_BUTTON,
                    .caption0 = IDS_OFF,
                    .caption1 = IDS_ON,
                    .access = Access<&CInstrument::GetAmState, &CInstrument::SetAmState>(),
                    // Switching AM on switches the other modes off.
                    .afterClick = {SyncModesStep(), ShowCached(IDC_AM_STATE_BUTTON)},
                },
            },
        .nameEdits = {{.editId = IDC_AM_USER_NAME_EDIT, .spinId = IDC_AM_USER_NAME_SPIN}},
        .refill = {ShowCached(IDC_AM_FUNCTION_LIST), ShowCached(IDC_AM_SOURCE_LIST), ShowCached(IDC_AM_FREQUENCY_EDIT),
                   ShowCached(IDC_AM_DEPTH_EDIT), ShowCached(IDC_AM_STATE_BUTTON), ShowCached(IDC_AM_USER_NAME_EDIT)},
        .focusParkId = IDC_AM_TITLE,
        .refillParksFocus = true,
    };
SFP_END_TABLES

} // namespace

CAmPanelDlg::CAmPanelDlg(CWnd* pParent, CAmplObj* pPanelObj, const CPanelContext& context)
    : CPanelDialog(IDD_AM_PANEL, pParent, context), m_pPanelObj(pPanelObj)
{
    // Called from this class's own constructor body, where virtual calls already reach its
    // overrides; from the base constructor they would not.
    CreatePanel(kAmTables);
}

BOOL CAmPanelDlg::OnInitDialog()
{
    CPanelDialog::OnInitDialog();
    m_pTitle = CreateTitle(IDC_AM_TITLE, IDS_AM_PANEL);
    // Must come before Field and Toggle, which look up the widgets built here.
    CreateTableWidgets();
    m_pFreqField = Field(IDC_AM_FREQUENCY_EDIT);
    m_pDepthField = Field(IDC_AM_DEPTH_EDIT);
    m_pStateButton = Toggle(IDC_AM_STATE_BUTTON);
    Refill();
    return TRUE;
}

void CAmPanelDlg::Refill() { RefillFromTables(); }
