/*
 * Runs the main panel. The numeric fields, function list, load toggle and name edit come from a
 * constant table, while the lamp, logos, frames and address box are made one by one in
 * OnInitDialog. The amplitude and offset limits are functions that ask the load toggle for its
 * state, because the allowed range depends on the load. The address is formatted and shown once
 * while the panel is built; Refill covers only what the table lists.
 */
#include "panels/MainPanelDlg.h"

#include <cstdio>

#include "instrument/Instrument.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "widgets/BitmapPicture.h"
#include "widgets/IndicatorLamp.h"
#include "widgets/PanelColor.h"
#include "widgets/PanelTitle.h"

namespace {

using namespace PanelColors;

// What assistive technologies are told about the controls without a label.
constexpr const char* kMakerLogoDescription = "Corvane Instruments logo";
constexpr const char* kStandardLogoDescription = "VXIplug&play logo";
constexpr const char* kAddressBoxName = "Instrument address";

// The load toggle in state 1 is 50 ohms, in state 0 an open (infinite) load.
bool FiftyOhms(CPanelDialog& dialog) { return dialog.ToggleState(IDC_MAIN_LOAD_BUTTON) != 0; }

// An open load sees twice the voltage that a matched 50 ohm load does, so both ends of the range
// double: 0.05 to 10 Vpp becomes 0.1 to 20 Vpp. The toggle is asked on each call, so a change of
// load takes effect at the next check.
CLimits AmplitudeLimits(CPanelDialog& dialog) { return FiftyOhms(dialog) ? CLimits{0.05, 10} : CLimits{0.1, 20}; }

// The same doubling applies to the offset, with a range symmetrical about zero because the offset
// may be negative.
CLimits OffsetLimits(CPanelDialog& dialog) { return FiftyOhms(dialog) ? CLimits{-5, 5} : CLimits{-10, 10}; }

// The offset spin steps over zero: a value strictly between -1 mV and 1 mV goes
// to 1 mV up or -1 mV down; any other value takes the ladder.
double OffsetStep(double value, StepDirection direction, const CLimits& limits)
{
    constexpr double kSmallest = 0.001;
    // Both comparisons are strict: exactly 0.001 or -0.001 already counts as outside and takes the
    // ladder. Otherwise a step up from 1 mV would give 1 mV again and the spin would stick.
    const bool nearZero = value > -kSmallest && value < kSmallest;
    double next = 0;
    if (nearZero) {
        // From 0 or 0.0004 V, up gives 0.001 and down gives -0.001.
        next = direction == StepDirection::Up ? kSmallest : -kSmallest;
    } else {
        next = StepValue(value, direction);
    }
    // Both branches pass through the limits, which the caller supplies for the present load.
    return LimitStep(next, direction, limits);
}

// A change is followed by a read-back of every field it may have moved: the frequency also
// refreshes the duty cycle, a spin of the amplitude also refreshes the offset, and a new function
// refreshes all four fields. After a click on the load, the toggle is read back first, since the
// offset and amplitude limits follow its state. Amplitude and offset set dynamicLimits in place of
// the constant limits the other two fields use.
SFP_BEGIN_TABLES
    const CPanelTables kMainTables = {
        .fields =
            {
                {
                    .editId = IDC_MAIN_FREQUENCY_EDIT,
                    .spinId = IDC_MAIN_FREQUENCY_SPIN,
                    .unit = "Hz",
                    .placeholder = 1000,
                    .access = Access<&CInstrument::GetFrequency, &CInstrument::SetFrequency>(),
                    .limits = {0.0001, 15000000},
                    .afterEnter = {ReadBack(IDC_MAIN_FREQUENCY_EDIT), ReadBack(IDC_MAIN_DUTY_CYCLE_EDIT)},
                    .afterSpin = {ReadBack(IDC_MAIN_FREQUENCY_EDIT), ReadBack(IDC_MAIN_DUTY_CYCLE_EDIT)},
                },
                {
                    .editId = IDC_MAIN_AMPLITUDE_EDIT,
                    .spinId = IDC_MAIN_AMPLITUDE_SPIN,
                    .unit = "Vpp",
                    .placeholder = 0.1,
                    .access = Access<&CInstrument::GetAmplitude, &CInstrument::SetAmplitude>(),
                    .dynamicLimits = AmplitudeLimits,
                    .afterEnter = {ReadBack(IDC_MAIN_AMPLITUDE_EDIT)},
                    .afterSpin = {ReadBack(IDC_MAIN_AMPLITUDE_EDIT), ReadBack(IDC_MAIN_OFFSET_EDIT)},
                },
                {
                    .editId = IDC_MAIN_OFFSET_EDIT,
                    .spinId = IDC_MAIN_OFFSET_SPIN,
                    .unit = "V",
                    .placeholder = 0,
                    .access = Access<&CInstrument::GetOffset, &CInstrument::SetOffset>(),
                    .dynamicLimits = OffsetLimits,
                    .step = SpinStep::Custom,
                    .customStep = OffsetStep,
                    .afterEnter = {ReadBack(IDC_MAIN_OFFSET_EDIT)},
                    .afterSpin = {ReadBack(IDC_MAIN_OFFSET_EDIT)},
                },
                {
                    .editId = IDC_MAIN_DUTY_CYCLE_EDIT,
                    .spinId = IDC_MAIN_DUTY_CYCLE_SPIN,
                    .unit = "%",
                    .placeholder = 50,
                    .access = Access<&CInstrument::GetDutyCycle, &CInstrument::SetDutyCycle>(),
                    .limits = {20, 80},
                    .step = SpinStep::Unit,
                    .afterEnter = {ReadBack(IDC_MAIN_DUTY_CYCLE_EDIT)},
                    .afterSpin = {ReadBack(IDC_MAIN_DUTY_CYCLE_EDIT)},
                },
            },
        .lists =
            {
                {
                    .comboId = IDC_MAIN_FUNCTION_LIST,
                    .access = Access<&CInstrument::GetFunction, &CInstrument::SetFunction>(),
                    .afterSelect = {ReadBack(IDC_MAIN_FREQUENCY_EDIT), ReadBack(IDC_MAIN_OFFSET_EDIT),
                                    ReadBack(IDC_MAIN_AMPLITUDE_EDIT), ReadBack(IDC_MAIN_DUTY_CYCLE_EDIT)},
                },
            },
        .toggles =
            {
                {
                    .buttonId = IDC_MAIN_LOAD_BUTTON,
                    .caption0 = IDS_LOAD_INFINITY,
                    .caption1 = IDS_LOAD_50_OHMS,
                    .access = Access<&CInstrument::GetOutputLoad, &CInstrument::SetOutputLoad>(),
                    .afterClick = {ReadBack(IDC_MAIN_LOAD_BUTTON), ReadBack(IDC_MAIN_OFFSET_EDIT),
                                   ReadBack(IDC_MAIN_AMPLITUDE_EDIT)},
                },
            },
        .nameEdits = {{.editId = IDC_MAIN_USER_NAME_EDIT, .spinId = IDC_MAIN_USER_NAME_SPIN}},
        .refill = {ShowCached(IDC_MAIN_FUNCTION_LIST), ShowCached(IDC_MAIN_FREQUENCY_EDIT),
                   ShowCached(IDC_MAIN_AMPLITUDE_EDIT), ShowCached(IDC_MAIN_OFFSET_EDIT),
                   ShowCached(IDC_MAIN_DUTY_CYCLE_EDIT), ShowCached(IDC_MAIN_LOAD_BUTTON),
                   ShowCached(IDC_MAIN_USER_NAME_EDIT)},
        .focusParkId = IDC_MAIN_BODY_FRAME,
        .refillParksFocus = false,
        .paintsDarkBackground = true,
    };
SFP_END_TABLES

} // namespace

