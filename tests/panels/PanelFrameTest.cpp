// The panel frame's shared behaviour, on the Main panel: commit and limits,
// exchanges and their failures, spin arrows and their guard, the Alt queries,
// focus, the background click, the user waveform's name, toggles, cancel and
// the sizing of the main window.
#include <algorithm>
#include <functional>

#include "PanelFixture.h"
#include "panels/MainPanelDlg.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

namespace {

// Opens the Main panel before each test. A test that has to look at the main window before a panel
// exists uses PanelFixture itself, as the last one here does.
class FrameTest : public PanelFixture {
protected:
    void SetUp() override
    {
        // The base comes first, as it creates the main window that Open hands to the dialog.
        PanelFixture::SetUp();
        Open<CMainPanelDlg>();
    }

    // Sets the load in the instrument directly and refills the panel, so the toggle shows it
    // without a click. Cache clears the calls afterwards, so the traffic a test then reads does
    // not contain this SetOutputLoad.
    void UseLoad(short load)
    {
        Cache([load](CRecordingInstrument& i) { i.SetOutputLoad(load); });
    }
};

// Each row types a text, presses Enter and compares the calls and the text shown. "20 M" lies
// above the upper limit, so 1.5e+07 is sent and "15 MHz" shown. "abc" counts as zero: the
// frequency is raised to its lower limit, 0.0001 Hz or "100 uHz", while the offset stays at 0 V,
// which is within its range.
TEST_F(FrameTest, EnterLimitsTheTypedValueSendsItAndShowsTheReadBack)
{
    struct Case {
        short load; // 1: 50 ohms, 0: open
        int edit;
        const char* typed;
        Calls traffic;
        const char* shown;
    };
    // A frequency exchange reads the duty cycle back as well; the other fields read back just
    // their own value. The amplitude and offset rows come with both loads because their limits
    // differ: 7 V of offset becomes 5 V at 50 ohms and stays 7 V when open.
    const Case cases[] = {
        {1,
         IDC_MAIN_FREQUENCY_EDIT,
         "2.2 M",
         {"SetFrequency(2.2e+06)", "GetFrequency(1)", "GetDutyCycle(1)"},
         "2.2 MHz"},
        {1, IDC_MAIN_FREQUENCY_EDIT, "20 M", {"SetFrequency(1.5e+07)", "GetFrequency(1)", "GetDutyCycle(1)"}, "15 MHz"},
        {1, IDC_MAIN_FREQUENCY_EDIT, "15 M", {"SetFrequency(1.5e+07)", "GetFrequency(1)", "GetDutyCycle(1)"}, "15 MHz"},
        {1, IDC_MAIN_FREQUENCY_EDIT, "abc", {"SetFrequency(0.0001)", "GetFrequency(1)", "GetDutyCycle(1)"}, "100 uHz"},
        {1, IDC_MAIN_FREQUENCY_EDIT, "-5 k", {"SetFrequency(0.0001)", "GetFrequency(1)", "GetDutyCycle(1)"}, "100 uHz"},
        {1, IDC_MAIN_AMPLITUDE_EDIT, "15", {"SetAmplitude(10)", "GetAmplitude(1)"}, "10 Vpp"},
        {1, IDC_MAIN_AMPLITUDE_EDIT, "10 m", {"SetAmplitude(0.05)", "GetAmplitude(1)"}, "50 mVpp"},
        {0, IDC_MAIN_AMPLITUDE_EDIT, "15", {"SetAmplitude(15)", "GetAmplitude(1)"}, "15 Vpp"},
        {0, IDC_MAIN_AMPLITUDE_EDIT, "25", {"SetAmplitude(20)", "GetAmplitude(1)"}, "20 Vpp"},
        {0, IDC_MAIN_AMPLITUDE_EDIT, "50 m", {"SetAmplitude(0.1)", "GetAmplitude(1)"}, "100 mVpp"},
        {1, IDC_MAIN_OFFSET_EDIT, "7", {"SetOffset(5)", "GetOffset(1)"}, "5 V"},
        {1, IDC_MAIN_OFFSET_EDIT, "-7", {"SetOffset(-5)", "GetOffset(1)"}, "-5 V"},
        {1, IDC_MAIN_OFFSET_EDIT, "abc", {"SetOffset(0)", "GetOffset(1)"}, "0 V"},
        {0, IDC_MAIN_OFFSET_EDIT, "7", {"SetOffset(7)", "GetOffset(1)"}, "7 V"},
        {0, IDC_MAIN_OFFSET_EDIT, "-12", {"SetOffset(-10)", "GetOffset(1)"}, "-10 V"},
        {1, IDC_MAIN_DUTY_CYCLE_EDIT, "90", {"SetDutyCycle(80)", "GetDutyCycle(1)"}, "80 %"},
        {1, IDC_MAIN_DUTY_CYCLE_EDIT, "20", {"SetDutyCycle(20)", "GetDutyCycle(1)"}, "20 %"},
        {1, IDC_MAIN_DUTY_CYCLE_EDIT, "80.5", {"SetDutyCycle(80)", "GetDutyCycle(1)"}, "80 %"},
        {1, IDC_MAIN_DUTY_CYCLE_EDIT, "19.9", {"SetDutyCycle(20)", "GetDutyCycle(1)"}, "20 %"},
        {1, IDC_MAIN_DUTY_CYCLE_EDIT, "abc", {"SetDutyCycle(20)", "GetDutyCycle(1)"}, "20 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.edit) + (c.load ? " at 50 ohms" : " open"));
        // Has to precede the commit, as the load decides the limits, and it also drops the
        // previous row's calls.
        UseLoad(c.load);
        Commit(c.edit, c.typed);
        EXPECT_EQ(Traffic(), c.traffic);
        EXPECT_EQ(Text(c.edit), c.shown);
        // Limiting a value is silent: even the rows with "abc" open no message box.
        EXPECT_TRUE(driver.MessageBoxes().empty());
    }
}

// The same "15" is typed twice with the load switched in between: 10 is sent at 50 ohms and 15
// when open. Here the load is changed by a click on the panel, not through the cache as in
// UseLoad.
TEST_F(FrameTest, TheLimitsFollowTheLoadTheToggleShows)
{
    Commit(IDC_MAIN_AMPLITUDE_EDIT, "15");
    EXPECT_EQ(Traffic()[0], "SetAmplitude(10)");
    driver.Click(Item(IDC_MAIN_LOAD_BUTTON)); // to "Infinity"
    ASSERT_EQ(panel->ToggleState(IDC_MAIN_LOAD_BUTTON), 0);
    // Drops what the click and the first commit sent, so that the first call in the list is the
    // second commit's setter.
    instrument->ClearCalls();
    Commit(IDC_MAIN_AMPLITUDE_EDIT, "15");
    EXPECT_EQ(Traffic()[0], "SetAmplitude(15)");
}

// The read-back runs even though the send failed. The instrument still holds 1 kHz, so the typed
// "2 k" gives way to "1 kHz" and the panel does not show a value that was not accepted.
TEST_F(FrameTest, AFailedSendIsReportedOnceAndTheReadBackShowsTheInstrumentsValue)
{
    instrument->Fail("SetFrequency", kApiFailureStatus);
    Commit(IDC_MAIN_FREQUENCY_EDIT, "2 k");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"API failure."}));
    EXPECT_EQ(Traffic(), (Calls{"SetFrequency(2000)", "GetFrequency(1)", "GetDutyCycle(1)"}));
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
    // The report had the main window's timer it was handed.
    EXPECT_EQ(ticks.stops, 1);
    EXPECT_EQ(ticks.starts, 1);
}

