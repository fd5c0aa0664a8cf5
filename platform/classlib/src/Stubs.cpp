// Temporary definitions so that every user of the class library links while the
// real implementation is written.
#include "classlib/Afx.h"

// Runtime.cpp defines this member and the ones around it too; a program may contain only one
// definition of each. The class itself is compared first, so a class counts as derived from
// itself.
bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBase) const
{
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        if (c == pBase) {
            return true;
        }
    }
    return false;
}
// The null base ends the walk in IsDerivedFrom.
const CRuntimeClass CObject::classCObject = {"CObject", nullptr};
const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }
bool CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
void CCmdTarget::BeginWaitCursor() {}
void CCmdTarget::EndWaitCursor() {}
void CCmdTarget::RestoreWaitCursor() {}
CWaitCursor::CWaitCursor() {}
CWaitCursor::~CWaitCursor() {}
// Agrees with the empty BeginWaitCursor and EndWaitCursor: nothing is counted, so the depth is 0
// even while a CWaitCursor lives.
int AfxGetWaitCursorDepth() { return 0; }

namespace classlib {
CWnd* WndFromLParam(LPARAM) { return nullptr; }
CDC* DcFromWParam(WPARAM) { return nullptr; }
// The kind is the distance from WM_CTLCOLORMSGBOX, which itself gives 0; in the Win32 numbering
// WM_CTLCOLORSTATIC lies six higher and gives 6. UINT is unsigned, so a message below the range
// would wrap to a huge value: pass only colour messages.
UINT CtlColorKind(UINT message) { return message - WM_CTLCOLORMSGBOX; }
}

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
CWnd::CWnd() = default;
CWnd::~CWnd() = default;
CWnd* CWnd::FromHandle(HWND) { return nullptr; }
CWnd* CWnd::FromHandlePermanent(HWND) { return nullptr; }
// Leaves m_hWnd as it was, so a caller that checks the result takes its failure path.
BOOL CWnd::Create(const char*, const char*, DWORD, const RECT&, CWnd*, UINT) { return FALSE; }
BOOL CWnd::SubclassDlgItem(UINT, CWnd*) { return FALSE; }
// Only this object's member changes. No table of handles is kept, so FromHandle and
// FromHandlePermanent still return null for h, and a handle held before is overwritten.
BOOL CWnd::Attach(HWND h) { m_hWnd = h; return TRUE; }
// The handle is copied before the member is cleared, so the caller still receives it; with nothing
// attached the result is null.
HWND CWnd::Detach() { HWND h = m_hWnd; m_hWnd = nullptr; return h; }
BOOL CWnd::DestroyWindow() { return FALSE; }
int CWnd::GetDlgCtrlID() const { return 0; }
void CWnd::SetWindowText(const std::string&) {}
std::string CWnd::GetWindowText() const { return {}; }
int CWnd::GetWindowTextLength() const { return 0; }
CWnd* CWnd::GetDlgItem(int) const { return nullptr; }
void CWnd::SetDlgItemText(int, const std::string&) {}
std::string CWnd::GetDlgItemText(int) const { return {}; }
CWnd* CWnd::GetParent() const { return nullptr; }
DWORD CWnd::GetStyle() const { return 0; }
// The caller's rectangle is zeroed, so later arithmetic works on defined values. r is written
// without a check and must not be null.
void CWnd::GetClientRect(RECT* r) const { *r = {}; }
void CWnd::GetWindowRect(RECT* r) const { *r = {}; }
// The four conversions leave their argument unchanged, as if the client area began at the screen's
// origin.
void CWnd::ScreenToClient(POINT*) const {}
void CWnd::ScreenToClient(RECT*) const {}
void CWnd::ClientToScreen(POINT*) const {}
void CWnd::ClientToScreen(RECT*) const {}
BOOL CWnd::SetWindowPos(const CWnd*, int, int, int, int, UINT) { return FALSE; }
void CWnd::MoveWindow(int, int, int, int, BOOL) {}
void CWnd::MoveWindow(const RECT*, BOOL) {}
BOOL CWnd::ShowWindow(int) { return FALSE; }
BOOL CWnd::IsWindowVisible() const { return FALSE; }
BOOL CWnd::IsWindowEnabled() const { return FALSE; }
BOOL CWnd::EnableWindow(BOOL) { return FALSE; }
void CWnd::Invalidate(BOOL) {}
void CWnd::InvalidateRect(const RECT*, BOOL) {}
void CWnd::UpdateWindow() {}
BOOL CWnd::RedrawWindow(const RECT*, UINT) { return FALSE; }
LRESULT CWnd::SendMessage(UINT, WPARAM, LPARAM) { return 0; }
BOOL CWnd::PostMessage(UINT, WPARAM, LPARAM) { return FALSE; }
LRESULT CWnd::Default() { return 0; }
// Returns the caller's own id, so a nonzero id looks like success although no timer starts and
// OnTimer is not called.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT, void (*)(HWND, UINT, UINT_PTR, DWORD)) { return id; }
BOOL CWnd::KillTimer(UINT_PTR) { return FALSE; }
CWnd* CWnd::SetFocus() { return nullptr; }
CWnd* CWnd::GetFocus() { return nullptr; }
CMenu* CWnd::GetMenu() const { return nullptr; }
void CWnd::DrawMenuBar() {}
// Answers at once without showing anything. A caller that asks a yes or no question gets neither
// IDYES nor IDNO.
int CWnd::MessageBox(const std::string&, const char*, UINT) { return IDOK; }
CWnd* CWnd::GetDesktopWindow() { return nullptr; }
void CWnd::PostNcDestroy() {}
void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}
LRESULT CWnd::WindowProc(UINT m, WPARAM w, LPARAM l)
{
    // Starts at 0 so that a handler which takes the message without setting a result still returns
    // a defined value.
    LRESULT r = 0;
    // OnWndMsg has the first say, and DefWindowProc runs only when it reports the message as not
    // handled. With the two definitions below, a message ends in DefWindowProc and gives 0.
    if (!OnWndMsg(m, w, l, &r)) {
        r = DefWindowProc(m, w, l);
    }
    return r;
}
BOOL CWnd::OnWndMsg(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }
LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }
void CWnd::OnTimer(UINT_PTR) {}
void CWnd::OnPaint() {}
void CWnd::OnLButtonDown(UINT, CPoint) {}
void CWnd::OnLButtonUp(UINT, CPoint) {}
void CWnd::OnLButtonDblClk(UINT, CPoint) {}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return nullptr; }
void CWnd::OnSetFocus(CWnd*) {}
void CWnd::OnKillFocus(CWnd*) {}
void CWnd::OnDestroy() {}
void CWnd::OnClose() {}
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) {}
// In Win32 terms, 0 means the key is up and not toggled.
short GetKeyState(int) { return 0; }
CWnd* AfxGetMainWnd() { return nullptr; }

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)
CFrameWnd::CFrameWnd() = default;
BOOL CFrameWnd::Create(const char*, const char*, DWORD, const RECT&, CWnd*, UINT, DWORD) { return FALSE; }
void CFrameWnd::PostNcDestroy() {}
// The map has no entries but is still needed: the macros define what the class declares for its
// message map and link it to CWnd's.
BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(CDialog, CWnd)
CDialog::CDialog() = default;
CDialog::CDialog(UINT id, CWnd* p) : m_lpszTemplateName(id), m_pParentWnd(p) {}
BOOL CDialog::Create(UINT, CWnd*) { return FALSE; }
// Returns IDCANCEL, unlike the message boxes with their IDOK, so callers that act only on IDOK
// skip their follow-up work.
INT_PTR CDialog::DoModal() { return IDCANCEL; }
void CDialog::EndDialog(int) {}
BOOL CDialog::OnInitDialog() { return TRUE; }
void CDialog::OnOK() {}
void CDialog::OnCancel() {}
void CDialog::NextDlgCtrl() const {}
void CDialog::PrevDlgCtrl() const {}
void CDialog::GotoDlgCtrl(CWnd*) {}
void CDialog::MapDialogRect(RECT*) const {}
BEGIN_MESSAGE_MAP(CDialog, CWnd)
END_MESSAGE_MAP()
SIZE GetDialogBaseUnits(const std::string&, int) { return {6, 13}; }

