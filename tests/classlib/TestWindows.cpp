/*
 * Windows for the tests that write a line into a log owned by the test for the events they handle,
 * so a test can compare the order of events as plain text. Message maps route messages and
 * notifications to the handlers; several of these then call the base class to keep the normal
 * behaviour. The panel and the frame create their windows in their constructors, and the
 * application creates a frame as its main window. The log must outlive the windows, as they still
 * write to it while being destroyed.
 */
#include "TestWindows.h"

#include "TestResources.h"

using namespace testres;

namespace {

std::string Point(CPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// GetKeyState is negative while the key is down, so a line ends in " alt" when Alt was held during
// the event.
std::string Alt() { return GetKeyState(VK_MENU) < 0 ? " alt" : ""; }

} // namespace

BEGIN_MESSAGE_MAP(CLogButton, CButton)
    ON_WM_LBUTTONDBLCLK()
    ON_WM_GETDLGCODE()
END_MESSAGE_MAP()

void CLogButton::DrawItem(LPDRAWITEMSTRUCT dis)
{
    // Actions are written plain and states with a plus. A press that redraws a focused button with
    // ODA_SELECT gives "draw select +selected +focused".
    std::string line = "draw";
    line += (dis->itemAction & ODA_DRAWENTIRE) ? " entire" : "";
    line += (dis->itemAction & ODA_SELECT) ? " select" : "";
    line += (dis->itemAction & ODA_FOCUS) ? " focus" : "";
    line += (dis->itemState & ODS_SELECTED) ? " +selected" : "";
    line += (dis->itemState & ODS_FOCUS) ? " +focused" : "";
    m_log.push_back(line);
    CDC* dc = dis->pDC;
    dc->FillSolidRect(&dis->rcItem, (dis->itemState & ODS_SELECTED) ? RGB(128, 128, 128) : RGB(192, 192, 192));
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(2, 2, m_caption);
}

void CLogButton::OnLButtonDblClk(UINT, CPoint point)
{
    m_log.push_back("button dblclk " + Point(point));
    // Passes the message on, so that the button still handles the double click itself.
    Default();
}

BEGIN_MESSAGE_MAP(CLogPanel, CDialog)
    ON_EN_SETFOCUS(kEdit, OnEditSetFocus)
    ON_EN_KILLFOCUS(kEdit, OnEditKillFocus)
    ON_BN_CLICKED(kApply, OnApply)
    ON_BN_CLICKED(kToggle, OnToggleClicked)
    ON_CBN_SELCHANGE(kList, OnListChange)
    ON_CBN_DROPDOWN(kList, OnListDropDown)
    ON_WM_VSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_USER + 1, OnNote)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CLogPanel::CLogPanel(Log& log, CWnd* parent, bool subclassToggle)
    : m_toggle(log), m_log(log), m_subclassToggle(subclassToggle)
{
    // OnInitDialog runs inside this call, so the members it uses, the log and the subclass flag
    // among them, must already be set by the initialiser list.
    Create(kPanel, parent);
}

void CLogPanel::Note(const std::string& what) { m_log.push_back(what); }

BOOL CLogPanel::OnInitDialog()
{
    CDialog::OnInitDialog();
    Note(std::string("init visible=") + (IsWindowVisible() ? "1" : "0"));
    if (m_subclassToggle) {
        // Subclassing needs the control's window, which exists from this point on.
        m_toggle.SubclassDlgItem(kToggle, this);
    }
    return TRUE;
}

// The base class is not called, so OK or Enter is logged but does not end the panel.
void CLogPanel::OnOK() { Note("OK"); }

void CLogPanel::OnCancel()
{
    Note("Cancel");
    CDialog::OnCancel();
}

// The object is not deleted here, unlike the frame: the fixture deletes the panel itself after
// destroying the frame. A delete here would free it twice.
void CLogPanel::PostNcDestroy()
{
    Note(std::string("panel PostNcDestroy hwnd=") + (m_hWnd == nullptr ? "null" : "set"));
}

void CLogPanel::OnEditSetFocus() { Note("edit setfocus" + Alt()); }

void CLogPanel::OnEditKillFocus() { Note("edit killfocus"); }

void CLogPanel::OnApply()
{
    Note("apply" + Alt());
    // The hook is optional. Whatever it logs falls between "apply" and "apply done", which shows
    // nesting.
    if (m_onApply) {
        m_onApply();
    }
    Note("apply done");
}

void CLogPanel::OnToggleClicked() { Note("toggle clicked" + Alt()); }

void CLogPanel::OnListChange()
{
    auto* list = static_cast<CComboBox*>(GetDlgItem(kList));
    Note("list change " + std::to_string(list->GetCurSel()) + Alt());
}

void CLogPanel::OnListDropDown() { Note("list dropdown" + Alt()); }

