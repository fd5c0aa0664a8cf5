// What a window keeps of the drawings into it between paints: filled rectangles,
// drawn over each other, outside the window, past the number kept as rectangles,
// followed by text or a resize, show as they were drawn. The black frame's inside
// shows the dialog's grey; its lines are black.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PanelFixture.h"

using namespace testres;

namespace {

// The colours are compared exactly with the pixels read back, so a blended or dithered pixel fails
// the test.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);

struct Pixel {
    int x;
    int y;
    COLORREF color;
};

struct SurfaceCase {
    const char* name;
    std::function<void(CWnd& frame)> draw;
    std::vector<Pixel> expected;
};

// Right and bottom are exclusive: a fill up to 60 paints x 59 and leaves x 60 alone. Each call
// opens and ends its own client DC, so the fills of one case reach the window through separate
// device contexts.
void Fill(CWnd& window, int left, int top, int right, int bottom, COLORREF color)
{
    CClientDC dc(&window);
    dc.FillSolidRect(left, top, right - left, bottom - top, color);
}

const SurfaceCase kCases[] = {
    {"LaterFillOverTheEarlier",
     [](CWnd& w) {
         Fill(w, 10, 5, 40, 15, kRed);
         Fill(w, 20, 5, 60, 15, kBlue);
     },
     {{15, 10, kRed}, {30, 10, kBlue}, {59, 14, kBlue}, {60, 10, kGrey}, {0, 10, kBlack}}},
    {"CoveredFillGoneTheOthersStay",
     [](CWnd& w) {
         Fill(w, 10, 5, 30, 15, kRed);
         Fill(w, 40, 5, 50, 15, kRed);
         // The green rectangle spans x 5 to 34 and y 2 to 17. It hides the first red one entirely
         // and does not touch the second, which starts at x 40.
         Fill(w, 5, 2, 35, 18, kGreen);
     },
     {{20, 10, kGreen}, {5, 2, kGreen}, {45, 10, kRed}, {36, 10, kGrey}}},
    {"FillOutsideTheWindowClipped",
     [](CWnd& w) { Fill(w, -10, -10, 8, 8, kRed); },
     {{0, 0, kRed}, {7, 7, kRed}, {8, 8, kGrey}, {8, 0, kBlack}}},
    {"FortyFillsAllShow",
     [](CWnd& w) {
         // Square i covers x 4 + 6i to 7 + 6i and y 5 to 8, with two grey columns before the next
         // one. Square 38 starts at x 232 in red and square 39 ends at x 241 in blue.
         for (int i = 0; i < 40; ++i) {
             Fill(w, 4 + i * 6, 5, 8 + i * 6, 9, i % 2 == 0 ? kRed : kBlue);
         }
     },
     {{4, 5, kRed}, {10, 8, kBlue}, {8, 5, kGrey}, {4 + 38 * 6, 5, kRed}, {7 + 39 * 6, 8, kBlue}, {4, 9, kGrey}}},
    {"TextAfterFillsKeepsThem",
     [](CWnd& w) {
         Fill(w, 10, 5, 40, 15, kRed);
         Fill(w, 50, 5, 60, 15, kBlue);
         CClientDC dc(&w);
         dc.SetBkMode(TRANSPARENT);
         dc.TextOut(100, 4, "W");
         // This fill comes after the text and overlaps the blue one from x 55, so x 52 stays blue
         // and x 60 turns green. No expected pixel lies near the text at x 100, so the glyph's
         // shape does not matter.
         Fill(w, 55, 5, 70, 15, kGreen);
     },
     {{10, 5, kRed}, {39, 14, kRed}, {52, 10, kBlue}, {60, 10, kGreen}, {45, 10, kGrey}}},
    {"ResizeKeepsWhatLiesInside",
     [](CWnd& w) {
         Fill(w, 10, 5, 20, 15, kBlue);
         Fill(w, 100, 5, 120, 15, kRed);
         CRect r;
         w.GetWindowRect(&r);
         // GetWindowRect answers in screen coordinates, but MoveWindow places a child in its
         // parent's client coordinates.
         w.GetParent()->ScreenToClient(&r);
         // A width of 50 keeps the blue fill and cuts off the red one at x 100. Growing back must
         // not bring the red one back, so x 110 is expected grey.
         w.MoveWindow(r.left, r.top, 50, r.Height());
         w.MoveWindow(r.left, r.top, r.Width(), r.Height());
     },
     {{15, 10, kBlue}, {110, 10, kGrey}}},
};

class WindowSurfaceTest : public PanelFixture, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(WindowSurfaceTest, ShowsTheDrawingsAsDrawn)
{
    CWnd* frame = m_panel->GetDlgItem(kFrame);
    ASSERT_NE(frame, nullptr);
    GetParam().draw(*frame);
    // Pending events are handled before any pixel is read.
    m_driver.ProcessEvents();
    for (const Pixel& pixel : GetParam().expected) {
        EXPECT_EQ(m_driver.PixelAt(Item(kFrame), pixel.x, pixel.y), pixel.color) << pixel.x << "," << pixel.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, WindowSurfaceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SurfaceCase>& info) { return info.param.name; });

} // namespace
