// The standard controls: spin arrows, owner-drawn buttons, edits, lists,
// control colours, subclassed painting and what accessibility sees.
#include <gmock/gmock.h>

#include "PanelFixture.h"

using ::testing::ElementsAre;
using namespace testres;

using ControlsTest = PanelFixture;

namespace {

// A static that paints itself red.
class CRedBox : public CStatic {
public:
    // Fills the whole client area, including the outermost pixels where the static would otherwise
    // show its black frame.
    void OnPaint()
    {
        CPaintDC dc(this);
        CRect r;
        GetClientRect(&r);
        dc.FillSolidRect(&r, RGB(255, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

// OnPaint is an ordinary method, not an override, so this map entry is what connects it to
// WM_PAINT.
BEGIN_MESSAGE_MAP(CRedBox, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

} // namespace

TEST_F(ControlsTest, SpinArrowsSendLineAtOnceRepeatWhileHeldAndEndOnRelease)
{
    // Moving the focus off the edit before the mark keeps its notification out of the log and
    // gives the last check a known holder.
    m_driver.FocusControl(Item(kApply));
    size_t mark = Mark();
    m_driver.SpinPress(Item(kSpin), true);
    EXPECT_THAT(Since(mark), ElementsAre("vscroll 0 from 1011"));
    // One line was sent by the press itself and two more come from the repeats, which makes three
    // zeros before the closing 8. For the other arrow the line code is 1.
    m_driver.SpinRepeat(Item(kSpin), 2);
    m_driver.SpinRelease(Item(kSpin));
    EXPECT_THAT(Since(mark), ElementsAre("vscroll 0 from 1011", "vscroll 0 from 1011", "vscroll 0 from 1011",
                                         "vscroll 8 from 1011"));
    mark = Mark();
    m_driver.SpinPress(Item(kSpin), false);
    m_driver.SpinRelease(Item(kSpin));
    EXPECT_THAT(Since(mark), ElementsAre("vscroll 1 from 1011", "vscroll 8 from 1011"));
    EXPECT_EQ(m_driver.Focus(), Item(kApply)); // the arrows never take the focus
}

TEST_F(ControlsTest, OwnerDrawnButtonPressAndReleaseInsideClicks)
{
    // Taking the focus from the edit first leaves just the button's own drawing after the mark.
    m_driver.FocusControl(Item(kApply));
    const size_t mark = Mark();
    m_driver.PressButton(Item(kToggle));
    // The button gets the focus before it goes down, so it is drawn twice, and no click is
    // reported yet.
    EXPECT_THAT(Since(mark), ElementsAre("draw focus +focused", "draw select +selected +focused"));
    m_driver.ReleaseButton(Item(kToggle));
    // The button is drawn raised before the click is reported, so the click handler finds it
    // released.
    EXPECT_THAT(Since(mark), ElementsAre("draw focus +focused", "draw select +selected +focused",
                                         "draw select +focused", "toggle clicked"));
    EXPECT_EQ(m_driver.Focus(), Item(kToggle));
}

TEST_F(ControlsTest, ClicksCarryTheAltState)
{
    size_t mark = Mark();
    m_driver.Click(Item(kToggle), true);
    // The edit has the focus at the start and loses it to this click, hence the second filter; the
    // later clicks need none.
    EXPECT_EQ(Without(Without(Since(mark), "draw"), "edit"), Log{"toggle clicked alt"});
    mark = Mark();
    m_driver.Click(Item(kApply), true);
    EXPECT_EQ(Without(Since(mark), "draw"), (Log{"apply alt", "apply done"}));
    mark = Mark();
    // A click without Alt after two with it shows that the state belongs to the single click and
    // does not stick.
    m_driver.Click(Item(kToggle));
    EXPECT_EQ(Without(Since(mark), "draw"), Log{"toggle clicked"});
}

TEST_F(ControlsTest, OwnerDrawnButtonReleasedOutsideDoesNotClick)
{
    m_driver.PressButton(Item(kToggle));
    const size_t mark = Mark();
    // The false puts the release outside the button: it is drawn raised and keeps the focus, but
    // reports nothing.
    m_driver.ReleaseButton(Item(kToggle), false);
    EXPECT_THAT(Since(mark), ElementsAre("draw select +focused"));
}

TEST_F(ControlsTest, SpaceBarPushesAFocusedOwnerDrawnButtonAndItsReleaseClicks)
{
    m_driver.FocusControl(Item(kToggle));
    const size_t mark = Mark();
    // One key press covers both down and up, so the button is drawn pressed, then raised, and then
    // clicks.
    m_driver.PressKey(VK_SPACE);
    EXPECT_THAT(Since(mark), ElementsAre("draw select +selected +focused", "draw select +focused", "toggle clicked"));
}

TEST_F(ControlsTest, DoubleClickOnOwnerDrawnButtonReachesItAndIsOneClickOnly)
{
    const size_t mark = Mark();
    m_driver.DoubleClick(Item(kToggle));
    // The first click of the pair is reported as a click; the second press arrives as the double
    // click and adds no further "toggle clicked".
    const Log got = Without(Without(Since(mark), "draw"), "edit");
    // The button is 150 x 23 pixels; its centre in its own coordinates.
    EXPECT_THAT(got, ElementsAre("toggle clicked", "button dblclk 75,11"));
}

TEST_F(ControlsTest, OwnerDrawnButtonRepaintDrawsEntireAndStateIsReported)
{
    CButton* toggle = &m_panel->m_toggle;
    size_t mark = Mark();
    toggle->RedrawWindow();
    EXPECT_THAT(Since(mark), ElementsAre("draw entire"));
    // Bit 0x4 is set from the press until the release, which the three checks follow.
    EXPECT_EQ(toggle->GetState() & 0x4, 0u);
    m_driver.PressButton(Item(kToggle));
    EXPECT_EQ(toggle->GetState() & 0x4, 0x4u);
    m_driver.ReleaseButton(Item(kToggle));
    EXPECT_EQ(toggle->GetState() & 0x4, 0u);
}

TEST_F(ControlsTest, EditWithoutAutomaticScrollTakesOnlyWhatFits)
{
    const std::string longText(60, 'W');
    m_driver.TypeText(Item(kEdit2), longText);
    const std::string shown = m_driver.WindowText(Item(kEdit2));
    // Something must have been accepted, or an edit that refuses all input would pass the next
    // check too.
    EXPECT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), longText.size());
    // The same sixty characters fit whole into the other edit, so what cut them short above is the
    // control and not the typing.
    m_driver.TypeText(Item(kEdit), longText);
    EXPECT_EQ(m_driver.WindowText(Item(kEdit)), longText);
}

TEST_F(ControlsTest, EditTextLimit)
{
    auto* edit = static_cast<CEdit*>(m_panel->GetDlgItem(kEdit));
    edit->LimitText(5);
    // Seven characters against a limit of five: the surplus is cut off the end, the text is not
    // refused.
    m_driver.SetEditText(Item(kEdit), "ABCDEFG");
    EXPECT_EQ(edit->GetWindowText(), "ABCDE");
}

TEST_F(ControlsTest, ListNotifiesUserChoicesOnlyWithTheAltState)
{
    auto* list = static_cast<CComboBox*>(m_panel->GetDlgItem(kList));
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetCurSel(), CB_ERR);
    size_t mark = Mark();
    EXPECT_EQ(list->SetCurSel(1), 1);
    // With three entries the valid indexes are 0 to 2. An index of 5 fails and also clears the
    // selection of entry 1 made just before.
    EXPECT_EQ(list->SetCurSel(5), CB_ERR);
    EXPECT_EQ(list->GetCurSel(), CB_ERR);
    // Neither call by the program sends a notification; those are for choices of the user.
    EXPECT_TRUE(Since(mark).empty());
    m_driver.ChooseListEntry(Item(kList), 2);
    // The first choice takes the focus from the edit, whose notification is filtered out. The list
    // reports opening before the change, and the change carries the new index.
    EXPECT_THAT(Without(Since(mark), "edit"), ElementsAre("list dropdown", "list change 2"));
    EXPECT_EQ(list->GetLBText(2), "Triangle");
    EXPECT_EQ(list->GetWindowText(), "Triangle");
    mark = Mark();
    m_driver.ChooseListEntry(Item(kList), 0, true);
    EXPECT_THAT(Since(mark), ElementsAre("list dropdown alt", "list change 0 alt"));
    mark = Mark();
    m_driver.OpenList(Item(kList), true);
    EXPECT_THAT(Since(mark), ElementsAre("list dropdown alt"));
    EXPECT_FALSE(list->GetDroppedState());
    // Opening the list chooses nothing: it is closed again and the earlier entry 0 is still
    // selected.
    EXPECT_EQ(m_driver.ListSelection(Item(kList)), 0);
}

TEST_F(ControlsTest, ColourRequestsPaintTheControlAndTheDialogDefaultIsGrey)
{
    CBrush grey(RGB(128, 128, 128));
    m_panel->m_editBrush = grey;
    // Giving the panel a brush repaints nothing by itself; the edit has to be invalidated and the
    // loop run before the pixel can change.
    m_panel->GetDlgItem(kEdit)->Invalidate();
    m_driver.ProcessEvents();
    EXPECT_EQ(m_driver.PixelAt(Item(kEdit), 10, 11), RGB(128, 128, 128));
    // The second edit got no brush and stays white, so the answer applies to the one control asked
    // about.
    EXPECT_EQ(m_driver.PixelAt(Item(kEdit2), 10, 11), RGB(255, 255, 255));
    EXPECT_EQ(m_driver.PixelAt(m_panel->m_hWnd, 5, 190), RGB(192, 192, 192));
    // The brush is a local of this test, so the panel must let go of it before it is destroyed.
    m_panel->m_editBrush = nullptr;
}

TEST_F(ControlsTest, SubclassedStaticPaintsItselfAndTheBlackFrameShowsOtherwise)
{
    EXPECT_EQ(m_driver.PixelAt(Item(kFrame), 0, 0), RGB(0, 0, 0));
    // Inside its one-pixel outline the frame shows the grey of the dialog behind it.
    EXPECT_EQ(m_driver.PixelAt(Item(kFrame), 5, 5), RGB(192, 192, 192));
    CRedBox box;
    ASSERT_TRUE(box.SubclassDlgItem(kFrame, m_panel));
    // The new painting appears once the loop has delivered the paint message.
    m_driver.ProcessEvents();
    EXPECT_EQ(m_driver.PixelAt(Item(kFrame), 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(m_driver.PixelAt(Item(kFrame), 5, 5), RGB(255, 0, 0));
    // The window is ended while its object still exists; the box is a local and goes at the end of
    // the test.
    box.DestroyWindow();
}

TEST_F(ControlsTest, ControlsAreNamedByTheirLabelsAndShowTheirValues)
{
    m_driver.ProcessEvents();
    EXPECT_EQ(m_driver.AccessibleName(Item(kEdit)), "Value");
    EXPECT_EQ(m_driver.AccessibleName(Item(kToggle)), "Load");
    EXPECT_EQ(m_driver.AccessibleName(Item(kList)), "Function");
    EXPECT_EQ(m_driver.AccessibleName(Item(kApply)), "Apply");
    EXPECT_EQ(m_driver.AccessibleRole(Item(kToggle)), "button");
    EXPECT_EQ(m_driver.AccessibleRole(Item(kFrame)), "label");
    EXPECT_EQ(m_driver.AccessibleRole(Item(kSpin)), "scroll bar");
    EXPECT_EQ(m_driver.AccessibleValue(Item(kApply)), "Apply");
    // Name and value differ here: the name comes from the label and stays "Load", the value
    // follows the caption.
    EXPECT_EQ(m_driver.AccessibleValue(Item(kToggle)), "Off"); // what the button last drew
    m_panel->m_toggle.m_caption = "On";
    // Changing the caption alone is not enough, since the value is taken at drawing time.
    m_panel->m_toggle.RedrawWindow();
    EXPECT_EQ(m_driver.AccessibleValue(Item(kToggle)), "On");
    m_driver.SetEditText(Item(kEdit), "1 kHz");
    EXPECT_EQ(m_driver.AccessibleValue(Item(kEdit)), "1 kHz");
    // A selection made by the program sends the dialog no notification, yet the accessible value
    // has to follow it.
    static_cast<CComboBox*>(m_panel->GetDlgItem(kList))->SetCurSel(1);
    EXPECT_EQ(m_driver.AccessibleValue(Item(kList)), "Square");
}