// With the getter failing too there is no value to show, so "2 k" stays in the box. Each failure
// has a box of its own, and GetDutyCycle, which would follow GetFrequency, is not called.
TEST_F(FrameTest, AFailedReadBackKeepsTheTypedTextReportsAgainAndSkipsTheRestOfItsExchange)
{
    instrument->Fail("SetFrequency", kApiFailureStatus);
    instrument->Fail("GetFrequency", kApiFailureStatus);
    Commit(IDC_MAIN_FREQUENCY_EDIT, "2 k");
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"API failure.", "API failure."}));
    EXPECT_EQ(Traffic(), (Calls{"SetFrequency(2000)", "GetFrequency(1)"}));
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "2 k");
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

TEST_F(FrameTest, AReportIsShownUnderTheWaitCursorWhichEndsAfterIt)
{
    // The start value of -1 also fails the check below if no box opens and the handler never runs.
    int depthDuringReport = -1;
    driver.OnMessageBox([&](const classlib::testing::MessageBoxRecord&) {
        // Sampled while the box is open; once Commit has returned, the depth is back at 0.
        depthDuringReport = driver.WaitCursorDepth();
        return IDOK;
    });
    instrument->Fail("SetDutyCycle", kApiFailureStatus);
    Commit(IDC_MAIN_DUTY_CYCLE_EDIT, "60");
    EXPECT_GT(depthDuringReport, 0);
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

// Steps change just the text in the edit; the exchange with the instrument waits for the release,
// so a held arrow causes one send however many steps it made.
TEST_F(FrameTest, HoldingASpinArrowStepsWithoutTrafficAndSendsOnceOnRelease)
{
    // Starting at 9 MHz takes the steps across a change of size: the first adds 1 MHz and gives 10
    // MHz, the next adds 10 MHz and is cut from 20 to 15 MHz.
    Commit(IDC_MAIN_FREQUENCY_EDIT, "9 M");
    instrument->ClearCalls();
    const HWND spin = Item(IDC_MAIN_FREQUENCY_SPIN);
    driver.SpinPress(spin, true);
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "10 MHz");
    driver.SpinRepeat(spin, 1);
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "15 MHz"); // 20 MHz, limited
    driver.SpinRepeat(spin, 3);
    // Three more repeats at the limit leave the value there.
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "15 MHz");
    EXPECT_TRUE(Traffic().empty());
    driver.SpinRelease(spin);
    EXPECT_EQ(Traffic(), (Calls{"SetFrequency(1.5e+07)", "GetFrequency(1)", "GetDutyCycle(1)"}));
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

