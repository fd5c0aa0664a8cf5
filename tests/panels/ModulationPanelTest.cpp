// The AM and FM panels, by table: the Enter limits of their fields on both
// sides, the spin steps and limits, the read-backs after each kind of change,
// and FM's state change that refreshes both of its fields.
#include "PanelCases.h"
#include "resources/ControlIds.h"

namespace {

using ModulationPanelTest = PanelFixture;

// A parameterized suite takes one type of row, so the Enter, spin and change tables each have a
// class of their own.
class ModulationEnterTest : public PanelCaseTest<EnterCase> {};

// The type of the row picks the RunCase overload, so this body stays the same for the other
// tables.
TEST_P(ModulationEnterTest, EnterLimitsSendsAndShowsTheReadBack) { RunCase(*this, GetParam()); }

// Text that is no number counts as zero and is then limited like a typed value: "abc" gives 0 %
// for the depth, whose lower limit is 0, but 10 mHz for a frequency, whose lower limit is 0.01 Hz.
// The upper limits differ by panel: 20 kHz for the AM frequency, 10 kHz for the FM one. The calls
// must be spelled as the recorder writes numbers, so 7.5 MHz is 7.5e+06 while 20 kHz is 20000.
// Waveform names go out as typed.
INSTANTIATE_TEST_SUITE_P(
    Fields, ModulationEnterTest,
    ::testing::Values(
        EnterCase{Panel::Am, IDC_AM_DEPTH_EDIT, "150", {"SetAmDepth(120)", "GetAmDepth(1)"}, "120 %"},
        EnterCase{Panel::Am, IDC_AM_DEPTH_EDIT, "-5", {"SetAmDepth(0)", "GetAmDepth(1)"}, "0 %"},
        EnterCase{Panel::Am, IDC_AM_DEPTH_EDIT, "abc", {"SetAmDepth(0)", "GetAmDepth(1)"}, "0 %"},
        EnterCase{Panel::Am, IDC_AM_FREQUENCY_EDIT, "50 k", {"SetAmFrequency(20000)", "GetAmFrequency(1)"}, "20 kHz"},
        EnterCase{Panel::Am, IDC_AM_FREQUENCY_EDIT, "0", {"SetAmFrequency(0.01)", "GetAmFrequency(1)"}, "10 mHz"},
        EnterCase{Panel::Am, IDC_AM_FREQUENCY_EDIT, "2.5 k", {"SetAmFrequency(2500)", "GetAmFrequency(1)"}, "2.5 kHz"},
        EnterCase{Panel::Am,
                  IDC_AM_USER_NAME_EDIT,
                  "EXP_FALL",
                  {"SetUserWaveform(EXP_FALL)", "GetUserWaveform(1)"},
                  "EXP_FALL"},
        EnterCase{
            Panel::Fm, IDC_FM_DEVIATION_EDIT, "10 M", {"SetFmDeviation(7.5e+06)", "GetFmDeviation(1)"}, "7.5 MHz"},
        EnterCase{Panel::Fm, IDC_FM_DEVIATION_EDIT, "0", {"SetFmDeviation(0.01)", "GetFmDeviation(1)"}, "10 mHz"},
        EnterCase{Panel::Fm, IDC_FM_FREQUENCY_EDIT, "15 k", {"SetFmFrequency(10000)", "GetFmFrequency(1)"}, "10 kHz"},
        EnterCase{Panel::Fm, IDC_FM_FREQUENCY_EDIT, "abc", {"SetFmFrequency(0.01)", "GetFmFrequency(1)"}, "10 mHz"},
        EnterCase{Panel::Fm,
                  IDC_FM_USER_NAME_EDIT,
                  "CARDIAC",
                  {"SetUserWaveform(CARDIAC)", "GetUserWaveform(1)"},
                  "CARDIAC"}));

// The number of texts in a row is also the number of steps: the first belongs to the press, and
// each further one to a single repeat.
class ModulationSpinTest : public PanelCaseTest<SpinCase> {};

TEST_P(ModulationSpinTest, HoldingAnArrowStepsWithinTheLimitsAndSendsOnceOnRelease) { RunCase(*this, GetParam()); }

// The last text is repeated to show that the arrow stops at the limit: the depth goes from 118 to
// 119, 120 and 120 again. Frequencies and the deviation climb the ladder instead, so 9 kHz goes to
// 10 and then 20 kHz, and 7 MHz goes to 7.5 MHz because the rung at 8 is over the limit. However
// many steps were made, the release sends the value reached, once.
INSTANTIATE_TEST_SUITE_P(Arrows, ModulationSpinTest,
                         ::testing::Values(SpinCase{Panel::Am,
                                                    IDC_AM_DEPTH_EDIT,
                                                    IDC_AM_DEPTH_SPIN,
                                                    "118",
                                                    true,
                                                    {"119 %", "120 %", "120 %"},
                                                    {"SetAmDepth(120)", "GetAmDepth(1)"}},
                                           SpinCase{Panel::Am,
                                                    IDC_AM_DEPTH_EDIT,
                                                    IDC_AM_DEPTH_SPIN,
                                                    "1",
                                                    false,
                                                    {"0 %", "0 %"},
                                                    {"SetAmDepth(0)", "GetAmDepth(1)"}},
                                           SpinCase{Panel::Am,
                                                    IDC_AM_FREQUENCY_EDIT,
                                                    IDC_AM_FREQUENCY_SPIN,
                                                    "0.02",
                                                    false,
                                                    {"10 mHz", "10 mHz"},
                                                    {"SetAmFrequency(0.01)", "GetAmFrequency(1)"}},
                                           SpinCase{Panel::Am,
                                                    IDC_AM_FREQUENCY_EDIT,
                                                    IDC_AM_FREQUENCY_SPIN,
                                                    "9 k",
                                                    true,
                                                    {"10 kHz", "20 kHz", "20 kHz"},
                                                    {"SetAmFrequency(20000)", "GetAmFrequency(1)"}},
                                           SpinCase{Panel::Fm,
                                                    IDC_FM_FREQUENCY_EDIT,
                                                    IDC_FM_FREQUENCY_SPIN,
                                                    "9000",
                                                    true,
                                                    {"10 kHz", "10 kHz"},
                                                    {"SetFmFrequency(10000)", "GetFmFrequency(1)"}},
                                           SpinCase{Panel::Fm,
                                                    IDC_FM_DEVIATION_EDIT,
                                                    IDC_FM_DEVIATION_SPIN,
                                                    "5 M",
                                                    true,
                                                    {"6 MHz", "7 MHz", "7.5 MHz", "7.5 MHz"},
                                                    {"SetFmDeviation(7.5e+06)", "GetFmDeviation(1)"}},
                                           SpinCase{Panel::Fm,
                                                    IDC_FM_DEVIATION_EDIT,
                                                    IDC_FM_DEVIATION_SPIN,
                                                    "20 m",
                                                    false,
                                                    {"10 mHz", "10 mHz"},
                                                    {"SetFmDeviation(0.01)", "GetFmDeviation(1)"}}));

class ModulationChangeTest : public PanelCaseTest<ChangeCase> {};

// These rows name no control, so what is checked is the traffic, that no message box appeared and
// that the wait cursor is gone.
TEST_P(ModulationChangeTest, EachChangeSendsAndReadsBackAsItsPanelSays) { RunCase(*this, GetParam()); }

// The last argument `true` of the driver's calls holds Alt down, which turns a change into a
// question: the instrument is asked and nothing is set. A plain choice in a list sends without
// reading back. Switching the state synchronises the modes on both panels, but FM then also reads
// its frequency and deviation. The name spins start at SINC, with CARDIAC one step up and NEG_RAMP
// one step down.
INSTANTIATE_TEST_SUITE_P(
    Changes, ModulationChangeTest,
    ::testing::Values(ChangeCase{"source External",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(IDC_AM_SOURCE_LIST), 1); },
                                 {"SetAmSource(1)"}},
                      ChangeCase{"function User",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(IDC_AM_FUNCTION_LIST), 5); },
                                 {"SetAmFunction(5)"}},
                      ChangeCase{"source with Alt",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(IDC_AM_SOURCE_LIST), 1, true); },
                                 {"GetAmSource(1)", "GetAmSource(1)"}}, // the drop-down asks, and the choice
                      ChangeCase{"state",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_AM_STATE_BUTTON)); },
                                 {"SetAmState(1)", "SyncModes()"}},
                      ChangeCase{"state with Alt",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_AM_STATE_BUTTON), true); },
                                 {"GetAmState(1)"}},
                      ChangeCase{"name spin",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.Spin(IDC_AM_USER_NAME_SPIN, true); },
                                 {"SetUserWaveform(CARDIAC)", "GetUserWaveform(1)"}},
                      ChangeCase{"function Ramp",
                                 Panel::Fm,
                                 [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(IDC_FM_FUNCTION_LIST), 3); },
                                 {"SetFmFunction(3)"}},
                      ChangeCase{"state",
                                 Panel::Fm,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_FM_STATE_BUTTON)); },
                                 {"SetFmState(1)", "SyncModes()", "GetFmFrequency(1)", "GetFmDeviation(1)"}},
                      ChangeCase{"name spin",
                                 Panel::Fm,
                                 [](PanelFixture& t) { t.Spin(IDC_FM_USER_NAME_SPIN, false); },
                                 {"SetUserWaveform(NEG_RAMP)", "GetUserWaveform(1)"}}));

