// How the widgets draw: owner-drawn ones rendered into an image, the painted
// statics on the tests' own dialog.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "classlib/CDC.h"
#include "classlib/GdiObjects.h"
#include "widgets/BitmapPicture.h"
#include "widgets/IndicatorLamp.h"
#include "widgets/PanelColor.h"
#include "widgets/PanelTitle.h"
#include "widgets/ReadoutButton.h"
#include "widgets/ToggleButton.h"

namespace widget_test {
namespace {

constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCanvas = RGB(10, 20, 30); // image background, never drawn by a widget
// Has to stay wider than the boxes below, or the cases for text that does not fit would test
// centring instead.
const std::string kWideText = "A text far wider than the box it is written in";

// System colours are looked up at each call, so the expected values follow whatever the widgets
// can get from the system at that moment.
COLORREF Shadow() { return GetSysColor(COLOR_BTNSHADOW); }
COLORREF Highlight() { return GetSysColor(COLOR_BTNHIGHLIGHT); }
COLORREF Face() { return GetSysColor(COLOR_BTNFACE); }

// Renders an owner-drawn widget into an image of its own.
void Render(CWnd& widget, CImageDC& image, UINT action = ODA_DRAWENTIRE, UINT state = 0)
{
    // Filled in by hand, because no window sends the request. The action and state are what a test
    // varies to imitate a push; the rectangle is always the whole image.
    DRAWITEMSTRUCT item;
    item.itemAction = action;
    item.itemState = state;
    item.pDC = &image;
    item.rcItem = CRect(0, 0, image.Width(), image.Height());
    widget.DrawItem(&item);
}

// Row by row from the top left, with the right and bottom bounds excluded. Two results can be
// compared when their areas have the same size, even if they lie at different positions.
std::vector<COLORREF> Pixels(const CDC& dc, const CRect& area)
{
    std::vector<COLORREF> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            pixels.push_back(dc.GetPixel(x, y));
        }
    }
    return pixels;
}

// What a box with `text` written at `origin` in the system font looks like.
std::vector<COLORREF> ReferenceText(int width, int height, const CRect& box, COLORREF background,
                                    const std::string& text, CPoint origin)
{
    // The reference image has the size of the widget's image, so box and origin can be given in
    // the same coordinates for both.
    CImageDC reference(width, height, kCanvas);
    reference.SelectStockObject(SYSTEM_FONT);
    reference.FillSolidRect(&box, background);
    reference.SetBkMode(TRANSPARENT);
    reference.SetTextColor(kBlack);
    // Clipping to the box matters for text that does not fit: it starts at 0, outside the box, and
    // must not show beyond its borders.
    reference.ExtTextOut(origin.x, origin.y, ETO_CLIPPED, &box, text);
    return Pixels(reference, box);
}

// Where the widgets should start a text of `extent` in `box`: half the spare
// room in, truncated, or 0 on an axis where it does not fit.
CPoint ExpectedOrigin(const CRect& box, CSize extent)
{
    // The fallback is 0 in the image, not the corner of the box. With a box from x 2 to 58, a text
    // 17 wide starts at 2 + 39 / 2 = 21, while one of 56 or more starts at 0 and loses its first
    // two columns to the clipping. The axes are independent, so a wide text is still centred
    // vertically.
    CPoint origin(0, 0);
    if (extent.cx < box.Width()) {
        origin.x = box.left + (box.Width() - extent.cx) / 2;
    }
    if (extent.cy < box.Height()) {
        origin.y = box.top + (box.Height() - extent.cy) / 2;
    }
    return origin;
}

