// Context menus: asked for with the right button, Shift+F10 or the Menu key and
// delivered to the dialog for the control they are for; popup menus shown,
// answered, and their choice returned or sent; the key messages a dialog sees
// before they are dispatched.
#include <gmock/gmock.h>

#include "PanelFixture.h"
#include "classlib/CMenu.h"
#include "classlib/MessageBox.h"

using namespace testres;
using classlib::testing::PopupMenuRecord;

namespace {

// Adds to the panel fixture two helpers that turn raw log lines and window rectangles into the
// exact text a request is expected to log.
class ContextMenuTest : public PanelFixture {
protected:
    // The context-menu requests the dialog got since `mark`.
    Log Requests(size_t mark) const
    {
        Log requests;
        for (const std::string& line : Since(mark)) {
            // Searching backwards from position 0 can match at index 0 alone, so this is a prefix
            // test: a line that mentions a context menu further in is not taken.
            if (line.rfind("context menu", 0) == 0) {
                requests.push_back(line);
            }
        }
        return requests;
    }
    // The halves are integer divisions, so a control of 150 x 23 pixels gives its left edge plus
    // 75 and its top plus 11. The text has to agree with the point the right click logs.
    std::string CentreOnScreen(int id) const
    {
        const CRect r = m_driver.WindowRect(Item(id));
        return std::to_string(r.left + r.Width() / 2) + "," + std::to_string(r.top + r.Height() / 2);
    }
};

TEST_F(ContextMenuTest, TheRightButtonAsksTheDialogForTheMenuOfWhatItHits)
{
    struct Case {
        const char* what;
        int id;
        // The text the log gives for the receiver: a control's id in digits, or "panel" where the
        // click falls through to the dialog itself.
        std::string whose;
    };
    const Case cases[] = {
        {"an edit (no menu of its own)", kEdit, "1010"},
        {"a list", kList, "1014"},
        {"an owner-drawn button", kToggle, "1013"},
        {"a push button", kApply, "1012"},
        {"a frame, which lets the click through", kFrame, "panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new mark for each row keeps the requests of the rows before it out of the comparison.
        const size_t mark = Mark();
        m_driver.RightClick(Item(c.id));
        EXPECT_EQ(Requests(mark), Log{"context menu " + c.whose + " at " + CentreOnScreen(c.id)});
    }
}

TEST_F(ContextMenuTest, ShiftF10AndTheMenuKeyAskForTheMenuOfTheFocusedControl)
{
    struct Case {
        const char* what;
        int id;
        std::function<void(classlib::testing::TestDriver&)> key;
        Log requests;
    };
    auto shiftF10 = [](classlib::testing::TestDriver& d) { d.PressShiftedKey(VK_F10); };
    auto menuKey = [](classlib::testing::TestDriver& d) { d.PressKey(VK_APPS); };
    // The counter-example: F10 without Shift must ask for nothing, so its row expects an empty
    // log.
    auto f10 = [](classlib::testing::TestDriver& d) { d.PressKey(VK_F10); };
    const Case cases[] = {
        {"Shift+F10 in an edit", kEdit, shiftF10, {"context menu 1010 by key"}},
        {"Shift+F10 on a list", kList, shiftF10, {"context menu 1014 by key"}},
        {"Shift+F10 on an owner-drawn button", kToggle, shiftF10, {"context menu 1013 by key"}},
        {"the Menu key in an edit", kEdit, menuKey, {"context menu 1010 by key"}},
        {"the Menu key on a push button", kApply, menuKey, {"context menu 1012 by key"}},
        {"F10 alone", kEdit, f10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The keys are sent without naming a target, so the focus set here alone decides whose
        // menu is asked for.
        m_driver.FocusControl(Item(c.id));
        const size_t mark = Mark();
        c.key(m_driver);
        EXPECT_EQ(Requests(mark), c.requests);
    }
}

TEST_F(ContextMenuTest, AWindowThatAMessageBoxDisablesGetsNoContextMenu)
{
    m_driver.FocusControl(Item(kEdit));
    const size_t mark = Mark();
    // The handler runs while the box is up and tries both ways of asking, mouse and key. Its
    // return value is the box's answer and ends the box's loop.
    m_driver.OnMessageBox([&](const classlib::testing::MessageBoxRecord&) {
        m_driver.RightClick(Item(kList));
        m_driver.PressKey(VK_APPS);
        return IDOK;
    });
    // The box is owned by the frame, while the input goes to controls of the panel inside it:
    // disabling the owner has to cover the windows it contains.
    ShowMessageBox(m_frame, "Busy", "");
    EXPECT_TRUE(Requests(mark).empty());
}

// Holds a menu of two commands with a separator between them, built anew for each test. The tests
// script the user's choice with OnPopupMenu and then call TrackPopupMenu, which comes back with
// the scripted answer.
class PopupMenuTest : public PanelFixture {
protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a menu
        // that was not created.
        ASSERT_TRUE(m_menu.CreatePopupMenu());
        m_menu.AppendMenu(MF_STRING, kCmdFirst, "&First");
        m_menu.AppendMenu(MF_SEPARATOR);
        m_menu.AppendMenu(MF_STRING, kCmdSecond, "Se&cond");
    }
    CMenu m_menu;
};

TEST_F(PopupMenuTest, ShowsItsItemsAtThePointForTheWindow)
{
    EXPECT_FALSE(m_menu.CreatePopupMenu()); // it has its menu
    // An answer of 0 means that nothing was chosen; with TPM_RETURNCMD that 0 is also the return
    // value.
    m_driver.OnPopupMenu([](const PopupMenuRecord&) { return 0u; });
    EXPECT_EQ(m_menu.TrackPopupMenu(TPM_RETURNCMD, 120, 80, m_frame), 0);
    // This must be fatal, because front() on an empty list is undefined.
    ASSERT_EQ(m_driver.PopupMenus().size(), 1u);
    const PopupMenuRecord& shown = m_driver.PopupMenus().front();
    EXPECT_EQ(shown.owner, m_frame->m_hWnd);
    EXPECT_EQ(CPoint(shown.point.x, shown.point.y), CPoint(120, 80));
    using Items = std::vector<std::pair<UINT, std::string>>;
    // The separator is recorded as id 0 with an empty text, and the item texts keep their
    // ampersands.
    EXPECT_EQ(shown.items, (Items{{kCmdFirst, "&First"}, {0, ""}, {kCmdSecond, "Se&cond"}}));
}

// TPM_RETURNCMD decides the route of a choice. With it the command id is the return value and
// nothing is sent; without it the result is TRUE, even when nothing was chosen, and a chosen
// command goes to the window, which logs "second".
TEST_F(PopupMenuTest, TheChoiceIsReturnedOrPostedToTheWindow)
{
    struct Case {
        const char* what;
        UINT answer;
        UINT flags;
        BOOL result;
        Log sent;
    };
    const Case cases[] = {
        {"returned", kCmdSecond, TPM_RETURNCMD, static_cast<BOOL>(kCmdSecond), {}},
        {"posted", kCmdSecond, TPM_LEFTALIGN | TPM_RIGHTBUTTON, TRUE, {"second"}},
        {"nothing chosen, returned", 0, TPM_RETURNCMD, 0, {}},
        {"nothing chosen, posted", 0, 0, TRUE, {}},
        // A command the menu does not hold is no choice (here it would end the frame).
        {"not in the menu", kCmdExit, 0, TRUE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The handler refers to the current row, so it is set again in each pass before the menu
        // opens.
        m_driver.OnPopupMenu([&](const PopupMenuRecord&) { return c.answer; });
        const size_t mark = Mark();
        EXPECT_EQ(m_menu.TrackPopupMenu(c.flags, 10, 10, m_frame), c.result);
        // A posted command needs the message loop to reach the window. Running it in each row also
        // exposes a command that should not have been posted.
        m_driver.ProcessEvents();
        EXPECT_EQ(Since(mark), c.sent);
    }
}

TEST_F(PopupMenuTest, WhileItIsOpenPostedMessagesArrive)
{
    bool noteArrived = false;
    m_driver.OnPopupMenu([&](const PopupMenuRecord&) {
        // The check has to be made in here, while the menu is open: after TrackPopupMenu returns,
        // an arrival would no longer show that the menu's own loop delivered the message.
        noteArrived = Logged("note 5 6");
        return 0u;
    });
    // Posted before the menu opens and not dispatched yet; the two numbers come back in the log as
    // "note 5 6".
    m_panel->PostMessage(WM_USER + 1, 5, 6);
    m_menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10, m_panel);
    EXPECT_TRUE(noteArrived);
}

// The window's close, asked for while its menu is open, waits until the menu has
// closed and its caller has returned: the caller may still need the window.
TEST_F(PopupMenuTest, ACloseAskedForWhileTheMenuIsOpenWaitsForItsEnd)
{
    // Starts as true so that the test fails if the handler never runs.
    bool closedDuringMenu = true;
    m_driver.OnPopupMenu([&](const PopupMenuRecord&) {
        m_driver.CloseWindow(m_frame->m_hWnd);
        closedDuringMenu = Logged("frame destroy");
        return kCmdFirst;
    });
    // The pending close does not cancel the menu: the choice made after it is still returned.
    EXPECT_EQ(m_menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10, m_panel), static_cast<BOOL>(kCmdFirst));
    EXPECT_FALSE(closedDuringMenu);
    EXPECT_FALSE(Logged("frame destroy"));
    // Now that the caller has its result, the loop may carry out the close.
    m_driver.ProcessEvents();
    EXPECT_TRUE(Logged("frame destroy"));
    m_frame = nullptr; // it deleted itself
}

TEST_F(PopupMenuTest, AWindowThatAMessageBoxDisablesGetsNoMenu)
{
    // -1 is neither TRUE nor FALSE, so finding FALSE below proves that the call was made and
    // refused.
    BOOL result = -1;
    m_driver.OnMessageBox([&](const classlib::testing::MessageBoxRecord&) {
        result = m_menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10, m_panel);
        return IDOK;
    });
    // The box disables the frame, but the menu is asked for the panel inside it, which has to be
    // refused as well.
    ShowMessageBox(m_frame, "Busy", "");
    EXPECT_EQ(result, FALSE);
    EXPECT_TRUE(m_driver.PopupMenus().empty());
}

