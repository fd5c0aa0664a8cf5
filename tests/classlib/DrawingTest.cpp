// Pixel geometry of the device context, on an image of its own.
#include <gtest/gtest.h>

#include "TestResources.h"
#include "classlib/Afx.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Differs from both the black pen and the white brush, so pixels that a shape left alone can be
// told from its outline and its filling.
constexpr COLORREF kBack = RGB(10, 20, 30);

// Counts exact matches of the colour. The right and bottom edges of the area are left out, as in
// the fills, so one rectangle can serve for drawing and for counting.
int Count(const CImageDC& dc, COLORREF c, const CRect& area)
{
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            n += dc.GetPixel(x, y) == c ? 1 : 0;
        }
    }
    return n;
}

} // namespace

TEST(DrawingTest, OnePixelLinesLeaveOutTheirEndPoint)
{
    CImageDC dc(20, 20, kWhite);
    dc.MoveTo(2, 2);
    dc.LineTo(6, 2);
    dc.LineTo(6, 8);
    dc.MoveTo(10, 10);
    dc.LineTo(14, 14);
    // Each line covers its start but not its end: x 2 to 5, then y 2 to 7, then the diagonal from
    // 10 to 13. The second line begins where the first ended, so the corner is counted once.
    EXPECT_EQ(Count(dc, kBlack, CRect(0, 0, 20, 20)), 4 + 6 + 4);
    EXPECT_EQ(dc.GetPixel(2, 2), kBlack);
    EXPECT_EQ(dc.GetPixel(6, 2), kBlack); // drawn by the second line
    EXPECT_EQ(dc.GetPixel(6, 7), kBlack);
    EXPECT_EQ(dc.GetPixel(6, 8), kWhite);
    EXPECT_EQ(dc.GetPixel(13, 13), kBlack);
    EXPECT_EQ(dc.GetPixel(14, 14), kWhite);
}

TEST(DrawingTest, WidePensAreCentredOnTheLine)
{
    CImageDC dc(30, 20, kWhite);
    CPen pen(PS_SOLID, 2, kBlack);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(5, 10);
    dc.LineTo(15, 10);
    // Selecting returns the pen selected before, so this puts the old one back and confirms that
    // the wide one had been in use.
    EXPECT_EQ(dc.SelectObject(old), &pen);
    // The pen reaches one pixel past both ends, giving x 4 to 15, and covers the rows 9 and 10: 12
    // x 2 pixels, all of them within the rectangle counted next.
    EXPECT_EQ(Count(dc, kBlack, CRect(0, 0, 30, 20)), 12 * 2);
    EXPECT_EQ(Count(dc, kBlack, CRect(4, 9, 16, 11)), 24);
    // The previous pen is back: one pixel wide.
    dc.MoveTo(0, 0);
    dc.LineTo(3, 0);
    EXPECT_EQ(Count(dc, kBlack, CRect(0, 0, 30, 2)), 3);
}

TEST(DrawingTest, FillsCoverTheHalfOpenRectangle)
{
    CImageDC dc(10, 10, kWhite);
    CBrush red(RGB(255, 0, 0));
    const CRect r(2, 3, 6, 8);
    dc.FillRect(&r, &red);
    EXPECT_EQ(Count(dc, RGB(255, 0, 0), CRect(0, 0, 10, 10)), 4 * 5);
    EXPECT_EQ(Count(dc, RGB(255, 0, 0), r), 20);
    dc.FillSolidRect(0, 0, 1, 1, RGB(1, 2, 3));
    // A solid fill also leaves its colour behind as the background colour.
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
    // Filling with the null brush paints nothing, so the 20 red pixels stay.
    dc.FillRect(&r, GetStockBrush(NULL_BRUSH));
    EXPECT_EQ(Count(dc, RGB(255, 0, 0), r), 20);
}

