// The AM and FM panels, by table: the Enter limits of their fields on both
// sides, the spin steps and limits, the read-backs after each kind of change,
// and FM's state change that refreshes both of its fields.
#include <ostream>

#include "PanelFixture.h"
#include "panels/AmPanelDlg.h"
#include "panels/FmPanelDlg.h"

namespace {

enum class Panel { Am, Fm };

// AM, template 116.
constexpr int kAmTitle = 1066;
constexpr int kAmFunctionList = 1068;
constexpr int kAmSourceList = 1069;
constexpr int kAmDepth = 1070;
constexpr int kAmDepthSpin = 1071;
constexpr int kAmName = 1072;
constexpr int kAmNameSpin = 1073;
constexpr int kAmFrequency = 1074;
constexpr int kAmFrequencySpin = 1075;
constexpr int kAmState = 1076;
// FM, template 117.
constexpr int kFmTitle = 1064;
constexpr int kFmFunctionList = 1077;
constexpr int kFmName = 1078;
constexpr int kFmNameSpin = 1079;
constexpr int kFmDeviation = 1080;
constexpr int kFmDeviationSpin = 1081;
constexpr int kFmFrequencySpin = 1082;
constexpr int kFmFrequency = 1083;
constexpr int kFmState = 1084;

class ModulationPanelTest : public PanelFixture {
public:
    void OpenPanel(Panel which)
    {
        if (which == Panel::Am) {
            Open<CAmPanelDlg>();
        } else {
            Open<CFmPanelDlg>();
        }
    }
};

struct EnterCase {
    Panel panel;
    int edit;
    const char* typed;
    Calls traffic;
    const char* shown;
};

void PrintTo(const EnterCase& c, std::ostream* os)
{
    *os << (c.panel == Panel::Am ? "AM " : "FM ") << c.edit << " \"" << c.typed << '"';
}

class ModulationEnterTest : public ModulationPanelTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(ModulationEnterTest, EnterLimitsSendsAndShowsTheReadBack)
{
    const EnterCase& c = GetParam();
    OpenPanel(c.panel);
    Commit(c.edit, c.typed);
    EXPECT_EQ(Traffic(), c.traffic);
    EXPECT_EQ(Text(c.edit), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Fields, ModulationEnterTest, ::testing::Values(
    EnterCase{Panel::Am, kAmDepth, "150", {"SetAmDepth(120)", "GetAmDepth(1)"}, "120 %"},
    EnterCase{Panel::Am, kAmDepth, "-5", {"SetAmDepth(0)", "GetAmDepth(1)"}, "0 %"},
    EnterCase{Panel::Am, kAmDepth, "abc", {"SetAmDepth(0)", "GetAmDepth(1)"}, "0 %"},
    EnterCase{Panel::Am, kAmFrequency, "50 k", {"SetAmFrequency(20000)", "GetAmFrequency(1)"}, "20 kHz"},
    EnterCase{Panel::Am, kAmFrequency, "0", {"SetAmFrequency(0.01)", "GetAmFrequency(1)"}, "10 mHz"},
    EnterCase{Panel::Am, kAmFrequency, "2.5 k", {"SetAmFrequency(2500)", "GetAmFrequency(1)"}, "2.5 kHz"},
    EnterCase{Panel::Am, kAmName, "EXP_FALL", {"SetUserWaveform(EXP_FALL)", "GetUserWaveform(1)"}, "EXP_FALL"},
    EnterCase{Panel::Fm, kFmDeviation, "10 M", {"SetFmDeviation(7.5e+06)", "GetFmDeviation(1)"}, "7.5 MHz"},
    EnterCase{Panel::Fm, kFmDeviation, "0", {"SetFmDeviation(0.01)", "GetFmDeviation(1)"}, "10 mHz"},
    EnterCase{Panel::Fm, kFmFrequency, "15 k", {"SetFmFrequency(10000)", "GetFmFrequency(1)"}, "10 kHz"},
    EnterCase{Panel::Fm, kFmFrequency, "abc", {"SetFmFrequency(0.01)", "GetFmFrequency(1)"}, "10 mHz"},
    EnterCase{Panel::Fm, kFmName, "CARDIAC", {"SetUserWaveform(CARDIAC)", "GetUserWaveform(1)"}, "CARDIAC"}));

struct SpinCase {
    Panel panel;
    int edit;
    int spin;
    const char* start;
    bool up;
    std::vector<std::string> shown; // after the press, then after each repeat
    Calls traffic;                  // on release
};

void PrintTo(const SpinCase& c, std::ostream* os)
{
    *os << (c.panel == Panel::Am ? "AM " : "FM ") << c.edit << " from " << c.start << (c.up ? " up" : " down");
}

class ModulationSpinTest : public ModulationPanelTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(ModulationSpinTest, HoldingAnArrowStepsWithinTheLimitsAndSendsOnceOnRelease)
{
    const SpinCase& c = GetParam();
    OpenPanel(c.panel);
    Type(c.edit, c.start);
    const HWND spin = Item(c.spin);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
        if (i == 0) {
            driver.SpinPress(spin, c.up);
        } else {
            driver.SpinRepeat(spin, 1);
        }
        EXPECT_EQ(Text(c.edit), c.shown[i]) << "step " << i;
    }
    EXPECT_TRUE(Traffic().empty());
    driver.SpinRelease(spin);
    EXPECT_EQ(Traffic(), c.traffic);
}

INSTANTIATE_TEST_SUITE_P(Arrows, ModulationSpinTest, ::testing::Values(
    SpinCase{Panel::Am, kAmDepth, kAmDepthSpin, "118", true, {"119 %", "120 %", "120 %"},
             {"SetAmDepth(120)", "GetAmDepth(1)"}},
    SpinCase{Panel::Am, kAmDepth, kAmDepthSpin, "1", false, {"0 %", "0 %"}, {"SetAmDepth(0)", "GetAmDepth(1)"}},
    SpinCase{Panel::Am, kAmFrequency, kAmFrequencySpin, "0.02", false, {"10 mHz", "10 mHz"},
             {"SetAmFrequency(0.01)", "GetAmFrequency(1)"}},
    SpinCase{Panel::Am, kAmFrequency, kAmFrequencySpin, "9 k", true, {"10 kHz", "20 kHz", "20 kHz"},
             {"SetAmFrequency(20000)", "GetAmFrequency(1)"}},
    SpinCase{Panel::Fm, kFmFrequency, kFmFrequencySpin, "9000", true, {"10 kHz", "10 kHz"},
             {"SetFmFrequency(10000)", "GetFmFrequency(1)"}},
    SpinCase{Panel::Fm, kFmDeviation, kFmDeviationSpin, "5 M", true, {"6 MHz", "7 MHz", "7.5 MHz", "7.5 MHz"},
             {"SetFmDeviation(7.5e+06)", "GetFmDeviation(1)"}},
    SpinCase{Panel::Fm, kFmDeviation, kFmDeviationSpin, "20 m", false, {"10 mHz", "10 mHz"},
             {"SetFmDeviation(0.01)", "GetFmDeviation(1)"}}));

struct ChangeCase {
    const char* what;
    Panel panel;
    void (*act)(PanelFixture& test);
    Calls traffic;
};

void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.what;
}

