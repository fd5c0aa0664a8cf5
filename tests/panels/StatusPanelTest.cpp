// The Status panel: its placeholders, its five buttons on the simulated
// instrument, the error queue entry by entry, and its failures (the busy case
// of Read Error Queue shown in its read-outs).
#include "PanelControlIds.h"
#include "PanelFixture.h"
#include "classlib/CWnd.h"
#include "instrument/InstrumentStatus.h"
#include "panels/StatusPanelDlg.h"
#include "widgets/PanelTitle.h"
#include "widgets/ReadoutButton.h"

namespace {

using namespace statuspanel;

struct Readouts {
    std::string number, message, statusByte, phaseLock;
    bool operator==(const Readouts&) const = default;
};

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
        return {Readout(kErrorNumber), Readout(kErrorMessage), Readout(kStatusByte), Readout(kPhaseLock)};
    }
};

TEST_F(StatusPanelTest, ItOpensWithPlaceholdersAndARefillPutsThemBack)
{
    EXPECT_EQ(Shown(), kPlaceholders);
    driver.Click(Item(kReadErrorQueue));
    driver.Click(Item(kStatusByte));
    driver.Click(Item(kPhaseLock));
    ASSERT_NE(Shown(), kPlaceholders);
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
        {kQueryOpc, "QueryOpc()", kPlaceholders},
        {kClearStatus, "ClearStatus()", kPlaceholders},
        {kReadErrorQueue, "ErrorQuery()", {"0", "None", "*", "*"}},
        {kStatusByte, "ReadStatusByte()", {"0", "None", "0", "*"}},
        {kPhaseLock, "GetPhaseLockState()", {"0", "None", "0", "Unlocked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        instrument->ClearCalls();
        driver.Click(Item(c.button));
        EXPECT_EQ(instrument->calls, (Calls{c.call}));
        EXPECT_EQ(Shown(), c.shown);
    }
    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.MaxWaitCursorDepthSeen(), 0);
}

TEST_F(StatusPanelTest, ReadErrorQueueReadsOneEntryPerClick)
{
    instrument->errorQueue = {{-113, "Undefined header"}, {-222, "Data out of range"}};
    instrument->statusByte = -1;
    const std::pair<const char*, const char*> expected[] = {
        {"-113", "Undefined header"}, {"-222", "Data out of range"}, {"0", "None"}};
    for (const auto& [number, message] : expected) {
        driver.Click(Item(kReadErrorQueue));
        EXPECT_EQ(Readout(kErrorNumber), number);
        EXPECT_EQ(Readout(kErrorMessage), message);
    }
    driver.Click(Item(kStatusByte));
    EXPECT_EQ(Readout(kStatusByte), "-1"); // signed
}

TEST_F(StatusPanelTest, ABusyInstrumentIsShownInTheErrorReadoutsWithoutABox)
{
    instrument->Fail("ErrorQuery", SFP_STATUS_BUSY);
    driver.Click(Item(kReadErrorQueue));
    EXPECT_EQ(Readout(kErrorNumber), "*_*");
    EXPECT_EQ(Readout(kErrorMessage), "I/O requests too fast.");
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
        instrument->errorQueue = {{-113, "Undefined header"}};
        driver.Click(Item(kReadErrorQueue));
        instrument->Fail("ErrorQuery", c.status);
        driver.Click(Item(kReadErrorQueue));
        EXPECT_EQ(Readout(kErrorNumber), "-113");
        EXPECT_EQ(Readout(kErrorMessage), "Undefined header");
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
        {kStatusByte, "ReadStatusByte", SFP_STATUS_BUSY, "I/O requests too fast."},
        {kPhaseLock, "GetPhaseLockState", kApiFailureStatus, "API failure."},
        {kQueryOpc, "QueryOpc", SFP_STATUS_BUSY, "I/O requests too fast."},
        {kClearStatus, "ClearStatus", kApiFailureStatus, "API failure."},
    };
    int depthDuringReport = -1;
    driver.OnMessageBox([&](const classlib::testing::MessageBoxRecord&) {
        depthDuringReport = driver.WaitCursorDepth();
        return IDOK;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        driver.ClearMessageBoxes();
        instrument->Fail(c.operation, c.status);
        driver.Click(Item(c.button));
        EXPECT_EQ(BoxTexts(), (std::vector<std::string>{c.message}));
        EXPECT_EQ(Shown(), kPlaceholders);
        EXPECT_EQ(depthDuringReport, 0); // no wait cursor on this panel
    }
}

TEST_F(StatusPanelTest, EnterPressesTheFocusedButtonAndEscapeHidesThePanel)
{
    driver.FocusControl(Item(kClearStatus));
    driver.PressKey(VK_RETURN);
    EXPECT_EQ(instrument->calls, (Calls{"ClearStatus()"}));
    EXPECT_TRUE(driver.IsVisible(panel->GetSafeHwnd()));
    driver.PressKey(VK_ESCAPE);
    EXPECT_FALSE(driver.IsVisible(panel->GetSafeHwnd()));
}

TEST_F(StatusPanelTest, ADoubleClickOnAReadoutAsksOnce)
{
    driver.DoubleClick(Item(kStatusByte));
    driver.ProcessEvents();
    EXPECT_EQ(instrument->calls, (Calls{"ReadStatusByte()"}));
}

TEST_F(StatusPanelTest, ItPaintsItsBackgroundDarkGrey)
{
    EXPECT_EQ(driver.PixelAt(panel->GetSafeHwnd(), 1, 1), RGB(64, 64, 64));
}

} // namespace
