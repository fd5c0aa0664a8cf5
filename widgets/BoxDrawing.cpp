/*
 * Places and draws the parts of a bordered text box on a device context the caller supplies. The
 * caption writer measures the text, asks CentredTextOrigin for its start and clips the output to
 * the rectangle.
 */
#include "widgets/BoxDrawing.h"

CPoint CentredTextOrigin(const CRect& rect, CSize extent)
{
    // Each axis is decided separately. With left 10, width 60 and a text 21 wide, x is 10 + 39 / 2
    // = 29.
    const int x = extent.cx < rect.Width() ? rect.left + (rect.Width() - extent.cx) / 2 : 0;
    const int y = extent.cy < rect.Height() ? rect.top + (rect.Height() - extent.cy) / 2 : 0;
    return {x, y};
}

void DrawTwoToneEdge(CDC* pDC, const CRect& rect, CPen* pTopLeft, CPen* pBottomRight)
{
    CPen* pOldPen = pDC->SelectObject(pTopLeft);
    pDC->MoveTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->SelectObject(pBottomRight);
    // Continues from the top-right corner, where the previous line left the current position.
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->SelectObject(pOldPen);
}

void WriteCentredText(CDC* pDC, const CRect& rect, const std::string& text, COLORREF background,
                      COLORREF textColor)
{
    if (text.empty()) {
        return;
    }
    // The extent depends on the font selected now, so callers select theirs first.
    const CPoint origin = CentredTextOrigin(rect, pDC->GetTextExtent(text));
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldBackground = pDC->SetBkColor(background);
    const COLORREF oldText = pDC->SetTextColor(textColor);
    pDC->ExtTextOut(origin.x, origin.y, ETO_CLIPPED, &rect, text);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBackground);
    pDC->SetBkMode(oldMode);
}
