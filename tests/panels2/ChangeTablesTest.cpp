// Lists, toggles and the bus trigger of the Burst, FSK and Sweep panels, by
// table: what each change sends and reads back, the Alt queries, and what a
// failed send is followed by (the burst panel's output-frequency refresh).
#include <algorithm>
#include <string>
#include <vector>

#include "TriggerPanelFixture.h"

namespace {

// Runs the rows of the three tables below. A row holds a name, a panel, an action, the traffic the
// action must cause, and a control with the list index or toggle state it must end on. An action
// that ends on no list or toggle, such as the bus trigger, gives 0 for both. The actions are
// lambdas that get the fixture as an argument, because the tables are built before any fixture
// exists.
class ChangeTest : public PanelCaseTest<ChangeCase> {};

// The type of the row selects what RunCase does: a ChangeCase here, a FailureCase in FailureTest.
// GoogleTest numbers the rows by position, so a row inserted in the middle shifts the numbers of
// those after it.
TEST_P(ChangeTest, EachChangeSendsAndReadsBackAsItsPanelSays) { RunCase(*this, GetParam()); }

// With Alt held, the list is queried as it drops down and again as the choice
// is made, and nothing is sent.
void Choose(PanelFixture& t, int list, int index, bool alt = false)
{
    // The index counts from 0 and is also the number that the setter is given: entry 6 of the
    // trigger source list goes out as SetTriggerSource(6). The parameter is the base fixture so
    // that the failure rows, which hold a TriggerPanelTest, can use this function as well.
    t.driver.ChooseListEntry(t.Item(list), index, alt);
}

// Mode, trigger source and slope are sent and then read back with a getter, while the state is
// followed by SyncModes and no getter. The slope starts at 1 (Normal), so one click sends 0. With
// Alt the same controls only ask: choosing entry 1 leaves the mode list on 0, the slope stays at 1
// and the state at 0. The row that merely opens the trigger list has one query where a full choice
// has two.
INSTANTIATE_TEST_SUITE_P(
    Burst, ChangeTest,
    ::testing::Values(ChangeCase{"mode Gated",
                                 Panel::Burst,
                                 [](PanelFixture& t) { Choose(t, IDC_BURST_SOURCE_LIST, 1); },
                                 {"SetBurstSource(1)", "GetBurstSource(1)"},
                                 IDC_BURST_SOURCE_LIST,
                                 1},
                      ChangeCase{"trigger source TTLT3",
                                 Panel::Burst,
                                 [](PanelFixture& t) { Choose(t, IDC_BURST_TRIGGER_SOURCE_LIST, 6); },
                                 {"SetTriggerSource(6)", "GetTriggerSource(1)"},
                                 IDC_BURST_TRIGGER_SOURCE_LIST,
                                 6},
                      ChangeCase{"slope from Normal",
                                 Panel::Burst,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_BURST_SLOPE_BUTTON)); },
                                 {"SetTriggerSlope(0)", "GetTriggerSlope(1)"},
                                 IDC_BURST_SLOPE_BUTTON,
                                 0},
                      ChangeCase{"state on",
                                 Panel::Burst,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_BURST_STATE_BUTTON)); },
                                 {"SetBurstState(1)", "SyncModes()"},
                                 IDC_BURST_STATE_BUTTON,
                                 1},
                      ChangeCase{"bus trigger",
                                 Panel::Burst,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_BURST_TRIGGER_BUTTON)); },
                                 {"Trigger()"},
                                 0,
                                 0},
                      ChangeCase{"mode with Alt",
                                 Panel::Burst,
                                 [](PanelFixture& t) { Choose(t, IDC_BURST_SOURCE_LIST, 1, true); },
                                 {"GetBurstSource(1)", "GetBurstSource(1)"},
                                 IDC_BURST_SOURCE_LIST,
                                 0},
                      ChangeCase{
                          "trigger list opened with Alt",
                          Panel::Burst,
                          [](PanelFixture& t) { t.driver.OpenList(t.Item(IDC_BURST_TRIGGER_SOURCE_LIST), true); },
                          {"GetTriggerSource(1)"},
                          IDC_BURST_TRIGGER_SOURCE_LIST,
                          0},
                      ChangeCase{"slope with Alt",
                                 Panel::Burst,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_BURST_SLOPE_BUTTON), true); },
                                 {"GetTriggerSlope(1)"},
                                 IDC_BURST_SLOPE_BUTTON,
                                 1},
                      ChangeCase{"state with Alt",
                                 Panel::Burst,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_BURST_STATE_BUTTON), true); },
                                 {"GetBurstState(1)"},
                                 IDC_BURST_STATE_BUTTON,
                                 0}));

