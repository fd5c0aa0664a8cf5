// The Main panel's own look and behaviour: the start-up look, the address line
// and the lamp, the spin steps and limits (the offset steps over zero), and the
// read-backs after each kind of change.
#include <ostream>

#include "PanelCases.h"
#include "classlib/CWnd.h"
#include "panels/MainPanelDlg.h"
#include "resources/ControlIds.h"
#include "widgets/PanelTitle.h"

namespace {

// Expected both at the centre of the unlit lamp and in the panel's own background.
constexpr COLORREF kDarkGrey = RGB(64, 64, 64);

class MainPanelTest : public PanelFixture {
protected:
    // Reads the text from the window's C++ object instead of through its handle. The cast gives
    // null when there is no object or it is of another class, and the bracketed text then fails
    // the comparison readably instead of crashing the test.
    std::string AddressText() const
    {
        auto* box = dynamic_cast<CPanelTitle*>(CWnd::FromHandlePermanent(Item(IDC_MAIN_ADDRESS_BOX)));
        return box != nullptr ? box->GetText() : "(no address box)";
    }
    // Halves the lamp's own client size, so the sample follows a change of its size: 15 pixels
    // wide gives x = 7.
    COLORREF LampCentre() const
    {
        const CRect lamp = driver.ClientRect(Item(IDC_MAIN_ACTIVE_LAMP));
        return driver.PixelAt(Item(IDC_MAIN_ACTIVE_LAMP), lamp.Width() / 2, lamp.Height() / 2);
    }
};

// Builds the panel by hand, because after Open the calls of the creation are no longer in the
// traffic: the spin test below opens that way and sees nothing but its own. Here those calls are
// what is checked.
TEST_F(MainPanelTest, OnTheSimulatedInstrumentItStartsWithTheDefaults)
{
    panel = new CMainPanelDlg(mainWindow, nullptr, Context());
    driver.ProcessEvents();
    // Creation asks only for the address; every value comes from the cache.
    EXPECT_EQ(Traffic(), (Calls{"GetSlot()", "GetResourceName()"}));
    const auto entries = driver.ListEntries(Item(IDC_MAIN_FUNCTION_LIST));
    // An ASSERT, not an EXPECT, because the next line indexes the list and must not run on an
    // empty or shorter one.
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[driver.ListSelection(Item(IDC_MAIN_FUNCTION_LIST))], "Sinusoid");
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
    EXPECT_EQ(Text(IDC_MAIN_AMPLITUDE_EDIT), "100 mVpp");
    EXPECT_EQ(Text(IDC_MAIN_OFFSET_EDIT), "0 V");
    EXPECT_EQ(Text(IDC_MAIN_DUTY_CYCLE_EDIT), "50 %");
    EXPECT_EQ(panel->ToggleState(IDC_MAIN_LOAD_BUTTON), 1); // "50 Ohms"
    EXPECT_EQ(Text(IDC_MAIN_USER_NAME_EDIT), "SINC");
    EXPECT_EQ(AddressText(), "Addr Unknown");
    EXPECT_EQ(LampCentre(), kDarkGrey);
    EXPECT_EQ(driver.AccessibleValue(Item(IDC_MAIN_ACTIVE_LAMP)), "off");
    EXPECT_EQ(driver.PixelAt(panel->GetSafeHwnd(), 1, 1), kDarkGrey);
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(MainPanelTest, ALiveInstrumentShowsItsSlotAndAGreenLamp)
{
    // The colour, the live state and the address are set before Open, since the panel asks for its
    // slot and resource name while it is created.
    liveColor = RGB(0, 255, 0);
    instrument->MakeLive();
    instrument->slot = 3;
    instrument->resourceName = "VXI0::24::INSTR";
    Open<CMainPanelDlg>();
    // The slot goes in front and the "::INSTR" ending is cut off: slot 3 with "VXI0::24::INSTR"
    // shows as "Slot 3 VXI0::24".
    EXPECT_EQ(AddressText(), "Slot 3 VXI0::24");
    EXPECT_EQ(LampCentre(), RGB(0, 255, 0));
    EXPECT_EQ(driver.AccessibleName(Item(IDC_MAIN_ACTIVE_LAMP)), "Active");
    EXPECT_EQ(driver.AccessibleValue(Item(IDC_MAIN_ACTIVE_LAMP)), "on");
    EXPECT_EQ(driver.AccessibleName(Item(IDC_MAIN_ADDRESS_BOX)), "Instrument address");
    EXPECT_EQ(driver.AccessibleValue(Item(IDC_MAIN_ADDRESS_BOX)), "Slot 3 VXI0::24");
}

// What the focus lands on when the panel opens (the template's first tab stop,
// the maker's logo) is named after what it shows, as is the other logo.
TEST_F(MainPanelTest, ItsPicturesAreImagesNamedByWhatTheyShow)
{
    Open<CMainPanelDlg>();
    EXPECT_EQ(driver.Focus(), Item(IDC_MAIN_MAKER_LOGO));
    EXPECT_EQ(driver.AccessibleRole(Item(IDC_MAIN_MAKER_LOGO)), "image");
    EXPECT_EQ(driver.AccessibleName(Item(IDC_MAIN_MAKER_LOGO)), "Corvane Instruments logo");
    EXPECT_EQ(driver.AccessibleRole(Item(IDC_MAIN_STANDARD_LOGO)), "image");
    EXPECT_EQ(driver.AccessibleName(Item(IDC_MAIN_STANDARD_LOGO)), "VXIplug&play logo");
}

// An assistive tool's increase is one click on the upper arrow: one step, sent
// once at the release; the arrow keys in the edit keep doing nothing.
TEST_F(MainPanelTest, SpinArrowsStepAndCommitOnceForAnAssistiveToolButNotForArrowKeys)
{
    Open<CMainPanelDlg>();
    EXPECT_TRUE(driver.ActAccessibly(Item(IDC_MAIN_FREQUENCY_SPIN), "Increase"));
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "2 kHz");
    EXPECT_EQ(Traffic(), (Calls{"SetFrequency(2000)", "GetFrequency(1)", "GetDutyCycle(1)"}));
    instrument->ClearCalls();
    EXPECT_TRUE(driver.ActAccessibly(Item(IDC_MAIN_FREQUENCY_SPIN), "Decrease"));
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
    // Drops the calls of the decrease, so that the empty traffic at the end speaks for the arrow
    // keys alone.
    instrument->ClearCalls();

