/*
 * Draws a button with two states that flips when pressed. The mouse handlers and the select action
 * only set m_flipPending; the next DrawItem uses it up and puts the flipped value in
 * m_pendingState. The face keeps showing m_shownState until GetState takes over the pending state,
 * or SetState sets both.
 */
#include "widgets/ToggleButton.h"

#include "classlib/CDC.h"
#include "classlib/GdiObjects.h"
#include "classlib/Resources.h"
#include "widgets/BoxDrawing.h"

BEGIN_MESSAGE_MAP(CToggleButton, CButton)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CToggleButton::CToggleButton(UINT caption0Id, UINT caption1Id)
    : m_caption0(LoadResourceString(caption0Id)), m_caption1(LoadResourceString(caption1Id))
{
}

// Not a plain getter: it makes the pending state the shown one and repaints. With 0 shown, a press
// leaves 1 pending while the face still shows 0; this call then shows 1 and returns it.
int CToggleButton::GetState()
{
    m_shownState = m_pendingState;
    RepaintNow();
    return m_pendingState;
}

void CToggleButton::SetState(int state)
{
    m_pendingState = state;
    m_shownState = state;
    RepaintNow();
}

void CToggleButton::PreSubclassWindow() { SetAccessibleRole(AccessibleRole::ToggleButton); }

bool CToggleButton::HasFocus() const
{
    const CWnd* pFocus = GetFocus();
    return pFocus != nullptr && pFocus->GetSafeHwnd() == GetSafeHwnd();
}

bool CToggleButton::IsInClientRect(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    return client.PtInRect(point);
}

// RDW_UPDATENOW makes a visible window paint before this returns, so a waiting flip is worked out
// by then. Before the window exists nothing happens.
void CToggleButton::RepaintNow()
{
    if (GetSafeHwnd() != nullptr) {
        RedrawWindow(nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void CToggleButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!HasFocus()) {
        m_flipPending = 1;
        RepaintNow();
    }
    if (IsInClientRect(point)) {
        // Set again because the repaint above may already have used up the flag.
        m_flipPending = 1;
    }
    CButton::OnLButtonDown(nFlags, point);
}

void CToggleButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (IsInClientRect(point)) {
        m_flipPending = 1;
        RepaintNow();
        if (CWnd* pParent = GetParent()) {
            CPoint inParent = point;
            // Mouse coordinates are relative to the receiving window, so the point goes through
            // screen coordinates into the parent's. The message is posted, so the parent handles
            // it after this handler has finished.
            ClientToScreen(&inParent);
            pParent->ScreenToClient(&inParent);
            pParent->PostMessage(WM_LBUTTONDBLCLK, nFlags, MAKELPARAM(inParent.x, inParent.y));
        }
    }
    CButton::OnLButtonDblClk(nFlags, point);
}

void CToggleButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const UINT action = lpDrawItemStruct->itemAction;
    const UINT state = lpDrawItemStruct->itemState;
    if ((action & ODA_FOCUS) != 0 && (state & ODS_FOCUS) != 0 && !HasFocus()) {
        SetFocus();
    }
    // Being pushed (also by the space bar) counts as a press.
    if ((action & ODA_SELECT) != 0 && (state & ODS_SELECTED) != 0) {
        m_flipPending = 1;
    }
    if (m_flipPending != 0) {
        m_flipPending = 0;
        // Worked out from the shown state and not from the pending one, so several paints during
        // one press agree: with 0 shown, each flip gives 1 and none undoes another.
        m_pendingState = m_shownState == 0 ? 1 : 0;
    }

    CDC* pDC = lpDrawItemStruct->pDC;
    CPen highlightPen(PS_SOLID, 2, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadowPen(PS_SOLID, 2, GetSysColor(COLOR_BTNSHADOW));
    // The matching RestoreDC puts back the colours and selected objects while both pens still
    // exist.
    const int saved = pDC->SaveDC();

    CRect rect(lpDrawItemStruct->rcItem);
    pDC->FillSolidRect(&rect, GetSysColor(COLOR_BTNFACE));
    rect.DeflateRect(2, 2);
    // Drawn from the shown state only: state 1 looks pushed in, state 0 raised.
    const bool pushed = m_shownState == 1;
    DrawTwoToneEdge(pDC, rect, pushed ? &shadowPen : &highlightPen, pushed ? &highlightPen : &shadowPen);

    std::string caption = m_shownState != 0 ? m_caption1 : m_caption0;
    // An empty first caption selects the window text for both states.
    if (m_caption0.empty()) {
        caption = GetWindowText();
    }
    rect.DeflateRect(1, 1);
    const CPoint origin = CentredTextOrigin(rect, pDC->GetTextExtent(caption));
    // ETO_OPAQUE fills the rectangle with this colour, so it must be set before the text is drawn.
    pDC->SetBkColor(m_crFace);
    pDC->ExtTextOut(origin.x, origin.y, ETO_CLIPPED | ETO_OPAQUE, &rect, caption);
    if ((state & ODS_FOCUS) != 0) {
        rect.DeflateRect(1, 1); // one pixel of face between the edge and the mark
        pDC->DrawFocusRect(&rect);
    }
    pDC->RestoreDC(saved);
    // Both follow what was just drawn, so a state that is still pending is not reported.
    SetAccessibleValue(caption);
    SetAccessibleChecked(m_shownState != 0);
}