// The fields and the source list must still show what they opened with; a handler that refilled
// the panel from other values would show up here.
TEST_F(ModulationPanelTest, ChoosingAnAmFunctionChangesNoOtherControl)
{
    OpenPanel(Panel::Am);
    driver.ChooseListEntry(Item(IDC_AM_FUNCTION_LIST), 5);
    EXPECT_EQ(driver.ListSelection(Item(IDC_AM_FUNCTION_LIST)), 5);
    EXPECT_EQ(driver.ListSelection(Item(IDC_AM_SOURCE_LIST)), 0);
    EXPECT_EQ(Text(IDC_AM_FREQUENCY_EDIT), "100 Hz");
    EXPECT_EQ(Text(IDC_AM_DEPTH_EDIT), "100 %");
    EXPECT_EQ(Text(IDC_AM_USER_NAME_EDIT), "SINC");
}

// The answers are planted after opening and differ from what the panel shows by then: the
// frequency opens at 100 Hz. Seeing 5 kHz therefore proves that the field was filled from the
// read-back that follows the click.
TEST_F(ModulationPanelTest, TheFmStateChangeShowsTheFrequencyAndDeviationTheInstrumentReports)
{
    OpenPanel(Panel::Fm);
    instrument->Answer("GetFmFrequency", 5000);
    instrument->Answer("GetFmDeviation", 2000);
    driver.Click(Item(IDC_FM_STATE_BUTTON));
    EXPECT_EQ(Text(IDC_FM_FREQUENCY_EDIT), "5 kHz");
    EXPECT_EQ(Text(IDC_FM_DEVIATION_EDIT), "2 kHz");
    EXPECT_EQ(panel->ToggleState(IDC_FM_STATE_BUTTON), 1);
}