TEST(DrawingTest, RectangleHasAnOutlineAndAFilledInside)
{
    CImageDC dc(10, 10, kBack);
    dc.Rectangle(1, 1, 6, 5);
    // The shape covers 5 x 4 pixels, its right and bottom edges excluded. The outline takes two
    // rows of 5 and two columns of 2, which is 14, and leaves 3 x 2 inside for the white brush.
    EXPECT_EQ(Count(dc, kBlack, CRect(0, 0, 10, 10)), 2 * 5 + 2 * 2);
    EXPECT_EQ(Count(dc, kWhite, CRect(0, 0, 10, 10)), 3 * 2);
    EXPECT_EQ(dc.GetPixel(6, 1), kBack);
}

TEST(DrawingTest, EllipseFitsItsRectangleSymmetrically)
{
    CImageDC dc(16, 16, kBack);
    dc.Ellipse(2, 2, 14, 14);
    // Two full rows above and two full columns to the right, 32 pixels each, must be untouched.
    EXPECT_EQ(Count(dc, kBack, CRect(0, 0, 16, 2)), 32);
    EXPECT_EQ(Count(dc, kBack, CRect(14, 0, 16, 16)), 32);
    EXPECT_EQ(dc.GetPixel(2, 2), kBack); // corners are outside
    EXPECT_EQ(dc.GetPixel(2, 8), kBlack); // outline touches each side
    EXPECT_EQ(dc.GetPixel(13, 7), kBlack);
    EXPECT_EQ(dc.GetPixel(8, 8), kWhite); // filled with the brush
    for (int y = 2; y < 14; ++y) {
        for (int x = 2; x < 14; ++x) {
            // The pixels run from 2 to 13, so the mirror image of x is 15 - x: 2 pairs with 13.
            EXPECT_EQ(dc.GetPixel(x, y), dc.GetPixel(15 - x, y)) << x << "," << y;
            EXPECT_EQ(dc.GetPixel(x, y), dc.GetPixel(x, 15 - y)) << x << "," << y;
        }
    }
}

TEST(DrawingTest, ArcRunsCounterClockwiseFromTheStartRayToTheEndRay)
{
    // A lamp's shading: from the lower left (225 degrees) round the bottom to
    // the upper right (45 degrees): the lower-right half of the ring.
    CImageDC dc(12, 12, kWhite);
    // Without a filling the reference ellipse consists of its ring alone, which can then be
    // counted and compared.
    dc.SelectStockObject(NULL_BRUSH);
    dc.Ellipse(0, 0, 12, 12);
    const int ring = Count(dc, kBlack, CRect(0, 0, 12, 12));
    CImageDC arc(12, 12, kWhite);
    // The centre is 6,6 and y grows downwards, so the start ray through 2,10 points to the lower
    // left and the end ray through 10,2 to the upper right. Swapping the two points would give the
    // other half.
    arc.Arc(0, 0, 12, 12, 6 - 4, 6 + 4, 6 + 4, 6 - 4);
    EXPECT_EQ(arc.GetPixel(11, 6), kBlack); // right
    EXPECT_EQ(arc.GetPixel(6, 11), kBlack); // bottom
    EXPECT_EQ(arc.GetPixel(0, 5), kWhite); // left
    EXPECT_EQ(arc.GetPixel(5, 0), kWhite); // top
    const int half = Count(arc, kBlack, CRect(0, 0, 12, 12));
    // The cut ends may gain or lose a pixel, so twice the arc has to match the ring only within a
    // small margin.
    EXPECT_GE(half * 2, ring - 2);
    EXPECT_LE(half * 2, ring + 4);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            if (arc.GetPixel(x, y) == kBlack) {
                EXPECT_EQ(dc.GetPixel(x, y), kBlack) << "arc leaves the ellipse at " << x << "," << y;
            }
        }
    }
}

