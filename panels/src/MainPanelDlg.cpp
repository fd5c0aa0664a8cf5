#include "panels/MainPanelDlg.h"

#include <cstdio>

#include "instrument/Instrument.h"
#include "resources/ResourceIds.h"
#include "widgets/BitmapPicture.h"
#include "widgets/IndicatorLamp.h"
#include "widgets/PanelColor.h"
#include "widgets/PanelTitle.h"

namespace {

// Controls of template 103.
constexpr UINT kLogoFrame = 1000;
constexpr UINT kStandardLogo = 1001;
constexpr UINT kMakerLogo = 1002;
constexpr UINT kActiveLamp = 1004;
constexpr UINT kLampFrame = 1006;
constexpr UINT kAddressBox = 1011;
constexpr UINT kBodyFrame = 1012;
constexpr UINT kFunctionList = 1056;
constexpr UINT kFrequencyEdit = 1057;
constexpr UINT kFrequencySpin = 1058;
constexpr UINT kAmplitudeSpin = 1059;
constexpr UINT kAmplitudeEdit = 1060;
constexpr UINT kOffsetSpin = 1061;
constexpr UINT kOffsetEdit = 1062;
constexpr UINT kLoadButton = 1063;
constexpr UINT kDutyEdit = 1064;
constexpr UINT kDutySpin = 1065;
constexpr UINT kNameEdit = 1066;
constexpr UINT kNameSpin = 1067;

constexpr int kLightGrey = 6;
constexpr int kTeal = 8;

// The load toggle in state 1 is 50 ohms, in state 0 an open (infinite) load.
bool FiftyOhms(CPanelDialog& dialog) { return dialog.ToggleState(kLoadButton) != 0; }

CLimits AmplitudeLimits(CPanelDialog& dialog) { return FiftyOhms(dialog) ? CLimits{0.05, 10} : CLimits{0.1, 20}; }

CLimits OffsetLimits(CPanelDialog& dialog) { return FiftyOhms(dialog) ? CLimits{-5, 5} : CLimits{-10, 10}; }

// The offset spin steps over zero: a value strictly between -1 mV and 1 mV goes
// to 1 mV up or -1 mV down; any other value takes the ladder.
double OffsetStep(double value, StepDirection direction, const CLimits& limits)
{
    constexpr double kSmallest = 0.001;
    const bool nearZero = value > -kSmallest && value < kSmallest;
    double next = 0;
    if (nearZero) {
        next = direction == StepDirection::Up ? kSmallest : -kSmallest;
    } else {
        next = StepValue(value, direction);
    }
    return LimitStep(next, direction, limits);
}

SFP_BEGIN_TABLES
    const CPanelTables kMainTables = {
        .fields =
            {
                {
                    .editId = kFrequencyEdit,
                    .spinId = kFrequencySpin,
                    .unit = "Hz",
                    .placeholder = 1000,
                    .access = Access<&CInstrument::GetFrequency, &CInstrument::SetFrequency>(),
                    .limits = {0.0001, 15000000},
                    .afterEnter = {ReadBack(kFrequencyEdit), ReadBack(kDutyEdit)},
                    .afterSpin = {ReadBack(kFrequencyEdit), ReadBack(kDutyEdit)},
                },
                {
                    .editId = kAmplitudeEdit,
                    .spinId = kAmplitudeSpin,
                    .unit = "Vpp",
                    .placeholder = 0.1,
                    .access = Access<&CInstrument::GetAmplitude, &CInstrument::SetAmplitude>(),
                    .dynamicLimits = AmplitudeLimits,
                    .afterEnter = {ReadBack(kAmplitudeEdit)},
                    .afterSpin = {ReadBack(kAmplitudeEdit), ReadBack(kOffsetEdit)},
                },
                {
                    .editId = kOffsetEdit,
                    .spinId = kOffsetSpin,
                    .unit = "V",
                    .placeholder = 0,
                    .access = Access<&CInstrument::GetOffset, &CInstrument::SetOffset>(),
                    .dynamicLimits = OffsetLimits,
                    .step = SpinStep::Custom,
                    .customStep = OffsetStep,
                    .afterEnter = {ReadBack(kOffsetEdit)},
                    .afterSpin = {ReadBack(kOffsetEdit)},
                },
                {
                    .editId = kDutyEdit,
                    .spinId = kDutySpin,
                    .unit = "%",
                    .placeholder = 50,
                    .access = Access<&CInstrument::GetDutyCycle, &CInstrument::SetDutyCycle>(),
                    .limits = {20, 80},
                    .step = SpinStep::Unit,
                    .afterEnter = {ReadBack(kDutyEdit)},
                    .afterSpin = {ReadBack(kDutyEdit)},
                },
            },
        .lists =
            {
                {
                    .comboId = kFunctionList,
                    .access = Access<&CInstrument::GetFunction, &CInstrument::SetFunction>(),
                    .afterSelect = {ReadBack(kFrequencyEdit), ReadBack(kOffsetEdit), ReadBack(kAmplitudeEdit),
                                    ReadBack(kDutyEdit)},
                },
            },
        .toggles =
            {
                {
                    .buttonId = kLoadButton,
                    .caption0 = IDS_LOAD_INFINITY,
                    .caption1 = IDS_LOAD_50_OHMS,
                    .access = Access<&CInstrument::GetOutputLoad, &CInstrument::SetOutputLoad>(),
                    .afterClick = {ReadBack(kLoadButton), ReadBack(kOffsetEdit), ReadBack(kAmplitudeEdit)},
                },
            },
        .nameEdits = {{.editId = kNameEdit, .spinId = kNameSpin}},
        .refill = {ShowCached(kFunctionList), ShowCached(kFrequencyEdit), ShowCached(kAmplitudeEdit),
                   ShowCached(kOffsetEdit), ShowCached(kDutyEdit), ShowCached(kLoadButton), ShowCached(kNameEdit)},
        .focusParkId = kBodyFrame,
        .refillParksFocus = false,
        .paintsDarkBackground = true,
    };
SFP_END_TABLES

} // namespace

