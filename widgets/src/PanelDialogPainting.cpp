// The panel frame's colours: the numeric fields' own, and the dark background
// of the panels that paint one.
#include "classlib/CDC.h"
#include "widgets/NumericField.h"
#include "widgets/PanelColor.h"
#include "widgets/PanelDialog.h"

HBRUSH CPanelDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd != nullptr) {
        if (CNumericField* pField = Field(static_cast<UINT>(pWnd->GetDlgCtrlID()))) {
            if (HBRUSH brush = pField->CtlColor(pDC, pWnd, nCtlColor)) {
                return brush;
            }
        }
    }
    return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CPanelDialog::OnPaint()
{
    if (!m_index.Tables().paintsDarkBackground) {
        CWnd::OnPaint();
        return;
    }
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetPanelColor(PanelColors::kDarkGrey));
}
