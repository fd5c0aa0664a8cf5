// The Status panel: its placeholders, its five buttons on the simulated
// instrument, the error queue entry by entry, and its failures (the busy case
// of Read Error Queue shown in its read-outs).
#include "PanelFixture.h"
#include "classlib/CWnd.h"
#include "instrument/InstrumentStatus.h"
#include "panels/StatusPanelDlg.h"
#include "resources/ControlIds.h"
#include "widgets/PanelTitle.h"
#include "widgets/ReadoutButton.h"

namespace {

// The four texts the panel can change, compared as one value so that a test also notices a
// read-out that should have stayed as it was.
struct Readouts {
    std::string number, message, statusByte, phaseLock;
    // A defaulted comparison needs C++20; it covers a newly added member by itself, but the
    // printing below and Shown do not.
    bool operator==(const Readouts&) const = default;
};

// GoogleTest finds this operator when a comparison fails and prints the four texts instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Readouts& r)
{
    return os << "{" << r.number << ", " << r.message << ", " << r.statusByte << ", " << r.phaseLock << "}";
}

const Readouts kPlaceholders = {"-", "*", "*", "*"};

class StatusPanelTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        Open<CStatusPanelDlg>();
    }

    // The read-outs are of two widget classes, so the control's class decides how its text is
    // fetched. A control that is neither, or a handle with no window object, gives a text that no
    // test expects, so the comparison fails with a readable message instead of a crash.
    std::string Readout(int id) const
    {
        CWnd* pWnd = CWnd::FromHandlePermanent(Item(id));
        if (auto* title = dynamic_cast<CPanelTitle*>(pWnd)) {
            return title->GetText();
        }
        if (auto* button = dynamic_cast<CReadoutButton*>(pWnd)) {
            return button->GetText();
        }
        return "(no read-out)";
    }
    Readouts Shown() const
    {
        // The order must follow the members of Readouts: all four are strings, so a swap would
        // compile.
        return {Readout(IDC_STATUS_ERROR_NUMBER), Readout(IDC_STATUS_ERROR_MESSAGE), Readout(IDC_STATUS_STATUS_BYTE),
                Readout(IDC_STATUS_PHASE_LOCK)};
    }
};

TEST_F(StatusPanelTest, ItOpensWithPlaceholdersAndARefillPutsThemBack)
{
    EXPECT_EQ(Shown(), kPlaceholders);
    driver.Click(Item(IDC_STATUS_READ_ERROR_QUEUE));
    driver.Click(Item(IDC_STATUS_STATUS_BYTE));
    driver.Click(Item(IDC_STATUS_PHASE_LOCK));
    // Proves that the clicks changed something; without it the comparison after the refill would
    // pass on a panel that had never left its placeholders.
    ASSERT_NE(Shown(), kPlaceholders);
    // Drops the three clicks' calls, so that the empty list below speaks of Refill alone: it
    // resets the texts without asking the instrument, not even for a cached value.
    instrument->ClearCalls();
    panel->Refill();
    EXPECT_EQ(Shown(), kPlaceholders);
    EXPECT_TRUE(instrument->calls.empty());
}

TEST_F(StatusPanelTest, EachButtonMakesItsOneRequestAndShowsTheAnswer)
{
    struct Case {
        int button;
        const char* call;
        Readouts shown;
    };
    // The simulated instrument's answers, one button after the other.
    const Case cases[] = {
        {IDC_STATUS_QUERY_OPC, "QueryOpc()", kPlaceholders},
        {IDC_STATUS_CLEAR_STATUS, "ClearStatus()", kPlaceholders},
        {IDC_STATUS_READ_ERROR_QUEUE, "ErrorQuery()", {"0", "None", "*", "*"}},
        {IDC_STATUS_STATUS_BYTE, "ReadStatusByte()", {"0", "None", "0", "*"}},
        {IDC_STATUS_PHASE_LOCK, "GetPhaseLockState()", {"0", "None", "0", "Unlocked"}},
    };
    // The rows build on each other and their order matters: the panel is not refilled between
    // them, so each expected set keeps the answers of the rows before. The status byte row, for
    // instance, still shows "0" and "None" from the error queue.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        instrument->ClearCalls();
        driver.Click(Item(c.button));
        // Compares the full log, cached reads included, so a button that made a second request of
        // any kind would fail here.
        EXPECT_EQ(instrument->calls, (Calls{c.call}));
        EXPECT_EQ(Shown(), c.shown);
    }
    EXPECT_TRUE(driver.MessageBoxes().empty());
    // The deepest level seen over all five clicks, so even a wait cursor shown and taken away
    // again would count.
    EXPECT_EQ(driver.MaxWaitCursorDepthSeen(), 0);
}

