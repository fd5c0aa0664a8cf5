/*
 * Runs the FSK panel from a constant table, with one addition: the trigger-source list shows fewer
 * choices than the instrument has codes, so two small functions translate between list positions
 * and codes. The constructor hands the table to the base class, OnInitDialog builds the widgets
 * and fetches pointers to them, and Refill shows the values, passing the trigger code through the
 * translation.
 */
#include "panels/FskPanelDlg.h"

#include "instrument/Instrument.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

namespace {

// The trigger-source list offers "External" and TTLT0..TTLT7 only: immediate,
// external and bus (codes 0..2) all show as "External".
constexpr int kExternalCode = 1;
constexpr int kFirstTtlCode = 3;
// Position 0 belongs to "External", so the first TTL line sits at position 1 and the shift is 3 -
// 1 = 2.
constexpr int kCodeOffset = kFirstTtlCode - 1;

// Codes 0, 1 and 2 give position 0; code 3 (TTLT0) gives 1 and code 10 (TTLT7) gives 8.
int TriggerCodeToIndex(int code) { return code < kFirstTtlCode ? 0 : code - kCodeOffset; }

// Undoes TriggerCodeToIndex for the TTL lines: position 1 gives 3 and position 8 gives 10.
// Position 0 gives 1, so picking "External" sends the external code even if the instrument was on
// immediate or bus before.
int TriggerIndexToCode(int index) { return index == 0 ? kExternalCode : index + kCodeOffset; }

// The trigger list needs both conversions set as a pair; with only one, the line shown and the
// line sent would differ. The source list has none and uses its positions without a translation
// from this file.
SFP_BEGIN_TABLES
    const CPanelTables kFskTables = {
        .fields =
            {
                {
                    .editId = IDC_FSK_HOP_FREQUENCY_EDIT,
                    .spinId = IDC_FSK_HOP_FREQUENCY_SPIN,
                    .unit = "Hz",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetFskFrequency, &CInstrument::SetFskFrequency>(),
                    .limits = {0.01, 15000000},
                    .afterEnter = {ReadBack(IDC_FSK_HOP_FREQUENCY_EDIT)},
                    .afterSpin = {ReadBack(IDC_FSK_HOP_FREQUENCY_EDIT)},
                },
                {
                    .editId = IDC_FSK_HOP_RATE_EDIT,
                    .spinId = IDC_FSK_HOP_RATE_SPIN,
                    .unit = "Hz",
                    .placeholder = 10,
                    .access = Access<&CInstrument::GetFskRate, &CInstrument::SetFskRate>(),
                    .limits = {0.01, 50000},
                    .afterEnter = {ReadBack(IDC_FSK_HOP_RATE_EDIT)},
                    .afterSpin = {ReadBack(IDC_FSK_HOP_RATE_EDIT)},
                },
            },
        // Neither list is read back after a change.
        .lists =
            {
                {.comboId = IDC_FSK_SOURCE_LIST,
                 .access = Access<&CInstrument::GetFskSource, &CInstrument::SetFskSource>()},
                {
                    .comboId = IDC_FSK_TRIGGER_SOURCE_LIST,
                    .access = Access<&CInstrument::GetTriggerSource, &CInstrument::SetTriggerSource>(),
                    .codeToIndex = TriggerCodeToIndex,
                    .indexToCode = TriggerIndexToCode,
                },
            },
        .toggles =
            {
                {
                    .buttonId = IDC_FSK_STATE_BUTTON,
                    .caption0 = IDS_OFF,
                    .caption1 = IDS_ON,
                    .access = Access<&CInstrument::GetFskState, &CInstrument::SetFskState>(),
                    // Switching FSK on switches the other modes off.
                    .afterClick = {SyncModesStep(), ShowCached(IDC_FSK_STATE_BUTTON)},
                },
            },
        .refill = {ShowCached(IDC_FSK_SOURCE_LIST), ShowCached(IDC_FSK_TRIGGER_SOURCE_LIST),
                   ShowCached(IDC_FSK_HOP_FREQUENCY_EDIT), ShowCached(IDC_FSK_HOP_RATE_EDIT),
                   ShowCached(IDC_FSK_STATE_BUTTON)},
        .focusParkId = IDC_FSK_TITLE,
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
    m_pTitle = CreateTitle(IDC_FSK_TITLE, IDS_FSK_PANEL);
    CreateTableWidgets();
    m_pHopFreqField = Field(IDC_FSK_HOP_FREQUENCY_EDIT);
    m_pHopRateField = Field(IDC_FSK_HOP_RATE_EDIT);
    m_pStateButton = Toggle(IDC_FSK_STATE_BUTTON);
    // Runs last, since the refill list names widgets that CreateTableWidgets has to build first.
    Refill();
    return TRUE;
}

void CFskPanelDlg::Refill() { RefillFromTables(); }