// The report's box lets messages through while the exchange is unfinished, so a press can arrive
// in the middle of it. The handler imitates this with one press and two repeats, and the text has
// to stay at "51 %" instead of moving on.
TEST_F(FrameTest, LineMessagesThatArriveWhileAReportIsOpenDoNotStep)
{
    const HWND spin = Item(IDC_MAIN_DUTY_CYCLE_SPIN);
    std::string shownDuringReport;
    int boxes = 0;
    driver.OnMessageBox([&](const classlib::testing::MessageBoxRecord&) {
        // Presses in the first box only, so that a further report could not make the handler press
        // again.
        if (++boxes == 1) {
            driver.SpinPress(spin, true);
            driver.SpinRepeat(spin, 2);
            shownDuringReport = Text(IDC_MAIN_DUTY_CYCLE_EDIT);
        }
        return IDOK;
    });
    instrument->Fail("SetDutyCycle", kApiFailureStatus);
    driver.SpinPress(spin, true);
    ASSERT_EQ(Text(IDC_MAIN_DUTY_CYCLE_EDIT), "51 %");
    driver.SpinRelease(spin); // the send fails; the report's box opens
    EXPECT_EQ(shownDuringReport, "51 %");
    EXPECT_EQ(Text(IDC_MAIN_DUTY_CYCLE_EDIT), "50 %"); // the read-back after the failed send
    // Lets go of the arrow that the handler pressed while the box was open.
    driver.SpinRelease(spin);
}

