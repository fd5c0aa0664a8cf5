// The toggle's press, click, space bar and double-click handling through real
// input, on the tests' own dialog.
#include "widgets/ToggleButton.h"

#include <vector>

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "classlib/GdiObjects.h"

namespace widget_test {
namespace {

enum class Look { Raised, Pushed, Other };

class ToggleButtonTest : public DialogFixture {
protected:
    void SetUp() override
    {
        CreateDialog([this] {
            ASSERT_TRUE(m_toggle.SubclassDlgItem(kToggleId, &m_dialog));
            m_toggle.SetFaceColor(GetSysColor(COLOR_BTNFACE));
            m_dialog.m_pToggle = &m_toggle;
        });
    }

    // The edges the toggle shows: the highlight on the top and left edge is raised.
    Look CurrentLook(int id = kToggleId) const
    {
        const HWND button = Control(id);
        const RECT client = m_driver.ClientRect(button);
        const int midX = client.right / 2;
        const int midY = client.bottom / 2;
        const COLORREF left = m_driver.PixelAt(button, 2, midY);
        const COLORREF top = m_driver.PixelAt(button, midX, 2);
        const COLORREF right = m_driver.PixelAt(button, client.right - 2, midY);
        const COLORREF bottom = m_driver.PixelAt(button, midX, client.bottom - 2);
        const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
        const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
        if (left == light && top == light && right == dark && bottom == dark) {
            return Look::Raised;
        }
        if (left == dark && top == dark && right == light && bottom == light) {
            return Look::Pushed;
        }
        return Look::Other;
    }

    // Every pixel inside the edge, where the caption is.
    std::vector<COLORREF> CaptionPixels(int id) const
    {
        const HWND button = Control(id);
        const RECT client = m_driver.ClientRect(button);
        std::vector<COLORREF> pixels;
        for (int y = 3; y < client.bottom - 3; ++y) {
            for (int x = 3; x < client.right - 3; ++x) {
                pixels.push_back(m_driver.PixelAt(button, x, y));
            }
        }
        return pixels;
    }

    CToggleButton m_toggle{kCaptionOff, kCaptionOn};
};

TEST_F(ToggleButtonTest, ClickReportsTheNewStateAndThenShowsIt)
{
    const std::vector<COLORREF> offCaption = CaptionPixels(kToggleId);
    EXPECT_EQ(CurrentLook(), Look::Raised);

    m_driver.Click(Control(kToggleId));

    EXPECT_EQ(m_dialog.m_clickedStates, std::vector<int>{1});
    EXPECT_EQ(CurrentLook(), Look::Pushed);
    const std::vector<COLORREF> clickedCaption = CaptionPixels(kToggleId);
    EXPECT_NE(clickedCaption, offCaption);

    m_toggle.SetState(1);
    EXPECT_EQ(CaptionPixels(kToggleId), clickedCaption); // "On"
    m_toggle.SetState(0);
    EXPECT_EQ(CurrentLook(), Look::Raised);
    EXPECT_EQ(CaptionPixels(kToggleId), offCaption);
}

// An assistive tool sees a checkable button, checked in state 1, with the
// caption it shows as its value; its press action is a click.
TEST_F(ToggleButtonTest, AssistiveToolsSeeACheckableButtonThatTheirPressFlips)
{
    const HWND button = Control(kToggleId);
    m_driver.FocusControl(Control(kEditId));
    EXPECT_EQ(m_driver.AccessibleRole(button), "toggle button");
    EXPECT_FALSE(m_driver.IsAccessiblyChecked(button));
    EXPECT_EQ(m_driver.AccessibleValue(button), "Off");
    EXPECT_EQ(m_driver.AccessibleActions(button), (std::vector<std::string>{"Press", "Toggle"}));

    EXPECT_TRUE(m_driver.PressAccessibly(button));
    EXPECT_EQ(m_dialog.m_clickedStates, std::vector<int>{1});
    EXPECT_TRUE(m_driver.IsAccessiblyChecked(button));
    EXPECT_EQ(m_driver.AccessibleValue(button), "On");

    m_toggle.SetState(0);
    EXPECT_FALSE(m_driver.IsAccessiblyChecked(button));
    EXPECT_EQ(m_driver.AccessibleValue(button), "Off");
    EXPECT_EQ(m_driver.Focus(), Control(kEditId)); // the press leaves the focus where it was
}

// Focused, the toggle shows a dotted mark one pixel inside the face: every
// other pixel of its frame inverted. Unfocused, it looks exactly as before.
TEST_F(ToggleButtonTest, FocusDrawsADottedMarkInsideTheEdgeAndLosingItRestoresTheLook)
{
    const HWND button = Control(kToggleId);
    const RECT client = m_driver.ClientRect(button);
    m_driver.FocusControl(Control(kEditId)); // the dialog gave the toggle, its first tab stop, the focus
    const std::vector<COLORREF> unfocused = CaptionPixels(kToggleId);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);