// The source choice is sent without a read-back, unlike the lists of the Burst panel: the traffic
// ends at SetFskSource(1) and the list stays on the chosen entry 1. The state follows the same
// rule as on the other two panels, a setter and then SyncModes. The Alt rows end on 0, the value
// before the click, since a query must neither send the choice nor leave it showing.
INSTANTIATE_TEST_SUITE_P(
    Fsk, ChangeTest,
    ::testing::Values(ChangeCase{"source Trigger Source",
                                 Panel::Fsk,
                                 [](PanelFixture& t) { Choose(t, IDC_FSK_SOURCE_LIST, 1); },
                                 {"SetFskSource(1)"},
                                 IDC_FSK_SOURCE_LIST,
                                 1},
                      ChangeCase{"state on",
                                 Panel::Fsk,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_FSK_STATE_BUTTON)); },
                                 {"SetFskState(1)", "SyncModes()"},
                                 IDC_FSK_STATE_BUTTON,
                                 1},
                      ChangeCase{"source with Alt",
                                 Panel::Fsk,
                                 [](PanelFixture& t) { Choose(t, IDC_FSK_SOURCE_LIST, 1, true); },
                                 {"GetFskSource(1)", "GetFskSource(1)"},
                                 IDC_FSK_SOURCE_LIST,
                                 0},
                      ChangeCase{"source list opened with Alt",
                                 Panel::Fsk,
                                 [](PanelFixture& t) { t.driver.OpenList(t.Item(IDC_FSK_SOURCE_LIST), true); },
                                 {"GetFskSource(1)"},
                                 IDC_FSK_SOURCE_LIST,
                                 0},
                      ChangeCase{"state with Alt",
                                 Panel::Fsk,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_FSK_STATE_BUTTON), true); },
                                 {"GetFskState(1)"},
                                 IDC_FSK_STATE_BUTTON,
                                 0}));

// The trigger source and the slope are the same instrument settings as on the Burst panel, with
// the same setters, but the trigger source is handled differently: here SetTriggerSource(6) stands
// alone, there GetTriggerSource(1) follows it. Only the slope reads back on this panel. Code
// shared between the panels has to keep that difference, or one of the two tables fails.
INSTANTIATE_TEST_SUITE_P(
    Sweep, ChangeTest,
    ::testing::Values(ChangeCase{"spacing Log",
                                 Panel::Sweep,
                                 [](PanelFixture& t) { Choose(t, IDC_SWEEP_SPACING_LIST, 1); },
                                 {"SetSweepSpacing(1)"},
                                 IDC_SWEEP_SPACING_LIST,
                                 1},
                      ChangeCase{"trigger source TTLT3",
                                 Panel::Sweep,
                                 [](PanelFixture& t) { Choose(t, IDC_SWEEP_TRIGGER_SOURCE_LIST, 6); },
                                 {"SetTriggerSource(6)"},
                                 IDC_SWEEP_TRIGGER_SOURCE_LIST,
                                 6},
                      ChangeCase{"slope from Normal",
                                 Panel::Sweep,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_SWEEP_SLOPE_BUTTON)); },
                                 {"SetTriggerSlope(0)", "GetTriggerSlope(1)"},
                                 IDC_SWEEP_SLOPE_BUTTON,
                                 0},
                      ChangeCase{"state on",
                                 Panel::Sweep,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_SWEEP_STATE_BUTTON)); },
                                 {"SetSweepState(1)", "SyncModes()"},
                                 IDC_SWEEP_STATE_BUTTON,
                                 1},
                      ChangeCase{"bus trigger",
                                 Panel::Sweep,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_SWEEP_TRIGGER_BUTTON)); },
                                 {"Trigger()"},
                                 0,
                                 0},
                      ChangeCase{"trigger source with Alt",
                                 Panel::Sweep,
                                 [](PanelFixture& t) { Choose(t, IDC_SWEEP_TRIGGER_SOURCE_LIST, 6, true); },
                                 {"GetTriggerSource(1)", "GetTriggerSource(1)"},
                                 IDC_SWEEP_TRIGGER_SOURCE_LIST,
                                 0},
                      ChangeCase{"spacing list opened with Alt",
                                 Panel::Sweep,
                                 [](PanelFixture& t) { t.driver.OpenList(t.Item(IDC_SWEEP_SPACING_LIST), true); },
                                 {"GetSweepSpacing(1)"},
                                 IDC_SWEEP_SPACING_LIST,
                                 0},
                      ChangeCase{"slope with Alt",
                                 Panel::Sweep,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_SWEEP_SLOPE_BUTTON), true); },
                                 {"GetTriggerSlope(1)"},
                                 IDC_SWEEP_SLOPE_BUTTON,
                                 1},
                      ChangeCase{"state with Alt",
                                 Panel::Sweep,
                                 [](PanelFixture& t) { t.driver.Click(t.Item(IDC_SWEEP_STATE_BUTTON), true); },
                                 {"GetSweepState(1)"},
                                 IDC_SWEEP_STATE_BUTTON,
                                 0}));

