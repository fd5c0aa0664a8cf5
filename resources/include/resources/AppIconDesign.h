// The application icon's design on a grid of 32 units, the size of the icon
// resource. The resource and the desktop's icons (the PNG sizes and the scalable
// picture) are all drawn from it.
#ifndef SFP_RESOURCES_APPICONDESIGN_H
#define SFP_RESOURCES_APPICONDESIGN_H

#include "classlib/Types.h"

namespace app_icon {

constexpr double kGrid = 32;

struct Box {
    double x, y, width, height;
};

// One period of a sine wave from x0 to x1 about the line y = middle, drawn with
// a round pen of the given half width.
struct Wave {
    double x0, x1, middle, amplitude, halfWidth;
};

// Outside the tile: the dialog's grey in the resource, transparent on a desktop.
constexpr COLORREF kBackground = RGB(192, 192, 192);
// A teal tile with a black border one unit wide.
constexpr Box kTile{1, 1, 30, 30};
constexpr double kBorder = 1;
constexpr COLORREF kTileColor = RGB(0, 128, 128);
constexpr COLORREF kBorderColor = RGB(0, 0, 0);
// The wave's axis, and the wave over it.
constexpr Box kAxis{3, 16, 26, 1};
constexpr COLORREF kAxisColor = RGB(0, 64, 64);
constexpr Wave kWave{4, 27, 15.5, 8.5, 1.2};
constexpr COLORREF kWaveColor = RGB(255, 255, 255);

} // namespace app_icon

#endif
