/*
 * Draws an owner-drawn button as a two-tone box around a text. DrawItem paints edge, fill and text
 * on request, while SetText stores a new text and repaints just the inside directly, so both must
 * agree on where the inside begins.
 */
#include "widgets/ReadoutButton.h"

#include "classlib/CDC.h"
#include "widgets/BoxDrawing.h"

CReadoutButton::CReadoutButton(COLORREF background, COLORREF textColor, COLORREF topLeft,
                               COLORREF bottomRight)
    : m_crBackground(background), m_crText(textColor), m_crTopLeft(topLeft), m_crBottomRight(bottomRight)
{
}

// There is no pushed look: the box is drawn the same in every state.
void CReadoutButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = lpDrawItemStruct->pDC;
    CPen topLeftPen(PS_SOLID, 2, m_crTopLeft);
    CPen bottomRightPen(PS_SOLID, 2, m_crBottomRight);
    const int saved = pDC->SaveDC();
    pDC->SelectStockObject(SYSTEM_FONT);

    CRect rect(lpDrawItemStruct->rcItem);
    // Inset by one so that the two-pixel pen stays within the item. The second inset clears the
    // edge: a 50 × 12 item keeps a 46 × 8 inside.
    rect.DeflateRect(1, 1);
    DrawTwoToneEdge(pDC, rect, &topLeftPen, &bottomRightPen);
    rect.DeflateRect(1, 1);
    pDC->FillSolidRect(&rect, m_crBackground);
    WriteCentredText(pDC, rect, m_text, m_crBackground, m_crText);
    pDC->RestoreDC(saved);
}

void CReadoutButton::SetText(const std::string& text)
{
    m_text = text;
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // Equals the two single-pixel insets of DrawItem, which leaves the edge already on screen
    // untouched.
    rect.DeflateRect(2, 2);
    const int saved = dc.SaveDC();
    dc.SelectStockObject(SYSTEM_FONT);
    dc.FillSolidRect(&rect, m_crBackground);
    WriteCentredText(&dc, rect, m_text, m_crBackground, m_crText);
    dc.RestoreDC(saved);
}