// The lists and toggles that read back end on what the instrument reports,
// not on what was chosen.
TEST_F(TriggerPanelTest, TheBurstListsAndTheSlopeShowWhatTheInstrumentReports)
{
    OpenPanel(Panel::Burst);
    // Each answer differs from what the action below it sends: 2 against 6 for the trigger source,
    // 0 against 1 for the mode, 1 against 0 for the slope. An answer equal to the choice would let
    // a panel pass that never read back. The answers apply only to reads with a nonzero argument,
    // so cached reads do not see them until such a read has stored them.
    instrument->Answer("GetTriggerSource", 2);
    instrument->Answer("GetBurstSource", 0);
    instrument->Answer("GetTriggerSlope", 1);
    // The setter first stores 6 in the simulated instrument. The read-back GetTriggerSource(1)
    // then finds the answer, stores 2 over it and returns 2, so both the list and the cache end on
    // 2.
    driver.ChooseListEntry(Item(IDC_BURST_TRIGGER_SOURCE_LIST), 6);
    driver.ChooseListEntry(Item(IDC_BURST_SOURCE_LIST), 1);
    // The slope starts at 1, so this click sends 0, and the instrument's answer of 1 must turn the
    // toggle back.
    driver.Click(Item(IDC_BURST_SLOPE_BUTTON));
    // A panel that kept the user's choices would show 6, 1 and 0 in these three checks.
    EXPECT_EQ(driver.ListSelection(Item(IDC_BURST_TRIGGER_SOURCE_LIST)), 2);
    EXPECT_EQ(driver.ListSelection(Item(IDC_BURST_SOURCE_LIST)), 0);
    EXPECT_EQ(panel->ToggleState(IDC_BURST_SLOPE_BUTTON), 1);
}

// Switching one mode on switches the others off; the state toggle shows the
// instrument's state after SyncModes.
class ModeStateTest : public TriggerPanelTest, public ::testing::WithParamInterface<std::pair<Panel, int>> {};

// The recording instrument's SyncModes only logs the call and changes no state, so AM has to be
// off through the act of switching the other mode on, not through SyncModes.
TEST_P(ModeStateTest, SwitchingTheModeOnSwitchesAmOff)
{
    const auto [which, stateButton] = GetParam();
    // Set directly on the instrument and before the panel opens, so the panel starts with AM
    // already on. Without this line AM could be off from the start, and the last check would prove
    // nothing.
    instrument->SetAmState(1);
    OpenPanel(which);
    driver.Click(Item(stateButton));
    EXPECT_EQ(panel->ToggleState(stateButton), 1);
    // An argument of 0 returns what the simulated instrument holds.
    EXPECT_EQ(instrument->GetAmState(0), 0);
}

