/*
 * Paints a round lamp as an owner-drawn item and reports its on or off state as an accessible
 * value. DrawItem builds the picture in layers: background, a ring with one dark half, then a
 * smaller disc in the lamp colour. The lit flag goes to the accessible value; the drawing does not
 * read it.
 */
#include "widgets/IndicatorLamp.h"

#include <algorithm>
#include <cmath>

#include "classlib/CDC.h"

namespace {

// Direction of the ring's dark half: from the lower left round to the upper right.
constexpr double kArcAngle = 0.7853975;
// The centre is inset by this share of the lamp's side on every side.
constexpr double kCentreInset = 0.2;

// The largest square centred in `rect`.
CRect CentredSquare(const CRect& rect)
{
    // In a rectangle 40 wide and 24 high the side is 24 and the left edge moves in by 8.
    const int side = std::min(rect.Width(), rect.Height());
    const int left = rect.left + (rect.Width() - side) / 2;
    const int top = rect.top + (rect.Height() - side) / 2;
    return {left, top, left + side, top + side};
}

} // namespace

CIndicatorLamp::CIndicatorLamp(COLORREF lamp, COLORREF background) : m_crLamp(lamp), m_crBackground(background) {}

void CIndicatorLamp::SetLit(bool lit)
{
    m_bLit = lit;
    TellState();
}

void CIndicatorLamp::PreSubclassWindow()
{
    SetAccessibleRole(AccessibleRole::Indicator);
    TellState();
}

void CIndicatorLamp::TellState()
{
    // SetLit may run before the window exists. The flag is then only stored, and PreSubclassWindow
    // reports it once there is a handle.
    if (GetSafeHwnd() != nullptr) {
        SetAccessibleValue(m_bLit ? "on" : "off");
    }
}

void CIndicatorLamp::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = lpDrawItemStruct->pDC;
    const CRect item(lpDrawItemStruct->rcItem);
    pDC->FillSolidRect(&item, m_crBackground);

    CRect square = CentredSquare(item);
    const int side = square.Width();

    CPen ringPen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CBrush ringBrush(GetSysColor(COLOR_BTNFACE));
    CPen shadowPen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen centrePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    CBrush centreBrush(m_crLamp);

    // The previous pen and brush go back at the end, because the local ones are destroyed on
    // return and must not still be selected then.
    CPen* pOldPen = pDC->SelectObject(&ringPen);
    CBrush* pOldBrush = pDC->SelectObject(&ringBrush);
    pDC->Ellipse(&square);

    const int r = side / 2;
    const double cx = square.left + r;
    const double cy = square.top + r;
    const double dx = r * std::cos(kArcAngle);
    const double dy = r * std::sin(kArcAngle);
    pDC->SelectObject(&shadowPen);
    // Arc runs counterclockwise by default, so it darkens the lower right half. With a side of 24
    // at the origin it goes from (3, 20) to (20, 3).
    pDC->Arc(square.left, square.top, square.right, square.bottom, static_cast<int>(cx - dx), static_cast<int>(cy + dy),
             static_cast<int>(cx + dx), static_cast<int>(cy - dy));

    // The inset is cut to whole pixels: a side of 24 gives 4, leaving a disc 16 across.
    const int inset = static_cast<int>(kCentreInset * side);
    square.DeflateRect(inset, inset);
    pDC->SelectObject(&centrePen);
    pDC->SelectObject(&centreBrush);
    pDC->Ellipse(&square);

    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