TEST(DrawingTest, TextIsClippedToTheRectangleAndOpaqueModeFillsItsCell)
{
    CImageDC dc(100, 40, kWhite);
    dc.SelectStockObject(SYSTEM_FONT);
    const CSize extent = dc.GetTextExtent("Status Panel");
    EXPECT_EQ(extent.cy, 16);
    EXPECT_GT(extent.cx, 60);

    const CRect clip(10, 5, 40, 25);
    dc.SetBkColor(RGB(0, 128, 128));
    dc.SetTextColor(kBlack);
    dc.ExtTextOut(12, 7, ETO_CLIPPED | ETO_OPAQUE, &clip, "Status Panel");
    // The count inside the rectangle stands on both sides and cancels out. What remains says that
    // the white pixels of the whole image plus the 30 x 20 of the rectangle make 4000, so 3400 are
    // white and lie outside it.
    EXPECT_EQ(Count(dc, kWhite, CRect(0, 0, 100, 40)) + Count(dc, kWhite, clip) + clip.Width() * clip.Height(),
              100 * 40 + Count(dc, kWhite, clip)); // nothing outside the rectangle changed
    EXPECT_GT(Count(dc, kBlack, clip), 20);
    // This corner lies left of and above the start of the text at 12,7, so the opaque fill covers
    // the whole rectangle and not just the text's cell.
    EXPECT_EQ(dc.GetPixel(10, 5), RGB(0, 128, 128));

    CImageDC opaque(100, 20, kWhite);
    opaque.SelectStockObject(SYSTEM_FONT);
    opaque.SetBkColor(RGB(0, 0, 255));
    opaque.TextOut(0, 0, "i");
    EXPECT_EQ(opaque.GetPixel(0, 0), RGB(0, 0, 255));
    // In transparent mode the corner of the cell, blue for the first letter, keeps what was there.
    opaque.SetBkMode(TRANSPARENT);
    opaque.TextOut(50, 0, "i");
    EXPECT_EQ(opaque.GetPixel(50, 0), kWhite);
}

TEST(DrawingTest, BitmapsAreCopiedAtTheirNaturalSize)
{
    // Bitmaps are loaded from the set installed here, so it has to come before LoadBitmap. It is
    // shared by the whole program and is taken out again at the end.
    AfxSetResourceSet(&testres::Resources());
    CImageDC dc(6, 4, kWhite);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(50));
    BITMAP bm;
    bitmap.GetBitmap(&bm);
    EXPECT_EQ(bm.bmWidth, 3);
    EXPECT_EQ(bm.bmHeight, 2);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    memory.SelectObject(&bitmap);
    // The 3 x 2 pixels land at x 1 to 3 and y 1 to 2, so six of the 24 white pixels are replaced.
    dc.BitBlt(1, 1, bm.bmWidth, bm.bmHeight, &memory, 0, 0, SRCCOPY);
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(3, 1), RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(3, 2), RGB(7, 8, 9));
    EXPECT_EQ(Count(dc, kWhite, CRect(0, 0, 6, 4)), 24 - 6);
    EXPECT_FALSE(bitmap.LoadBitmap(51));
    AfxSetResourceSet(nullptr);
}

TEST(DrawingTest, SavedStateComesBackAndSystemColoursAreClassic)
{
    CImageDC dc(4, 4, kWhite);
    const int saved = dc.SaveDC();
    dc.SetTextColor(RGB(1, 1, 1));
    dc.SelectStockObject(NULL_PEN);
    dc.RestoreDC(saved);
    // Both changes made since the save are undone. The line drawn next proves it for the pen, as
    // the null pen would leave no mark.
    EXPECT_EQ(dc.GetTextColor(), kBlack);
    dc.MoveTo(0, 0);
    dc.LineTo(2, 0);
    EXPECT_EQ(dc.GetPixel(0, 0), kBlack);

    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
    EXPECT_EQ(GetBrushColor(GetStockBrush(DKGRAY_BRUSH)), RGB(64, 64, 64));
}