// The indices on both sides of the table, -1 and 9, and one far outside it give white rather than
// an error. Index 0 is white too, so a wrong index cannot be told from that entry by its colour.
TEST(GetPanelColor, GivesTheTableAndWhiteOutsideIt)
{
    const std::vector<std::pair<int, COLORREF>> rows = {
        {0, kWhite},
        {1, kBlack},
        {2, Shadow()},
        {3, Highlight()},
        {4, RGB(64, 64, 64)},
        {5, RGB(128, 128, 128)},
        {6, RGB(192, 192, 192)},
        {7, Face()},
        {8, kTeal},
        {9, kWhite},
        {-1, kWhite},
        {1000, kWhite},
    };
    for (const auto& [index, colour] : rows) {
        EXPECT_EQ(GetPanelColor(index), colour) << "index " << index;
    }
    // Entries 0 and 4 must also match the stock brushes, so that an area filled with such a brush
    // blends with one filled from the table.
    EXPECT_EQ(GetPanelColor(0), GetBrushColor(GetStockBrush(WHITE_BRUSH)));
    EXPECT_EQ(GetPanelColor(4), GetBrushColor(GetStockBrush(DKGRAY_BRUSH)));
}

// The square takes the shorter side, 12, and is centred along the longer one: (16 - 12) / 2 = 2
// columns are left on either side.
TEST(IndicatorLamp, SixteenByTwelveButtonHasATwelvePixelSquareTwoPixelsIn)
{
    const COLORREF lamp = RGB(0, 255, 0);
    const COLORREF background = RGB(192, 0, 192);
    CIndicatorLamp widget(lamp, background);
    CImageDC image(16, 12, kCanvas);
    Render(widget, image);

    // The square spans x 2..13; the columns beside it keep the background.
    for (int y = 0; y < 12; ++y) {
        // The columns next to the square on both sides and the outermost ones, over the full
        // height, so a square one pixel too wide or shifted by one is caught.
        for (int x : {0, 1, 14, 15}) {
            EXPECT_EQ(image.GetPixel(x, y), background) << x << "," << y;
        }
    }
    // Ring: light on the upper left, dark on the lower right.
    EXPECT_EQ(image.GetPixel(2, 6), Highlight());
    EXPECT_EQ(image.GetPixel(8, 0), Highlight());
    EXPECT_EQ(image.GetPixel(13, 6), Shadow());
    EXPECT_EQ(image.GetPixel(8, 11), Shadow());
    // The face between ring and centre, then the centre inset by 2 (0.2 × 12, truncated).
    EXPECT_EQ(image.GetPixel(3, 6), Face());
    EXPECT_EQ(image.GetPixel(4, 6), Face());
    // At mid height the ring takes x 2 and the face x 3 and 4, so the lamp colour starts at 5,
    // still holds at 10 and gives way to the face at 11.
    EXPECT_EQ(image.GetPixel(5, 6), lamp);
    EXPECT_EQ(image.GetPixel(8, 6), lamp);
    EXPECT_EQ(image.GetPixel(10, 6), lamp);
    EXPECT_EQ(image.GetPixel(11, 6), Face());
    // Corners of the square lie outside the circle.
    EXPECT_EQ(image.GetPixel(2, 0), background);
    EXPECT_EQ(image.GetPixel(13, 11), background);
}

// The same rule with the width as the shorter side. The odd spare height of 11 shows the rounding:
// 5 rows above the square and 6 below it.
TEST(IndicatorLamp, TallButtonCentresTheSquareVertically)
{
    const COLORREF lamp = RGB(0, 255, 0);
    CIndicatorLamp widget(lamp, kWhite);
    CImageDC image(10, 21, kCanvas);
    Render(widget, image);
    // Square 10 × 10 from y 5 (half of 11, truncated); the rows above and
    // below keep the background.
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(image.GetPixel(x, 4), kWhite) << x;
        EXPECT_EQ(image.GetPixel(x, 15), kWhite) << x;
    }
    EXPECT_EQ(image.GetPixel(5, 5), Highlight());
    // Row 10 lies in the middle of the square's rows 5 to 14, well inside the lamp's centre.
    EXPECT_EQ(image.GetPixel(5, 10), lamp);
}

class ReadoutButtonDrawing : public ::testing::Test {
protected:
    static constexpr int kWidth = 60;
    static constexpr int kHeight = 20;
    // The edge is one pixel thick and lies one pixel in, so the box starts at 2. The far bounds
    // are excluded: the last pixel inside is at x 57 and y 17.
    const CRect m_inside{2, 2, kWidth - 2, kHeight - 2};
};

