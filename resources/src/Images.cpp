// The program's pictures, drawn in code: the maker's word mark (bitmap 104), the
// plug-and-play mark (bitmap 105) and the application icon (from its design, at
// any size). Letters come from a small 5 x 7 pixel font, scaled up by whole pixels.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "resources/AppIconDesign.h"
#include "resources/ResourceIds.h"
#include "resources/SfpResources.h"

namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
using Glyph = std::array<const char*, kGlyphHeight>;

// The letters the pictures need; '#' is ink.
const std::map<char, Glyph>& Font()
{
    static const std::map<char, Glyph> font = {
        {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
        {'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},
        {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
        {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
        {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
        {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    };
    return font;
}

// A picture being drawn: pixels outside it are ignored.
class Canvas {
public:
    Canvas(int width, int height, COLORREF background)
    {
        m_image.width = width;
        m_image.height = height;
        m_image.pixels.assign(static_cast<size_t>(width) * height, background);
    }

    void Plot(int x, int y, COLORREF color)
    {
        if (x >= 0 && y >= 0 && x < m_image.width && y < m_image.height) {
            m_image.pixels[static_cast<size_t>(y) * m_image.width + x] = color;
        }
    }

    void Fill(int x, int y, int cx, int cy, COLORREF color)
    {
        for (int row = y; row < y + cy; ++row) {
            for (int col = x; col < x + cx; ++col) {
                Plot(col, row, color);
            }
        }
    }

    void Outline(int x, int y, int cx, int cy, COLORREF color)
    {
        Fill(x, y, cx, 1, color);
        Fill(x, y + cy - 1, cx, 1, color);
        Fill(x, y, 1, cy, color);
        Fill(x + cx - 1, y, 1, cy, color);
    }

    // Width in pixels of `text` at `scale`, one scaled column between letters.
    static int TextWidth(const std::string& text, int scale)
    {
        if (text.empty()) {
            return 0;
        }
        return static_cast<int>(text.size()) * (kGlyphWidth + 1) * scale - scale;
    }

    void Text(int x, int y, const std::string& text, int scale, COLORREF color)
    {
        for (char c : text) {
            auto glyph = Font().find(c);
            if (glyph != Font().end()) {
                for (int row = 0; row < kGlyphHeight; ++row) {
                    for (int col = 0; col < kGlyphWidth; ++col) {
                        if (glyph->second[row][col] == '#') {
                            Fill(x + col * scale, y + row * scale, scale, scale, color);
                        }
                    }
                }
            }
            x += (kGlyphWidth + 1) * scale;
        }
    }

    // Text centred in the columns [left, left + width).
    void CentredText(int left, int width, int y, const std::string& text, int scale, COLORREF color)
    {
        Text(left + (width - TextWidth(text, scale)) / 2, y, text, scale, color);
    }

    // A thick line of round dots from (x0, y0) to (x1, y1).
    void Line(double x0, double y0, double x1, double y1, double radius, COLORREF color)
    {
        const double length = std::hypot(x1 - x0, y1 - y0);
        const int steps = static_cast<int>(length * 2) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            Dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, color);
        }
    }

    void Dot(double cx, double cy, double radius, COLORREF color)
    {
        const int r = static_cast<int>(std::ceil(radius));
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                const double px = std::floor(cx) + dx + 0.5;
                const double py = std::floor(cy) + dy + 0.5;
                if (std::hypot(px - cx, py - cy) <= radius) {
                    Plot(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)), color);
                }
            }
        }
    }

    // One period of a sine wave across [x0, x1] about the line y = mid.
    void SineWave(int x0, int x1, double mid, double amplitude, double radius, COLORREF color)
    {
        const double pi = std::acos(-1.0);
        double lastX = x0;
        double lastY = mid;
        for (int x = x0 + 1; x <= x1; ++x) {
            const double y = mid - amplitude * std::sin(2 * pi * (x - x0) / (x1 - x0));
            Line(lastX, lastY, x, y, radius, color);
            lastX = x;
            lastY = y;
        }
    }

    BitmapResource Take() { return std::move(m_image); }

private:
    BitmapResource m_image;
};

constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kDarkTeal = RGB(0, 64, 64);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kRed = RGB(128, 0, 0);

// The pictures are drawn into the part of the image that their controls on the
// Main panel show (a control clips a larger bitmap); the rest is the teal of the
// logo strip behind them.
constexpr int kMakerLogoVisibleWidth = 93;
constexpr int kMakerLogoVisibleHeight = 28;
constexpr int kStandardLogoVisibleWidth = 75;
constexpr int kStandardLogoVisibleHeight = 39;

// The maker's word mark, 128 x 39: black letters with a dark shadow, a rule,
// and the line of business beneath.
BitmapResource MakerLogo()
{
    Canvas canvas(128, 39, kTeal);
    const std::string name = "CORVANE";
    const int width = kMakerLogoVisibleWidth;
    const int x = (width - Canvas::TextWidth(name, 2)) / 2;
    canvas.Text(x + 1, 3, name, 2, kDarkTeal);
    canvas.Text(x, 2, name, 2, kBlack);
    canvas.Fill(x, 18, Canvas::TextWidth(name, 2), 1, kBlack);
    canvas.CentredText(0, width, kMakerLogoVisibleHeight - 8, "INSTRUMENTS", 1, kWhite);
    return canvas.Take();
}

// The plug-and-play mark, 77 x 41, in the 16 standard colours: a framed white
// tile with "VXI" over "PLUG&PLAY" and a red underline.
BitmapResource StandardLogo()
{
    Canvas canvas(77, 41, kTeal);
    const int width = kStandardLogoVisibleWidth;
    const int height = kStandardLogoVisibleHeight;
    canvas.Fill(0, 0, width, height, kWhite);
    canvas.Outline(0, 0, width, height, kBlack);
    canvas.Outline(2, 2, width - 4, height - 4, kNavy);
    canvas.CentredText(0, width, 4, "VXI", 3, kNavy);
    canvas.Fill(11, 26, width - 22, 1, kRed);
    canvas.CentredText(0, width, 28, "PLUG&PLAY", 1, kBlack);
    return canvas.Take();
}

} // namespace

IconResource DrawAppIcon(int size)
{
    using namespace app_icon;
    const double unit = size / kGrid;
    auto pixels = [unit](double length) { return static_cast<int>(std::lround(length * unit)); };
    Canvas canvas(size, size, kBackground);
    const int border = std::max(1, pixels(kBorder));
    canvas.Fill(pixels(kTile.x), pixels(kTile.y), pixels(kTile.width), pixels(kTile.height), kBorderColor);
    canvas.Fill(pixels(kTile.x) + border, pixels(kTile.y) + border, pixels(kTile.width) - 2 * border,
                pixels(kTile.height) - 2 * border, kTileColor);
    canvas.Fill(pixels(kAxis.x), pixels(kAxis.y), pixels(kAxis.width), std::max(1, pixels(kAxis.height)), kAxisColor);
    canvas.SineWave(pixels(kWave.x0), pixels(kWave.x1), kWave.middle * unit, kWave.amplitude * unit,
                    kWave.halfWidth * unit, kWaveColor);
    return canvas.Take();
}

void AddImages(ResourceSet& set)
{
    set.bitmaps[IDB_MAKER_LOGO] = MakerLogo();
    set.bitmaps[IDB_STANDARD_LOGO] = StandardLogo();
    set.icons[IDI_APPICON] = DrawAppIcon(static_cast<int>(app_icon::kGrid));
}
