// The pictures drawn in code: their sizes, and that each shows something in the
// part its control displays.
#include <set>

#include <gtest/gtest.h>

#include "classlib/Resources.h"
#include "resources/ResourceIds.h"
#include "resources/SfpResources.h"

namespace {

struct PictureCase {
    const char* title;
    bool icon;
    UINT id;
    int width, height;
    int visibleWidth, visibleHeight; // what its control shows of it
};

const PictureCase kPictures[] = {
    {"MakerLogo", false, IDB_MAKER_LOGO, 128, 39, 93, 28},
    {"StandardLogo", false, IDB_STANDARD_LOGO, 77, 41, 75, 39},
    {"AppIcon", true, IDI_APPICON, 32, 32, 32, 32},
};

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, HasItsSizeAndADrawingInItsVisiblePart)
{
    const PictureCase& c = GetParam();
    const ResourceSet& set = GetSfpResources();
    // Icons and bitmaps are kept in separate maps of the same type, so the reference binds to the
    // chosen one without a copy.
    const auto& images = c.icon ? set.icons : set.bitmaps;
    // Stops here if the picture is missing, because at() below would throw.
    ASSERT_EQ(images.count(c.id), 1u);
    const BitmapResource& image = images.at(c.id);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    // Must hold before the loops, which index the pixels without a bounds check.
    ASSERT_EQ(image.pixels.size(), static_cast<size_t>(c.width) * c.height);
    std::set<COLORREF> colours;
    for (int y = 0; y < c.visibleHeight; ++y) {
        for (int x = 0; x < c.visibleWidth; ++x) {
            // Pixels lie row by row, and the step from row to row is the full width, not the
            // visible one. The last visible pixel of the standard logo, x = 74 and y = 38, is at
            // 38 * 77 + 74 = 3000 of 3157.
            colours.insert(image.pixels[static_cast<size_t>(y) * c.width + x]);
        }
    }
    // A blank picture has one colour and a plain shape on a background two, so three are asked
    // for.
    EXPECT_GE(colours.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Images, Picture, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(StandardLogo, UsesOnlyTheSixteenStandardColours)
{
    const std::set<COLORREF> palette = {
        RGB(0, 0, 0),     RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128), RGB(128, 0, 128),
        RGB(0, 128, 128), RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0), RGB(255, 255, 0),
        RGB(0, 0, 255),   RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
    };
    // Covers the whole bitmap, including the edge its control does not show.
    for (COLORREF pixel : GetSfpResources().bitmaps.at(IDB_STANDARD_LOGO).pixels) {
        ASSERT_TRUE(palette.count(pixel)) << std::hex << pixel;
    }
}

} // namespace