TEST_F(ReadoutButtonDrawing, SunkenEdgeInsetOnePixelAndFillInsideIt)
{
    CReadoutButton widget(kWhite, kBlack, Shadow(), Highlight());
    CImageDC image(kWidth, kHeight, kCanvas);
    Render(widget, image);

    EXPECT_EQ(image.GetPixel(1, kHeight / 2), Shadow());
    EXPECT_EQ(image.GetPixel(kWidth / 2, 1), Shadow());
    EXPECT_EQ(image.GetPixel(kWidth - 2, kHeight / 2), Highlight());
    EXPECT_EQ(image.GetPixel(kWidth / 2, kHeight - 2), Highlight());
    // An empty text leaves only the fill.
    for (COLORREF pixel : Pixels(image, m_inside)) {
        // An assertion ends the test at the first wrong pixel instead of reporting up to 56 × 16 =
        // 896 of them.
        ASSERT_EQ(pixel, kWhite);
    }
    // No pushed look: a selected button draws the same.
    CImageDC selected(kWidth, kHeight, kCanvas);
    // The whole image is compared, edge included, because a pushed look would normally show by
    // swapping the edge colours.
    Render(widget, selected, ODA_SELECT, ODS_SELECTED);
    EXPECT_EQ(Pixels(selected, CRect(0, 0, kWidth, kHeight)), Pixels(image, CRect(0, 0, kWidth, kHeight)));
}

// Both parities of the spare room, so that the truncation of the half shows.
TEST_F(ReadoutButtonDrawing, TextIsCentredOrStartsAtZeroWhenTooWide)
{
    // The extent depends on the selected font and not on the size of the image, so one pixel is
    // enough. The font must be the one ReferenceText uses, or the expected origin would not fit
    // the reference.
    CImageDC measure(1, 1);
    measure.SelectStockObject(SYSTEM_FONT);
    for (const std::string& text : {std::string("Ab"), std::string("Abc"), kWideText}) {
        // Heights 20 and 21 leave 16 and 17 rows inside the edge, so one of them has an odd
        // remainder whatever the height of the font.
        for (int height : {kHeight, kHeight + 1}) {
            CReadoutButton widget(kWhite, kBlack, Shadow(), Highlight());
            widget.SetText(text); // no window: only stored
            CImageDC image(kWidth, height, kCanvas);
            Render(widget, image);

            const CRect inside(2, 2, kWidth - 2, height - 2);
            const CPoint origin = ExpectedOrigin(inside, measure.GetTextExtent(text));
            EXPECT_EQ(Pixels(image, inside), ReferenceText(kWidth, height, inside, kWhite, text, origin))
                << text << " in height " << height;
        }
    }
    // Guards the test itself: if the font made this text fit, the case for text that is too wide
    // would pass without having been tried.
    EXPECT_GT(measure.GetTextExtent(kWideText).cx, kWidth);
}

TEST(ToggleButtonDrawing, RaisedInStateZeroPushedInStateOne)
{
    // Declared ahead of the toggle so that it outlives it, since locals are destroyed in reverse
    // order.
    const ResourceScope resources;
    CToggleButton widget(kCaptionOff, kCaptionOn);
    // Blue, to tell the caption's background from the system button face that surrounds the edge.
    const COLORREF face = RGB(0, 0, 255);
    widget.SetFaceColor(face);
    const int width = 100;
    const int height = 24;
    // The edge shows at pixel 2, so the caption's background runs from 3 to 96 across and from 3
    // to 20 down.
    const CRect captionArea(3, 3, width - 3, height - 3);
    std::vector<COLORREF> captions[2];
    for (int state : {0, 1}) {
        widget.SetState(state);
        CImageDC image(width, height, kCanvas);
        Render(widget, image);
        captions[state] = Pixels(image, captionArea);
        // The caption is written in the context's default (black) text colour.
        EXPECT_NE(std::count(captions[state].begin(), captions[state].end(), kBlack), 0) << state;
        // State 1 swaps the two edge colours, which turns the raised look into the pushed one.
        const COLORREF topLeft = state == 1 ? Shadow() : Highlight();
        const COLORREF bottomRight = state == 1 ? Highlight() : Shadow();
        EXPECT_EQ(image.GetPixel(2, height / 2), topLeft) << state;
        EXPECT_EQ(image.GetPixel(width / 2, 2), topLeft) << state;
        EXPECT_EQ(image.GetPixel(width - 2, height / 2), bottomRight) << state;
        EXPECT_EQ(image.GetPixel(width / 2, height - 2), bottomRight) << state;
        // Outside the edge the button face; inside it the caption's background.
        EXPECT_EQ(image.GetPixel(0, 0), Face());
        EXPECT_EQ(image.GetPixel(width - 1, height - 1), Face());
        EXPECT_EQ(image.GetPixel(3, 3), face);
        EXPECT_EQ(image.GetPixel(width - 4, height - 4), face);
    }
    EXPECT_NE(captions[0], captions[1]); // "Off" and "On"
}

