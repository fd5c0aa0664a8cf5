/*
 * Shows and reads a number with its unit in one edit control of a dialog, and supplies that
 * control's colours. The control is reached by id through the dialog, and reading parses whatever
 * text it shows at that moment.
 */
#include "widgets/NumericField.h"

#include "classlib/CDC.h"
#include "classlib/CWnd.h"
#include "classlib/GdiObjects.h"
#include "widgets/EngineeringText.h"

CNumericField::CNumericField(CWnd* pDialog, UINT editId, COLORREF background, COLORREF textColor,
                             const std::string& unit)
    : m_unit(unit), m_crBackground(background), m_crText(textColor), m_editId(editId),
      m_hBrush(CreateSolidBrush(background)), m_pDialog(pDialog)
{
}

CNumericField::~CNumericField() { DeleteBrush(m_hBrush); }

void CNumericField::ShowValue(double value)
{
    m_pDialog->SetDlgItemText(static_cast<int>(m_editId),
                              FormatPrefixed(value, m_format, m_unit, m_allowInfinity != 0));
}

void CNumericField::ShowPlain(double value)
{
    m_pDialog->SetDlgItemText(static_cast<int>(m_editId), FormatPlain(value, m_format, m_unit, m_allowInfinity != 0));
}

double CNumericField::ReadValue()
{
    m_text = m_pDialog->GetDlgItemText(static_cast<int>(m_editId));
    return ParseEntry(m_text, m_allowInfinity != 0);
}

// A null result means the message is not for this field, and CPanelDialog::OnCtlColor then falls
// back to the default handling.
HBRUSH CNumericField::CtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) const
{
    if (pWnd == nullptr || pWnd->GetDlgCtrlID() != static_cast<int>(m_editId)) {
        return nullptr;
    }
    switch (nCtlColor) {
    case CTLCOLOR_EDIT:
    // Windows sends the static variant for an edit that is read-only or disabled.
    case CTLCOLOR_STATIC:
        pDC->SetTextColor(m_crText);
        pDC->SetBkColor(m_crBackground);
        // The field keeps ownership of the brush and deletes it in its destructor, so callers must
        // not.
        return m_hBrush;
    case CTLCOLOR_MSGBOX: return m_hBrush;
    default: return nullptr;
    }
}
