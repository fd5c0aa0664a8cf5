// Checks a PNG file's structure without decoding its pixels: the signature, every
// chunk's length and CRC, IHDR first, at least one IDAT, IEND last.
#ifndef SFP_TESTS_PICTURES_PNGCHECK_H
#define SFP_TESTS_PICTURES_PNGCHECK_H

#include <string>

struct PngCheck {
    bool valid = false;
    std::string problem; // why it is not valid
    unsigned width = 0;
    unsigned height = 0;
    long long fileSize = 0;
};

PngCheck CheckPngFile(const std::string& path);

#endif
