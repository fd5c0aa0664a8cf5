/*
 * Draws a text box in a static control and can also publish its text as an accessible readout.
 */
#include "widgets/PanelTitle.h"

#include "classlib/CDC.h"

BEGIN_MESSAGE_MAP(CPanelTitle, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CPanelTitle::CPanelTitle(COLORREF background, COLORREF textColor, COLORREF topLeft, COLORREF bottomRight)
    : m_colors{background, textColor, topLeft, bottomRight}
{
}

void CPanelTitle::OnPaint()
{
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    DrawBox(&dc, rect, m_colors, m_text);
}

// Publishes the text held now; later changes follow through SetText, which checks m_bReadout.
void CPanelTitle::MakeReadout()
{
    m_bReadout = true;
    SetAccessibleRole(AccessibleRole::Readout);
    SetAccessibleValue(m_text);
}

void CPanelTitle::SetText(const std::string& text)
{
    m_text = text;
    // Without a window the text is only stored, and OnPaint draws it later.
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    if (m_bReadout) {
        SetAccessibleValue(m_text);
    }
    // Draws directly, so the new text does not wait for a WM_PAINT.
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    // With two edge colours the edge is one pixel wide inside the box: keep it.
    if (m_colors.topLeft != m_colors.bottomRight) {
        rect.DeflateRect(1, 1);
    }
    FillBoxText(&dc, rect, m_colors, m_text);
}
