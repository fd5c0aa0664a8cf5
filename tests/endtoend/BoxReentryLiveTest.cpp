// Acts that arrive while an instrument error's box waits for OK, live: the Burst
// panel's "Send BUS Trigger" with the trigger source Immediate makes the R7320
// queue -211, and the report drains the queue around its box. While the box is
// up the main window is disabled: menu commands, clicks and assistive actions
// aimed at it are refused and shown insensitive; a close from the window manager
// waits until the box has returned and the report has finished.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "LiveProgramFixture.h"
#include "classlib/CWnd.h"
#include "resources/ResourceIds.h"

namespace {

const std::string kResource = kLiveResource;
const std::string kTriggerIgnored = "Instrument reports error: -211  Trigger ignored";

// The trigger, the error bit, the device clear and the queue read until empty.
const Lines kTriggerReport = {
    Sent("[trigger]"), Read("[stb 4]"),        Sent("[clear]"), Sent("SYST:ERR?"), Read(R"(-211,"Trigger ignored")"),
    Sent("SYST:ERR?"), Read(R"(0,"No error")")};

class BoxReentryLiveTest : public LiveProgramFixture {
public:
    // Live on the Burst panel, trigger source Immediate (the instrument's default).
    void StartOnBurstPanel()
    {
        ASSERT_NO_FATAL_FAILURE(StartLive());
        driver.ChooseMenu(ID_PANELS_BURST);
        ASSERT_NE(BurstPanel(), nullptr);
    }

    HWND BurstPanel() const { return driver.FindDialog(IDD_BURST_PANEL); }
    HWND TriggerButton() const { return driver.FindControl(IDC_BURST_TRIGGER_BUTTON, BurstPanel()); }
    HWND MainWindow() const { return driver.MainWindow() != nullptr ? driver.MainWindow()->m_hWnd : nullptr; }

    // Presses "Send BUS Trigger"; `insideBox` runs from inside the first box's loop.
    void TriggerWithActInsideBox(const std::function<void()>& insideBox)
    {
        driver.OnMessageBox([this, insideBox](const classlib::testing::MessageBoxRecord&) {
            if (driver.MessageBoxes().size() == 1) {
                insideBox();
            }
            return IDOK;
        });
        MarkLog();
        driver.Click(TriggerButton());
        driver.OnMessageBox(nullptr);
    }
};

// An act from inside the box.
struct ActCase {
    const char* name;
    std::function<void(BoxReentryLiveTest&)> act;
};

void PrintTo(const ActCase& c, std::ostream* os) { *os << c.name; }

class RefusedActTest : public BoxReentryLiveTest, public ::testing::WithParamInterface<ActCase> {};

TEST_P(RefusedActTest, LeavesTheReportToFinishAndTheProgramToExitCleanly)
{
    ASSERT_NO_FATAL_FAILURE(StartOnBurstPanel());
    bool menuSensitiveInBox = true;
    bool buttonSensitiveInBox = true;
    HWND mainInBox = nullptr;
    HWND panelInBox = nullptr;
    TriggerWithActInsideBox([&] {
        menuSensitiveInBox = driver.IsMenuItemAccessiblyEnabled(ID_SYSTEM_EXIT);
        buttonSensitiveInBox = driver.IsAccessiblyEnabled(TriggerButton());
        GetParam().act(*this);
        mainInBox = MainWindow();
        panelInBox = BurstPanel();
    });

    EXPECT_FALSE(menuSensitiveInBox);
    EXPECT_FALSE(buttonSensitiveInBox);
    EXPECT_NE(mainInBox, nullptr) << "the act reached the main window";
    EXPECT_NE(panelInBox, nullptr) << "the act reached the Panels menu";
    EXPECT_EQ(BoxTexts(), (Lines{kTriggerIgnored}));
    EXPECT_EQ(LogSinceMark(), kTriggerReport);
    ASSERT_NE(MainWindow(), nullptr);
    EXPECT_TRUE(driver.IsMenuItemAccessiblyEnabled(ID_SYSTEM_EXIT));
    EXPECT_TRUE(driver.IsAccessiblyEnabled(TriggerButton()));
    EXPECT_EQ(driver.WaitCursorDepth(), 0);

    MarkLog();
    EXPECT_TRUE(driver.PressMenuItemAccessibly(ID_SYSTEM_EXIT));
    EXPECT_EQ(driver.RunUntilExit(), 0);
    EXPECT_EQ(app.m_pInstrument, nullptr);
    EXPECT_EQ(LogSinceMark(), (Lines{kResource + " - [close]"}));
}

INSTANTIATE_TEST_SUITE_P(
    WhileTheBoxWaits, RefusedActTest,
    ::testing::Values(
        ActCase{"AssistiveSystemExit", [](BoxReentryLiveTest& t) { t.driver.PressMenuItemAccessibly(ID_SYSTEM_EXIT); }},
        ActCase{"MenuSystemExit", [](BoxReentryLiveTest& t) { t.driver.ChooseMenu(ID_SYSTEM_EXIT); }},
        ActCase{"AssistivePanelSwitch",
                [](BoxReentryLiveTest& t) { t.driver.PressMenuItemAccessibly(ID_PANELS_MAIN); }},
        ActCase{"AssistiveSecondTrigger", [](BoxReentryLiveTest& t) { t.driver.PressAccessibly(t.TriggerButton()); }},
        ActCase{"ClickOnTheTrigger", [](BoxReentryLiveTest& t) { t.driver.Click(t.TriggerButton()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Closes the window system asks for: the caption's close box, the session's end.
class DeferredCloseLiveTest : public BoxReentryLiveTest, public ::testing::WithParamInterface<ActCase> {};

TEST_P(DeferredCloseLiveTest, IsCarriedOutOnceTheReportHasFinished)
{
    ASSERT_NO_FATAL_FAILURE(StartOnBurstPanel());
    HWND mainInBox = nullptr;
    TriggerWithActInsideBox([&] {
        GetParam().act(*this);
        mainInBox = MainWindow();
    });

    EXPECT_NE(mainInBox, nullptr) << "closed while the box was up";
    EXPECT_EQ(BoxTexts(), (Lines{kTriggerIgnored}));
    EXPECT_EQ(driver.RunUntilExit(), 0);
    EXPECT_EQ(driver.MainWindow(), nullptr);
    EXPECT_EQ(app.m_pInstrument, nullptr);
    Lines expected = kTriggerReport;
    expected.push_back(kResource + " - [close]");
    EXPECT_EQ(LogSinceMark(), expected);
}

INSTANTIATE_TEST_SUITE_P(WhileTheBoxWaits, DeferredCloseLiveTest,
                         ::testing::Values(ActCase{"CloseBox",
                                                   [](BoxReentryLiveTest& t) { t.driver.CloseWindow(t.MainWindow()); }},
                                           ActCase{"SessionEnd", [](BoxReentryLiveTest& t) { t.driver.EndSession(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