// A push seen in the drawing request makes the pending state the opposite of
// the shown one, without changing the look; GetState then shows it.
TEST(ToggleButtonDrawing, SelectionRequestFlipsThePendingStateOnly)
{
    const ResourceScope resources;
    CToggleButton widget(kCaptionOff, kCaptionOn);
    widget.SetFaceColor(Face());
    CImageDC before(80, 20, kCanvas);
    Render(widget, before);
    CImageDC pushed(80, 20, kCanvas);
    Render(widget, pushed, ODA_SELECT, ODS_SELECTED);
    EXPECT_EQ(Pixels(pushed, CRect(0, 0, 80, 20)), Pixels(before, CRect(0, 0, 80, 20)));
    // Released, and drawn again: still the same pending state.
    Render(widget, pushed, ODA_SELECT, 0);
    // Pending is 1, the opposite of the shown 0. Had the release flipped it as well, it would be 0
    // again here.
    EXPECT_EQ(widget.GetState(), 1);
    Render(widget, pushed, ODA_SELECT, ODS_SELECTED);
    // The earlier GetState made 1 the shown state, so this push makes 0 pending. Had it merely
    // returned the value, the shown state would still be 0 and the push would give 1 once more.
    EXPECT_EQ(widget.GetState(), 0);
}

// For widgets that need a window of their own: their pixels are read from the control on the
// dialog, not from an image handed to DrawItem.
class PaintedControlTest : public DialogFixture {
protected:
    // Creates the dialog as well, so a test calls it once, before it asks for a client rectangle
    // or a pixel. The widget is a local of the test and is destroyed before the fixture's dialog
    // object.
    void Bind(CWnd& widget, int id)
    {
        CreateDialog([this, &widget, id] { ASSERT_TRUE(widget.SubclassDlgItem(id, &m_dialog)); });
    }
    const CRect Client(int id) const { return m_driver.ClientRect(Control(id)); }
    COLORREF Pixel(int id, int x, int y) const { return m_driver.PixelAt(Control(id), x, y); }
};

TEST_F(PaintedControlTest, TitlePaintsEdgeFillAndCentredText)
{
    CPanelTitle title(kTeal, kBlack, Shadow(), Highlight());
    Bind(title, kTitleId);
    const CRect client = Client(kTitleId);
    const int midX = client.Width() / 2;
    const int midY = client.Height() / 2;

    // The title's edge lies on the outermost pixels, unlike the read-out's, which is one pixel in.
    // The fill therefore starts at 1.
    EXPECT_EQ(Pixel(kTitleId, 0, midY), Shadow());
    EXPECT_EQ(Pixel(kTitleId, midX, 0), Shadow());
    EXPECT_EQ(Pixel(kTitleId, client.right - 1, midY), Highlight());
    EXPECT_EQ(Pixel(kTitleId, midX, client.bottom - 1), Highlight());
    for (int y = 1; y < client.bottom - 1; ++y) {
        for (int x = 1; x < client.right - 1; ++x) {
            // Holds while the title has no text in the dialog template, because a single glyph
            // pixel would differ from the fill.
            ASSERT_EQ(Pixel(kTitleId, x, y), kTeal) << x << "," << y;
        }
    }
}

