#include "panels/AmPanelDlg.h"

#include "instrument/Instrument.h"
#include "resources/ResourceIds.h"

namespace {

// Controls of template 116.
constexpr UINT kTitle = 1066;
constexpr UINT kFunctionList = 1068;
constexpr UINT kSourceList = 1069;
constexpr UINT kDepthEdit = 1070;
constexpr UINT kDepthSpin = 1071;
constexpr UINT kNameEdit = 1072;
constexpr UINT kNameSpin = 1073;
constexpr UINT kFrequencyEdit = 1074;
constexpr UINT kFrequencySpin = 1075;
constexpr UINT kStateButton = 1076;

SFP_BEGIN_TABLES
    const CPanelTables kAmTables = {
        .fields =
            {
                {
                    .editId = kFrequencyEdit,
                    .spinId = kFrequencySpin,
                    .unit = "Hz",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetAmFrequency, &CInstrument::SetAmFrequency>(),
                    .limits = {0.01, 20000},
                    .afterEnter = {ReadBack(kFrequencyEdit)},
                    .afterSpin = {ReadBack(kFrequencyEdit)},
                },
                {
                    .editId = kDepthEdit,
                    .spinId = kDepthSpin,
                    .unit = "%",
                    .placeholder = 100,
                    .access = Access<&CInstrument::GetAmDepth, &CInstrument::SetAmDepth>(),
                    .limits = {0, 120},
                    .step = SpinStep::Unit,
                    .afterEnter = {ReadBack(kDepthEdit)},
                    .afterSpin = {ReadBack(kDepthEdit)},
                },
            },
        .lists =
            {
                {.comboId = kSourceList, .access = Access<&CInstrument::GetAmSource, &CInstrument::SetAmSource>()},
                {.comboId = kFunctionList,
                 .access = Access<&CInstrument::GetAmFunction, &CInstrument::SetAmFunction>()},
            },
        .toggles =
            {
                {
                    .buttonId = kStateButton,
                    .caption0 = IDS_OFF,
                    .caption1 = IDS_ON,
                    .access = Access<&CInstrument::GetAmState, &CInstrument::SetAmState>(),
                    // Switching AM on switches the other modes off.
                    .afterClick = {SyncModesStep(), ShowCached(kStateButton)},
                },
            },
        .nameEdits = {{.editId = kNameEdit, .spinId = kNameSpin}},
        .refill = {ShowCached(kFunctionList), ShowCached(kSourceList), ShowCached(kFrequencyEdit),
                   ShowCached(kDepthEdit), ShowCached(kStateButton), ShowCached(kNameEdit)},
        .focusParkId = kTitle,
        .refillParksFocus = true,
    };
SFP_END_TABLES

} // namespace

CAmPanelDlg::CAmPanelDlg(CWnd* pParent, CAmplObj* pPanelObj, const CPanelContext& context)
    : CPanelDialog(IDD_AM_PANEL, pParent, context), m_pPanelObj(pPanelObj)
{
    CreatePanel(kAmTables);
}

BOOL CAmPanelDlg::OnInitDialog()
{
    CPanelDialog::OnInitDialog();
    m_pTitle = CreateTitle(kTitle, IDS_AM_PANEL);
    CreateTableWidgets();
    m_pFreqField = Field(kFrequencyEdit);
    m_pDepthField = Field(kDepthEdit);
    m_pStateButton = Toggle(kStateButton);
    Refill();
    return TRUE;
}

void CAmPanelDlg::Refill() { RefillFromTables(); }
