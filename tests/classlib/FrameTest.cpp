// The frame window, its menu, the application's life, modal dialogs and
// dialog units.
#include <gmock/gmock.h>

#include "PanelFixture.h"

using ::testing::ElementsAre;
using namespace testres;

using FrameTest = PanelFixture;

namespace {

// Wraps a plain RECT as a CRect, so that EXPECT_EQ has an equality operator to compare with.
CRect Rect(const RECT& r) { return CRect(r); }

} // namespace

TEST_F(FrameTest, FrameIsCreatedHiddenAtItsOuterRectangleAndResizesWithoutMoving)
{
    Log log;
    // The frame has no matching delete. Destroying its window ends in PostNcDestroy, whose base
    // class deletes the object, so the pointer is dead after DestroyWindow.
    auto* frame = new CTestFrame(log, CRect(311, 182, 311 + 402, 182 + 404));
    HWND h = frame->m_hWnd;
    EXPECT_FALSE(m_driver.IsVisible(h));
    EXPECT_EQ(Rect(m_driver.WindowRect(h)), CRect(311, 182, 713, 586));
    frame->ShowWindow(SW_SHOW);
    EXPECT_EQ(Rect(m_driver.WindowRect(h)), CRect(311, 182, 713, 586));

    CRect outer;
    CRect client;
    frame->GetWindowRect(&outer);
    frame->GetClientRect(&client);
    // Measured rather than assumed, as the height of the menu bar is not fixed here. Adding it to
    // 281 below must give a client area exactly 281 high.
    const int nonClient = outer.Height() - client.Height();
    EXPECT_GT(nonClient, 0); // the menu bar is not client area
    // With SWP_NOMOVE the two zeros are ignored and the corner stays at (311, 182). Without that
    // flag the frame would jump to the origin.
    frame->SetWindowPos(nullptr, 0, 0, 266, 281 + nonClient, SWP_NOMOVE | SWP_NOZORDER);
    frame->GetWindowRect(&outer);
    frame->GetClientRect(&client);
    EXPECT_EQ(outer, CRect(311, 182, 311 + 266, 182 + 281 + nonClient));
    EXPECT_EQ(client.Height(), 281);
    frame->DestroyWindow();
    EXPECT_THAT(log, ElementsAre("frame destroy", "frame PostNcDestroy"));
}

