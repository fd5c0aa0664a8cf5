#include "widgets/ReadoutButton.h"

#include "classlib/CDC.h"

BEGIN_MESSAGE_MAP(CReadoutButton, CButton)
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

CReadoutButton::CReadoutButton(COLORREF background, COLORREF textColor, COLORREF topLeft, COLORREF bottomRight)
    : m_colors{background, textColor, topLeft, bottomRight}
{
}

namespace {

// The area inside the edge, where the text is.
CRect InsideOf(CRect client)
{
    client.DeflateRect(2, 2);
    return client;
}

// A keyboard user sees where the focus is: a dotted mark with one pixel of the
// box between it and the edge.
void DrawFocusMark(CDC* pDC, CRect inside)
{
    inside.DeflateRect(1, 1);
    pDC->DrawFocusRect(&inside);
}

} // namespace

// There is no pushed look: the box is drawn the same in every state, its edge
// one pixel inside the button.
void CReadoutButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CRect rect(lpDrawItemStruct->rcItem);
    rect.DeflateRect(1, 1);
    DrawBox(lpDrawItemStruct->pDC, rect, m_colors, m_text);
    if ((lpDrawItemStruct->itemState & ODS_FOCUS) != 0)
        DrawFocusMark(lpDrawItemStruct->pDC, InsideOf(lpDrawItemStruct->rcItem));
}

bool CReadoutButton::HasFocus() const
{
    const CWnd* pFocus = GetFocus();
    return pFocus != nullptr && pFocus->GetSafeHwnd() == GetSafeHwnd();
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
    CRect client;
    GetClientRect(&client);
    FillBoxText(&dc, InsideOf(client), m_colors, m_text);
    if (HasFocus())
        DrawFocusMark(&dc, InsideOf(client));
}