// The same click normally goes on to read the frequency and the deviation. With the
// synchronisation failing, neither call is made and the user gets one box, not one for each step
// left out.
TEST_F(ModulationPanelTest, AFailureInTheFmStateReadBackSkipsTheStepsAfterIt)
{
    OpenPanel(Panel::Fm);
    instrument->Fail("SyncModes", kApiFailureStatus);
    driver.Click(Item(IDC_FM_STATE_BUTTON));
    EXPECT_EQ(Traffic(), (Calls{"SetFmState(1)", "SyncModes()"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"API failure."}));
}

// The opposite of the test before: a failed send does not stop the read-back. The synchronisation
// still runs, and the toggle goes back to 0 because the instrument never took the new state.
TEST_F(ModulationPanelTest, AfterAFailedStateSendTheToggleShowsTheInstrumentsState)
{
    OpenPanel(Panel::Am);
    instrument->Fail("SetAmState", kApiFailureStatus);
    driver.Click(Item(IDC_AM_STATE_BUTTON));
    EXPECT_EQ(Traffic(), (Calls{"SetAmState(1)", "SyncModes()"}));
    EXPECT_EQ(panel->ToggleState(IDC_AM_STATE_BUTTON), 0);
}

TEST_F(ModulationPanelTest, SwitchingAmOnSwitchesFmOffForTheNextPanel)
{
    // FM is switched on directly at the instrument, so the AM panel opens with the other
    // modulation already running.
    instrument->SetFmState(1);
    OpenPanel(Panel::Am);
    driver.Click(Item(IDC_AM_STATE_BUTTON));
    // The AM panel is closed first, and the FM panel is then built anew, so its toggle shows the
    // state the instrument holds and not something left in a window.
    panel->DestroyWindow();
    OpenPanel(Panel::Fm);
    EXPECT_EQ(panel->ToggleState(IDC_FM_STATE_BUTTON), 0);
}