std::string FormatInstrumentAddress(int slot, const std::string& resourceName)
{
    std::string name = resourceName;
    const std::string::size_type cut = name.find("::INST");
    if (cut != std::string::npos && cut >= 5) {
        name.resize(cut);
    }
    if (slot < 0) {
        return name;
    }
    return "Slot " + std::to_string(static_cast<short>(slot)) + " " + name;
}

CMainPanelDlg::CMainPanelDlg(CWnd* pParent, CPan1Obj* pPanelObj, const CPanelContext& context)
    : CPanelDialog(IDD_MAIN_PANEL, pParent, context), m_pPanelObj(pPanelObj)
{
    CreatePanel(kMainTables);
}

BOOL CMainPanelDlg::OnInitDialog()
{
    CPanelDialog::OnInitDialog();
    m_crLogoFrame = GetPanelColor(kTeal);
    m_pActiveLamp = Own(new CIndicatorLamp(Context().crLiveColor, RGB(192, 192, 192)));
    m_pActiveLamp->SubclassDlgItem(kActiveLamp, this);
    m_pLogoFrame = CreateBox(kLogoFrame, m_crLogoFrame, true);
    m_pLampFrame = CreateBox(kLampFrame, GetPanelColor(kLightGrey), false);
    m_pMakerLogo = Own(new CBitmapPicture(IDB_MAKER_LOGO));
    m_pMakerLogo->SubclassDlgItem(kMakerLogo, this);
    m_pStandardLogo = Own(new CBitmapPicture(IDB_STANDARD_LOGO));
    m_pStandardLogo->SubclassDlgItem(kStandardLogo, this);
    m_pAddressBox = CreateBox(kAddressBox, GetPanelColor(0), false);
    ShowAddress();
    m_pBodyFrame = CreateBox(kBodyFrame, GetPanelColor(kLightGrey), true);
    CreateTableWidgets();
    m_pFrequencyField = Field(kFrequencyEdit);
    m_pAmplitudeField = Field(kAmplitudeEdit);
    m_pOffsetField = Field(kOffsetEdit);
    m_pDutyField = Field(kDutyEdit);
    m_pLoadButton = Toggle(kLoadButton);
    Refill();
    return TRUE;
}

// A failure is reported and the box stays empty; the rest of the panel is built.
void CMainPanelDlg::ShowAddress()
{
    Exchange([this] {
        CInstrument& instrument = Instrument();
        const int slot = instrument.GetSlot();
        m_pAddressBox->SetText(FormatInstrumentAddress(slot, instrument.GetResourceName()));
    });
}

void CMainPanelDlg::Refill() { RefillFromTables(); }