// Runs one gesture for each kind of control with Alt held, which the driver takes as a last
// argument of true. The getter is expected in the traffic and no setter, even where the gesture
// would otherwise change a value, as with the list and the toggle.
TEST_F(FrameTest, WithAltEveryKindOfControlAsksTheInstrumentAndSendsNothing)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        Calls traffic;
        std::function<void()> check;
    };
    // The answers differ from what the panel shows at the start (1 kHz, entry 0, load 1), so a
    // changed display proves that the value came from the query.
    instrument->Answer("GetFrequency", 5000);
    instrument->Answer("GetFunction", 2);
    instrument->Answer("GetOutputLoad", 0);
    const Case cases[] = {
        {"entering a numeric field",
         [&] { driver.FocusControl(Item(IDC_MAIN_FREQUENCY_EDIT), true); },
         {"GetFrequency(1)"},
         [&] {
             EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "5 kHz");
             EXPECT_EQ(driver.Focus(), Item(IDC_MAIN_BODY_FRAME));
         }},
        {"entering the name edit",
         [&] { driver.FocusControl(Item(IDC_MAIN_USER_NAME_EDIT), true); },
         {"GetUserWaveform(1)"},
         [&] { EXPECT_EQ(driver.Focus(), Item(IDC_MAIN_USER_NAME_EDIT)); }},
        // Dropping the list down asks once, the choice once more.
        {"choosing in a list",
         [&] { driver.ChooseListEntry(Item(IDC_MAIN_FUNCTION_LIST), 6, true); },
         {"GetFunction(1)", "GetFunction(1)"},
         [&] {
             // Entry 6 was chosen, but the list shows 2, the instrument's answer: with Alt the
             // choice itself is dropped.
             EXPECT_EQ(driver.ListSelection(Item(IDC_MAIN_FUNCTION_LIST)), 2);
             EXPECT_EQ(driver.Focus(), Item(IDC_MAIN_BODY_FRAME));
         }},
        {"opening a list",
         [&] { driver.OpenList(Item(IDC_MAIN_FUNCTION_LIST), true); },
         {"GetFunction(1)"},
         [&] { EXPECT_EQ(driver.ListSelection(Item(IDC_MAIN_FUNCTION_LIST)), 2); }},
        {"clicking a toggle",
         [&] { driver.Click(Item(IDC_MAIN_LOAD_BUTTON), true); },
         {"GetOutputLoad(1)"},
         [&] { EXPECT_EQ(panel->ToggleState(IDC_MAIN_LOAD_BUTTON), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is compared with its own calls, so those of the case before have to go first.
        instrument->ClearCalls();
        c.act();
        EXPECT_EQ(Traffic(), c.traffic);
        c.check();
    }
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// A query that succeeds moves the focus on to the body frame, as the test above shows; after a
// failure it stays in the field.
TEST_F(FrameTest, AFailedAltQueryOfAFieldIsReportedAndTheFocusStays)
{
    instrument->Fail("GetFrequency", kApiFailureStatus);
    driver.FocusControl(Item(IDC_MAIN_FREQUENCY_EDIT), true);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"API failure."}));
    EXPECT_EQ(driver.Focus(), Item(IDC_MAIN_FREQUENCY_EDIT));
}

// The click must not flip the toggle when the query fails, because the amplitude limit is taken
// from its state. The commit proves it: 15 is still cut to 10.
TEST_F(FrameTest, AFailedAltQueryOfAToggleLeavesItReportingTheStateItShows)
{
    instrument->Fail("GetOutputLoad", kApiFailureStatus);
    driver.Click(Item(IDC_MAIN_LOAD_BUTTON), true);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"API failure."}));
    EXPECT_EQ(panel->ToggleState(IDC_MAIN_LOAD_BUTTON), 1); // still "50 Ohms"
    instrument->ClearCalls();
    Commit(IDC_MAIN_AMPLITUDE_EDIT, "15");
    EXPECT_EQ(Traffic()[0], "SetAmplitude(10)"); // the 50 ohm limit
}

// The ways to ask without Alt: "Read from instrument" in the control's context
// menu, by the right button, Shift+F10 or the Menu key, and F5 on the focused
// control.
struct QueryAct {
    // Shown in the trace, and also compared with the right button's text in a test below, so the
    // two spellings have to agree.
    const char* how;
    bool menu; // the act opens the context menu
    // Gets the fixture as an argument because the table stands outside the tests and has no driver
    // of its own.
    std::function<void(PanelFixture&, HWND)> act;
};

// The keyboard acts focus the control first, since a key goes to the focused window. The right
// button needs no focus, and its row sets none.
const QueryAct kQueryActs[] = {
    {"the right button's menu", true, [](PanelFixture& t, HWND h) { t.driver.RightClick(h); }},
    {"Shift+F10's menu", true,
     [](PanelFixture& t, HWND h) {
         t.driver.FocusControl(h);
         t.driver.PressShiftedKey(VK_F10);
     }},
    {"the Menu key's menu", true,
     [](PanelFixture& t, HWND h) {
         t.driver.FocusControl(h);
         t.driver.PressKey(VK_APPS);
     }},
    {"F5", false,
     [](PanelFixture& t, HWND h) {
         t.driver.FocusControl(h);
         t.driver.PressKey(VK_F5);
     }},
};

