#include "widgets/ReadoutButton.h"

#include "classlib/CDC.h"

BEGIN_MESSAGE_MAP(CReadoutButton, CButton)
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CReadoutButton::CReadoutButton(COLORREF background, COLORREF textColor, COLORREF topLeft, COLORREF bottomRight)
    : m_colors{background, textColor, topLeft, bottomRight}
{
}

// There is no pushed look: the box is drawn the same in every state, its edge
// one pixel inside the button.
void CReadoutButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CRect rect(lpDrawItemStruct->rcItem);
    rect.DeflateRect(1, 1);
    DrawBox(lpDrawItemStruct->pDC, rect, m_colors, m_text);
}

void CReadoutButton::PreSubclassWindow()
{
    SetAccessibleRole(AccessibleRole::Readout);
    SetAccessibleValue(m_text);
}

UINT CReadoutButton::OnGetDlgCode() { return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON; }

void CReadoutButton::SetText(const std::string& text)
{
    m_text = text;
    if (GetSafeHwnd() == nullptr) {
        return;
    }
    SetAccessibleValue(m_text);
    CClientDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    rect.DeflateRect(2, 2);
    FillBoxText(&dc, rect, m_colors, m_text);
}