    driver.FocusControl(Item(IDC_MAIN_FREQUENCY_EDIT));
    // The Windows virtual-key codes VK_UP and VK_DOWN.
    constexpr int kUpArrow = 0x26;
    constexpr int kDownArrow = 0x28;
    driver.PressKey(kUpArrow);
    driver.PressKey(kDownArrow);
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
    EXPECT_TRUE(Traffic().empty());
}

TEST_F(MainPanelTest, AFailedAddressIsReportedAndThePanelIsStillBuilt)
{
    // The failure has to be in place before the panel is created, as that is when the slot is
    // asked for.
    instrument->Fail("GetSlot", kApiFailureStatus);
    panel = new CMainPanelDlg(mainWindow, nullptr, Context());
    driver.ProcessEvents();
    // One failing call gives one box. The address stays empty, without even "Addr Unknown", while
    // the frequency is still filled from the cache.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"API failure."}));
    EXPECT_EQ(AddressText(), "");
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
}

// One press of an arrow at a given output load (a held arrow is a SpinCase).
struct StepCase {
    // The load decides the limits of amplitude and offset: "10" stepped up stays at 10 Vpp at 50
    // ohms but reaches 20 Vpp when open.
    short load; // 1: 50 ohms, 0: open
    int edit;
    int spin;
    // Typed without its unit but with a prefix where needed: "9 M" in the frequency field is 9
    // MHz. It is not committed, so it sends nothing.
    const char* start;
    bool up;
    const char* shown;
};

// GoogleTest finds this by the namespace of its argument, so it must stay in the same one as
// StepCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.start << (c.up ? " up" : " down") << " in " << c.edit << (c.load ? " at 50 ohms" : " open");
}

class MainSpinTest : public MainPanelTest, public ::testing::WithParamInterface<StepCase> {};

// Looks at the text and the traffic while the arrow is still down. The release is what sends, so
// it has to come after both checks.
TEST_P(MainSpinTest, OneArrowPressStepsWithinTheLimitsAndSendsNothing)
{
    const StepCase& c = GetParam();
    // Set before Open, so that the panel is built with this load and takes its limits from it.
    instrument->SetOutputLoad(c.load);
    Open<CMainPanelDlg>();
    Type(c.edit, c.start);
    driver.SpinPress(Item(c.spin), c.up);
    EXPECT_EQ(Text(c.edit), c.shown);
    EXPECT_TRUE(Traffic().empty());
    driver.SpinRelease(Item(c.spin));
}

