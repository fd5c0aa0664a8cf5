// Start-up, the System and Help commands, the timer and exit of the application
// shell, driven headless through the class library.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/MainWnd.h"
#include "app/Panel.h"
#include "classlib/CMenu.h"
#include "classlib/Help.h"
#include "classlib/Resources.h"
#include "instrument/InstrumentStatus.h"
#include "resources/ResourceIds.h"

namespace {

using AppShell = ShellFixture;

TEST_F(AppShell, MainWindowIsCreatedHiddenInTheMiddleOfTheDesktop)
{
    auto* wnd = new CMainWnd;
    const CRect rect = driver.WindowRect(wnd->m_hWnd);
    // Centred on the fixture's 1024 x 768 desktop: (1024 - 402) / 2 = 311 and (768 - 404) / 2 =
    // 182.
    EXPECT_EQ(rect, CRect(311, 182, 311 + 402, 182 + 404));
    EXPECT_FALSE(driver.IsVisible(wnd->m_hWnd));
    EXPECT_EQ(wnd->GetWindowText(), "Corvane R7320A");
    const DWORD style = wnd->GetStyle();
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    // Neither a sizing border nor a maximize box: the window's size follows the shown panel, not
    // the user.
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0u);
    // This test does not set app->m_pMainWnd, through which TearDown destroys the window, so it
    // has to do that itself.
    wnd->DestroyWindow();
}

TEST_F(AppShell, StartUpShowsTheWindowReadsEverySettingOnceAndKeepsTheCorner)
{
    Start();
    EXPECT_TRUE(driver.IsVisible(MainHwnd()));
    EXPECT_EQ(instrument->syncs, 1);
    EXPECT_TRUE(driver.MessageBoxes().empty());
    // Back at 0, so each wait cursor raised during start-up was also taken down.
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
    EXPECT_TRUE(driver.IsMenuChecked(ID_PANELS_MAIN));
    const CRect rect = driver.WindowRect(MainHwnd());
    // Showing the main panel fits the window to the panel's size, but its top left corner stays
    // where the window was created.
    EXPECT_EQ(rect.TopLeft(), CPoint(311, 182));
}

TEST_F(AppShell, StartUpWithoutVisaRunsNonLiveAfterOneMessage)
{
    // Calls the driver directly instead of Start(), which would install the double. With
    // m_pInstrument still null the connection step has to run and supply an instrument of its own;
    // the fixture's instrument pointer stays null in this test.
    ASSERT_TRUE(driver.Start(*app, ""));
    driver.ProcessEvents();
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, LoadResourceString(IDS_NO_VISA));
    EXPECT_EQ(driver.MessageBoxes()[0].caption, "Corvane R7320 SFP");
    ASSERT_NE(app->m_pInstrument, nullptr);
    EXPECT_EQ(app->m_pInstrument->IsLive(), 0);
    EXPECT_EQ(app->m_crLiveColor, RGB(64, 64, 64));
    EXPECT_EQ(app->GetSlot(), -1);
    EXPECT_EQ(app->GetLogicalAddress(), -1);
    EXPECT_EQ(app->GetResourceName(), "Addr Unknown");
    EXPECT_EQ(app->GetInterfaceType(), 0);
    EXPECT_TRUE(driver.IsVisible(MainHwnd()));
    EXPECT_TRUE(driver.IsMenuChecked(ID_PANELS_MAIN));
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

TEST_F(AppShell, AddressAccessorsAnswerFromTheRecordOnlyWhenLive)
{
    Start();
    // The record is filled while the instrument is not live, so the accessors must hide these
    // values behind their defaults: -1, -1, "Addr Unknown" and 0.
    app->m_nSlot = 3;
    app->m_nLogicalAddress = 24;
    app->m_strResourceName = "VXI0::24::INSTR";
    app->m_nInterfaceType = 2;

    EXPECT_EQ(app->GetSlot(), -1);
    EXPECT_EQ(app->GetLogicalAddress(), -1);
    EXPECT_EQ(app->GetResourceName(), "Addr Unknown");
    EXPECT_EQ(app->GetInterfaceType(), 0);

    // Only the live flag changes here. The same calls now give the stored values, so the accessors
    // have to look at the instrument on each call and not remember an earlier answer.
    instrument->SetLive(1);
    EXPECT_EQ(app->GetSlot(), 3);
    EXPECT_EQ(app->GetLogicalAddress(), 24);
    EXPECT_EQ(app->GetResourceName(), "VXI0::24::INSTR");
    EXPECT_EQ(app->GetInterfaceType(), 2);
}