IMPLEMENT_DYNAMIC(CStatic, CWnd)
CStatic::CStatic() = default;
IMPLEMENT_DYNAMIC(CButton, CWnd)
CButton::CButton() = default;
UINT CButton::GetState() const { return 0; }
void CButton::SetState(BOOL) {}
IMPLEMENT_DYNAMIC(CEdit, CWnd)
CEdit::CEdit() = default;
void CEdit::LimitText(int) {}
void CEdit::SetSel(int, int) {}
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
CComboBox::CComboBox() = default;
// CB_ERR fits a list that stays empty: GetCount gives 0 and GetCurSel reports no selection.
int CComboBox::AddString(const std::string&) { return CB_ERR; }
int CComboBox::GetCount() const { return 0; }
int CComboBox::GetCurSel() const { return CB_ERR; }
int CComboBox::SetCurSel(int) { return CB_ERR; }
std::string CComboBox::GetLBText(int) const { return {}; }
void CComboBox::ResetContent() {}
BOOL CComboBox::GetDroppedState() const { return FALSE; }
void CComboBox::ShowDropDown(BOOL) {}
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
CScrollBar::CScrollBar() = default;

void CGdiObject::DeleteObject() {}
CPen::CPen(int s, int w, COLORREF c) { CreatePen(s, w, c); }
// The pen really keeps its style, width and colour, and the constructor above comes through here
// as well. A second call replaces the values of the first.
BOOL CPen::CreatePen(int s, int w, COLORREF c) { m_style = s; m_width = w; m_color = c; m_created = true; return TRUE; }
CBrush::CBrush(COLORREF) {}
CBrush::~CBrush() = default;
BOOL CBrush::CreateSolidBrush(COLORREF) { return FALSE; }
COLORREF CBrush::GetColor() const { return 0; }
HBRUSH CreateSolidBrush(COLORREF) { return nullptr; }
BOOL DeleteBrush(HBRUSH) { return FALSE; }
// Does not look at the handle, so a null one from CreateSolidBrush is accepted. The result 0 is
// black as a COLORREF.
COLORREF GetBrushColor(HBRUSH) { return 0; }
HBRUSH GetStockBrush(int) { return nullptr; }
HBRUSH GetSysColorBrush(int) { return nullptr; }
BOOL CBitmap::LoadBitmap(UINT) { return FALSE; }
int CBitmap::GetBitmap(BITMAP*) const { return 0; }
COLORREF GetSysColor(int) { return 0; }

