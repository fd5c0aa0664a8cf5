// Message routing of the class library: focus notifications, the dialog
// keyboard, background clicks, nested message loops, timers and destruction.
#include <gmock/gmock.h>

#include <functional>
#include <ostream>

#include "PanelFixture.h"

using ::testing::ElementsAre;
using namespace testres;

using DispatchTest = PanelFixture;

TEST_F(DispatchTest, InitialisationRunsHiddenThenFocusGoesToFirstTabStop)
{
    // Fatal, because the next line indexes the log.
    ASSERT_GE(m_log.size(), 2u);
    EXPECT_EQ(m_log[0], "init visible=0");
    EXPECT_EQ(m_driver.Focus(), Item(kEdit));
    EXPECT_TRUE(Logged("edit setfocus"));
    EXPECT_TRUE(m_driver.IsVisible(m_panel->m_hWnd));
}

TEST_F(DispatchTest, EditFocusChangesNotifyTheDialogWithTheAltState)
{
    // The edit already has the focus after start-up, so it must lose it first for a setfocus to be
    // sent at all.
    m_driver.FocusControl(Item(kApply));
    size_t mark = Mark();
    m_driver.FocusControl(Item(kEdit), true);
    EXPECT_THAT(Since(mark), ElementsAre("edit setfocus alt"));
    mark = Mark();
    // Tab is pressed without Alt, and the notification carries no trace of the Alt state used
    // before.
    m_driver.Tab();
    EXPECT_THAT(Since(mark), ElementsAre("edit killfocus"));
    EXPECT_EQ(m_driver.Focus(), Item(kApply));
}

TEST_F(DispatchTest, TabFollowsTemplateOrderOverTabStopsOnly)
{
    m_driver.FocusControl(Item(kEdit));
    // The spin arrows and the black frame are not in the list because Tab passes over them. The
    // last step, from the second edit to the first, wraps round the end.
    const int forward[] = {kApply, kToggle, kList, kEdit2, kEdit};
    for (int id : forward) {
        m_driver.Tab();
        EXPECT_EQ(m_driver.Focus(), Item(id)) << "expected " << id;
    }
    // Backwards from the first tab stop wraps to the last one.
    m_driver.Tab(true);
    EXPECT_EQ(m_driver.Focus(), Item(kEdit2));
}

// One row per key. The name becomes part of the test's name, so it has to be unique and made of
// letters, digits and underscores.
struct KeyCase {
    const char* name;
    int focusId;
    int key;
    std::vector<std::string> expected;
};

class DialogKeyTest : public PanelFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DialogKeyTest, RoutesTheKeyToTheRightCommand)
{
    const KeyCase& c = GetParam();
    // The focus moves before the mark, so the log below holds what the key caused and nothing of
    // the preparation.
    m_driver.FocusControl(Item(c.focusId));
    const size_t mark = Mark();
    m_driver.PressKey(c.key);
    EXPECT_EQ(Without(Since(mark), "draw"), c.expected);
}

