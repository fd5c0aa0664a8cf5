#include "panels/FmPanelDlg.h"

#include "instrument/Instrument.h"
#include "resources/ResourceIds.h"

namespace {

// Controls of template 117.
constexpr UINT kTitle = 1064;
constexpr UINT kFunctionList = 1077;
constexpr UINT kNameEdit = 1078;
constexpr UINT kNameSpin = 1079;
constexpr UINT kDeviationEdit = 1080;
constexpr UINT kDeviationSpin = 1081;
constexpr UINT kFrequencySpin = 1082;
constexpr UINT kFrequencyEdit = 1083;
constexpr UINT kStateButton = 1084;

SFP_BEGIN_TABLES
    const CPanelTables kFmTables = {
        .fields =
            {
                {
                    .editId = kFrequencyEdit,
                    .spinId = kFrequencySpin,
                    .unit = "Hz",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetFmFrequency, &CInstrument::SetFmFrequency>(),
                    .limits = {0.01, 10000},
                    .afterEnter = {ReadBack(kFrequencyEdit)},
                    .afterSpin = {ReadBack(kFrequencyEdit)},
                },
                {
                    .editId = kDeviationEdit,
                    .spinId = kDeviationSpin,
                    .unit = "Hz",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetFmDeviation, &CInstrument::SetFmDeviation>(),
                    .limits = {0.01, 7500000},
                    .afterEnter = {ReadBack(kDeviationEdit)},
                    .afterSpin = {ReadBack(kDeviationEdit)},
                },
            },
        .lists =
            {
                {.comboId = kFunctionList,
                 .access = Access<&CInstrument::GetFmFunction, &CInstrument::SetFmFunction>()},
            },
        .toggles =
            {
                {
                    .buttonId = kStateButton,
                    .caption0 = IDS_OFF,
                    .caption1 = IDS_ON,
                    .access = Access<&CInstrument::GetFmState, &CInstrument::SetFmState>(),
                    // Switching FM on switches the other modes off; the instrument may
                    // also have changed the frequency and the deviation.
                    .afterClick = {SyncModesStep(), ReadBack(kFrequencyEdit), ReadBack(kDeviationEdit),
                                   ShowCached(kStateButton)},
                },
            },
        .nameEdits = {{.editId = kNameEdit, .spinId = kNameSpin}},
        .refill = {ShowCached(kFunctionList), ShowCached(kFrequencyEdit), ShowCached(kDeviationEdit),
                   ShowCached(kStateButton), ShowCached(kNameEdit)},
        .focusParkId = kTitle,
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
    m_pTitle = CreateTitle(kTitle, IDS_FM_PANEL);
    CreateTableWidgets();
    m_pFreqField = Field(kFrequencyEdit);
    m_pDeviationField = Field(kDeviationEdit);
    m_pStateButton = Toggle(kStateButton);
    Refill();
    return TRUE;
}

void CFmPanelDlg::Refill() { RefillFromTables(); }