// AM has no row of its own because it is the mode that each of these three has to switch off. A
// row pairs a panel with the state toggle on that same panel.
INSTANTIATE_TEST_SUITE_P(Panels, ModeStateTest,
                         ::testing::Values(std::pair{Panel::Burst, IDC_BURST_STATE_BUTTON},
                                           std::pair{Panel::Fsk, IDC_FSK_STATE_BUTTON},
                                           std::pair{Panel::Sweep, IDC_SWEEP_STATE_BUTTON}));

// A row has the fields of a ChangeCase and two more: the operations made to fail, placed before
// the action, and the number of reports expected, placed after the traffic. A failed call still
// appears in the traffic, because the recording instrument logs it before it throws. Its value
// does not reach the simulated instrument, so the lists and toggles in these rows are expected
// back on their old values.
class FailureTest : public PanelCaseTest<FailureCase> {};

// The calls listed after the failed one carry the rule that these rows protect: an exception from
// a send must not skip the read-back, or the control would go on showing a value that the
// instrument never took.
TEST_P(FailureTest, AFailedSendIsReportedAndFollowedByItsPanelsReadBacks) { RunCase(*this, GetParam()); }

// Take the count by Enter: SetBurstCount(5) throws and the simulated count stays as it was,
// GetFrequency(1) refreshes the output frequency, and GetBurstCount(1) fetches the old count for
// the field. The spin row starts from a count of 1, so one step up sends 2. The mode and state
// rows put the same refresh between the failed send and their own usual ending. When the refresh
// fails as well, the traffic is unchanged and the reports go from one to two.
INSTANTIATE_TEST_SUITE_P(Burst, FailureTest,
                         ::testing::Values(
                             // The three burst sends that ask for the output frequency after failing.
                             FailureCase{"count by Enter",
                                         Panel::Burst,
                                         {"SetBurstCount"},
                                         [](TriggerPanelTest& t) { t.Commit(IDC_BURST_COUNT_EDIT, "5"); },
                                         {"SetBurstCount(5)", "GetFrequency(1)", "GetBurstCount(1)"},
                                         1,
                                         0,
                                         0},
                             FailureCase{"count by spin",
                                         Panel::Burst,
                                         {"SetBurstCount"},
                                         [](TriggerPanelTest& t) { t.Spin(IDC_BURST_COUNT_SPIN, true); },
                                         {"SetBurstCount(2)", "GetFrequency(1)", "GetBurstCount(1)"},
                                         1,
                                         0,
                                         0},
                             FailureCase{"mode",
                                         Panel::Burst,
                                         {"SetBurstSource"},
                                         [](TriggerPanelTest& t) { Choose(t, IDC_BURST_SOURCE_LIST, 1); },
                                         {"SetBurstSource(1)", "GetFrequency(1)", "GetBurstSource(1)"},
                                         1,
                                         IDC_BURST_SOURCE_LIST,
                                         0},
                             FailureCase{"state",
                                         Panel::Burst,
                                         {"SetBurstState"},
                                         [](TriggerPanelTest& t) { t.driver.Click(t.Item(IDC_BURST_STATE_BUTTON)); },
                                         {"SetBurstState(1)", "GetFrequency(1)", "SyncModes()"},
                                         1,
                                         IDC_BURST_STATE_BUTTON,
                                         0},
                             // A failed refresh is reported too, and the read-back still runs.
                             FailureCase{"count, and the refresh",
                                         Panel::Burst,
                                         {"SetBurstCount", "GetFrequency"},
                                         [](TriggerPanelTest& t) { t.Commit(IDC_BURST_COUNT_EDIT, "5"); },
                                         {"SetBurstCount(5)", "GetFrequency(1)", "GetBurstCount(1)"},
                                         2,
                                         0,
                                         0},
                             // The other sends are not followed by a refresh.
                             FailureCase{"phase",
                                         Panel::Burst,
                                         {"SetBurstPhase"},
                                         [](TriggerPanelTest& t) { t.Commit(IDC_BURST_PHASE_EDIT, "10"); },
                                         {"SetBurstPhase(10)", "GetBurstPhase(1)"},
                                         1,
                                         0,
                                         0},
                             FailureCase{"rate",
                                         Panel::Burst,
                                         {"SetBurstRate"},
                                         [](TriggerPanelTest& t) { t.Spin(IDC_BURST_RATE_SPIN, true); },
                                         {"SetBurstRate(200)", "GetBurstRate(1)"},
                                         1,
                                         0,
                                         0},
                             FailureCase{"trigger source",
                                         Panel::Burst,
                                         {"SetTriggerSource"},
                                         [](TriggerPanelTest& t) { Choose(t, IDC_BURST_TRIGGER_SOURCE_LIST, 6); },
                                         {"SetTriggerSource(6)", "GetTriggerSource(1)"},
                                         1,
                                         IDC_BURST_TRIGGER_SOURCE_LIST,
                                         0},
                             FailureCase{"slope",
                                         Panel::Burst,
                                         {"SetTriggerSlope"},
                                         [](TriggerPanelTest& t) { t.driver.Click(t.Item(IDC_BURST_SLOPE_BUTTON)); },
                                         {"SetTriggerSlope(0)", "GetTriggerSlope(1)"},
                                         1,
                                         IDC_BURST_SLOPE_BUTTON,
                                         1},
                             FailureCase{"bus trigger",
                                         Panel::Burst,
                                         {"Trigger"},
                                         [](TriggerPanelTest& t) { t.driver.Click(t.Item(IDC_BURST_TRIGGER_BUTTON)); },
                                         {"Trigger()"},
                                         1,
                                         0,
                                         0},
                             // A failed Alt query is reported and the toggle keeps what it showed (Off):
                             // the click's pending flip is dropped.
                             FailureCase{
                                 "state query with Alt",
                                 Panel::Burst,
                                 {"GetBurstState"},
                                 [](TriggerPanelTest& t) { t.driver.Click(t.Item(IDC_BURST_STATE_BUTTON), true); },
                                 {"GetBurstState(1)"},
                                 1,
                                 IDC_BURST_STATE_BUTTON,
                                 0}));