// With an instrument already there the connection step does not run: nothing
// is searched for or shown, and the instrument and its lamp colour stay.
TEST_F(AppShell, ConnectInstrumentKeepsAnInstrumentThatIsThere)
{
    instrument = new CInstrumentDouble(deletions);
    app->m_pInstrument = instrument;
    app->m_crLiveColor = RGB(1, 2, 3);
    app->ConnectInstrument();
    EXPECT_EQ(app->m_pInstrument, instrument);
    EXPECT_EQ(app->m_crLiveColor, RGB(1, 2, 3));
    // The highest depth is checked, not the current one: a wait cursor raised and taken down again
    // would also leave the current depth at 0.
    EXPECT_EQ(driver.MaxWaitCursorDepthSeen(), 0);
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_F(AppShell, FailedStartUpSyncIsReportedAndTheMainPanelShownAllTheSame)
{
    instrument = new CInstrumentDouble(deletions);
    // The failure must be set before the program starts, since the sync is part of start-up.
    // Start() creates the double and runs the program in one go, so its steps are written out
    // here.
    instrument->failSync = true;
    instrument->lastStatus = SFP_STATUS_TIMEOUT;
    app->m_pInstrument = instrument;
    ASSERT_TRUE(driver.Start(*app, ""));
    driver.ProcessEvents();
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, LoadResourceString(IDS_TIME_OUT));
    EXPECT_TRUE(driver.IsMenuChecked(ID_PANELS_MAIN));
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

// One expected menu entry. Empty text with ID 0 stands for a separator, as between the two Help
// items.
struct MenuItem {
    std::string text;
    UINT id;
};
struct MenuPopup {
    std::string text;
    std::vector<MenuItem> items;
};

TEST_F(AppShell, MenuHasItsPopupsItemsIdsAndMnemonics)
{
    // The IDs are plain numbers, so renumbering a constant in ResourceIds.h fails this test. Texts
    // are compared exactly, with the ampersand that marks the mnemonic and the blank that ends
    // "&Status ".
    const std::vector<MenuPopup> expected = {
        {"&System", {{"&Reset", 32774}, {"&Sync", 32772}, {"Self &Test", 32771}, {"E&xit", 32773}}},
        {"&Panels",
         {{"&Main Panel", 32777},
          {"&AM Panel", 32781},
          {"&BM Panel", 32782},
          {"&FM Panel", 32783},
          {"F&SK Panel", 32785},
          {"S&weep Panel", 32784},
          {"&Status ", 32778}}},
        {"&Help", {{"&Help Contents", 32775}, {"", 0}, {"&About...", 32776}}},
    };
    Start();
    CMenu* menu = driver.MainWindow()->GetMenu();
    ASSERT_NE(menu, nullptr);
    // The counts are asserted before the loops so that a missing or extra entry stops the test
    // instead of shifting each later comparison.
    ASSERT_EQ(menu->GetMenuItemCount(), static_cast<int>(expected.size()));
    for (size_t p = 0; p < expected.size(); ++p) {
        SCOPED_TRACE(expected[p].text);
        EXPECT_EQ(menu->GetMenuString(static_cast<UINT>(p), MF_BYPOSITION), expected[p].text);
        CMenu* popup = menu->GetSubMenu(static_cast<int>(p));
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->GetMenuItemCount(), static_cast<int>(expected[p].items.size()));
        for (size_t i = 0; i < expected[p].items.size(); ++i) {
            EXPECT_EQ(popup->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION), expected[p].items[i].text);
            EXPECT_EQ(popup->GetMenuItemID(static_cast<int>(i)), expected[p].items[i].id);
        }
    }
}