    m_driver.FocusControl(button);
    ExpectDottedMark(kToggleId, CRect(4, 4, client.right - 4, client.bottom - 4), face);
    EXPECT_EQ(m_driver.PixelAt(button, 3, client.bottom / 2), face); // the face between edge and mark
    EXPECT_EQ(CurrentLook(), Look::Raised);

    m_driver.FocusControl(Control(kEditId));
    EXPECT_EQ(CaptionPixels(kToggleId), unfocused);
}

TEST_F(ToggleButtonTest, PressReleasedOutsideIsNoClickAndKeepsTheLook)
{
    const std::vector<COLORREF> before = CaptionPixels(kToggleId);

    m_driver.PressButton(Control(kToggleId));
    m_driver.ReleaseButton(Control(kToggleId), false);

    EXPECT_TRUE(m_dialog.m_clickedStates.empty());
    EXPECT_EQ(CurrentLook(), Look::Raised);
    EXPECT_EQ(CaptionPixels(kToggleId), before);
}

TEST_F(ToggleButtonTest, SpaceBarOnTheFocusedToggleFlipsItLikeAClick)
{
    m_driver.FocusControl(Control(kToggleId));
    m_driver.PressKey(VK_SPACE);
    EXPECT_EQ(m_dialog.m_clickedStates, std::vector<int>{1});
    EXPECT_EQ(CurrentLook(), Look::Pushed);

    m_driver.PressKey(VK_SPACE);
    EXPECT_EQ(m_dialog.m_clickedStates, (std::vector<int>{1, 0}));
    EXPECT_EQ(CurrentLook(), Look::Raised);
}

TEST_F(ToggleButtonTest, DoubleClickFlipsTwiceThroughTheParent)
{
    m_driver.DoubleClick(Control(kToggleId));
    m_driver.ProcessEvents();

    // Once by the first click, once by the dialog's handling of the forwarded
    // double-click.
    EXPECT_EQ(m_dialog.m_clickedStates, (std::vector<int>{1, 0}));
    EXPECT_EQ(CurrentLook(), Look::Raised);

    ASSERT_EQ(m_dialog.m_doubleClicks.size(), 1u);
    CRect inDialog;
    m_toggle.GetWindowRect(&inDialog);
    m_dialog.ScreenToClient(&inDialog);
    EXPECT_TRUE(inDialog.PtInRect(m_dialog.m_doubleClicks[0]))
        << m_dialog.m_doubleClicks[0].x << "," << m_dialog.m_doubleClicks[0].y;
    EXPECT_NE(m_dialog.m_doubleClickFlags[0] & MK_LBUTTON, 0u);
}

TEST_F(ToggleButtonTest, EmptyStateZeroCaptionShowsTheTemplateTextInBothStates)
{
    CToggleButton bare(kCaptionEmpty, kCaptionOther);
    ASSERT_TRUE(bare.SubclassDlgItem(kBareToggleId, &m_dialog));
    bare.SetFaceColor(GetSysColor(COLOR_BTNFACE));
    // A toggle captioned with the template text in both states, for comparison.
    CToggleButton reference(kCaptionTemplate, kCaptionTemplate);
    ASSERT_TRUE(reference.SubclassDlgItem(kTemplateToggleId, &m_dialog));
    reference.SetFaceColor(GetSysColor(COLOR_BTNFACE));

    for (int state : {0, 1}) {
        bare.SetState(state);
        reference.SetState(state);
        m_driver.ProcessEvents();
        EXPECT_EQ(CaptionPixels(kBareToggleId), CaptionPixels(kTemplateToggleId)) << "state " << state;
    }
    EXPECT_EQ(CurrentLook(kBareToggleId), Look::Pushed);
}

} // namespace
} // namespace widget_test
