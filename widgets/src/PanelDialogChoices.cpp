// The panel frame's choices: a list selection or a toggle click sends its value
// and reads back; with Alt held it only asks the instrument.
#include "classlib/Controls.h"
#include "widgets/PanelDialog.h"
#include "widgets/ToggleButton.h"

// ---------------------------------------------------------------- lists

void CPanelDialog::HandleListChange(const CListRow& row)
{
    CWaitCursor wait;
    if (AltHeld()) {
        // The choice is not sent: the list shows the instrument's value again.
        QueryInstrument(row.comboId);
        ParkFocus();
        return;
    }
    CComboBox* pCombo = m_widgets.Combo(row.comboId);
    const int index = pCombo != nullptr ? pCombo->GetCurSel() : CB_ERR;
    if (index == CB_ERR) {
        return;
    }
    const int code = row.indexToCode != nullptr ? row.indexToCode(index) : index;
    SendThenReadBack(row.access, code, row.afterFailedSend, row.afterSelect);
}

void CPanelDialog::HandleListDropDown(const CListRow& row)
{
    if (AltHeld()) {
        QueryInstrument(row.comboId);
    }
}

// ---------------------------------------------------------------- toggles

void CPanelDialog::HandleToggleClick(const CToggleRow& row)
{
    CToggleButton* pToggle = Toggle(row.buttonId);
    if (pToggle == nullptr) {
        return;
    }
    CWaitCursor wait;
    if (AltHeld()) {
        // Nothing is sent: the toggle shows the instrument's state.
        QueryInstrument(row.buttonId);
        return;
    }
    SendThenReadBack(row.access, pToggle->GetState(), row.afterFailedSend, row.afterClick);
}

// The toggles forward the second click of a double-click here, in client
// coordinates; the first toggle whose rectangle holds the point gets it.
void CPanelDialog::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    for (const CToggleRow& row : m_index.Tables().toggles) {
        CToggleButton* pToggle = Toggle(row.buttonId);
        if (pToggle == nullptr) {
            continue;
        }
        CRect rect;
        pToggle->GetWindowRect(&rect);
        ScreenToClient(&rect);
        if (rect.PtInRect(point)) {
            HandleToggleClick(row);
            break;
        }
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}