TEST_F(StatusPanelTest, ReadErrorQueueReadsOneEntryPerClick)
{
    // Two entries for three clicks: each click takes the oldest one, and the third finds the queue
    // empty and gets the simulated instrument's 0 and "None".
    instrument->errorQueue = {{-113, "Undefined header"}, {-222, "Data out of range"}};
    instrument->statusByte = -1;
    const std::pair<const char*, const char*> expected[] = {
        {"-113", "Undefined header"}, {"-222", "Data out of range"}, {"0", "None"}};
    for (const auto& [number, message] : expected) {
        driver.Click(Item(IDC_STATUS_READ_ERROR_QUEUE));
        EXPECT_EQ(Readout(IDC_STATUS_ERROR_NUMBER), number);
        EXPECT_EQ(Readout(IDC_STATUS_ERROR_MESSAGE), message);
    }
    driver.Click(Item(IDC_STATUS_STATUS_BYTE));
    EXPECT_EQ(Readout(IDC_STATUS_STATUS_BYTE), "-1"); // signed
}

TEST_F(StatusPanelTest, ABusyInstrumentIsShownInTheErrorReadoutsWithoutABox)
{
    // Busy is the one status that the recording instrument's ErrorQuery throws on; the panel turns
    // it into read-out texts.
    instrument->Fail("ErrorQuery", SFP_STATUS_BUSY);
    driver.Click(Item(IDC_STATUS_READ_ERROR_QUEUE));
    EXPECT_EQ(Readout(IDC_STATUS_ERROR_NUMBER), "*_*");
    EXPECT_EQ(Readout(IDC_STATUS_ERROR_MESSAGE), "I/O requests too fast.");
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(StatusPanelTest, AnyOtherErrorQueueFailureKeepsTheReadoutsAndIsReportedOnce)
{
    struct Case {
        const char* name;
        int status;
        std::vector<std::string> boxes;
    };
    // A time-out is reported by the live error query itself.
    const Case cases[] = {
        {"unreadable reply", kApiFailureStatus, {"API failure."}},
        {"time-out", SFP_STATUS_TIMEOUT, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.ClearMessageBoxes();
        // Each row starts from one entry, which the first click shows and removes, so the
        // read-outs hold something that the failure could spoil.
        instrument->errorQueue = {{-113, "Undefined header"}};
        driver.Click(Item(IDC_STATUS_READ_ERROR_QUEUE));
        // Armed only after the first click, since the next ErrorQuery uses it up. That call
        // returns normally, with code and text untouched, so the panel can learn of the failure
        // only from GetLastStatus.
        instrument->Fail("ErrorQuery", c.status);
        driver.Click(Item(IDC_STATUS_READ_ERROR_QUEUE));
        EXPECT_EQ(Readout(IDC_STATUS_ERROR_NUMBER), "-113");
        EXPECT_EQ(Readout(IDC_STATUS_ERROR_MESSAGE), "Undefined header");
        EXPECT_EQ(BoxTexts(), c.boxes);
    }
}

TEST_F(StatusPanelTest, TheOtherButtonsReportTheirFailuresAndKeepTheirReadouts)
{
    struct Case {
        int button;
        const char* operation;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {IDC_STATUS_STATUS_BYTE, "ReadStatusByte", SFP_STATUS_BUSY, "I/O requests too fast."},
        {IDC_STATUS_PHASE_LOCK, "GetPhaseLockState", kApiFailureStatus, "API failure."},
        {IDC_STATUS_QUERY_OPC, "QueryOpc", SFP_STATUS_BUSY, "I/O requests too fast."},
        {IDC_STATUS_CLEAR_STATUS, "ClearStatus", kApiFailureStatus, "API failure."},
    };
    // Starts at a depth that cannot occur, so the first row's check for 0 also proves that the
    // callback ran.
    int depthDuringReport = -1;
    driver.OnMessageBox([&](const classlib::testing::MessageBoxRecord&) {
        depthDuringReport = driver.WaitCursorDepth();
        return IDOK;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        driver.ClearMessageBoxes();
        // Arms a single failure, which the click below uses up, so no row leaves one behind for
        // the next.
        instrument->Fail(c.operation, c.status);
        driver.Click(Item(c.button));
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(Shown(), kPlaceholders);
        EXPECT_EQ(depthDuringReport, 0); // no wait cursor on this panel
    }
}

TEST_F(StatusPanelTest, EnterPressesTheFocusedButtonAndEscapeHidesThePanel)
{
    driver.FocusControl(Item(IDC_STATUS_CLEAR_STATUS));
    // Enter goes to the focused button and leaves the panel open; Escape is the key that hides it.
    driver.PressKey(VK_RETURN);
    EXPECT_EQ(instrument->calls, (Calls{"ClearStatus()"}));
    EXPECT_TRUE(driver.IsVisible(panel->GetSafeHwnd()));
    driver.PressKey(VK_ESCAPE);
    EXPECT_FALSE(driver.IsVisible(panel->GetSafeHwnd()));
}

// The keyboard alone: the panel opens with the focus on its first button, Tab
// visits the five buttons in their order, and Space and Enter press each of
// them, the two read-outs included, without hiding the panel.
TEST_F(StatusPanelTest, TheKeyboardAloneReachesAndPressesEveryButtonInTurn)
{
    struct Case {
        int button;
        const char* call;
    };
    // This is the Tab order, which differs from the row order in the button test above; a change
    // to the order of the panel's controls has to be made here too.
    const Case order[] = {
        {IDC_STATUS_READ_ERROR_QUEUE, "ErrorQuery()"}, {IDC_STATUS_PHASE_LOCK, "GetPhaseLockState()"},
        {IDC_STATUS_STATUS_BYTE, "ReadStatusByte()"},  {IDC_STATUS_CLEAR_STATUS, "ClearStatus()"},
        {IDC_STATUS_QUERY_OPC, "QueryOpc()"},
    };
    for (const Case& c : order) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(driver.Focus(), Item(c.button));
        // The log is cleared before each key, so Space and Enter must each make exactly one
        // request by themselves.
        for (int key : {VK_SPACE, VK_RETURN}) {
            instrument->ClearCalls();
            driver.PressKey(key);
            EXPECT_EQ(instrument->calls, (Calls{c.call})) << (key == VK_SPACE ? "Space" : "Enter");
        }
        EXPECT_TRUE(driver.IsVisible(panel->GetSafeHwnd()));
        driver.Tab();
    }
    // The fifth Tab has left the last button, so the focus must have come round to the first.
    EXPECT_EQ(driver.Focus(), Item(IDC_STATUS_READ_ERROR_QUEUE));
    EXPECT_EQ(Shown(), (Readouts{"0", "None", "0", "Unlocked"}));
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(StatusPanelTest, ADoubleClickOnAReadoutAsksOnce)
{
    driver.DoubleClick(Item(IDC_STATUS_STATUS_BYTE));
    // Lets pending events run before the log is checked, so a second request that came late would
    // be caught. The toggles of the other panels differ: there a double-click counts as two
    // clicks.
    driver.ProcessEvents();
    EXPECT_EQ(instrument->calls, (Calls{"ReadStatusByte()"}));
}

TEST_F(StatusPanelTest, ItPaintsItsBackgroundDarkGrey)
{
    EXPECT_EQ(driver.PixelAt(panel->GetSafeHwnd(), 1, 1), RGB(64, 64, 64));
}

} // namespace