// With two different edge colours SetText may repaint just the box inside the edge. Pixel 0 keeps
// its shadow and pixel 1 has the fill.
TEST_F(PaintedControlTest, TitleSetTextKeepsATwoColourEdge)
{
    CPanelTitle title(kTeal, kBlack, Shadow(), Highlight());
    Bind(title, kTitleId);
    title.SetText("");
    const CRect client = Client(kTitleId);
    EXPECT_EQ(Pixel(kTitleId, 0, client.Height() / 2), Shadow());
    EXPECT_EQ(Pixel(kTitleId, client.right - 1, client.Height() / 2), Highlight());
    EXPECT_EQ(Pixel(kTitleId, 1, client.Height() / 2), kTeal);
}

// Equal edge colours switch SetText to filling the full client area, which paints over the edge
// drawn before.
TEST_F(PaintedControlTest, TitleSetTextFillsTheWholeBoxWhenTheEdgeIsOneColour)
{
    CPanelTitle title(kTeal, kBlack, kBlack, kBlack);
    Bind(title, kTitleId);
    const CRect client = Client(kTitleId);
    // Makes sure the edge was there first, so that the fill colour found at the same pixel below
    // is the work of SetText.
    ASSERT_EQ(Pixel(kTitleId, 0, client.Height() / 2), kBlack);
    title.SetText("");
    EXPECT_EQ(Pixel(kTitleId, 0, client.Height() / 2), kTeal);
    EXPECT_EQ(Pixel(kTitleId, client.right - 1, client.bottom - 1), kTeal);
}

TEST_F(PaintedControlTest, TitleTextIsCentredOrStartsAtZeroWhenTooWide)
{
    CPanelTitle title(kTeal, kBlack, Shadow(), Highlight());
    Bind(title, kTitleId);
    const CRect client = Client(kTitleId);
    CRect inside = client;
    // Leaves out the one-pixel edge, which ReferenceText does not draw.
    inside.DeflateRect(1, 1);

    CImageDC measure(1, 1);
    measure.SelectStockObject(SYSTEM_FONT);
    for (const std::string& text : {std::string("Ab"), kWideText}) {
        title.SetText(text);
        // Forces a full repaint after SetText, so the comparison covers the painting of the stored
        // text and not just what SetText drew itself.
        title.Invalidate();
        m_driver.ProcessEvents();
        const CPoint origin = ExpectedOrigin(inside, measure.GetTextExtent(text));
        std::vector<COLORREF> shown;
        // Same order as Pixels, row by row, because the result is compared with the reference
        // element by element.
        for (int y = inside.top; y < inside.bottom; ++y) {
            for (int x = inside.left; x < inside.right; ++x) {
                shown.push_back(Pixel(kTitleId, x, y));
            }
        }
        EXPECT_EQ(shown, ReferenceText(client.Width(), client.Height(), inside, kTeal, text, origin)) << text;
    }
}

TEST_F(PaintedControlTest, ReadoutSetTextKeepsTheEdgeAndClicksReachTheDialog)
{
    CReadoutButton readout(kWhite, kBlack, Shadow(), Highlight());
    Bind(readout, kReadoutId);
    const CRect client = Client(kReadoutId);
    const int midY = client.Height() / 2;
    readout.SetText("");
    // The edge is at 1 and at right - 2, and the fill starts directly inside it at 2 and right -
    // 3. A refill one pixel too large would wipe out the edge.
    EXPECT_EQ(Pixel(kReadoutId, 1, midY), Shadow());
    EXPECT_EQ(Pixel(kReadoutId, client.right - 2, midY), Highlight());
    EXPECT_EQ(Pixel(kReadoutId, 2, midY), kWhite);
    EXPECT_EQ(Pixel(kReadoutId, client.right - 3, midY), kWhite);

    // Subclassing must not swallow the button's notification: one click reaches the dialog exactly
    // once.
    m_driver.Click(Control(kReadoutId));
    EXPECT_EQ(m_dialog.m_readoutClicks, 1);
}