TEST_F(ModulationPanelTest, ARefillShowsTheCacheAndParksTheFocusOnTheTitle)
{
    for (Panel which : {Panel::Am, Panel::Fm}) {
        // Adds the panel's name to a failure, which would otherwise not tell the two rounds of the
        // loop apart.
        SCOPED_TRACE(PanelName(which));
        OpenPanel(which);
        const int frequency = which == Panel::Am ? IDC_AM_FREQUENCY_EDIT : IDC_FM_FREQUENCY_EDIT;
        const int title = which == Panel::Am ? IDC_AM_TITLE : IDC_FM_TITLE;
        // Typed without Enter, so the cache still holds 100 Hz and the refill has something to
        // overwrite.
        Type(frequency, "3 k");
        // Leaves the refill alone to answer for the traffic checked below.
        instrument->ClearCalls();
        panel->Refill();
        EXPECT_EQ(Text(frequency), "100 Hz");
        EXPECT_EQ(driver.Focus(), Item(title));
        EXPECT_TRUE(Traffic().empty());
        panel->DestroyWindow();
        // The window is gone, so the pointer is cleared before the next round opens another panel,
        // and none is left behind after the last.
        panel = nullptr;
    }
}

// Samples the same pixel as the Main panel's start-up test, but expects the lighter grey of 192
// instead of 64.
TEST_F(ModulationPanelTest, TheirBackgroundStaysLightGrey)
{
    for (Panel which : {Panel::Am, Panel::Fm}) {
        OpenPanel(which);
        EXPECT_EQ(driver.PixelAt(panel->GetSafeHwnd(), 1, 1), RGB(192, 192, 192));
        panel->DestroyWindow();
        panel = nullptr;
    }
}

// Moving the focus away is enough to cancel the typing: the field returns to 100 Hz and nothing is
// sent. A value goes out on Enter, not on leaving the field.
TEST_F(ModulationPanelTest, ClickingAListDropsWhatWasTypedInAField)
{
    OpenPanel(Panel::Am);
    Type(IDC_AM_FREQUENCY_EDIT, "3 k");
    driver.FocusControl(Item(IDC_AM_SOURCE_LIST));
    EXPECT_EQ(Text(IDC_AM_FREQUENCY_EDIT), "100 Hz");
    EXPECT_TRUE(Traffic().empty());
}

} // namespace
