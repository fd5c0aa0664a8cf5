/*
 * Runs the FM panel from a constant table of two numeric fields, a function list, a state toggle
 * and a name edit. The constructor starts the panel with that table, OnInitDialog builds the
 * widgets and keeps pointers to three of them, and Refill works through the table's refill list.
 * Switching the state can move other values, so that toggle refreshes more than itself.
 */
#include "panels/FmPanelDlg.h"

#include "instrument/Instrument.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

namespace {

SFP_BEGIN_TABLES
    const CPanelTables kFmTables = {
        .fields =
            {
                {
                    .editId = IDC_FM_FREQUENCY_EDIT,
                    .spinId = IDC_FM_FREQUENCY_SPIN,
                    .unit = "Hz",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetFmFrequency, &CInstrument::SetFmFrequency>(),
                    .limits = {0.01, 10000},
                    .afterEnter = {ReadBack(IDC_FM_FREQUENCY_EDIT)},
                    .afterSpin = {ReadBack(IDC_FM_FREQUENCY_EDIT)},
                },
                {
                    .editId = IDC_FM_DEVIATION_EDIT,
                    .spinId = IDC_FM_DEVIATION_SPIN,
                    .unit = "Hz",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetFmDeviation, &CInstrument::SetFmDeviation>(),
                    .limits = {0.01, 7500000},
                    .afterEnter = {ReadBack(IDC_FM_DEVIATION_EDIT)},
                    .afterSpin = {ReadBack(IDC_FM_DEVIATION_EDIT)},
                },
            },
        .lists =
            {
                {.comboId = IDC_FM_FUNCTION_LIST,
                 .access = Access<&CInstrument::GetFmFunction, &CInstrument::SetFmFunction>()},
            },
        .toggles =
            {
                {
                    .buttonId = IDC_FM_STATE_BUTTON,
                    .caption0 = IDS_OFF,
                    .caption1 = IDS_ON,
                    .access = Access<&CInstrument::GetFmState, &CInstrument::SetFmState>(),
                    // Switching FM on switches the other modes off; the instrument may
                    // also have changed the frequency and the deviation.
                    .afterClick = {SyncModesStep(), ReadBack(IDC_FM_FREQUENCY_EDIT), ReadBack(IDC_FM_DEVIATION_EDIT),
                                   ShowCached(IDC_FM_STATE_BUTTON)},
                },
            },
        .nameEdits = {{.editId = IDC_FM_USER_NAME_EDIT, .spinId = IDC_FM_USER_NAME_SPIN}},
        .refill = {ShowCached(IDC_FM_FUNCTION_LIST), ShowCached(IDC_FM_FREQUENCY_EDIT),
                   ShowCached(IDC_FM_DEVIATION_EDIT), ShowCached(IDC_FM_STATE_BUTTON),
                   ShowCached(IDC_FM_USER_NAME_EDIT)},
        .focusParkId = IDC_FM_TITLE,
        .refillParksFocus = true,
    };
SFP_END_TABLES

} // namespace

CFmPanelDlg::CFmPanelDlg(CWnd* pParent, CFreqObj* pPanelObj, const CPanelContext& context)
    : CPanelDialog(IDD_FM_PANEL, pParent, context), m_pPanelObj(pPanelObj)
{
    CreatePanel(kFmTables);
}

BOOL CFmPanelDlg::OnInitDialog()
{
    CPanelDialog::OnInitDialog();
    // The table names this title as the place where a refill parks the focus, so it is set up
    // before Refill runs.
    m_pTitle = CreateTitle(IDC_FM_TITLE, IDS_FM_PANEL);
    CreateTableWidgets();
    // The IDs given to Field and Toggle have to be ones the table lists as an editId or a
    // buttonId.
    m_pFreqField = Field(IDC_FM_FREQUENCY_EDIT);
    m_pDeviationField = Field(IDC_FM_DEVIATION_EDIT);
    m_pStateButton = Toggle(IDC_FM_STATE_BUTTON);
    Refill();
    return TRUE;
}

void CFmPanelDlg::Refill() { RefillFromTables(); }
