// A two-state push button (a mode on or off, a trigger slope, the output load):
// owner-drawn, raised with its state-0 caption, pushed in with its state-1
// caption. A press only makes the pending state the opposite of the shown one;
// the look follows when the panel reads the state (GetState) or sets it. The
// focused button shows a dotted focus mark inside its edge; assistive
// technologies see a checkable button, checked in state 1, its caption as value.
#ifndef SFP_WIDGETS_TOGGLEBUTTON_H
#define SFP_WIDGETS_TOGGLEBUTTON_H

#include <string>

#include "classlib/Controls.h"

class CToggleButton : public CButton {
public:
    // Loads both captions from the string table; both states start at 0. A
    // state-0 caption that is empty makes the button show its own window text.
    CToggleButton(UINT caption0Id, UINT caption1Id);

    // The pending state; the button first shows it (repainted at once).
    int GetState();
    // Sets the pending and the shown state and repaints at once.
    void SetState(int state);
    // Background behind the caption; panels set the button-face colour.
    void SetFaceColor(COLORREF face) { m_crFace = face; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    void OnLButtonDown(UINT nFlags, CPoint point);
    // Passed on to the parent dialog, which runs its click handling once more:
    // the second click of a double-click is no click for an owner-drawn button.
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    bool HasFocus() const;
    bool IsInClientRect(CPoint point) const;
    void RepaintNow();

    int m_pendingState = 0;
    int m_shownState = 0;
    std::string m_caption0;
    std::string m_caption1;
    int m_flipPending = 0;
    COLORREF m_crFace = 0;
};

#endif