using MenuItems = std::vector<std::pair<UINT, std::string>>;
// Compared with the whole item list, so an extra entry in the menu fails the test as well.
const MenuItems kReadMenu = {{ID_READ_FROM_INSTRUMENT, "Read from instrument"}};

// Chooses the menu's first item.
UINT ChooseFirst(const classlib::testing::PopupMenuRecord& menu) { return menu.items.front().first; }

// Runs the four acts on four kinds of control, sixteen runs in all, and expects the same single
// getter and the same display as the Alt gesture gives.
TEST_F(FrameTest, WithoutAltEveryKindOfControlIsAskedByItsMenuOrF5AsByTheAltGesture)
{
    struct Case {
        const char* what;
        int id;
        Calls traffic; // as with Alt
        std::function<void()> check;
    };
    instrument->Answer("GetFrequency", 5000);
    instrument->Answer("GetFunction", 2);
    instrument->Answer("GetOutputLoad", 0);
    const Case cases[] = {
        {"a numeric field",
         IDC_MAIN_FREQUENCY_EDIT,
         {"GetFrequency(1)"},
         [&] { EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "5 kHz"); }},
        {"the name edit", IDC_MAIN_USER_NAME_EDIT, {"GetUserWaveform(1)"}, [] {}},
        {"a list",
         IDC_MAIN_FUNCTION_LIST,
         {"GetFunction(1)"},
         [&] { EXPECT_EQ(driver.ListSelection(Item(IDC_MAIN_FUNCTION_LIST)), 2); }},
        {"a toggle",
         IDC_MAIN_LOAD_BUTTON,
         {"GetOutputLoad(1)"},
         [&] { EXPECT_EQ(panel->ToggleState(IDC_MAIN_LOAD_BUTTON), 0); }},
    };
    // Answers each menu with its first command; without such a handler the menu closes with no
    // choice made, as a later test relies on.
    driver.OnPopupMenu(ChooseFirst);
    for (const QueryAct& ask : kQueryActs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " by " + ask.how);
            // Puts back 1 kHz, entry 0 and load 1 before each run, since the run before may have
            // left the queried value on show and the check would then prove nothing. Cache also
            // clears the calls these setters made.
            Cache([](CRecordingInstrument& i) {
                i.SetFrequency(1000);
                i.SetFunction(0);
                i.SetOutputLoad(1);
            });
            driver.ClearPopupMenus();
            ask.act(*this, Item(c.id));
            EXPECT_EQ(Traffic(), c.traffic);
            c.check();
            EXPECT_EQ(driver.PopupMenus().size(), ask.menu ? 1u : 0u);
            // The size check above does not stop the test when it fails, so the list has to be
            // tested before front() is called on it.
            if (ask.menu && !driver.PopupMenus().empty()) {
                EXPECT_EQ(driver.PopupMenus().front().items, kReadMenu);
            }
            // Unlike the Alt gesture, no act of entering: the focus stays.
            if (std::string(ask.how) != "the right button's menu") {
                EXPECT_EQ(driver.Focus(), Item(c.id));
            }
            EXPECT_EQ(driver.WaitCursorDepth(), 0);
        }
    }
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// No menu handler is set here, so both menus close unanswered, which shows that opening one asks
// nothing by itself.
TEST_F(FrameTest, TheMenuOpensAtTheRightButtonOrBelowTheControlAndAsksOnlyWhenChosen)
{
    const HWND edit = Item(IDC_MAIN_AMPLITUDE_EDIT);
    const CRect rect = driver.WindowRect(edit);
    driver.RightClick(edit);
    driver.FocusControl(edit);
    driver.PressShiftedKey(VK_F10);
    // Stops the test here if a menu is missing, as the next lines index both records.
    ASSERT_EQ(driver.PopupMenus().size(), 2u);
    const POINT byButton = driver.PopupMenus()[0].point;
    const POINT byKey = driver.PopupMenus()[1].point;
    // The driver's right click lands in the middle of the edit, and the menu opens at that point.
    // By key there is no such point, so the menu goes to the control's lower left corner.
    EXPECT_EQ(CPoint(byButton.x, byButton.y), CPoint(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2));
    EXPECT_EQ(CPoint(byKey.x, byKey.y), CPoint(rect.left, rect.bottom));
    EXPECT_EQ(driver.PopupMenus()[0].owner, panel->GetSafeHwnd());
    EXPECT_TRUE(Traffic().empty()); // closed without a choice
}

