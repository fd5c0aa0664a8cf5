// A window: the class library's wrapper of one native window (a Qt widget inside
// the class library). Messages reach a CWnd through WindowProc, which offers them
// to the message map (OnWndMsg) and passes what it leaves to DefWindowProc.
#ifndef CLASSLIB_CWND_H
#define CLASSLIB_CWND_H

#include <string>

#include "classlib/CCmdTarget.h"
#include "classlib/MessageMap.h"
#include "classlib/Types.h"

class CDC;
class CMenu;
class CScrollBar;

// What assistive technologies are told a control is, beyond its window class.
// Controls that a class paints itself say what they show.
enum class AccessibleRole {
    Default, // by window class: label, push button, edit, list, spin arrows, picture (icon static)
    ToggleButton, // a two-state button: checkable, checked as SetAccessibleChecked says
    Readout, // a box that shows a value: named by its label, the value as SetAccessibleValue says
    Indicator, // a lamp: its value says whether it is lit
    Picture, // an image, named by SetAccessibleName after what it shows
};

class CWnd : public CCmdTarget {
    DECLARE_DYNAMIC(CWnd)
public:
    CWnd();
    ~CWnd() override; // destroys the window if it still exists

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The permanent CWnd attached to hWnd, or a temporary one that lives until
    // the message loop next goes idle. Null for a null handle.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);

    // Creation of a child control of a given window class ("Button", "Edit",
    // "Static", "ComboBox", "ScrollBar") or a plain child window (null class).
    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* pParentWnd,
                UINT nID);
    // Takes over the template control nID of pParent: this object receives its
    // messages and paints it from then on.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Called by SubclassDlgItem once this object has the window: a class sets
    // up what it tells about the window here.
    virtual void PreSubclassWindow();
    virtual BOOL DestroyWindow();

    // Identity and text.
    int GetDlgCtrlID() const;
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    CWnd* GetDlgItem(int nID) const;
    void SetDlgItemText(int nID, const std::string& text);
    std::string GetDlgItemText(int nID) const;
    CWnd* GetParent() const;
    DWORD GetStyle() const;

    // Geometry. Window rectangles are in screen coordinates.
    void GetClientRect(RECT* rect) const;
    void GetWindowRect(RECT* rect) const;
    void ScreenToClient(POINT* point) const;
    void ScreenToClient(RECT* rect) const;
    void ClientToScreen(POINT* point) const;
    void ClientToScreen(RECT* rect) const;
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT flags);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(const RECT* rect, BOOL repaint = TRUE);

    // Visibility and painting.
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow(const RECT* rectUpdate = nullptr, UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Handles the current message the default way (the standard control or window behaviour).
    LRESULT Default();

    // Timers: a running timer sends WM_TIMER with its id every `elapse` ms.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT elapse, void (*lpfnTimer)(HWND, UINT, UINT_PTR, DWORD) = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // Keyboard focus.
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // What assistive technologies are told about the window besides its text.
    void SetAccessibleRole(AccessibleRole role);
    // A name for a control that has no label on its row and no caption of its own.
    void SetAccessibleName(const std::string& name);
    // What the control shows (a read-out's text, a toggle's caption, a lamp's
    // "on" or "off"); a change is announced. Without one, the text last drawn
    // into the window is its value.
    void SetAccessibleValue(const std::string& value);
    // A toggle's state; a change is announced.
    void SetAccessibleChecked(bool checked);

    // Menu of a top-level window.
    CMenu* GetMenu() const;

    // Message boxes owned by this window (caption null: the application title).
    int MessageBox(const std::string& text, const char* caption = nullptr, UINT type = MB_OK);

    // The desktop window (its window rectangle is the desktop's).
    static CWnd* GetDesktopWindow();

    // Called once after the window's last message (WM_NCDESTROY); an object that
    // owns itself deletes itself here.
    virtual void PostNcDestroy();

    // Owner drawing: a control drawn by its class gets the request its parent
    // received (WM_DRAWITEM is reflected to the control's object).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    // Input before it is dispatched: the message loop offers every key press to
    // the window it is aimed at and then to each window it lies in, up to its
    // top-level window; one that returns TRUE takes it (it goes no further, not
    // even to the dialog keys).
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // Message entry point and its two stages.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Standard handlers; each does the default handling.
    void OnTimer(UINT_PTR nIDEvent);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();
    // A child leaves the context menu to its parent.
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    UINT OnGetDlgCode();

    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
};

// The Alt, Shift and Control keys as they were for the message being handled:
// negative (high bit set) while the key is down.
short GetKeyState(int virtualKey);

// The application's main window.
CWnd* AfxGetMainWnd();

#endif