// Shortens a resource name for display and puts the slot in front: slot 3 with "VXI0::24::INSTR"
// gives "Slot 3 VXI0::24".
std::string FormatInstrumentAddress(int slot, const std::string& resourceName)
{
    std::string name = resourceName;
    const std::string::size_type cut = name.find("::INST");
    // The suffix is cut only when at least five characters stand before it; a name with less in
    // front, or without the suffix, is kept whole.
    if (cut != std::string::npos && cut >= 5) {
        name.resize(cut);
    }
    // A negative slot means there is none to show. Slot 0 is a real slot and gets the prefix.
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
    // The base class goes first; the controls wrapped below already exist as windows of the
    // dialog, which SubclassDlgItem requires.
    CPanelDialog::OnInitDialog();
    m_crLogoFrame = GetPanelColor(kTeal);
    m_pActiveLamp = Own(new CIndicatorLamp(Context().crLiveColor, RGB(192, 192, 192)));
    m_pActiveLamp->SubclassDlgItem(IDC_MAIN_ACTIVE_LAMP, this);
    // The lamp is set once, here; the refill list has no entry for it.
    m_pActiveLamp->SetLit(Instrument().IsLive() != 0);
    m_pLogoFrame = CreateBox(IDC_MAIN_LOGO_FRAME, m_crLogoFrame, true);
    m_pLampFrame = CreateBox(IDC_MAIN_LAMP_FRAME, GetPanelColor(kLightGrey), false);
    m_pMakerLogo = Own(new CBitmapPicture(IDB_MAKER_LOGO, kMakerLogoDescription));
    m_pMakerLogo->SubclassDlgItem(IDC_MAIN_MAKER_LOGO, this);
    m_pStandardLogo = Own(new CBitmapPicture(IDB_STANDARD_LOGO, kStandardLogoDescription));
    m_pStandardLogo->SubclassDlgItem(IDC_MAIN_STANDARD_LOGO, this);
    m_pAddressBox = CreateBox(IDC_MAIN_ADDRESS_BOX, GetPanelColor(0), false);
    m_pAddressBox->SetAccessibleName(kAddressBoxName); // it has no label of its own
    m_pAddressBox->MakeReadout();
    // Needs the address box made just above, and writes its text into it.
    ShowAddress();
    m_pBodyFrame = CreateBox(IDC_MAIN_BODY_FRAME, GetPanelColor(kLightGrey), true);
    CreateTableWidgets();
    m_pFrequencyField = Field(IDC_MAIN_FREQUENCY_EDIT);
    m_pAmplitudeField = Field(IDC_MAIN_AMPLITUDE_EDIT);
    m_pOffsetField = Field(IDC_MAIN_OFFSET_EDIT);
    m_pDutyField = Field(IDC_MAIN_DUTY_CYCLE_EDIT);
    m_pLoadButton = Toggle(IDC_MAIN_LOAD_BUTTON);
    Refill();
    return TRUE;
}

// A failure is reported and the box stays empty; the rest of the panel is built.
void CMainPanelDlg::ShowAddress()
{
    Exchange([this] {
        CInstrument& instrument = Instrument();
        // Read in a statement of its own, so the slot is queried before the resource name. If
        // either call throws, SetText is not reached.
        const int slot = instrument.GetSlot();
        m_pAddressBox->SetText(FormatInstrumentAddress(slot, instrument.GetResourceName()));
    });
}

void CMainPanelDlg::Refill() { RefillFromTables(); }
