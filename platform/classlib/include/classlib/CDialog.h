// Dialogs built from dialog templates (resources), modal or modeless.
#ifndef CLASSLIB_CDIALOG_H
#define CLASSLIB_CDIALOG_H

#include "classlib/CWnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    // For a modal dialog run by DoModal.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // Modeless: creates the window from the template at once, as a child of
    // pParentWnd when the template has WS_CHILD (else owned by it). Controls are
    // created in template order (which is also the tab order); OnInitDialog runs
    // before the dialog is shown; when it returns TRUE the focus goes to the first
    // tab stop.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // Modal: runs a nested message loop until EndDialog; returns its result
    // (IDOK, IDCANCEL, ...). The owner (the top-level window of pParentWnd, or
    // the main window) is disabled meanwhile.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    // Enter: the OK command (IDOK) unless a push button has the focus, which it
    // then presses. Escape: the cancel command (IDCANCEL).
    virtual void OnOK(); // standard: EndDialog(IDOK)
    virtual void OnCancel(); // standard: EndDialog(IDCANCEL); a modeless dialog is hidden

    // Converts dialog units of this dialog's font to pixels.
    void MapDialogRect(RECT* rect) const;

protected:
    UINT m_lpszTemplateName = 0; // template id for DoModal
    CWnd* m_pParentWnd = nullptr;
    // WM_INITDIALOG: runs OnInitDialog.
    LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The nested loop of the built dialog `h` (null: not built); destroys it
    // and returns its result.
    int RunModal(HWND h);
};

// Dialog units to pixels for a given font (the Windows rule: the average width of
// "A".."Z" and "a".."z" and the height of the font give the base units; x pixels =
// x units * base width / 4, y pixels = y units * base height / 8, rounded).
SIZE GetDialogBaseUnits(const std::string& fontName, int pointSize);

#endif