// No row here has GetFrequency(1) after the failure, not even the state rows: that refresh belongs
// to the Burst panel alone. What remains is the usual ending, a getter for the fields and the
// slope, SyncModes for the state, and nothing for the bus trigger. The hop frequency is typed as
// "2 k" and must go out as 2000. The state toggles fall back to 0 and the slope to 1, the values
// they had before the click.
INSTANTIATE_TEST_SUITE_P(
    FskAndSweep, FailureTest,
    ::testing::Values(FailureCase{"hop frequency",
                                  Panel::Fsk,
                                  {"SetFskFrequency"},
                                  [](TriggerPanelTest& t) { t.Commit(IDC_FSK_HOP_FREQUENCY_EDIT, "2 k"); },
                                  {"SetFskFrequency(2000)", "GetFskFrequency(1)"},
                                  1,
                                  0,
                                  0},
                      FailureCase{"state",
                                  Panel::Fsk,
                                  {"SetFskState"},
                                  [](TriggerPanelTest& t) { t.driver.Click(t.Item(IDC_FSK_STATE_BUTTON)); },
                                  {"SetFskState(1)", "SyncModes()"},
                                  1,
                                  IDC_FSK_STATE_BUTTON,
                                  0},
                      FailureCase{"state query with Alt",
                                  Panel::Fsk,
                                  {"GetFskState"},
                                  [](TriggerPanelTest& t) { t.driver.Click(t.Item(IDC_FSK_STATE_BUTTON), true); },
                                  {"GetFskState(1)"},
                                  1,
                                  IDC_FSK_STATE_BUTTON,
                                  0},
                      FailureCase{"state",
                                  Panel::Sweep,
                                  {"SetSweepState"},
                                  [](TriggerPanelTest& t) { t.driver.Click(t.Item(IDC_SWEEP_STATE_BUTTON)); },
                                  {"SetSweepState(1)", "SyncModes()"},
                                  1,
                                  IDC_SWEEP_STATE_BUTTON,
                                  0},
                      FailureCase{"slope",
                                  Panel::Sweep,
                                  {"SetTriggerSlope"},
                                  [](TriggerPanelTest& t) { t.driver.Click(t.Item(IDC_SWEEP_SLOPE_BUTTON)); },
                                  {"SetTriggerSlope(0)", "GetTriggerSlope(1)"},
                                  1,
                                  IDC_SWEEP_SLOPE_BUTTON,
                                  1},
                      FailureCase{"time",
                                  Panel::Sweep,
                                  {"SetSweepTime"},
                                  [](TriggerPanelTest& t) { t.Commit(IDC_SWEEP_TIME_EDIT, "2"); },
                                  {"SetSweepTime(2)", "GetSweepTime(1)"},
                                  1,
                                  0,
                                  0},
                      FailureCase{"bus trigger",
                                  Panel::Sweep,
                                  {"Trigger"},
                                  [](TriggerPanelTest& t) { t.driver.Click(t.Item(IDC_SWEEP_TRIGGER_BUTTON)); },
                                  {"Trigger()"},
                                  1,
                                  0,
                                  0}));

