// Small windows of the class-library tests. Each records what reaches it in a
// shared log, one line per message, so that tests can check order and content.
#ifndef TESTS_CLASSLIB_TESTWINDOWS_H
#define TESTS_CLASSLIB_TESTWINDOWS_H

#include <functional>
#include <string>
#include <vector>

#include "classlib/Afx.h"

using Log = std::vector<std::string>;

// Takes over the owner-drawn button and records every draw request.
class CLogButton : public CButton {
public:
    explicit CLogButton(Log& log) : m_log(log) {}
    void DrawItem(LPDRAWITEMSTRUCT dis) override;
    void OnLButtonDblClk(UINT flags, CPoint point);
    UINT OnGetDlgCode() { return m_dialogCode; }
    std::string m_caption = "Off";
    UINT m_dialogCode = 0; // what it asks of the dialog keys

private:
    Log& m_log;
    DECLARE_MESSAGE_MAP()
};

// The child panel of template 200.
class CLogPanel : public CDialog {
public:
    CLogPanel(Log& log, CWnd* parent, bool subclassToggle = true);
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

    std::function<void()> m_onApply; // runs inside the Apply handler
    std::function<void(UINT)> m_onScroll;
    // Sees each key message first; true takes it.
    std::function<bool(const MSG&)> m_preTranslate;
    HBRUSH m_editBrush = nullptr; // answer to the edit's colour request
    CLogButton m_toggle;

    void OnEditSetFocus();
    void OnEditKillFocus();
    void OnApply();
    void OnToggleClicked();
    void OnListChange();
    void OnListDropDown();
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);
    void OnDestroy();
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT kind);
    LRESULT OnNote(WPARAM wParam, LPARAM lParam);
    void OnContextMenu(CWnd* wnd, CPoint pos);
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    void Note(const std::string& what);
    Log& m_log;
    bool m_subclassToggle;
    DECLARE_MESSAGE_MAP()
};

// The modal dialog of template 201.
class CLogModal : public CDialog {
public:
    CLogModal(Log& log, CWnd* owner) : CDialog(201, owner), m_log(log) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    std::string m_selected;

private:
    Log& m_log;
};

// A frame with the test menu; it deletes itself after its last message.
class CTestFrame : public CFrameWnd {
public:
    CTestFrame(Log& log, const RECT& rect);
    void PostNcDestroy() override;
    void OnFirst();
    void OnSecond();
    void OnExit();
    void OnDestroy();

private:
    Log& m_log;
    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp {
public:
    explicit CTestApp(Log& log) : m_log(log) {}
    BOOL InitInstance() override;
    CTestFrame* m_pFrame = nullptr;

private:
    Log& m_log;
};

#endif