class ModulationChangeTest : public ModulationPanelTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ModulationChangeTest, EachChangeSendsAndReadsBackAsItsPanelSays)
{
    const ChangeCase& c = GetParam();
    OpenPanel(c.panel);
    c.act(*this);
    EXPECT_EQ(Traffic(), c.traffic);
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, ModulationChangeTest, ::testing::Values(
    ChangeCase{"AM source External", Panel::Am,
               [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(kAmSourceList), 1); }, {"SetAmSource(1)"}},
    ChangeCase{"AM function User", Panel::Am,
               [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(kAmFunctionList), 5); }, {"SetAmFunction(5)"}},
    ChangeCase{"AM source with Alt", Panel::Am,
               [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(kAmSourceList), 1, true); },
               {"GetAmSource(1)", "GetAmSource(1)"}}, // the drop-down asks, and the choice
    ChangeCase{"AM state", Panel::Am, [](PanelFixture& t) { t.driver.Click(t.Item(kAmState)); },
               {"SetAmState(1)", "SyncModes()"}},
    ChangeCase{"AM state with Alt", Panel::Am, [](PanelFixture& t) { t.driver.Click(t.Item(kAmState), true); },
               {"GetAmState(1)"}},
    ChangeCase{"AM name spin", Panel::Am, [](PanelFixture& t) { t.Spin(kAmNameSpin, true); },
               {"SetUserWaveform(CARDIAC)", "GetUserWaveform(1)"}},
    ChangeCase{"FM function Ramp", Panel::Fm,
               [](PanelFixture& t) { t.driver.ChooseListEntry(t.Item(kFmFunctionList), 3); }, {"SetFmFunction(3)"}},
    ChangeCase{"FM state", Panel::Fm, [](PanelFixture& t) { t.driver.Click(t.Item(kFmState)); },
               {"SetFmState(1)", "SyncModes()", "GetFmFrequency(1)", "GetFmDeviation(1)"}},
    ChangeCase{"FM name spin", Panel::Fm, [](PanelFixture& t) { t.Spin(kFmNameSpin, false); },
               {"SetUserWaveform(NEG_RAMP)", "GetUserWaveform(1)"}}));