// A double-click is two clicks for the toggle under the point and none for the other.
class DoubleClickTest : public TriggerPanelTest,
                        public ::testing::WithParamInterface<std::tuple<Panel, int, const char*, const char*>> {};

// Two clicks on a toggle cancel out, so the final state alone could not tell two clicks from none.
// The test therefore counts the setter calls as well. On the Burst panel the state goes 0, 1, 0
// with two SetBurstState calls, and the slope goes 1, 0, 1 with two SetTriggerSlope calls.
TEST_P(DoubleClickTest, TheToggleUnderThePointIsClickedTwiceAndTheOtherNotAtAll)
{
    const auto [which, button, setter, otherSetter] = GetParam();
    OpenPanel(which);
    // Taken from the panel rather than written in the table, because the toggles start
    // differently: the states at 0, the slopes at 1.
    const int before = panel->ToggleState(button);
    driver.DoubleClick(Item(button));
    // Handles events still waiting after the double-click, so that a click delivered late is in
    // the traffic before it is counted.
    driver.ProcessEvents();
    const Calls traffic = Traffic();
    // The bracket ends the name, so only this very operation matches and not a longer name that
    // begins the same way.
    const std::string prefix = std::string(setter) + "(";
    // Counts setter calls by name and ignores their arguments. Read-backs and SyncModes calls in
    // between are left out, since they differ from toggle to toggle.
    EXPECT_EQ(std::count_if(traffic.begin(), traffic.end(),
                            [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }),
              2);
    // Catches a double-click whose second half lands on the neighbouring toggle. The lambda
    // captures otherSetter, a structured binding, which needs C++20.
    EXPECT_TRUE(std::none_of(traffic.begin(), traffic.end(), [&](const std::string& call) {
        return call.rfind(std::string(otherSetter) + "(", 0) == 0;
    }));
    // Also fails if the second click was sent to the instrument but the toggle kept showing the
    // first one.
    EXPECT_EQ(panel->ToggleState(button), before);
}

// On the Burst and Sweep panels the state and the slope toggle each take a turn as the one
// clicked, with the other's setter as the call that must be absent. FSK has a row for its state
// toggle only. A setter name is matched as text against the log, so a misspelt one in the last
// column would make its check pass without testing anything.
INSTANTIATE_TEST_SUITE_P(
    Toggles, DoubleClickTest,
    ::testing::Values(std::tuple{Panel::Burst, IDC_BURST_STATE_BUTTON, "SetBurstState", "SetTriggerSlope"},
                      std::tuple{Panel::Burst, IDC_BURST_SLOPE_BUTTON, "SetTriggerSlope", "SetBurstState"},
                      std::tuple{Panel::Fsk, IDC_FSK_STATE_BUTTON, "SetFskState", "SetTriggerSlope"},
                      std::tuple{Panel::Sweep, IDC_SWEEP_STATE_BUTTON, "SetSweepState", "SetTriggerSlope"},
                      std::tuple{Panel::Sweep, IDC_SWEEP_SLOPE_BUTTON, "SetTriggerSlope", "SetSweepState"}));

} // namespace