TEST_F(FrameTest, MenuCarriesMnemonicsSeparatorsAndCheckMarksByCommandId)
{
    CMenu* menu = m_frame->GetMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetMenuItemCount(), 1);
    EXPECT_EQ(menu->GetMenuString(0, MF_BYPOSITION), "&File");
    CMenu* file = menu->GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemCount(), 4);
    EXPECT_EQ(file->GetMenuItemID(0), kCmdFirst);
    // Item 1 is the separator, whose template entry has command id 0.
    EXPECT_EQ(file->GetMenuItemID(1), 0u);
    EXPECT_EQ(file->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR, MF_SEPARATOR);
    // The search starts at the menu bar but has to go down into the File popup, where the command
    // lives.
    EXPECT_EQ(menu->GetMenuString(kCmdSecond, MF_BYCOMMAND), "Se&cond");

    // CheckMenuItem answers with the state before the call: unchecked here, and checked when the
    // mark is taken off at the end.
    EXPECT_EQ(menu->CheckMenuItem(kCmdSecond, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_TRUE(m_driver.IsMenuChecked(kCmdSecond));
    EXPECT_FALSE(m_driver.IsMenuChecked(kCmdFirst));
    EXPECT_EQ(menu->GetMenuState(kCmdSecond, MF_BYCOMMAND), MF_CHECKED);
    // An id that no item carries gives -1, which reads as 0xFFFFFFFF in an unsigned result.
    EXPECT_EQ(menu->CheckMenuItem(12345, MF_BYCOMMAND | MF_CHECKED), 0xFFFFFFFFu);

    // Choosing a checked item gives its command and leaves the mark alone.
    const size_t mark = Mark();
    m_driver.ChooseMenu(kCmdSecond);
    m_driver.ChooseMenu(kCmdFirst);
    EXPECT_THAT(Since(mark), ElementsAre("second", "first"));
    EXPECT_TRUE(m_driver.IsMenuChecked(kCmdSecond));
    EXPECT_EQ(menu->CheckMenuItem(kCmdSecond, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_FALSE(m_driver.IsMenuChecked(kCmdSecond));
}

TEST_F(FrameTest, ApplicationGetsItsCommandLineAndEndsWithCodeZeroWhenTheMainWindowGoes)
{
    Log log;
    {
        // The inner block ends the application's life before AfxGetApp is asked again. The log is
        // declared outside it because it is read afterwards.
        CTestApp app(log);
        EXPECT_EQ(AfxGetApp(), &app);
        ASSERT_TRUE(m_driver.Start(app, "/a GPIB0::9::INSTR -r"));
        EXPECT_EQ(AfxGetMainWnd(), app.m_pFrame);
        EXPECT_EQ(app.m_pszAppName, "Test Application");
        EXPECT_EQ(m_driver.RunUntilExit(20), -1); // still running
        // The command reaches CTestFrame::OnExit, which destroys the main window; that is what
        // ends the loop with code 0.
        m_driver.ChooseMenu(kCmdExit);
        EXPECT_EQ(m_driver.RunUntilExit(), 0);
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
    EXPECT_THAT(log, ElementsAre("cmdline /a GPIB0::9::INSTR -r", "frame destroy", "frame PostNcDestroy"));
}

TEST_F(FrameTest, ClosingTheFrameFromItsCaptionDestroysIt)
{
    Log log;
    auto* frame = new CTestFrame(log, CRect(0, 0, 200, 200));
    frame->ShowWindow(SW_SHOW);
    // The frame deletes itself on this path too, so the pointer must not be used after this call.
    m_driver.CloseWindow(frame->m_hWnd);
    EXPECT_THAT(log, ElementsAre("frame destroy", "frame PostNcDestroy"));
}

TEST_F(FrameTest, DesktopRectangleFollowsTheDriver)
{
    m_driver.SetDesktopSize(1024, 768);
    CRect desk;
    CWnd::GetDesktopWindow()->GetWindowRect(&desk);
    EXPECT_EQ(desk, CRect(0, 0, 1024, 768));
}

TEST_F(FrameTest, ModalDialogRunsANestedLoopAndEndsWithTheAnswer)
{
    CLogModal dialog(m_log, m_frame);
    // The answer has to be set up before DoModal, which does not return until the dialog has
    // ended. The callback runs inside the nested loop and gets the dialog's handle.
    m_driver.OnModalDialog([this](HWND d) {
        EXPECT_FALSE(m_driver.IsEnabled(m_frame->m_hWnd)); // the owner is disabled meanwhile
        // OnInitDialog selects entry 0, "A". Choosing entry 1 therefore shows that "B" came from
        // this choice and not from the start value.
        m_driver.ChooseListEntry(m_driver.FindControl(kModalList, d), 1);
        EXPECT_EQ(m_driver.Focus(), m_driver.FindControl(kModalList, d));
        // The focus is on the list and not on a button, so Enter goes to the default button, OK.
        m_driver.PressKey(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_selected, "B");
    EXPECT_TRUE(m_driver.IsEnabled(m_frame->m_hWnd));
    ASSERT_EQ(m_driver.ModalDialogs().size(), 1u);
    EXPECT_EQ(m_driver.ModalDialogs()[0].templateId, kModal);
    EXPECT_EQ(m_driver.ModalDialogs()[0].caption, "Select Instrument");
    EXPECT_EQ(m_driver.FindDialog(kModal), nullptr);

    // Enter on the focused Cancel button presses Cancel; unanswered: Escape.
    m_driver.OnModalDialog([this](HWND d) {
        m_driver.FocusControl(m_driver.FindControl(IDCANCEL, d));
        m_driver.PressKey(VK_RETURN);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    m_driver.OnModalDialog(nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The same object ran three times. Cancel does not store a selection and OnInitDialog does not
    // clear one, so "B" from the first run remains.
    EXPECT_EQ(dialog.m_selected, "B");
}

TEST_F(FrameTest, DialogUnitsBecomePixelsFromTheDialogFont)
{
    const SIZE base = GetDialogBaseUnits("MS Sans Serif", 8);
    EXPECT_EQ(base.cx, 6);
    EXPECT_EQ(base.cy, 13);
    // Edit 1010 is at (65, 30), 92 x 14 dialog units.
    CRect edit;
    m_panel->GetDlgItem(kEdit)->GetWindowRect(&edit);
    m_panel->ScreenToClient(&edit);
    // A horizontal unit is a quarter of 6 pixels, a vertical one an eighth of 13, rounded to the
    // nearest pixel: 65 * 6 / 4 = 97.5 gives 98, 30 * 13 / 8 = 48.75 gives 49, 92 * 6 / 4 = 138,
    // and 14 * 13 / 8 = 22.75 gives 23.
    EXPECT_EQ(edit, CRect(98, 49, 98 + 138, 49 + 23));
    CRect whole(0, 0, 177, 120);
    m_panel->MapDialogRect(&whole);
    // The size in the panel template: 177 * 6 / 4 = 265.5 gives 266, and 120 * 13 / 8 = 195.
    EXPECT_EQ(whole, CRect(0, 0, 266, 195));
    CRect client;
    m_panel->GetClientRect(&client);
    EXPECT_EQ(client, whole);
}