TEST_F(AppShell, SelfTestShowsTheInstrumentsTextUnderItsOwnCaption)
{
    Start();
    driver.ChooseMenu(ID_SYSTEM_SELFTEST);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    const auto& box = driver.MessageBoxes()[0];
    EXPECT_EQ(box.text, "Self Test Passed.");
    EXPECT_EQ(box.caption, "Orvik R7320 Self Test");
    EXPECT_EQ(box.type, MB_OK);
    // The box must belong to the main window, which keeps it in front of that window and blocks
    // input to it.
    EXPECT_EQ(box.owner, MainHwnd());
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

TEST_F(AppShell, FailedSelfTestIsReportedWithoutASelfTestBox)
{
    Start();
    instrument->failSelfTest = true;
    instrument->lastStatus = SFP_STATUS_TIMEOUT;
    driver.ChooseMenu(ID_SYSTEM_SELFTEST);
    // Exactly one box: the exception from SelfTest must skip the result box and lead only to the
    // error report, whose text follows from the timeout status.
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, LoadResourceString(IDS_TIME_OUT));
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

TEST_F(AppShell, ResetAndSyncWithoutAPanelOnlyAskTheInstrument)
{
    instrument = new CInstrumentDouble(deletions);
    app->m_pInstrument = instrument;
    // The program is not started, only its window is made, so no panel has been created. The two
    // commands go straight to the window's handlers, which must cope with a null m_pCurrentPanel.
    auto* wnd = new CMainWnd;
    // Lets TearDown find the window and destroy it.
    app->m_pMainWnd = wnd;
    wnd->SendMessage(WM_COMMAND, ID_SYSTEM_RESET);
    wnd->SendMessage(WM_COMMAND, ID_SYSTEM_SYNC);
    EXPECT_EQ(instrument->resets, 1);
    EXPECT_EQ(instrument->syncs, 1);
    EXPECT_EQ(app->m_pCurrentPanel, nullptr);
    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
    // Together with the depth of 0 above, this shows that a wait cursor was put up during the
    // commands and removed again.
    EXPECT_GT(driver.MaxWaitCursorDepthSeen(), 0);
}

TEST_F(AppShell, NoTimerRunsUntilAnErrorIsReported)
{
    Start();
    EXPECT_TRUE(driver.RunningTimers().empty());

    instrument->failReset = true;
    instrument->lastStatus = SFP_STATUS_TIMEOUT;
    // Reset throws in the double, and reporting that error is what starts the timer: ID 1, once a
    // second, on the main window.
    driver.ChooseMenu(ID_SYSTEM_RESET);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
    const auto timers = driver.RunningTimers();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].window, MainHwnd());
    EXPECT_EQ(timers[0].id, 1u);
    EXPECT_EQ(timers[0].elapse, 1000u);

    // The next report stops it while its box is up.
    std::size_t runningWhileBoxShown = 0;
    // The timers have to be counted while the box is up. Once ChooseMenu returns the timer runs
    // again, so a count taken then would be 1 and hide the pause.
    driver.OnMessageBox([&](const classlib::testing::MessageBoxRecord&) {
        runningWhileBoxShown = driver.RunningTimers().size();
        return IDOK;
    });
    // failReset is still set, so this second Reset fails and is reported like the first.
    driver.ChooseMenu(ID_SYSTEM_RESET);
    EXPECT_EQ(driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(runningWhileBoxShown, 0u);
    // One timer, not two: the report restarts the timer it stopped and does not add another.
    EXPECT_EQ(driver.RunningTimers().size(), 1u);
}

// A panel object whose tick fires the timer again, as a tick inside a message box would.
class CReentrantPanel : public CPanel {
public:
    // The counter belongs to the test and is held by reference, so the test can read it after the
    // tick.
    CReentrantPanel(CWnd* wnd, int& ticks) : CPanel(IDS_MAIN_PANEL), m_wnd(wnd), m_ticks(ticks) {}
    void OnTick() override
    {
        // Without the guard every nested tick would count (up to a bound).
        if (++m_ticks < 5) {
            // SendMessage runs the handler before it returns, so this tick arrives while the outer
            // one is still being handled.
            m_wnd->SendMessage(WM_TIMER, 1);
        }
    }

private:
    CWnd* m_wnd;
    int& m_ticks;
};

TEST_F(AppShell, TimerTickIsNotReenteredAndTheGuardIsClearedAfterwards)
{
    Start();
    int ticks = 0;
    app->AddPanel(new CReentrantPanel(driver.MainWindow(), ticks));
    driver.MainWindow()->SetTimer(1, 1000); // as the error report leaves it
    driver.FireTimer(MainHwnd(), 1);
    EXPECT_EQ(ticks, 1);
    // A guard left set after the first tick would swallow this one and keep the count at 1.
    driver.FireTimer(MainHwnd(), 1);
    EXPECT_EQ(ticks, 2);
}

