// The picture checker itself: a known-good PNG passes, and each kind of damage is
// caught for the right reason.
#include <cstdio>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PngCheck.h"

namespace {

// A 2 x 3 grey PNG: signature (0-7), IHDR (8-32), IDAT (33-57), IEND (58-69).
const std::vector<unsigned char> kGoodPng = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x08, 0x00, 0x00, 0x00, 0x00, 0x9C, 0x81, 0x81, 0x5D, 0x00, 0x00, 0x00,
    0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x68, 0x68, 0x60, 0x00, 0x23, 0x00, 0x0D, 0x89, 0x03, 0x01,
    0x36, 0x1F, 0xF5, 0x2B, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82,
};

// Keep needs a marker other than 0, because keeping 0 bytes is a case of its own.
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

struct Damage {
    const char* name;
    std::size_t flip; // byte to invert, or kNone
    std::size_t keep; // bytes to keep, or kNone
    const char* problem; // empty: the file is valid
};

// Offsets follow the layout above. Byte 19 is the low byte of the width and byte 45 lies in the
// IDAT data, so both leave the lengths intact and only the CRC can tell. Keeping 50 bytes leaves
// 17 of the IDAT chunk, 5 beyond its 12 bytes of framing, for 13 bytes of data. Keeping 58 ends
// exactly after IDAT, so each chunk is sound but the last is not IEND.
const Damage kDamages[] = {
    {"Intact", kNone, kNone, ""},
    {"Signature", 1, kNone, "no PNG signature"},
    {"Width", 19, kNone, "bad CRC in chunk IHDR"},
    {"PixelData", 45, kNone, "bad CRC in chunk IDAT"},
    {"CutInsideAChunk", kNone, 50, "chunk runs past the end of the file"},
    {"CutBeforeTheEnd", kNone, 58, "no IEND chunk at the end"},
    {"Empty", kNone, 0, "no PNG signature"},
};

// Readable case names in the test list.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.name; }

class PngCheckTest : public ::testing::TestWithParam<Damage> {};

TEST_P(PngCheckTest, FindsTheDamage)
{
    const Damage& damage = GetParam();
    std::vector<unsigned char> bytes = kGoodPng;
    if (damage.flip != kNone) {
        bytes[damage.flip] ^= 0xFF;
    }
    if (damage.keep != kNone) {
        bytes.resize(damage.keep);
    }
    // The case name in the path keeps cases from overwriting each other's file.
    const std::string path = ::testing::TempDir() + "pngcheck_" + damage.name + ".png";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on file
    // before the checker opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const PngCheck check = CheckPngFile(path);
    EXPECT_EQ(check.problem, damage.problem);
    // Validity must agree with the expected text in both directions: an empty problem means valid,
    // and a reported one means not valid.
    EXPECT_EQ(check.valid, *damage.problem == '\0');
    if (check.valid) {
        EXPECT_EQ(check.width, 2u);
        EXPECT_EQ(check.height, 3u);
    }
    std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Files, PngCheckTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A path that cannot be opened is reported through the result like any damage, so callers need no
// separate existence check.
TEST(PngCheck, MissingFileIsNotValid)
{
    const PngCheck check = CheckPngFile(::testing::TempDir() + "pngcheck_absent.png");
    EXPECT_FALSE(check.valid);
    EXPECT_EQ(check.problem, "cannot be opened");
}

} // namespace