TEST_F(ModulationPanelTest, ChoosingAnAmFunctionChangesNoOtherControl)
{
    OpenPanel(Panel::Am);
    driver.ChooseListEntry(Item(kAmFunctionList), 5);
    EXPECT_EQ(driver.ListSelection(Item(kAmFunctionList)), 5);
    EXPECT_EQ(driver.ListSelection(Item(kAmSourceList)), 0);
    EXPECT_EQ(Text(kAmFrequency), "100 Hz");
    EXPECT_EQ(Text(kAmDepth), "100 %");
    EXPECT_EQ(Text(kAmName), "SINC");
}

TEST_F(ModulationPanelTest, TheFmStateChangeShowsTheFrequencyAndDeviationTheInstrumentReports)
{
    OpenPanel(Panel::Fm);
    instrument->Answer("GetFmFrequency", 5000);
    instrument->Answer("GetFmDeviation", 2000);
    driver.Click(Item(kFmState));
    EXPECT_EQ(Text(kFmFrequency), "5 kHz");
    EXPECT_EQ(Text(kFmDeviation), "2 kHz");
    EXPECT_EQ(panel->ToggleState(kFmState), 1);
}

TEST_F(ModulationPanelTest, AFailureInTheFmStateReadBackSkipsTheStepsAfterIt)
{
    OpenPanel(Panel::Fm);
    instrument->Fail("SyncModes", kApiFailureStatus);
    driver.Click(Item(kFmState));
    EXPECT_EQ(Traffic(), (Calls{"SetFmState(1)", "SyncModes()"}));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"API failure."}));
}

TEST_F(ModulationPanelTest, AfterAFailedStateSendTheToggleShowsTheInstrumentsState)
{
    OpenPanel(Panel::Am);
    instrument->Fail("SetAmState", kApiFailureStatus);
    driver.Click(Item(kAmState));
    EXPECT_EQ(Traffic(), (Calls{"SetAmState(1)", "SyncModes()"}));
    EXPECT_EQ(panel->ToggleState(kAmState), 0);
}

TEST_F(ModulationPanelTest, SwitchingAmOnSwitchesFmOffForTheNextPanel)
{
    instrument->SetFmState(1);
    OpenPanel(Panel::Am);
    driver.Click(Item(kAmState));
    panel->DestroyWindow();
    OpenPanel(Panel::Fm);
    EXPECT_EQ(panel->ToggleState(kFmState), 0);
}

TEST_F(ModulationPanelTest, ARefillShowsTheCacheAndParksTheFocusOnTheTitle)
{
    for (Panel which : {Panel::Am, Panel::Fm}) {
        SCOPED_TRACE(which == Panel::Am ? "AM" : "FM");
        OpenPanel(which);
        const int frequency = which == Panel::Am ? kAmFrequency : kFmFrequency;
        const int title = which == Panel::Am ? kAmTitle : kFmTitle;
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
    Type(kAmFrequency, "3 k");
    driver.FocusControl(Item(kAmSourceList));
    EXPECT_EQ(Text(kAmFrequency), "100 Hz");
    EXPECT_TRUE(Traffic().empty());
}

} // namespace