// On the ladder a step changes the leading digit by one, and a limit cuts the step short: from 10
// MHz the next rung would be 20 MHz, so the field shows 15 MHz and then stays there. Going down
// from 1 mV leads into the decade below, to 900 uV. The offset does not go on to 800 uV from there
// but changes sign, to -1 mV; upwards, -900 uV becomes 1 mV in the same way. Rows that start on a
// limit check that a further press changes nothing.
INSTANTIATE_TEST_SUITE_P(Steps, MainSpinTest,
                         ::testing::Values(
                             // Frequency: the ladder, at most 15 MHz, at least 100 uHz.
                             StepCase{1, IDC_MAIN_FREQUENCY_EDIT, IDC_MAIN_FREQUENCY_SPIN, "9 M", true, "10 MHz"},
                             StepCase{1, IDC_MAIN_FREQUENCY_EDIT, IDC_MAIN_FREQUENCY_SPIN, "10 M", true, "15 MHz"},
                             StepCase{1, IDC_MAIN_FREQUENCY_EDIT, IDC_MAIN_FREQUENCY_SPIN, "15 M", true, "15 MHz"},
                             StepCase{1, IDC_MAIN_FREQUENCY_EDIT, IDC_MAIN_FREQUENCY_SPIN, "2 k", false, "1 kHz"},
                             StepCase{1, IDC_MAIN_FREQUENCY_EDIT, IDC_MAIN_FREQUENCY_SPIN, "100 u", false, "100 uHz"},
                             // Amplitude: the ladder within the load's limits.
                             StepCase{1, IDC_MAIN_AMPLITUDE_EDIT, IDC_MAIN_AMPLITUDE_SPIN, "9", true, "10 Vpp"},
                             StepCase{1, IDC_MAIN_AMPLITUDE_EDIT, IDC_MAIN_AMPLITUDE_SPIN, "10", true, "10 Vpp"},
                             StepCase{1, IDC_MAIN_AMPLITUDE_EDIT, IDC_MAIN_AMPLITUDE_SPIN, "60 m", false, "50 mVpp"},
                             StepCase{0, IDC_MAIN_AMPLITUDE_EDIT, IDC_MAIN_AMPLITUDE_SPIN, "10", true, "20 Vpp"},
                             StepCase{0, IDC_MAIN_AMPLITUDE_EDIT, IDC_MAIN_AMPLITUDE_SPIN, "20", true, "20 Vpp"},
                             StepCase{0, IDC_MAIN_AMPLITUDE_EDIT, IDC_MAIN_AMPLITUDE_SPIN, "100 m", false, "100 mVpp"},
                             // Offset: zero is stepped over.
                             StepCase{1, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "0", true, "1 mV"},
                             StepCase{1, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "0", false, "-1 mV"},
                             StepCase{1, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "1 m", false, "900 uV"},
                             StepCase{1, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "900 u", false, "-1 mV"},
                             StepCase{1, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "-1 m", false, "-2 mV"},
                             StepCase{1, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "-1 m", true, "-900 uV"},
                             StepCase{1, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "-900 u", true, "1 mV"},
                             StepCase{1, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "4", true, "5 V"},
                             StepCase{1, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "5", true, "5 V"},
                             StepCase{1, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "-4", false, "-5 V"},
                             StepCase{0, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "9", true, "10 V"},
                             StepCase{0, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_OFFSET_SPIN, "-10", false, "-10 V"},
                             // Duty cycle: by one, 20 to 80.
                             StepCase{1, IDC_MAIN_DUTY_CYCLE_EDIT, IDC_MAIN_DUTY_CYCLE_SPIN, "79", true, "80 %"},
                             StepCase{1, IDC_MAIN_DUTY_CYCLE_EDIT, IDC_MAIN_DUTY_CYCLE_SPIN, "80", true, "80 %"},
                             StepCase{1, IDC_MAIN_DUTY_CYCLE_EDIT, IDC_MAIN_DUTY_CYCLE_SPIN, "21", false, "20 %"},
                             StepCase{1, IDC_MAIN_DUTY_CYCLE_EDIT, IDC_MAIN_DUTY_CYCLE_SPIN, "20", false, "20 %"}));