// Defined ahead of CDC's constructor and destructor, so the type is complete where they are
// compiled.
struct DcImpl {};
CDC::CDC() = default;
CDC::~CDC() = default;
// The previous object comes back as null. Keep it in a typed pointer to select it again later: a
// bare nullptr would be ambiguous between the three overloads.
CPen* CDC::SelectObject(CPen*) { return nullptr; }
CBrush* CDC::SelectObject(CBrush*) { return nullptr; }
CBitmap* CDC::SelectObject(CBitmap*) { return nullptr; }
void CDC::SelectStockObject(int) {}
// In Win32, 0 is SaveDC's failure value, which matches RestoreDC refusing any level.
int CDC::SaveDC() { return 0; }
BOOL CDC::RestoreDC(int) { return FALSE; }
CPoint CDC::MoveTo(int, int) { return {}; }
BOOL CDC::LineTo(int, int) { return FALSE; }
BOOL CDC::Rectangle(int, int, int, int) { return FALSE; }
BOOL CDC::Ellipse(int, int, int, int) { return FALSE; }
BOOL CDC::Ellipse(const RECT*) { return FALSE; }
BOOL CDC::Arc(int, int, int, int, int, int, int, int) { return FALSE; }
void CDC::FillRect(const RECT*, CBrush*) {}
void CDC::FillRect(const RECT*, HBRUSH) {}
void CDC::FillSolidRect(const RECT*, COLORREF) {}
void CDC::FillSolidRect(int, int, int, int, COLORREF) {}
COLORREF CDC::SetTextColor(COLORREF) { return 0; }
COLORREF CDC::GetTextColor() const { return 0; }
COLORREF CDC::SetBkColor(COLORREF) { return 0; }
COLORREF CDC::GetBkColor() const { return 0; }
// The argument is ignored: the mode stays OPAQUE, which is also the Win32 default for a new device
// context.
int CDC::SetBkMode(int) { return OPAQUE; }
int CDC::GetBkMode() const { return OPAQUE; }
BOOL CDC::TextOut(int, int, const std::string&) { return FALSE; }
BOOL CDC::ExtTextOut(int, int, UINT, const RECT*, const std::string&) { return FALSE; }
// Text measures 0 x 0 here, so a caller that divides by a text width must expect zero.
CSize CDC::GetTextExtent(const std::string&) const { return {}; }
BOOL CDC::BitBlt(int, int, int, int, CDC*, int, int, DWORD) { return FALSE; }
BOOL CDC::CreateCompatibleDC(CDC*) { return FALSE; }
COLORREF CDC::GetPixel(int, int) const { return 0; }
CPaintDC::CPaintDC(CWnd*) {}
CPaintDC::~CPaintDC() = default;
CClientDC::CClientDC(CWnd*) {}
CClientDC::~CClientDC() = default;
CImageDC::CImageDC(int, int, COLORREF) {}
CImageDC::~CImageDC() = default;
int CImageDC::Width() const { return 0; }
int CImageDC::Height() const { return 0; }
BOOL CImageDC::SavePng(const std::string&) const { return FALSE; }