// The manual shows in the program's own help window, which needs no browser;
// the second command raises the same window.
TEST_F(AppShell, HelpCommandsShowTheManualInTheHelpWindow)
{
    Start();
    driver.ChooseMenu(ID_HELP_CONTENTS);
    // The index command has no item in the menu, so it is sent to the window directly.
    driver.MainWindow()->SendMessage(WM_COMMAND, ID_HELP_INDEX);
    const auto view = driver.HelpWindow();
    EXPECT_EQ(view.windows, 1);
    EXPECT_TRUE(view.visible);
    EXPECT_EQ(view.title, "Corvane R7320 SFP - Help Contents");
    EXPECT_EQ(std::filesystem::path(view.file).filename(), "cvr7320.html");
    // Both commands asked for the same file, yet the window count above is 1: the second request
    // reuses the open window.
    EXPECT_EQ(driver.HelpRequests(), (std::vector<std::string>{view.file, view.file}));
    EXPECT_TRUE(driver.MessageBoxes().empty());
    // Its contents list leads to the section on asking the instrument without Alt.
    ASSERT_TRUE(driver.FollowHelpLink("#alt"));
    // The window is queried again because view is a copy taken before the link was followed. A
    // scroll position above 0 shows that the jump moved the text.
    EXPECT_GT(driver.HelpWindow().scrolled, 0);
    EXPECT_NE(view.text.find("Read from instrument"), std::string::npos);
}

TEST_F(AppShell, AManualFoundNowhereIsReportedWithWhereItWasLookedFor)
{
    app->m_pszHelpFilePath = "sfp_no_such_manual.hlp";
    Start();
    driver.ChooseMenu(ID_HELP_CONTENTS);
    // The expected places come from the search function itself, so the test does not depend on the
    // directory it runs in. Joined by "and", they fill the placeholder in IDS_NO_HELP_FILE.
    const auto places = WinHelpSearchPath("sfp_no_such_manual.hlp");
    ASSERT_EQ(places.size(), 2u);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes().front().text,
              "The help manual could not be opened. It was looked for at " + places[0] + " and " + places[1] + ".");
    EXPECT_EQ(driver.HelpWindow().windows, 0);
}

TEST_F(AppShell, PanelNamesAreDistinctAndFoundExactly)
{
    Start();
    // The order in which the panels are held, which is not the menu's order: Status comes second
    // here and last in the Panels menu.
    const std::vector<std::string> expectedOrder = {"CPan1Obj", "CStatObj",  "CAmplObj", "CBurstObj",
                                                    "CFreqObj", "CSweepObj", "CFskObj"};
    std::vector<std::string> order;
    std::set<std::string> names;
    for (CPanel* panel : app->m_panelList) {
        order.push_back(panel->GetRuntimeClass()->m_lpszClassName);
        EXPECT_TRUE(panel->IsKindOf(RUNTIME_CLASS(CPanel)));
        names.insert(panel->GetName());
        EXPECT_EQ(app->FindPanel(panel->GetName()), panel);
    }
    EXPECT_EQ(order, expectedOrder);
    // The set drops duplicates, so seven names from seven panels means that no two are alike.
    EXPECT_EQ(names.size(), 7u);
    EXPECT_EQ(app->FindPanel("No Such Panel"), nullptr);
    // The lookup neither ignores case nor trims blanks.
    EXPECT_EQ(app->FindPanel("main panel"), nullptr);
    EXPECT_EQ(app->FindPanel("Main Panel "), nullptr);
}

TEST_F(AppShell, PanelObjectNotShownIgnoresUpdateAndDestroy)
{
    Start();
    // Start-up shows the main panel only, so this object exists without a dialog, and Update and
    // Destroy must do nothing when GetDialog() is null.
    CPanel* status = app->FindPanel("Status Panel");
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->GetDialog(), nullptr);
    status->Update();
    status->Destroy();
    EXPECT_EQ(status->GetDialog(), nullptr);
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// The parameter picks the way out: true for the Exit command, false for the window's close box.
// Both must end in the same clean-up.
class ExitPath : public ShellFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ExitPath, DeletesTheInstrumentOnceAndEndsWithCodeZero)
{
    Start();
    // Set to a non-empty value so that finding it empty after the exit proves the clean-up ran.
    app->m_strResourceName = "VXI0::24::INSTR";
    if (GetParam()) {
        driver.ChooseMenu(ID_SYSTEM_EXIT);
    } else {
        driver.CloseWindow(MainHwnd());
    }
    EXPECT_EQ(driver.RunUntilExit(), 0);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(app->m_pInstrument, nullptr);
    EXPECT_TRUE(app->m_panelList.empty());
    EXPECT_TRUE(app->m_strResourceName.empty());
    // The application's destructor must not delete the instrument a second time. TearDown checks
    // app for null, so releasing it early is allowed.
    app.reset();
    EXPECT_EQ(deletions, 1);
}

INSTANTIATE_TEST_SUITE_P(MenuOrCloseBox, ExitPath, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Menu") : std::string("CloseBox"); });

} // namespace