// A failed query leaves the display alone, so the checks expect the panel's opening values (1 kHz,
// entry 0, load 1) after each run, and nothing has to be reset in between.
TEST_F(FrameTest, AFailedQueryByMenuOrF5IsReportedOnceAsWithAlt)
{
    struct Case {
        const char* what;
        int id;
        const char* getter;
        std::function<void()> check; // the control keeps what it showed
    };
    const Case cases[] = {
        {"a numeric field", IDC_MAIN_FREQUENCY_EDIT, "GetFrequency",
         [&] { EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz"); }},
        {"a list", IDC_MAIN_FUNCTION_LIST, "GetFunction",
         [&] { EXPECT_EQ(driver.ListSelection(Item(IDC_MAIN_FUNCTION_LIST)), 0); }},
        {"a toggle", IDC_MAIN_LOAD_BUTTON, "GetOutputLoad",
         [&] { EXPECT_EQ(panel->ToggleState(IDC_MAIN_LOAD_BUTTON), 1); }},
    };
    driver.OnPopupMenu(ChooseFirst);
    for (const QueryAct& ask : kQueryActs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " by " + ask.how);
            // Clears the last run's report, so that exactly one box can be expected from this one.
            driver.ClearMessageBoxes();
            // Set for each run, on the getter that belongs to the control of this case.
            instrument->Fail(c.getter, kApiFailureStatus);
            ask.act(*this, Item(c.id));
            EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"API failure."}));
            c.check();
            EXPECT_EQ(driver.WaitCursorDepth(), 0);
        }
    }
}

// The counterpart of the two tests before: controls with no value to ask for must neither open a
// menu nor cause a call.
TEST_F(FrameTest, WhatTheAltGestureDoesNotAskOffersNoMenuAndIgnoresF5)
{
    // The logo and the address box (the right button hits the panel behind them),
    // the lamp and a spin bar; the focus-park frame.
    for (int id : {IDC_MAIN_MAKER_LOGO, IDC_MAIN_ADDRESS_BOX, IDC_MAIN_ACTIVE_LAMP, IDC_MAIN_FREQUENCY_SPIN}) {
        driver.RightClick(Item(id));
    }
    // The focus is parked on the frame, which is where it rests after a query by Alt, so both keys
    // reach a control that has nothing to ask.
    driver.FocusControl(Item(IDC_MAIN_BODY_FRAME));
    driver.PressShiftedKey(VK_F10);
    driver.PressKey(VK_F5);
    EXPECT_TRUE(driver.PopupMenus().empty());
    EXPECT_TRUE(Traffic().empty());
}

// Repeats three gestures of the Alt test with Alt up, to show that it is the key, and not the
// entering or the opening, that causes the query.
TEST_F(FrameTest, WithoutAltEnteringAControlOrOpeningAListSendsNothing)
{
    driver.FocusControl(Item(IDC_MAIN_FREQUENCY_EDIT));
    driver.FocusControl(Item(IDC_MAIN_USER_NAME_EDIT));
    driver.OpenList(Item(IDC_MAIN_FUNCTION_LIST));
    EXPECT_TRUE(Traffic().empty());
}

// "5 V" is a valid offset, so it is the missing Enter alone that makes the edit fall back to "0
// V". The name edit follows the same rule and returns to "SINC".
TEST_F(FrameTest, LeavingAnEntryDropsWhatWasTyped)
{
    Type(IDC_MAIN_OFFSET_EDIT, "5 V");
    driver.Tab();
    EXPECT_EQ(Text(IDC_MAIN_OFFSET_EDIT), "0 V");
    Type(IDC_MAIN_USER_NAME_EDIT, "MYWAVE");
    driver.Tab();
    EXPECT_EQ(Text(IDC_MAIN_USER_NAME_EDIT), "SINC");
    EXPECT_TRUE(Traffic().empty());
}

