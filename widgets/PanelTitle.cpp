/*
 * Paints a static control as a two-tone box with a centred caption. SetText stores the caption and
 * draws it at once, while OnPaint rebuilds the whole box from the same stored text whenever
 * Windows asks for a repaint.
 */
#include "widgets/PanelTitle.h"

#include "classlib/CDC.h"
#include "widgets/BoxDrawing.h"

BEGIN_MESSAGE_MAP(CPanelTitle, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CPanelTitle::CPanelTitle(COLORREF background, COLORREF textColor, COLORREF topLeft, COLORREF bottomRight)
    : m_crBackground(background), m_crText(textColor), m_crTopLeft(topLeft), m_crBottomRight(bottomRight)
{
}

void CPanelTitle::OnPaint()
{
    CPaintDC dc(this);
    CPen topLeftPen(PS_SOLID, 2, m_crTopLeft);
    CPen bottomRightPen(PS_SOLID, 2, m_crBottomRight);
    const int saved = dc.SaveDC();
    dc.SelectStockObject(SYSTEM_FONT);

    CRect rect;
    GetClientRect(&rect);
    // The two-pixel pen straddles the client border, so the fill that follows starts one pixel
    // further in to leave the visible part of the edge standing.
    DrawTwoToneEdge(&dc, rect, &topLeftPen, &bottomRightPen);
    rect.DeflateRect(1, 1);
    dc.FillSolidRect(&rect, m_crBackground);
    WriteCentredText(&dc, rect, m_text, m_crBackground, m_crText);
    dc.RestoreDC(saved);
}

void CPanelTitle::SetText(const std::string& text)
{
    m_text = text;
    // Without a window there is nothing to draw on; the stored text appears at the first paint.
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // With two edge colours the edge is one pixel wide inside the box: keep it.
    if (m_crTopLeft != m_crBottomRight) {
        rect.DeflateRect(1, 1);
    }
    const int saved = dc.SaveDC();
    dc.SelectStockObject(SYSTEM_FONT);
    dc.FillSolidRect(&rect, m_crBackground);
    WriteCentredText(&dc, rect, m_text, m_crBackground, m_crText);
    dc.RestoreDC(saved);
}
