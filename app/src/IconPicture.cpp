/*
 * Paints an icon resource from its pixel array, row by row, with FillSolidRect as the only drawing
 * call.
 */
#include "app/IconPicture.h"

#include "classlib/CDC.h"
#include "classlib/Resources.h"

BEGIN_MESSAGE_MAP(CIconPicture, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CIconPicture::CIconPicture(UINT iconId) : m_nIconId(iconId) {}

void CIconPicture::OnPaint()
{
    // Constructed before the lookup so that the paint region is validated even without an icon;
    // otherwise WM_PAINT would keep coming.
    CPaintDC dc(this);
    const IconResource* icon = FindIcon(m_nIconId);
    if (icon == nullptr) {
        return;
    }
    // Icons are small; a run of equal pixels in a row is one fill.
    for (int y = 0; y < icon->height; ++y) {
        int x = 0;
        while (x < icon->width) {
            const COLORREF color = icon->pixels[static_cast<size_t>(y) * icon->width + x];
            // A row of colours A A B gives a run of 2 at x 0, then a run of 1 at x 2.
            int run = 1;
            while (x + run < icon->width && icon->pixels[static_cast<size_t>(y) * icon->width + x + run] == color) {
                ++run;
            }
            dc.FillSolidRect(x, y, run, 1, color);
            x += run;
        }
    }
}
