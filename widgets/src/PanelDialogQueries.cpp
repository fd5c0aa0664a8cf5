// The panel frame's queries of the instrument. Holding Alt while entering a
// field, choosing in a list or clicking a toggle asks the instrument for its
// value; where the desktop takes Alt+click for moving windows, the control's
// context menu ("Read from instrument") and F5 on the focused control ask the
// same, in the same exchange with the same report, and the focus stays where
// it is.
#include "classlib/CMenu.h"
#include "classlib/Resources.h"
#include "resources/ResourceIds.h"
#include "widgets/PanelDialog.h"

bool CPanelDialog::QueryInstrument(UINT controlId)
{
    const bool read = RunReadBacks({ReadBack(controlId)});
    // A click with Alt has already made a toggle's pending state the opposite of
    // the one shown; when the query fails, the cached state puts the two together
    // again, so that the state the toggle reports (a limit may depend on it) is
    // the one it shows.
    if (!read && m_index.Toggle(controlId) != nullptr) {
        RunStep(ShowCached(controlId));
    }
    return read;
}

UINT CPanelDialog::QueryableControlId(const CWnd* pWnd) const
{
    if (pWnd == nullptr || pWnd->GetParent() == nullptr || pWnd->GetParent()->m_hWnd != m_hWnd) {
        return 0;
    }
    const UINT id = static_cast<UINT>(pWnd->GetDlgCtrlID());
    return m_index.AnswersQuery(id) ? id : 0;
}

void CPanelDialog::OnContextMenu(CWnd* pWnd, CPoint pos)
{
    const UINT id = QueryableControlId(pWnd);
    if (id == 0) {
        CDialog::OnContextMenu(pWnd, pos);
        return;
    }
    if (pos == CPoint(-1, -1)) { // a key asked: the menu opens below the control
        CRect rect;
        pWnd->GetWindowRect(&rect);
        pos = CPoint(rect.left, rect.bottom);
    }
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, ID_READ_FROM_INSTRUMENT, LoadResourceString(IDS_READ_FROM_INSTRUMENT).c_str());
    const HWND self = m_hWnd; // the panel may be gone when the menu has closed
    const UINT chosen =
        static_cast<UINT>(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, pos.x, pos.y, this));
    if (chosen == ID_READ_FROM_INSTRUMENT && CWnd::FromHandlePermanent(self) != nullptr) {
        QueryInstrument(id);
    }
}

BOOL CPanelDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == static_cast<WPARAM>(VK_F5)) {
        if (const UINT id = QueryableControlId(CWnd::FromHandle(pMsg->hwnd))) {
            QueryInstrument(id);
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}
