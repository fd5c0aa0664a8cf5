// The AM and FM panels, by table: the Enter limits of their fields on both
// sides, the spin steps and limits, the read-backs after each kind of change,
// and FM's state change that refreshes both of its fields.
#include "PanelCases.h"
#include "PanelControlIds.h"

namespace {

using ModulationPanelTest = PanelFixture;

class ModulationEnterTest : public PanelCaseTest<EnterCase> {};

TEST_P(ModulationEnterTest, EnterLimitsSendsAndShowsTheReadBack) { RunCase(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Fields, ModulationEnterTest,
    ::testing::Values(
        EnterCase{Panel::Am, am::kDepth, "150", {"SetAmDepth(120)", "GetAmDepth(1)"}, "120 %"},
        EnterCase{Panel::Am, am::kDepth, "-5", {"SetAmDepth(0)", "GetAmDepth(1)"}, "0 %"},
        EnterCase{Panel::Am, am::kDepth, "abc", {"SetAmDepth(0)", "GetAmDepth(1)"}, "0 %"},
        EnterCase{Panel::Am, am::kFrequency, "50 k", {"SetAmFrequency(20000)", "GetAmFrequency(1)"}, "20 kHz"},
        EnterCase{Panel::Am, am::kFrequency, "0", {"SetAmFrequency(0.01)", "GetAmFrequency(1)"}, "10 mHz"},
        EnterCase{Panel::Am, am::kFrequency, "2.5 k", {"SetAmFrequency(2500)", "GetAmFrequency(1)"}, "2.5 kHz"},
        EnterCase{Panel::Am, am::kName, "EXP_FALL", {"SetUserWaveform(EXP_FALL)", "GetUserWaveform(1)"}, "EXP_FALL"},
        EnterCase{Panel::Fm, fm::kDeviation, "10 M", {"SetFmDeviation(7.5e+06)", "GetFmDeviation(1)"}, "7.5 MHz"},
        EnterCase{Panel::Fm, fm::kDeviation, "0", {"SetFmDeviation(0.01)", "GetFmDeviation(1)"}, "10 mHz"},
        EnterCase{Panel::Fm, fm::kFrequency, "15 k", {"SetFmFrequency(10000)", "GetFmFrequency(1)"}, "10 kHz"},
        EnterCase{Panel::Fm, fm::kFrequency, "abc", {"SetFmFrequency(0.01)", "GetFmFrequency(1)"}, "10 mHz"},
        EnterCase{Panel::Fm, fm::kName, "CARDIAC", {"SetUserWaveform(CARDIAC)", "GetUserWaveform(1)"}, "CARDIAC"}));

class ModulationSpinTest : public PanelCaseTest<SpinCase> {};

TEST_P(ModulationSpinTest, HoldingAnArrowStepsWithinTheLimitsAndSendsOnceOnRelease) { RunCase(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Arrows, ModulationSpinTest,
    ::testing::Values(
        SpinCase{Panel::Am,
                 am::kDepth,
                 am::kDepthSpin,
                 "118",
                 true,
                 {"119 %", "120 %", "120 %"},
                 {"SetAmDepth(120)", "GetAmDepth(1)"}},
        SpinCase{Panel::Am, am::kDepth, am::kDepthSpin, "1", false, {"0 %", "0 %"}, {"SetAmDepth(0)", "GetAmDepth(1)"}},
        SpinCase{Panel::Am,
                 am::kFrequency,
                 am::kFrequencySpin,
                 "0.02",
                 false,
                 {"10 mHz", "10 mHz"},
                 {"SetAmFrequency(0.01)", "GetAmFrequency(1)"}},
        SpinCase{Panel::Am,
                 am::kFrequency,
                 am::kFrequencySpin,
                 "9 k",
                 true,
                 {"10 kHz", "20 kHz", "20 kHz"},
                 {"SetAmFrequency(20000)", "GetAmFrequency(1)"}},
        SpinCase{Panel::Fm,
                 fm::kFrequency,
                 fm::kFrequencySpin,
                 "9000",
                 true,
                 {"10 kHz", "10 kHz"},
                 {"SetFmFrequency(10000)", "GetFmFrequency(1)"}},
        SpinCase{Panel::Fm,
                 fm::kDeviation,
                 fm::kDeviationSpin,
                 "5 M",
                 true,
                 {"6 MHz", "7 MHz", "7.5 MHz", "7.5 MHz"},
                 {"SetFmDeviation(7.5e+06)", "GetFmDeviation(1)"}},
        SpinCase{Panel::Fm,
                 fm::kDeviation,
                 fm::kDeviationSpin,
                 "20 m",
                 false,
                 {"10 mHz", "10 mHz"},
                 {"SetFmDeviation(0.01)", "GetFmDeviation(1)"}}));

class ModulationChangeTest : public PanelCaseTest<ChangeCase> {};

TEST_P(ModulationChangeTest, EachChangeSendsAndReadsBackAsItsPanelSays) { RunCase(*this, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Changes, ModulationChangeTest,
    ::testing::Values(ChangeCase{"source External",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(am::kSourceList), 1); },
                                 {"SetAmSource(1)"}},
                      ChangeCase{"function User",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(am::kFunctionList), 5); },
                                 {"SetAmFunction(5)"}},
                      ChangeCase{"source with Alt",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(am::kSourceList), 1, true); },
                                 {"GetAmSource(1)", "GetAmSource(1)"}}, // the drop-down asks, and the choice
                      ChangeCase{"state",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(am::kState)); },
                                 {"SetAmState(1)", "SyncModes()"}},
                      ChangeCase{"state with Alt",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(am::kState), true); },
                                 {"GetAmState(1)"}},
                      ChangeCase{"name spin",
                                 Panel::Am,
                                 [](PanelFixture& t) { t.Spin(am::kNameSpin, true); },
                                 {"SetUserWaveform(CARDIAC)", "GetUserWaveform(1)"}},
                      ChangeCase{"function Ramp",
                                 Panel::Fm,
                                 [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(fm::kFunctionList), 3); },
                                 {"SetFmFunction(3)"}},
                      ChangeCase{"state",
                                 Panel::Fm,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(fm::kState)); },
                                 {"SetFmState(1)", "SyncModes()", "GetFmFrequency(1)", "GetFmDeviation(1)"}},
                      ChangeCase{"name spin",
                                 Panel::Fm,
                                 [](PanelFixture& t) { t.Spin(fm::kNameSpin, false); },
                                 {"SetUserWaveform(NEG_RAMP)", "GetUserWaveform(1)"}}));

