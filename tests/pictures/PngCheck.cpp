/*
 * Reads a whole file into memory and walks its chunks from the end of the signature, an offset
 * moving on by 12 plus the chunk's data length each time. Lengths are checked against the bytes
 * left before anything is read through them. The first problem ends the walk, and the result keeps
 * the size and dimensions found up to then. What concerns the file as a whole is judged after the
 * last chunk.
 */
#include "PngCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

const std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t ReadBigEndian(const std::vector<unsigned char>& data, std::size_t at)
{
    return (std::uint32_t(data[at]) << 24) | (std::uint32_t(data[at + 1]) << 16) | (std::uint32_t(data[at + 2]) << 8) |
           std::uint32_t(data[at + 3]);
}

// The CRC-32 of PNG chunks (polynomial 0xEDB88320, reflected).
std::uint32_t Crc32(const unsigned char* bytes, std::size_t size)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction gives an all-ones mask when the low bit is set and zero otherwise,
            // so the polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xFFFFFFFFu;
}

PngCheck Fail(PngCheck check, const std::string& problem)
{
    check.valid = false;
    check.problem = problem;
    return check;
}

} // namespace

PngCheck CheckPngFile(const std::string& path)
{
    PngCheck check;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Fail(check, "cannot be opened");
    }
    const std::vector<unsigned char> data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    check.fileSize = static_cast<long long>(data.size());
    if (data.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), data.begin())) {
        return Fail(check, "no PNG signature");
    }
    std::size_t at = kSignature.size();
    int chunks = 0;
    int dataChunks = 0;
    std::string last;
    while (at < data.size()) {
        if (data.size() - at < 12) {
            return Fail(check, "truncated chunk header");
        }
        const std::uint32_t length = ReadBigEndian(data, at);
        // Subtracting from the bytes left cannot wrap, since at least 12 remain here. With 17
        // bytes left and a length of 13, 13 > 5 refuses the chunk.
        if (length > data.size() - at - 12) {
            return Fail(check, "chunk runs past the end of the file");
        }
        const std::string type(data.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               data.begin() + static_cast<std::ptrdiff_t>(at + 8));
        // The CRC covers the type and the data but not the length field, and is stored right after
        // the data.
        if (Crc32(&data[at + 4], length + 4) != ReadBigEndian(data, at + 8 + length)) {
            return Fail(check, "bad CRC in chunk " + type);
        }
        if (chunks == 0) {
            if (type != "IHDR" || length != 13) {
                return Fail(check, "first chunk is not IHDR");
            }
            check.width = ReadBigEndian(data, at + 8);
            check.height = ReadBigEndian(data, at + 12);
        }
        if (last == "IEND") {
            return Fail(check, "data after IEND");
        }
        dataChunks += type == "IDAT" ? 1 : 0;
        last = type;
        ++chunks;
        at += 12 + length;
    }
    if (last != "IEND") {
        return Fail(check, "no IEND chunk at the end");
    }
    if (dataChunks == 0) {
        return Fail(check, "no image data");
    }
    if (check.width == 0 || check.height == 0) {
        return Fail(check, "empty image");
    }
    check.valid = true;
    return check;
}