void CLogPanel::OnVScroll(UINT code, UINT, CScrollBar* bar)
{
    // A null bar, meaning that no scroll bar control sent the message, is logged as 0.
    Note("vscroll " + std::to_string(code) + " from " + std::to_string(bar != nullptr ? bar->GetDlgCtrlID() : 0));
    if (m_onScroll) {
        m_onScroll(code);
    }
    CDialog::OnVScroll(code, 0, bar);
}

void CLogPanel::OnLButtonDown(UINT, CPoint point)
{
    Note("panel down " + Point(point) + Alt());
    CDialog::OnLButtonDown(0, point);
}

void CLogPanel::OnLButtonDblClk(UINT, CPoint point)
{
    Note("panel dblclk " + Point(point));
    CDialog::OnLButtonDblClk(0, point);
}

void CLogPanel::OnTimer(UINT_PTR id) { Note("timer " + std::to_string(id)); }

void CLogPanel::OnDestroy()
{
    // The children still exist while the dialog is being destroyed.
    Note(std::string("panel destroy edit=") + (GetDlgItem(kEdit) != nullptr ? "1" : "0"));
}

HBRUSH CLogPanel::OnCtlColor(CDC* dc, CWnd* wnd, UINT kind)
{
    // The brush is used for the edit kEdit alone, and just when a test has set one. Everything
    // else, the second edit included, gets the default colours.
    if (m_editBrush != nullptr && wnd != nullptr && wnd->GetDlgCtrlID() == kEdit && kind == CTLCOLOR_EDIT) {
        dc->SetTextColor(RGB(255, 255, 255));
        // The text background takes the brush's colour; otherwise the characters would stand on
        // boxes of another colour.
        dc->SetBkColor(GetBrushColor(m_editBrush));
        return m_editBrush;
    }
    return CDialog::OnCtlColor(dc, wnd, kind);
}

LRESULT CLogPanel::OnNote(WPARAM wParam, LPARAM lParam)
{
    Note("note " + std::to_string(wParam) + " " + std::to_string(lParam));
    // The answer depends on the input, so a sender can check that it came back from here: 4 gives
    // 5.
    return static_cast<LRESULT>(wParam + 1);
}

// "context menu <control id, or 'panel'> at <x,y>", or "by key" for (-1, -1).
void CLogPanel::OnContextMenu(CWnd* wnd, CPoint pos)
{
    // Null is tested first, as the last branch calls through the pointer.
    const std::string whose = wnd == nullptr ? "none" : wnd == this ? "panel" : std::to_string(wnd->GetDlgCtrlID());
    Note("context menu " + whose + (pos == CPoint(-1, -1) ? " by key" : " at " + Point(pos)));
}

// TRUE means that the message is used up and goes no further. Without a hook the result is FALSE.
BOOL CLogPanel::PreTranslateMessage(MSG* msg) { return m_preTranslate && m_preTranslate(*msg) ? TRUE : FALSE; }

BOOL CLogModal::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_log.push_back("modal init");
    // Gives OnOK a valid index even if nothing is chosen.
    static_cast<CComboBox*>(GetDlgItem(kModalList))->SetCurSel(0);
    return TRUE;
}

void CLogModal::OnOK()
{
    auto* list = static_cast<CComboBox*>(GetDlgItem(kModalList));
    // The text is copied while the list still exists, since the caller reads m_selected after
    // DoModal has returned.
    m_selected = list->GetLBText(list->GetCurSel());
    m_log.push_back("modal ok");
    EndDialog(IDOK);
}

BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
    ON_COMMAND(kCmdFirst, OnFirst)
    ON_COMMAND(kCmdSecond, OnSecond)
    ON_COMMAND(kCmdExit, OnExit)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTestFrame::CTestFrame(Log& log, const RECT& rect) : m_log(log)
{
    // The style has no WS_VISIBLE, so the frame stays hidden until ShowWindow.
    Create(nullptr, "Test Frame", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, rect, nullptr, kMenu);
}

void CTestFrame::PostNcDestroy()
{
    m_log.push_back("frame PostNcDestroy");
    // The base class deletes the frame, so this call must come last, after the log line.
    CFrameWnd::PostNcDestroy();
}

void CTestFrame::OnFirst() { m_log.push_back("first"); }

void CTestFrame::OnSecond() { m_log.push_back("second"); }

// This leads to the deletion of the frame, so no member may be touched afterwards.
void CTestFrame::OnExit() { DestroyWindow(); }

void CTestFrame::OnDestroy() { m_log.push_back("frame destroy"); }

BOOL CTestApp::InitInstance()
{
    m_pFrame = new CTestFrame(m_log, CRect(10, 20, 410, 320));
    // Ties the application's life to this frame: when it goes, the message loop ends.
    m_pMainWnd = m_pFrame;
    m_pFrame->ShowWindow(SW_SHOW);
    // Creating and showing the frame logs nothing, so this is the first line in the log.
    m_log.push_back("cmdline " + m_lpCmdLine);
    return TRUE;
}