TEST_F(FrameTest, ABackgroundClickRevertsTheEntryAndParksTheFocus)
{
    Type(IDC_MAIN_FREQUENCY_EDIT, "3 k");
    // The point (1, 1) lies in the corner of the panel's own client area, so the panel gets the
    // click and not one of its controls.
    driver.ClickAt(panel->GetSafeHwnd(), POINT{1, 1});
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
    EXPECT_EQ(driver.Focus(), Item(IDC_MAIN_BODY_FRAME));
    EXPECT_TRUE(Traffic().empty());
}

// The names form a ring that the arrows walk both ways. As with the numeric spins, stepping
// changes just the text and the release does the sending.
TEST_F(FrameTest, TheNameSpinCyclesWithoutTrafficAndCommitsOnRelease)
{
    const HWND spin = Item(IDC_MAIN_USER_NAME_SPIN);
    driver.SpinPress(spin, false);
    EXPECT_EQ(Text(IDC_MAIN_USER_NAME_EDIT), "NEG_RAMP");
    driver.SpinRepeat(spin, 1);
    EXPECT_EQ(Text(IDC_MAIN_USER_NAME_EDIT), "EXP_RISE");
    EXPECT_TRUE(Traffic().empty());
    driver.SpinRelease(spin);
    EXPECT_EQ(Traffic(), (Calls{"SetUserWaveform(EXP_RISE)", "GetUserWaveform(1)"}));

    instrument->ClearCalls();
    driver.SpinPress(spin, true);
    // The press is a step too, so with two repeats the name moves on by three.
    driver.SpinRepeat(spin, 2);
    EXPECT_EQ(Text(IDC_MAIN_USER_NAME_EDIT), "CARDIAC"); // EXP_RISE, NEG_RAMP, SINC, then round
    driver.SpinRelease(spin);
    EXPECT_EQ(Traffic(), (Calls{"SetUserWaveform(CARDIAC)", "GetUserWaveform(1)"}));
}

TEST_F(FrameTest, EnterInTheNameEditSendsOnlyTheName)
{
    Commit(IDC_MAIN_USER_NAME_EDIT, "EXP_FALL");
    EXPECT_EQ(Traffic(), (Calls{"SetUserWaveform(EXP_FALL)", "GetUserWaveform(1)"}));
    EXPECT_EQ(Text(IDC_MAIN_USER_NAME_EDIT), "EXP_FALL");
    // The name has an exchange of its own; the numeric fields are neither sent nor read with it.
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
}