// Derives from the shared table fixture, not from MainPanelTest, as its rows need neither the
// address box nor the lamp.
class MainReadBackTest : public PanelCaseTest<ChangeCase> {};

// The traffic is compared as an ordered list, so a read-back that is missing, added or out of
// place fails the row.
TEST_P(MainReadBackTest, EachChangeReadsBackItsOwnControlsInOrder) { RunCase(*this, GetParam()); }

// The expected values follow from the start-up defaults: one step up takes 1 kHz to 2 kHz, 100
// mVpp to 200 mVpp and 0 V to 1 mV, and one step down takes 50 % to 49 %. Entry 6 is the last of
// the seven functions, counted from zero, and the load starts at 1, so its click sends 0. The way
// of changing matters too: the amplitude's spin reads the offset back as well, its Enter does not.
// No row names a control to look at, so the check of the shown value is skipped.
INSTANTIATE_TEST_SUITE_P(
    Changes, MainReadBackTest,
    ::testing::Values(ChangeCase{"frequency Enter",
                                 Panel::Main,
                                 [](PanelFixture& t) { t.Commit(IDC_MAIN_FREQUENCY_EDIT, "2 k"); },
                                 {"SetFrequency(2000)", "GetFrequency(1)", "GetDutyCycle(1)"}},
                      ChangeCase{"frequency spin",
                                 Panel::Main,
                                 [](PanelFixture& t) { t.Spin(IDC_MAIN_FREQUENCY_SPIN, true); },
                                 {"SetFrequency(2000)", "GetFrequency(1)", "GetDutyCycle(1)"}},
                      ChangeCase{"amplitude Enter",
                                 Panel::Main,
                                 [](PanelFixture& t) { t.Commit(IDC_MAIN_AMPLITUDE_EDIT, "200 m"); },
                                 {"SetAmplitude(0.2)", "GetAmplitude(1)"}},
                      ChangeCase{"amplitude spin",
                                 Panel::Main,
                                 [](PanelFixture& t) { t.Spin(IDC_MAIN_AMPLITUDE_SPIN, true); },
                                 {"SetAmplitude(0.2)", "GetAmplitude(1)", "GetOffset(1)"}},
                      ChangeCase{"offset spin",
                                 Panel::Main,
                                 [](PanelFixture& t) { t.Spin(IDC_MAIN_OFFSET_SPIN, true); },
                                 {"SetOffset(0.001)", "GetOffset(1)"}},
                      ChangeCase{"duty cycle spin",
                                 Panel::Main,
                                 [](PanelFixture& t) { t.Spin(IDC_MAIN_DUTY_CYCLE_SPIN, false); },
                                 {"SetDutyCycle(49)", "GetDutyCycle(1)"}},
                      ChangeCase{"name spin",
                                 Panel::Main,
                                 [](PanelFixture& t) { t.Spin(IDC_MAIN_USER_NAME_SPIN, false); },
                                 {"SetUserWaveform(NEG_RAMP)", "GetUserWaveform(1)"}},
                      ChangeCase{
                          "function DC",
                          Panel::Main,
                          [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(IDC_MAIN_FUNCTION_LIST), 6); },
                          {"SetFunction(6)", "GetFrequency(1)", "GetOffset(1)", "GetAmplitude(1)", "GetDutyCycle(1)"}},
                      ChangeCase{"load",
                                 Panel::Main,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_MAIN_LOAD_BUTTON)); },
                                 {"SetOutputLoad(0)", "GetOutputLoad(1)", "GetOffset(1)", "GetAmplitude(1)"}}));

// The click asks for load 0 but the read-back answers 1, so the button must return to 1. A toggle
// that merely kept its clicked state would fail here.
TEST_F(MainPanelTest, TheLoadToggleShowsWhatTheInstrumentReports)
{
    Open<CMainPanelDlg>();
    instrument->Answer("GetOutputLoad", 1); // the instrument keeps its 50 ohms
    driver.Click(Item(IDC_MAIN_LOAD_BUTTON));
    EXPECT_EQ(panel->ToggleState(IDC_MAIN_LOAD_BUTTON), 1);
}

} // namespace
