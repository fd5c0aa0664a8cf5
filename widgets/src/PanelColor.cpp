#include "widgets/PanelColor.h"

#include "classlib/GdiObjects.h"

namespace {

struct PanelColorEntry {
    int sysColor; // system colour index, or -1 for a fixed colour
    COLORREF fixed;
};

constexpr PanelColorEntry kPanelColors[] = {
    {-1, RGB(255, 255, 255)}, // 0 white
    {-1, RGB(0, 0, 0)}, // 1 black
    {COLOR_BTNSHADOW, 0}, // 2
    {COLOR_BTNHIGHLIGHT, 0}, // 3
    {-1, RGB(64, 64, 64)}, // 4 dark grey
    {-1, RGB(128, 128, 128)}, // 5 grey
    {-1, RGB(192, 192, 192)}, // 6 light grey
    {COLOR_BTNFACE, 0}, // 7
    {-1, RGB(0, 128, 128)}, // 8 teal
};

} // namespace

COLORREF GetPanelColor(int index)
{
    constexpr int count = static_cast<int>(sizeof(kPanelColors) / sizeof(kPanelColors[0]));
    if (index < 0 || index >= count) {
        return RGB(255, 255, 255);
    }
    const PanelColorEntry& entry = kPanelColors[index];
    return entry.sysColor >= 0 ? GetSysColor(entry.sysColor) : entry.fixed;
}