// Focused, the read-out shows a dotted mark with one pixel of its box between
// the mark and the edge, also after its text changes; unfocused it looks as before.
TEST_F(PaintedControlTest, AFocusedReadoutShowsADottedMarkThatItsTextKeeps)
{
    CReadoutButton readout(kWhite, kBlack, Shadow(), Highlight());
    Bind(readout, kReadoutId);
    const HWND button = Control(kReadoutId);
    const CRect client = Client(kReadoutId);
    // Takes the focus off the read-out before the baseline is recorded, in case the dialog gave it
    // the focus on creation.
    m_driver.FocusControl(Control(kEditId));
    readout.SetText("");
    std::vector<COLORREF> unfocused;
    // Row 3 is the top row of the mark, so this strip changes with the focus and shows whether the
    // mark is removed completely.
    for (int x = 0; x < client.right; ++x)
        unfocused.push_back(Pixel(kReadoutId, x, 3));
    auto expectMark = [&](const char* when) {
        // Counting inwards, the edge is at 1, a free pixel of the box at 2 and the mark at 3.
        ExpectDottedMark(kReadoutId, CRect(3, 3, client.right - 3, client.bottom - 3), kWhite, when);
        EXPECT_EQ(Pixel(kReadoutId, 2, client.Height() / 2), kWhite) << when; // the box between edge and mark
        EXPECT_EQ(Pixel(kReadoutId, 1, client.Height() / 2), Shadow()) << when;
    };

    m_driver.FocusControl(button);
    expectMark("focused");
    // SetText refills the box and with it the pixels of the mark, so the mark has to be drawn
    // again while the focus stays.
    readout.SetText("");
    expectMark("after SetText");

    m_driver.FocusControl(Control(kEditId));
    std::vector<COLORREF> after;
    for (int x = 0; x < client.right; ++x)
        after.push_back(Pixel(kReadoutId, x, 3));
    EXPECT_EQ(after, unfocused);
}

TEST_F(PaintedControlTest, BitmapShowsAtNaturalSizeAndNothingElseAndIsAnImageNamedByWhatItShows)
{
    CBitmapPicture picture(kBitmapId, "Test pattern");
    Bind(picture, kPictureId);
    EXPECT_EQ(m_driver.AccessibleRole(Control(kPictureId)), "image");
    EXPECT_EQ(m_driver.AccessibleName(Control(kPictureId)), "Test pattern");
    // The bitmap is 6 × 4 pixels and appears at the control's origin, one bitmap pixel to one
    // screen pixel. Scaling it to the control would already fail here.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(Pixel(kPictureId, x, y), BitmapPixel(x, y)) << x << "," << y;
        }
    }
    // No frame and no fill beyond the bitmap: the dialog's background shows.
    const CRect client = Client(kPictureId);
    const RECT dialog = m_driver.ClientRect(m_dialog.GetSafeHwnd());
    // Taken near the dialog's lower right corner, a spot that has to stay free of controls for the
    // comparison to mean anything.
    const COLORREF dialogBackground = m_driver.PixelAt(m_dialog.GetSafeHwnd(), dialog.right - 2, dialog.bottom - 2);
    // Both lower corners must lie beyond the bitmap, so the control in the template has to be
    // larger than 6 × 4.
    EXPECT_EQ(Pixel(kPictureId, client.right - 1, client.bottom - 1), dialogBackground);
    EXPECT_EQ(Pixel(kPictureId, 0, client.bottom - 1), dialogBackground);
}

TEST_F(PaintedControlTest, BitmapLargerThanTheControlIsClippedByIt)
{
    CBitmapPicture picture(kLargeBitmapId, "Large test pattern");
    Bind(picture, kPictureId);
    const CRect client = Client(kPictureId);
    // The last pixel of the control is already covered by the bitmap, which shows that it reaches
    // the border and is cut there.
    EXPECT_EQ(Pixel(kPictureId, client.right - 1, client.bottom - 1), RGB(255, 0, 0));

    CRect outside;
    picture.GetWindowRect(&outside);
    // The window rectangle comes in screen coordinates, while the pixel is read from the dialog's
    // client area.
    m_dialog.ScreenToClient(&outside);
    // The right and bottom bounds are already outside the control, so this point lies diagonally
    // beyond its corner, where an unclipped bitmap would leave its red.
    EXPECT_NE(m_driver.PixelAt(m_dialog.GetSafeHwnd(), outside.right + 1, outside.bottom + 1), RGB(255, 0, 0));
}

} // namespace
} // namespace widget_test
