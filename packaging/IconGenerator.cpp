// Draws the program's desktop icons from the application icon's design: a PNG
// file for each size given, drawn four times larger and averaged down with the
// background left transparent, and the scalable SVG picture.
//
//   sfp_icon_generator FOLDER NAME SIZE...
//
// writes FOLDER/hicolor/SIZExSIZE/apps/NAME.png and FOLDER/hicolor/scalable/apps/NAME.svg.
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "resources/AppIconDesign.h"
#include "resources/SfpResources.h"

namespace {

// Samples per pixel along each axis, so 16 for each pixel and 17 possible levels of opacity.
constexpr int kOversampling = 4;

// RGBA rows of the icon at `size`: each pixel the average of its samples, the
// background's share of them transparent.
std::vector<unsigned char> SmoothIcon(int size)
{
    const IconResource large = DrawAppIcon(size * kOversampling);
    // The zero fill matters: pixels without any inked sample are never written below and stay
    // fully transparent.
    std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int red = 0, green = 0, blue = 0, inked = 0;
            for (int dy = 0; dy < kOversampling; ++dy) {
                for (int dx = 0; dx < kOversampling; ++dx) {
                    // Samples lie row by row in the large picture: for x = 5 and dx = 2 the column
                    // is 22.
                    const COLORREF pixel =
                        large
                            .pixels[static_cast<size_t>(y * kOversampling + dy) * large.width + x * kOversampling + dx];
                    // Background samples are left out of the colour sums, so edges fade out
                    // without taking on a tint of the background. The match is exact.
                    if (pixel == app_icon::kBackground)
                        continue;
                    red += GetRValue(pixel);
                    green += GetGValue(pixel);
                    blue += GetBValue(pixel);
                    ++inked;
                }
            }
            unsigned char* out = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            // Also guards the divisions, as `inked` is 0 where the whole block is background.
            if (inked > 0) {
                // Dividing by the inked samples, not by 16, keeps the full colour and leaves
                // coverage to alpha, which is the unpremultiplied form PNG uses.
                out[0] = static_cast<unsigned char>(red / inked);
                out[1] = static_cast<unsigned char>(green / inked);
                out[2] = static_cast<unsigned char>(blue / inked);
                // Multiplied before the integer division: 8 inked samples give 2040 / 16 = 127,
                // and all 16 give 255.
                out[3] = static_cast<unsigned char>(255 * inked / (kOversampling * kOversampling));
            }
        }
    }
    return rgba;
}

bool WritePng(const std::filesystem::path& path, int size)
{
    const std::vector<unsigned char> rgba = SmoothIcon(size);
    // libpng's simplified API wants the structure zeroed and its version set before use.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    // The first 0 asks for no conversion to 8 bits, the second is a row stride of 0, meaning rows
    // packed without gaps, as SmoothIcon lays them out.
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
    if (!written)
        std::fprintf(stderr, "sfp_icon_generator: %s: %s\n", path.c_str(), image.message);
    png_image_free(&image);
    return written;
}

std::string Colour(COLORREF colour)
{
    // Exactly "#", six hex digits and the terminator, as in "#ff8000" for red 255, green 128, blue
    // 0.
    char text[8];
    std::snprintf(text, sizeof(text), "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

std::string Rect(const app_icon::Box& box, COLORREF colour)
{
    std::ostringstream out;
    out << "  <rect x=\"" << box.x << "\" y=\"" << box.y << "\" width=\"" << box.width << "\" height=\"" << box.height
        << "\" fill=\"" << Colour(colour) << "\"/>\n";
    return out.str();
}

// The wave as four cubic curves, one a quarter period, each matching the sine's
// value and slope at its ends.
std::string WavePath(const app_icon::Wave& wave)
{
    const double pi = std::acos(-1.0);
    const double xPerRadian = (wave.x1 - wave.x0) / (2 * pi);
    auto x = [&](double angle) { return wave.x0 + xPerRadian * angle; };
    // Subtracted because y grows downwards in SVG, so the sine's first half rises on screen.
    auto y = [&](double angle) { return wave.middle - wave.amplitude * std::sin(angle); };
    auto slope = [&](double angle) { return -wave.amplitude * std::cos(angle); }; // dy per radian
    const double step = pi / 2;
    std::ostringstream out;
    // With std::fixed this means four decimals, not four significant digits.
    out.precision(4);
    out << std::fixed << "M" << x(0) << "," << y(0);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const double a = quarter * step;
        const double b = a + step;
        // A cubic curve keeps the end slopes when its control points lie a third of the interval
        // along each tangent. In the first quarter the slope starts at -amplitude, putting the
        // first control point at middle - 0.5236 * amplitude; at the crest the slope is 0, so the
        // second sits level with the end point.
        out << " C" << x(a) + xPerRadian * step / 3 << "," << y(a) + slope(a) * step / 3 << " "
            << x(b) - xPerRadian * step / 3 << "," << y(b) - slope(b) * step / 3 << " " << x(b) << "," << y(b);
    }
    return out.str();
}

bool WriteSvg(const std::filesystem::path& path)
{
    using namespace app_icon;
    // Inset by the border on every side, so the size shrinks by twice the border: a width of 10
    // with a border of 1 leaves 8.
    const Box inner{kTile.x + kBorder, kTile.y + kBorder, kTile.width - 2 * kBorder, kTile.height - 2 * kBorder};
    std::ofstream out(path);
    // SVG paints in document order: the inner tile covers all but the border's rim, then come the
    // axis and the wave on top.
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kGrid << "\" height=\"" << kGrid
        << "\" viewBox=\"0 0 " << kGrid << " " << kGrid << "\">\n"
        << Rect(kTile, kBorderColor) << Rect(inner, kTileColor) << Rect(kAxis, kAxisColor) << "  <path d=\""
        << WavePath(kWave) << "\" fill=\"none\" stroke=\"" << Colour(kWaveColor) << "\" stroke-width=\""
        << 2 * kWave.halfWidth << "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
        << "</svg>\n";
    // Closed before the check so that buffered output is flushed and a late write error shows in
    // the stream state. A failed open shows there too.
    out.close();
    if (!out)
        std::fprintf(stderr, "sfp_icon_generator: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

std::filesystem::path AppsFolder(const std::filesystem::path& root, const std::string& size)
{
    std::filesystem::path folder = root / "hicolor" / size / "apps";
    // Existing folders are no error; a failure to create one is thrown, not returned.
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

// Exits with 0 when everything was written, 1 when a picture failed and 2 for wrong arguments.
int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: sfp_icon_generator FOLDER NAME SIZE...\n");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    const std::string name = argv[2];
    bool ok = true;
    for (int i = 3; i < argc; ++i) {
        // atoi gives 0 for text that is no number, which the next check rejects.
        const int size = std::atoi(argv[i]);
        if (size <= 0) {
            std::fprintf(stderr, "sfp_icon_generator: not a size: %s\n", argv[i]);
            return 2;
        }
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        // `&=` does not short-circuit, so the remaining sizes are still written after one fails.
        ok &= WritePng(AppsFolder(root, folder) / (name + ".png"), size);
    }
    ok &= WriteSvg(AppsFolder(root, "scalable") / (name + ".svg"));
    return ok ? 0 : 1;
}