TEST_F(FrameTest, TheNameEditTakesAtMostTwelveCharacters)
{
    driver.FocusControl(Item(IDC_MAIN_USER_NAME_EDIT));
    // Emptied first so that the limit is met from zero: of the sixteen letters typed, the first
    // twelve, A to L, remain.
    driver.SetEditText(Item(IDC_MAIN_USER_NAME_EDIT), "");
    driver.TypeText(Item(IDC_MAIN_USER_NAME_EDIT), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(Text(IDC_MAIN_USER_NAME_EDIT), "ABCDEFGHIJKL");
}

// The second click of a double click has to count as a click of its own. The load goes from 1 to 0
// and back to 1, so each value is sent once and the toggle ends where it began.
TEST_F(FrameTest, ADoubleClickOnAToggleTogglesItTwiceAndSendsTwice)
{
    driver.DoubleClick(Item(IDC_MAIN_LOAD_BUTTON));
    driver.ProcessEvents();
    // Kept in a variable because Traffic returns a new vector at each call, and begin and end have
    // to come from the same one.
    const Calls traffic = Traffic();
    // Counts the setters instead of comparing the whole list, so the calls around them do not
    // matter.
    EXPECT_EQ(std::count(traffic.begin(), traffic.end(), "SetOutputLoad(0)"), 1);
    EXPECT_EQ(std::count(traffic.begin(), traffic.end(), "SetOutputLoad(1)"), 1);
    EXPECT_EQ(panel->ToggleState(IDC_MAIN_LOAD_BUTTON), 1);
}

// In a Windows dialog Enter stands for the OK command, which by default ends the dialog. The panel
// has to stay open both where Enter does nothing and where it commits an entry.
TEST_F(FrameTest, EnterOutsideAnEntryDoesNothingAndNeverClosesThePanel)
{
    for (int id : {IDC_MAIN_FUNCTION_LIST, IDC_MAIN_LOAD_BUTTON, IDC_MAIN_BODY_FRAME}) {
        SCOPED_TRACE(id);
        driver.FocusControl(Item(id));
        // Cleared after the focus has moved, so that just what Enter sends is judged.
        instrument->ClearCalls();
        driver.PressKey(VK_RETURN);
        EXPECT_TRUE(Traffic().empty());
        EXPECT_TRUE(driver.IsVisible(panel->GetSafeHwnd()));
    }
    Commit(IDC_MAIN_FREQUENCY_EDIT, "2 k");
    EXPECT_TRUE(driver.IsVisible(panel->GetSafeHwnd()));
}

// Escape leaves the entry uncommitted, so "2 k" is not sent. The dialog object has to outlive the
// key, as its handle is read here and TearDown destroys it later.
TEST_F(FrameTest, EscapeHidesThePanelAndSendsNothing)
{
    Type(IDC_MAIN_FREQUENCY_EDIT, "2 k");
    driver.PressKey(VK_ESCAPE);
    EXPECT_FALSE(driver.IsVisible(panel->GetSafeHwnd()));
    EXPECT_TRUE(Traffic().empty());
}

// Does by hand what the fixture's Cache does, because Cache clears the calls after the refill and
// would hide any that the refill made.
TEST_F(FrameTest, ARefillShowsTheCacheAndSendsNothing)
{
    instrument->SetFrequency(2e6);
    instrument->SetUserWaveform("CARDIAC");
    // Drops the two setters' own calls before the refill, so that any call left at the end is the
    // refill's.
    instrument->ClearCalls();
    panel->Refill();
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "2 MHz");
    EXPECT_EQ(Text(IDC_MAIN_USER_NAME_EDIT), "CARDIAC");
    EXPECT_TRUE(Traffic().empty());
}

// Samples one pixel of each edit, two in from the left edge at half the height. The expected grey
// of 128 differs from the 64 the fixture hands the panels as the live colour, so the two cannot be
// confused.
TEST_F(FrameTest, NumericEditsTakeTheColoursOfTheirFields)
{
    for (int id : {IDC_MAIN_FREQUENCY_EDIT, IDC_MAIN_AMPLITUDE_EDIT, IDC_MAIN_OFFSET_EDIT, IDC_MAIN_DUTY_CYCLE_EDIT}) {
        const CRect box = driver.ClientRect(Item(id));
        EXPECT_EQ(driver.PixelAt(Item(id), 2, box.Height() / 2), RGB(128, 128, 128)) << id;
    }
}

// Built on PanelFixture directly, since the main window has to be measured before a panel opens
// and FrameTest would have opened one already.
TEST_F(PanelFixture, OpeningAPanelSizesTheMainWindowAroundIt)
{
    const CRect outerBefore = driver.WindowRect(mainWindow->GetSafeHwnd());
    const CRect clientBefore = driver.ClientRect(mainWindow->GetSafeHwnd());
    // The height the frame uses outside its client area, measured before the panel opens. It is
    // added to the panel's height below: with 45 of it and a panel 300 high, the window has to be
    // 345 high.
    const int nonClientHeight = outerBefore.Height() - clientBefore.Height();
    Open<CMainPanelDlg>();
    const CRect outer = driver.WindowRect(mainWindow->GetSafeHwnd());
    const CRect panelClient = driver.ClientRect(panel->GetSafeHwnd());
    // The width has no such addition: the window becomes exactly as wide as the panel's client
    // area.
    EXPECT_EQ(outer.Width(), panelClient.Width());
    EXPECT_EQ(outer.Height(), panelClient.Height() + nonClientHeight);
    // The window is resized in place, so its upper left corner must not move.
    EXPECT_EQ(outer.TopLeft(), outerBefore.TopLeft());
}

} // namespace
