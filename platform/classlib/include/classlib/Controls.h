// The standard controls. Each class wraps a child window of its window class;
// notifications go to the parent as WM_COMMAND (BN_CLICKED, EN_SETFOCUS,
// EN_KILLFOCUS, CBN_SELCHANGE, CBN_DROPDOWN) or WM_VSCROLL (the scroll bar).
#ifndef CLASSLIB_CONTROLS_H
#define CLASSLIB_CONTROLS_H

#include <string>

#include "classlib/CWnd.h"

// Static text and frames (SS_LEFT, SS_CENTER, SS_BLACKFRAME). A subclassing
// class that handles WM_PAINT paints the control itself.
class CStatic : public CWnd {
    DECLARE_DYNAMIC(CStatic)
public:
    CStatic();
};

// Push buttons and owner-drawn buttons (BS_OWNERDRAW). An owner-drawn button is
// drawn by the DrawItem of the object that subclasses it: with ODA_DRAWENTIRE on a
// plain repaint, ODA_FOCUS when it gains or loses the focus, ODA_SELECT when it is
// pushed or released (ODS_SELECTED while pushed, ODS_FOCUS while focused). A left
// double-click reaches it as WM_LBUTTONDBLCLK and is not a click.
class CButton : public CWnd {
    DECLARE_DYNAMIC(CButton)
public:
    CButton();
    UINT GetState() const; // 0x0004 while pushed (BST_PUSHED), 0x0008 focused
    void SetState(BOOL highlight);
};

// Single-line edit box.
class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)
public:
    CEdit();
    void LimitText(int maxChars); // 0: no limit beyond the default
};

// Drop-down list (CBS_DROPDOWNLIST).
class CComboBox : public CWnd {
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    int AddString(const std::string& text);
    int GetCount() const;
    int GetCurSel() const; // CB_ERR when none
    int SetCurSel(int index); // CB_ERR for an index outside the list (selection cleared); no notification
    std::string GetLBText(int index) const;
    BOOL GetDroppedState() const;
};

// Vertical scroll bar used as a pair of spin arrows: pressing an arrow sends
// SB_LINEUP (upper) or SB_LINEDOWN (lower) at once and repeats while it is held;
// releasing sends SB_ENDSCROLL. It never takes the focus and is not a tab stop.
class CScrollBar : public CWnd {
    DECLARE_DYNAMIC(CScrollBar)
public:
    CScrollBar();
};

#endif