// Enter means OK wherever the focused control does not claim it; the push button does and is
// pressed instead. Escape cancels, which hides the dialog, so the edit then loses the focus as
// well.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeyTest,
    ::testing::Values(KeyCase{"EnterOnEdit", kEdit, VK_RETURN, {"OK"}},
                      KeyCase{"EnterOnList", kList, VK_RETURN, {"OK"}},
                      KeyCase{"EnterOnOwnerDrawnButton", kToggle, VK_RETURN, {"OK"}},
                      KeyCase{"EnterOnPushButtonPressesIt", kApply, VK_RETURN, {"apply", "apply done"}},
                      KeyCase{"EscapeCancels", kEdit, VK_ESCAPE, {"Cancel", "edit killfocus"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchTest, EnterPressesAnOwnerDrawnButtonThatAsksToBePressedLikeAPushButton)
{
    // With its usual dialog code this button lets Enter become OK, as in the table above.
    // Answering like a push button makes the same key click it.
    m_panel->m_toggle.m_dialogCode = DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    m_driver.FocusControl(Item(kToggle));
    const size_t mark = Mark();
    m_driver.PressKey(VK_RETURN);
    EXPECT_EQ(Without(Since(mark), "draw"), (Log{"toggle clicked"}));
}

TEST_F(DispatchTest, StandardCancelHidesAModelessDialogWithoutDestroyingIt)
{
    m_driver.PressKey(VK_ESCAPE);
    EXPECT_FALSE(m_driver.IsVisible(m_panel->m_hWnd));
    // Cancelling hides the window but keeps its handle, so the panel can be shown again.
    EXPECT_NE(m_panel->m_hWnd, nullptr);
    EXPECT_FALSE(Logged("panel destroy edit=1"));
}

TEST_F(DispatchTest, ClicksThatHitNoControlReachTheDialogInClientCoordinates)
{
    // The label "Value" and the black frame let clicks through; the panel's
    // empty area does not belong to any control.
    const POINT onLabel{20, 52};
    const POINT onFrame{100, 10};
    const POINT empty{5, 190};
    // Each point must come back unchanged, relative to the panel and not to the label or frame
    // that was hit.
    for (POINT p : {onLabel, onFrame, empty}) {
        const size_t mark = Mark();
        m_driver.ClickAt(m_panel->m_hWnd, p, true);
        EXPECT_THAT(Since(mark), ElementsAre("panel down " + std::to_string(p.x) + "," + std::to_string(p.y) + " alt"));
    }
    const size_t mark = Mark();
    m_driver.DoubleClick(m_panel->m_hWnd);
    // 133,97 is the centre of the panel, with halves rounded down. The line is counted because the
    // first click of the pair logs lines of its own.
    EXPECT_TRUE(std::count(m_log.begin() + static_cast<long>(mark), m_log.end(), "panel dblclk 133,97") == 1);
}

TEST_F(DispatchTest, WhileAMessageBoxIsUpItsOwnerTakesNoInputButTimerTicksAndPostsArrive)
{
    m_driver.FocusControl(Item(kEdit));
    m_panel->SetTimer(5, 100, nullptr);
    // The box is opened from inside the scroll handler, while the arrow is still held. The test
    // for SB_LINEUP matters: the end of the scroll comes through this handler too and must not
    // open a second box.
    m_panel->m_onScroll = [this](UINT code) {
        if (code == SB_LINEUP) {
            MessageBeep(0xFFFFFFFF);
            m_panel->MessageBox("Busy", nullptr, MB_OK);
        }
    };
    // The three flags start as true, so the checks for false also prove that the handler ran.
    bool frameEnabled = true;
    bool applySensitive = true;
    bool menuSensitive = true;
    m_driver.OnMessageBox([&](const classlib::testing::MessageBoxRecord& box) {
        m_log.push_back("box " + box.text);
        frameEnabled = m_driver.IsEnabled(m_frame->m_hWnd);
        applySensitive = m_driver.IsAccessiblyEnabled(Item(kApply));
        menuSensitive = m_driver.IsMenuItemAccessiblyEnabled(kCmdFirst);
        // These six attempts, by mouse, accessibility, menu and keyboard, must leave no trace in
        // the log.
        m_driver.Click(Item(kToggle));
        m_driver.PressAccessibly(Item(kApply));
        m_driver.ChooseMenu(kCmdFirst);
        m_driver.PressMenuItemAccessibly(kCmdSecond);
        m_driver.ChooseListEntry(Item(kList), 1);
        m_driver.PressKey(VK_RETURN);
        // The timer and the posted message are no user input, so they have to get through although
        // the owner is disabled.
        m_driver.FireTimer(m_panel->m_hWnd, 5);
        m_panel->PostMessage(WM_USER + 1, 2, 3);
        m_driver.ProcessEvents();
        return IDOK;
    });
    const size_t mark = Mark();
    // This call comes back after the box has been answered, so all that happened during its loop
    // is already in the log.
    m_driver.SpinPress(Item(kSpin), true);
    // The arrow held when the box opened is let go, from the box's loop.
    EXPECT_THAT(Without(Since(mark), "draw"),
                ElementsAre("vscroll 0 from 1011", "vscroll 8 from 1011", "box Busy", "timer 5", "note 2 3"));
    EXPECT_FALSE(frameEnabled);
    EXPECT_FALSE(applySensitive);
    EXPECT_FALSE(menuSensitive);
    EXPECT_TRUE(m_driver.IsEnabled(m_frame->m_hWnd));
    EXPECT_TRUE(m_driver.IsAccessiblyEnabled(Item(kApply)));
    EXPECT_TRUE(m_driver.IsMenuItemAccessiblyEnabled(kCmdFirst));
    EXPECT_EQ(m_driver.Focus(), Item(kEdit)); // kept, without focus messages
    // Fatal, because the record is indexed next.
    ASSERT_EQ(m_driver.MessageBoxes().size(), 1u);
    const auto& box = m_driver.MessageBoxes()[0];
    EXPECT_EQ(box.owner, m_panel->m_hWnd);
    // The box was given no caption, so it shows the application's name.
    EXPECT_EQ(box.caption, "Test Application");
    EXPECT_TRUE(box.beeped);
    EXPECT_EQ(m_driver.BeepCount(), 1);
}

// A close asked for from inside a modal loop waits until the handler that ran
// the loop has returned, also when that handler opens a second box right after.
// Every message box runs `inside`; a row sets up the Apply handler and any other
// loop that runs it.
struct DeferredCloseCase {
    const char* name;
    // Called once before the click to install what the row needs. A loop other than a message box
    // must call `inside` itself, so that each row logs it twice.
    std::function<void(CLogPanel&, classlib::testing::TestDriver&, std::function<void()> inside)> run;
};

// Lets the test framework print a row by its name; without it the row would be dumped as bytes.
void PrintTo(const DeferredCloseCase& c, std::ostream* os) { *os << c.name; }

class DeferredCloseTest : public PanelFixture, public ::testing::WithParamInterface<DeferredCloseCase> {};

TEST_P(DeferredCloseTest, IsCarriedOutOnceTheHandlerHasReturned)
{
    // The handle is copied because the frame object deletes itself, while its visibility is still
    // asked for by handle.
    const HWND frame = m_frame->m_hWnd;
    int insideLoops = 0;
    const std::function<void()> inside = [&] {
        // The close is asked for in the first loop alone. The second loop still finds the frame
        // shown, which proves that the request outlives the end of the first without being carried
        // out.
        if (++insideLoops == 1) {
            m_driver.CloseWindow(frame);
        }
        m_log.push_back(std::string("inside, frame ") + (m_driver.IsVisible(frame) ? "shown" : "gone"));
    };
    m_driver.OnMessageBox([inside](const classlib::testing::MessageBoxRecord&) {
        inside();
        return IDOK;
    });
    // Installs the row's handlers ahead of the mark and the click.
    GetParam().run(*m_panel, m_driver, inside);
    const size_t mark = Mark();
    m_driver.Click(Item(kApply));
    m_frame = nullptr; // it deleted itself
    // "apply done" must stand before the first destroy line: the handler runs to its end on a
    // living panel, and then the frame goes, taking the panel with it.
    EXPECT_THAT(Without(Since(mark), "draw"),
                ElementsAre("edit killfocus", "apply", "inside, frame shown", "inside, frame shown", "apply done",
                            "frame destroy", "panel destroy edit=1", "panel PostNcDestroy hwnd=null",
                            "frame PostNcDestroy"));
}

INSTANTIATE_TEST_SUITE_P(
    ModalLoops, DeferredCloseTest,
    ::testing::Values(DeferredCloseCase{"TwoBoxesInARow",
                                        [](CLogPanel& panel, classlib::testing::TestDriver&, std::function<void()>) {
                                            panel.m_onApply = [&panel] {
                                                panel.MessageBox("first", nullptr, MB_OK);
                                                panel.MessageBox("second", nullptr, MB_OK);
                                            };
                                        }},
                      DeferredCloseCase{
                          "ABoxFromAModalDialog",
                          [](CLogPanel& panel, classlib::testing::TestDriver& driver, std::function<void()> inside) {
                              // `inside` is captured by value since the parameter is gone when
                              // this callback runs; the driver belongs to the fixture and may be
                              // referred to.
                              driver.OnModalDialog([inside, &driver](HWND dialog) {
                                  inside();
                                  CWnd::FromHandle(dialog)->MessageBox("from the dialog", nullptr, MB_OK);
                                  // Ends the dialog, so that DoModal returns and the Apply handler
                                  // can finish.
                                  driver.PressKey(VK_ESCAPE);
                              });
                              panel.m_onApply = [&panel] {
                                  // The dialog is a local of the handler with the panel as its
                                  // parent. Destroying the frame during DoModal would pull the
                                  // parent away beneath it.
                                  CDialog dialog(testres::kModal, &panel);
                                  dialog.DoModal();
                              };
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchTest, SentMessagesArriveAtOncePostedOnesFromTheLoop)
{
    const size_t mark = Mark();
    // A sent message is handled within the call and gives the handler's result, here 5, the second
    // of the two numbers.
    EXPECT_EQ(m_panel->SendMessage(WM_USER + 1, 4, 5), 5);
    EXPECT_TRUE(m_panel->PostMessage(WM_USER + 1, 6, 7));
    EXPECT_TRUE(m_panel->PostMessage(WM_USER + 1, 8, 9));
    // Both posts were accepted but wait for the loop, which then delivers them in the order they
    // were posted.
    EXPECT_THAT(Since(mark), ElementsAre("note 4 5"));
    m_driver.ProcessEvents();
    EXPECT_THAT(Since(mark), ElementsAre("note 4 5", "note 6 7", "note 8 9"));
    // A message posted to a window that is gone is dropped.
    m_panel->PostMessage(WM_USER + 1, 1, 1);
    // The window goes between the post and the loop, so the accepted message has nobody left to
    // receive it.
    m_panel->DestroyWindow();
    m_driver.ProcessEvents();
    EXPECT_FALSE(Logged("note 1 1"));
    // A panel without a window cannot even queue a message, so this post reports failure.
    EXPECT_FALSE(m_panel->PostMessage(WM_USER + 1, 2, 2));
}

TEST_F(DispatchTest, TimersTickOnlyWhileRunningAndRestartWithTheSameId)
{
    HWND panel = m_panel->m_hWnd;
    EXPECT_TRUE(m_driver.RunningTimers().empty());
    m_panel->SetTimer(7, 250);
    // Setting a running id again replaces the timer instead of adding one: a single entry remains,
    // with 500 in place of 250.
    m_panel->SetTimer(7, 500);
    const auto timers = m_driver.RunningTimers();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].window, panel);
    EXPECT_EQ(timers[0].id, 7u);
    EXPECT_EQ(timers[0].elapse, 500u);
    size_t mark = Mark();
    m_driver.FireTimer(panel, 7);
    EXPECT_THAT(Since(mark), ElementsAre("timer 7"));
    EXPECT_TRUE(m_panel->KillTimer(7));
    // The timer is already stopped, so a second kill finds nothing and says so.
    EXPECT_FALSE(m_panel->KillTimer(7));
    mark = Mark();
    // A tick for a stopped timer must not reach the window.
    m_driver.FireTimer(panel, 7);
    EXPECT_TRUE(Since(mark).empty());
    EXPECT_TRUE(m_driver.RunningTimers().empty());
}

TEST_F(DispatchTest, WhatAHandlerDestroysStaysReachableUntilItReturnsAndIsThenFreed)
{
    const size_t before = m_driver.WindowRecords();
    // The handles are kept as plain values so that they can be looked up after their windows are
    // gone.
    const HWND panel = m_panel->m_hWnd;
    const HWND edit = Item(kEdit);
    // The text after destruction is expected to be empty, so the start value has to differ to show
    // that the handler ran.
    std::string textAfterDestroy = "(not run)";
    size_t recordsInHandler = 0;
    m_panel->m_onApply = [&] {
        CWnd* temporary = m_panel->GetDlgItem(kEdit); // owned by the edit's record
        m_panel->DestroyWindow();
        textAfterDestroy = temporary->GetWindowText();
        // Counted before the handler returns: destroying the panel has freed no record yet, which
        // is what keeps `temporary` usable.
        recordsInHandler = m_driver.WindowRecords();
    };
    m_driver.Click(Item(kApply));
    EXPECT_EQ(textAfterDestroy, ""); // its window is gone, the object is not
    EXPECT_EQ(recordsInHandler, before);
    // The click has returned, so the records held back for the handler are freed.
    EXPECT_LT(m_driver.WindowRecords(), before);

    // A new panel's windows never answer to the old handles.
    CLogPanel second(m_log, m_frame);
    m_driver.ProcessEvents();
    // The new panel brings the count back to where it was, so nothing of the old one was left
    // behind.
    EXPECT_EQ(m_driver.WindowRecords(), before);
    EXPECT_EQ(CWnd::FromHandle(panel), nullptr);
    EXPECT_EQ(CWnd::FromHandle(edit), nullptr);
    EXPECT_NE(second.m_hWnd, panel);
    EXPECT_NE(m_driver.FindControl(kEdit, second.m_hWnd), edit);
    // A stale handle gives an empty text; it neither fails nor finds the new edit.
    EXPECT_EQ(m_driver.WindowText(edit), "");
}

TEST_F(DispatchTest, DestroyingTheFrameEndsChildrenFirstAndPostNcDestroyLast)
{
    const size_t mark = Mark();
    m_frame->DestroyWindow();
    // The frame hears of its end first, while the panel and its edit still exist, as "edit=1"
    // shows. The final notices run from the inside out, so the frame is the last to be released.
    EXPECT_THAT(Without(Since(mark), "draw"), ElementsAre("edit killfocus", "frame destroy", "panel destroy edit=1",
                                                          "panel PostNcDestroy hwnd=null", "frame PostNcDestroy"));
    // The panel object outlives its window and can still be asked; its handle has been cleared.
    EXPECT_EQ(m_panel->m_hWnd, nullptr);
    EXPECT_EQ(m_driver.FindControl(kEdit), nullptr);
    m_frame = new CTestFrame(m_log, CRect(0, 0, 100, 100)); // TearDown destroys a frame
}