// A key goes first to the dialog the focused control lies in; a key it takes
// goes no further: not to the control, not to the dialog keys.
TEST_F(ContextMenuTest, TheDialogSeesEachKeyBeforeTheControlAndTakesWhatItWants)
{
    Log seen;
    // The hook gets the message before it is dispatched, and returning true takes it. It compares
    // wParam alone, so for Tab and 'A' both the press and the release are taken.
    m_panel->m_preTranslate = [&](const MSG& msg) {
        CWnd* target = CWnd::FromHandle(msg.hwnd);
        seen.push_back(std::to_string(msg.message) + " " + std::to_string(msg.wParam) + " for " +
                       std::to_string(target != nullptr ? target->GetDlgCtrlID() : 0));
        return msg.wParam == VK_TAB || msg.wParam == 'A';
    };
    m_driver.FocusControl(Item(kEdit));
    m_driver.Tab();
    m_driver.TypeText(Item(kEdit), "AB");
    m_driver.PressKey(VK_F5);
    // Tab was taken, so the focus did not move; of "AB" only the B got through to the edit.
    EXPECT_EQ(m_driver.Focus(), Item(kEdit));
    EXPECT_EQ(m_driver.WindowText(Item(kEdit)), "B");
    const std::string down = std::to_string(WM_KEYDOWN) + " ";
    const std::string up = std::to_string(WM_KEYUP) + " ";
    // Four keys with a press and a release each make eight entries: Tab is 9, A is 65, B is 66 and
    // F5 is 116. Keys that are taken are still seen.
    EXPECT_EQ(seen, (Log{down + "9 for 1010", up + "9 for 1010", down + "65 for 1010", up + "65 for 1010",
                         down + "66 for 1010", up + "66 for 1010", down + "116 for 1010", up + "116 for 1010"}));
    // The hook refers to a local log, and it would also take the next Tab, which now has to move
    // the focus.
    m_panel->m_preTranslate = nullptr;
    m_driver.Tab();
    EXPECT_EQ(m_driver.Focus(), Item(kApply));
}

} // namespace
