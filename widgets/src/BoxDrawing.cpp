/*
 * Draws a panel box in two layers: the two-tone edge first, then the filled inside with its
 * centred text. The text part can be redrawn alone, which leaves the edge untouched. Each step
 * puts back the drawing state it changed.
 */
#include "widgets/BoxDrawing.h"

CPoint CentredTextOrigin(const CRect& rect, CSize extent)
{
    // A text 40 wide in a rectangle from 10 to 110 starts at 10 + 60 / 2 = 40.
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
    // Changing the pen keeps the current position, so the second colour goes on from the top right
    // corner.
    pDC->SelectObject(pBottomRight);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    // The caller's pens must be out of the device context before they are destroyed.
    pDC->SelectObject(pOldPen);
}

void WriteCentredText(CDC* pDC, const CRect& rect, const std::string& text, COLORREF background, COLORREF textColor)
{
    if (text.empty()) {
        return;
    }
    const CPoint origin = CentredTextOrigin(rect, pDC->GetTextExtent(text));
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldBackground = pDC->SetBkColor(background);
    const COLORREF oldText = pDC->SetTextColor(textColor);
    pDC->ExtTextOut(origin.x, origin.y, ETO_CLIPPED, &rect, text);
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBackground);
    pDC->SetBkMode(oldMode);
}

void FillBoxText(CDC* pDC, const CRect& inside, const CBoxColors& colors, const std::string& text)
{
    const int saved = pDC->SaveDC();
    pDC->SelectStockObject(SYSTEM_FONT);
    pDC->FillSolidRect(&inside, colors.background);
    WriteCentredText(pDC, inside, text, colors.background, colors.text);
    pDC->RestoreDC(saved);
}

void DrawBox(CDC* pDC, const CRect& rect, const CBoxColors& colors, const std::string& text)
{
    CPen topLeftPen(PS_SOLID, 2, colors.topLeft);
    CPen bottomRightPen(PS_SOLID, 2, colors.bottomRight);
    DrawTwoToneEdge(pDC, rect, &topLeftPen, &bottomRightPen);
    CRect inside = rect;
    // Without this the fill would cover the inner half of the 2-wide edge lines.
    inside.DeflateRect(1, 1);
    FillBoxText(pDC, inside, colors, text);
}