TEST_F(ModulationPanelTest, ChoosingAnAmFunctionChangesNoOtherControl)
{
    OpenPanel(Panel::Am);
    driver.ChooseListEntry(Item(am::kFunctionList), 5);
    EXPECT_EQ(driver.ListSelection(Item(am::kFunctionList)), 5);
    EXPECT_EQ(driver.ListSelection(Item(am::kSourceList)), 0);
    EXPECT_EQ(Text(am::kFrequency), "100 Hz");
    EXPECT_EQ(Text(am::kDepth), "100 %");
    EXPECT_EQ(Text(am::kName), "SINC");
}

TEST_F(ModulationPanelTest, TheFmStateChangeShowsTheFrequencyAndDeviationTheInstrumentReports)
{
    OpenPanel(Panel::Fm);
    instrument->Answer("GetFmFrequency", 5000);
    instrument->Answer("GetFmDeviation", 2000);
    driver.Click(Item(fm::kState));
    EXPECT_EQ(Text(fm::kFrequency), "5 kHz");
    EXPECT_EQ(Text(fm::kDeviation), "2 kHz");
    EXPECT_EQ(panel->ToggleState(fm::kState), 1);
}

TEST_F(ModulationPanelTest, AFailureInTheFmStateReadBackSkipsTheStepsAfterIt)
{
    OpenPanel(Panel::Fm);
    instrument->Fail("SyncModes", kApiFailureStatus);
    driver.Click(Item(fm::kState));
    EXPECT_EQ(Traffic(), (Calls{"SetFmState(1)", "SyncModes()"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"API failure."}));
}

TEST_F(ModulationPanelTest, AfterAFailedStateSendTheToggleShowsTheInstrumentsState)
{
    OpenPanel(Panel::Am);
    instrument->Fail("SetAmState", kApiFailureStatus);
    driver.Click(Item(am::kState));
    EXPECT_EQ(Traffic(), (Calls{"SetAmState(1)", "SyncModes()"}));
    EXPECT_EQ(panel->ToggleState(am::kState), 0);
}

TEST_F(ModulationPanelTest, SwitchingAmOnSwitchesFmOffForTheNextPanel)
{
    instrument->SetFmState(1);
    OpenPanel(Panel::Am);
    driver.Click(Item(am::kState));
    panel->DestroyWindow();
    OpenPanel(Panel::Fm);
    EXPECT_EQ(panel->ToggleState(fm::kState), 0);
}

TEST_F(ModulationPanelTest, ARefillShowsTheCacheAndParksTheFocusOnTheTitle)
{
    for (Panel which : {Panel::Am, Panel::Fm}) {
        SCOPED_TRACE(PanelName(which));
        OpenPanel(which);
        const int frequency = which == Panel::Am ? am::kFrequency : fm::kFrequency;
        const int title = which == Panel::Am ? am::kTitle : fm::kTitle;
        Type(frequency, "3 k");
        instrument->ClearCalls();
        panel->Refill();
        EXPECT_EQ(Text(frequency), "100 Hz");
        EXPECT_EQ(driver.Focus(), Item(title));
        EXPECT_TRUE(Traffic().empty());
        panel->DestroyWindow();
        panel = nullptr;
    }
}

TEST_F(ModulationPanelTest, TheirBackgroundStaysLightGrey)
{
    for (Panel which : {Panel::Am, Panel::Fm}) {
        OpenPanel(which);
        EXPECT_EQ(driver.PixelAt(panel->GetSafeHwnd(), 1, 1), RGB(192, 192, 192));
        panel->DestroyWindow();
        panel = nullptr;
    }
}

TEST_F(ModulationPanelTest, ClickingAListDropsWhatWasTypedInAField)
{
    OpenPanel(Panel::Am);
    Type(am::kFrequency, "3 k");
    driver.FocusControl(Item(am::kSourceList));
    EXPECT_EQ(Text(am::kFrequency), "100 Hz");
    EXPECT_TRUE(Traffic().empty());
}

} // namespace