// In Win32 this value means that there is no such item. All its bits are set, so compare with it
// before testing single flags, or each flag would seem to be on.
UINT CMenu::CheckMenuItem(UINT, UINT) { return 0xFFFFFFFF; }
UINT CMenu::GetMenuState(UINT, UINT) const { return 0xFFFFFFFF; }
int CMenu::GetMenuItemCount() const { return 0; }
UINT CMenu::GetMenuItemID(int) const { return 0xFFFFFFFF; }
CMenu* CMenu::GetSubMenu(int) const { return nullptr; }
std::string CMenu::GetMenuString(UINT, UINT) const { return {}; }

// The application constructed last; AfxGetApp returns it, or null when there is none.
static CWinApp* g_pApp = nullptr;
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)
CWinApp::CWinApp(const char* name) { if (name) m_pszAppName = name; g_pApp = this; }
// Clears the pointer only if it still names this object. With A built and then B, destroying A
// leaves B in place, while destroying B leaves null and does not bring A back.
CWinApp::~CWinApp() { if (g_pApp == this) g_pApp = nullptr; }
BOOL CWinApp::InitInstance() { return TRUE; }
// Runs no message loop: the exit code comes straight from ExitInstance.
int CWinApp::Run() { return ExitInstance(); }
int CWinApp::ExitInstance() { return 0; }
// Stores the two colours only; the brush that GetDialogBkBrush returns is not touched.
void CWinApp::SetDialogBkColor(COLORREF bk, COLORREF text) { m_crDialogBk = bk; m_crDialogText = text; }
HBRUSH CWinApp::GetDialogBkBrush() const { return m_hDialogBkBrush; }
void CWinApp::WinHelp(DWORD, UINT) {}
CWinApp* AfxGetApp() { return g_pApp; }
// Calls neither InitInstance nor Run, and returns 0 whatever the arguments.
int AfxWinMain(int, char**) { return 0; }

int AfxMessageBox(const std::string&, UINT) { return IDOK; }
int AfxMessageBox(UINT, UINT) { return IDOK; }
int ShowMessageBox(CWnd*, const std::string&, const std::string&, UINT) { return IDOK; }
BOOL MessageBeep(UINT) { return TRUE; }

static const ResourceSet* g_pResources = nullptr;
// The set is kept for AfxGetResourceSet alone. The lookups below do not read it, so they give
// empty or null results even after a set was installed.
void AfxSetResourceSet(const ResourceSet* r) { g_pResources = r; }
const ResourceSet* AfxGetResourceSet() { return g_pResources; }
std::string LoadResourceString(UINT) { return {}; }
const DialogTemplate* FindDialogTemplate(UINT) { return nullptr; }
const MenuTemplate* FindMenuTemplate(UINT) { return nullptr; }
const BitmapResource* FindBitmap(UINT) { return nullptr; }
const IconResource* FindIcon(UINT) { return nullptr; }

// Null sends callers down their path for a library that did not load; GetProcAddress and
// FreeLibrary refuse any handle in the same way.
HMODULE LoadLibrary(const char*) { return nullptr; }
void* GetProcAddress(HMODULE, const char*) { return nullptr; }
BOOL FreeLibrary(HMODULE) { return FALSE; }
BOOL WinHelp(HWND, const char*, UINT, DWORD) { return FALSE; }
