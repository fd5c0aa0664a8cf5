/*
 * Ties C++ window objects to handles, whose state lives in a per-handle record and its Qt widgets.
 * A message enters at WindowProc, is offered to OnWndMsg and, if not handled, goes through
 * DefWindowProc to the class's own procedure. The base message handlers call Default, which
 * repeats the message on top of the current-message stack. A handle has at most one permanent
 * object, whose destructor also destroys the window; otherwise FromHandle makes a temporary
 * wrapper. A handle can outlive its window, so a record may be used only after IsAlive.
 */
#include "classlib/CWnd.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "Accessibility.h"
#include "DialogKeys.h"
#include "Platform.h"
#include "Widgets.h"
#include "Window.h"
#include "classlib/CDialog.h"
#include "classlib/CWinApp.h"
#include "classlib/Controls.h"
#include "classlib/MessageBox.h"

using namespace classlib::detail;

namespace classlib::detail {

namespace {

// Picks the wrapper class by kind, so that a caller may cast the result of GetDlgItem to the
// control class. The record that stores the wrapper owns it.
CWnd* NewTemporary(WindowKind kind)
{
    switch (kind) {
    case WindowKind::Static: return new CStatic;
    case WindowKind::Button:
    case WindowKind::OwnerDraw: return new CButton;
    case WindowKind::Edit: return new CEdit;
    case WindowKind::ComboBox: return new CComboBox;
    case WindowKind::ScrollBar: return new CScrollBar;
    default: return new CWnd;
    }
}

QWidget* ClientOf(HWND h) { return IsAlive(h) ? Rec(h)->client.data() : nullptr; }

bool IsTopLevel(HWND h) { return Rec(h)->widget != nullptr && Rec(h)->widget->isWindow(); }

// Without WS_THICKFRAME the size is fixed, so the user cannot drag the border; a later call can
// still set another fixed size. Sizes below 1 by 1 are raised to that. The handle must be alive
// and have a widget.
void ResizeTopLevel(HWND h, QSize size)
{
    size = size.expandedTo(QSize(1, 1));
    if (Rec(h)->style & WS_THICKFRAME) {
        Rec(h)->widget->resize(size);
    } else {
        Rec(h)->widget->setFixedSize(size);
    }
}

} // namespace

} // namespace classlib::detail

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() = default;

// Only the permanent object takes its window along. A temporary wrapper fails the test and dies
// without touching the window.
CWnd::~CWnd()
{
    HWND h = m_hWnd;
    if (IsAlive(h) && Rec(h)->permanent == this) {
        // No message reaches an object that is going away.
        Rec(h)->permanent = nullptr;
        m_hWnd = nullptr;
        // Both links are cut by now, so messages sent during destruction cannot reach this
        // half-destroyed object.
        DestroyHandle(h);
    }
}

// Prefers the permanent object and otherwise returns a wrapper cached in the record, so repeated
// calls give the same pointer. Callers must not delete a wrapper or keep it beyond the window's
// life.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (hWnd == DesktopHandle()) {
        return GetDesktopWindow();
    }
    if (!IsAlive(hWnd)) {
        return nullptr;
    }
    if (Rec(hWnd)->permanent != nullptr) {
        return Rec(hWnd)->permanent;
    }
    if (!Rec(hWnd)->temporary) {
        Rec(hWnd)->temporary.reset(NewTemporary(Rec(hWnd)->kind));
        Rec(hWnd)->temporary->m_hWnd = hWnd;
    }
    return Rec(hWnd)->temporary.get();
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return ObjectOf(hWnd); }

// WS_CHILD decides what pParentWnd means: the parent, which must be alive, or merely the owner of
// a top-level window, which may be null. An object that already has a live window is refused.
BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* pParentWnd,
                  UINT nID)
{
    HWND parent = pParentWnd != nullptr ? pParentWnd->m_hWnd : nullptr;
    if (IsAlive(m_hWnd) || ((style & WS_CHILD) && !IsAlive(parent))) {
        return FALSE;
    }
    if (!HaveApplication()) {
        EnsureApplication(0, nullptr, false);
    }
    CreateParams p;
    p.kind = KindOfClass(className, style);
    p.style = style;
    p.text = windowName != nullptr ? windowName : "";
    p.id = static_cast<int>(nID);
    if (style & WS_CHILD) {
        p.parent = parent;
    } else {
        p.owner = parent;
    }
    // A new window takes its parent's or owner's font when there is one.
    p.font = IsAlive(parent) ? Rec(parent)->font : DialogFont("MS Sans Serif", 8);
    // The right and bottom edges are exclusive: {10, 20, 110, 50} makes a window 100 by 30.
    p.rect = QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    p.object = this;
    CreateHandle(p);
    // Only a top-level window is shown here; a child's WS_VISIBLE travels in the style given to
    // CreateHandle.
    if (!(style & WS_CHILD) && (style & WS_VISIBLE)) {
        ShowWindow(SW_SHOW);
    }
    return TRUE;
}

// Attaches this object to a control that already exists, such as one made from a dialog template.
// It fails if the control is not found or already has a permanent object, or if this object has a
// live window.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (pParent == nullptr || IsAlive(m_hWnd)) {
        return FALSE;
    }
    HWND h = FindChild(pParent->m_hWnd, static_cast<int>(nID), false);
    if (h == nullptr || Rec(h)->permanent != nullptr) {
        return FALSE;
    }
    m_hWnd = h;
    Rec(h)->permanent = this;
    Rec(h)->selfPainted = false; // the new object may paint it differently
    // Called after the link is made, so an override can already use m_hWnd.
    PreSubclassWindow();
    InvalidateHandle(h);
    return TRUE;
}

void CWnd::PreSubclassWindow() {}

void CWnd::SetAccessibleRole(AccessibleRole role) { SetAccessibleRoleOf(m_hWnd, role); }

void CWnd::SetAccessibleName(const std::string& name) { SetAccessibleNameOf(m_hWnd, name); }

void CWnd::SetAccessibleValue(const std::string& value) { SetAccessibleValueOf(m_hWnd, value); }

void CWnd::SetAccessibleChecked(bool checked) { SetAccessibleCheckedOf(m_hWnd, checked); }

BOOL CWnd::DestroyWindow() { return DestroyHandle(m_hWnd); }

int CWnd::GetDlgCtrlID() const { return IsAlive(m_hWnd) ? Rec(m_hWnd)->id : 0; }

// Sent as a message so that a WM_SETTEXT handler sees the change. The pointer refers to the
// caller's string, so a handler that needs the text later must copy it.
void CWnd::SetWindowText(const std::string& text)
{
    Send(m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string CWnd::GetWindowText() const { return WindowTextCore(m_hWnd); }

CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(FindChild(m_hWnd, nID, false)); }

void CWnd::SetDlgItemText(int nID, const std::string& text)
{
    if (CWnd* item = GetDlgItem(nID)) {
        item->SetWindowText(text);
    }
}

std::string CWnd::GetDlgItemText(int nID) const
{
    CWnd* item = GetDlgItem(nID);
    return item != nullptr ? item->GetWindowText() : std::string();
}

// A top-level window has no parent, so its owner is returned instead.
CWnd* CWnd::GetParent() const
{
    if (!IsAlive(m_hWnd)) {
        return nullptr;
    }
    return FromHandle(Rec(m_hWnd)->parent != nullptr ? Rec(m_hWnd)->parent : Rec(m_hWnd)->owner);
}

// The visible and disabled bits are taken from the widget as it is now, not from the stored style.
// isHidden ignores the ancestors, so a child not itself hidden keeps WS_VISIBLE inside a hidden
// parent, whereas IsWindowVisible reports FALSE there. isEnabled does follow the ancestors, so a
// disabled parent shows up as WS_DISABLED.
DWORD CWnd::GetStyle() const
{
    if (!IsAlive(m_hWnd) || Rec(m_hWnd)->widget == nullptr) {
        return 0;
    }
    DWORD style = Rec(m_hWnd)->style & ~(WS_VISIBLE | WS_DISABLED);
    if (!Rec(m_hWnd)->widget->isHidden()) {
        style |= WS_VISIBLE;
    }
    if (!Rec(m_hWnd)->widget->isEnabled()) {
        style |= WS_DISABLED;
    }
    return style;
}

// The origin is always 0, 0, so right and bottom are the width and height. A dead handle gives an
// empty rectangle.
void CWnd::GetClientRect(RECT* rect) const
{
    if (rect == nullptr) {
        return;
    }
    *rect = RECT{};
    if (m_hWnd == DesktopHandle()) {
        const QRect d = DesktopRect();
        *rect = RECT{0, 0, d.width(), d.height()};
    } else if (QWidget* c = ClientOf(m_hWnd)) {
        *rect = RECT{0, 0, c->width(), c->height()};
    }
}

void CWnd::GetWindowRect(RECT* rect) const
{
    if (rect == nullptr) {
        return;
    }
    *rect = RECT{};
    // The edges are computed from the width and height below because QRect::right() is one less
    // than the Windows edge: left 10 and width 100 give 110, where right() would give 109. A QRect
    // left unset has zero size and gives all zeros.
    QRect r;
    if (m_hWnd == DesktopHandle()) {
        r = DesktopRect();
    } else if (IsAlive(m_hWnd) && Rec(m_hWnd)->widget != nullptr) {
        QWidget* w = Rec(m_hWnd)->widget;
        // A top-level window is measured with its frame, a child by its own size at its screen
        // position.
        r = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    }
    *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// A null point or a dead handle leaves the value unchanged; the rectangle version relies on this
// and then returns its input.
void CWnd::ScreenToClient(POINT* point) const
{
    if (QWidget* c = ClientOf(m_hWnd); c != nullptr && point != nullptr) {
        const QPoint p = c->mapFromGlobal(QPoint(point->x, point->y));
        *point = POINT{p.x(), p.y()};
    }
}

void CWnd::ScreenToClient(RECT* rect) const
{
    if (rect == nullptr) {
        return;
    }
    POINT a{rect->left, rect->top};
    POINT b{rect->right, rect->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(POINT* point) const
{
    if (QWidget* c = ClientOf(m_hWnd); c != nullptr && point != nullptr) {
        const QPoint p = c->mapToGlobal(QPoint(point->x, point->y));
        *point = POINT{p.x(), p.y()};
    }
}

void CWnd::ClientToScreen(RECT* rect) const
{
    if (rect == nullptr) {
        return;
    }
    POINT a{rect->left, rect->top};
    POINT b{rect->right, rect->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *rect = RECT{a.x, a.y, b.x, b.y};
}

// Moves and resizes independently, as SWP_NOMOVE and SWP_NOSIZE allow. Coordinates are on the
// screen for a top-level window and relative to the parent for a child.
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT flags)
{
    (void)pWndInsertAfter; // stacking order is kept as created
    if (!IsAlive(m_hWnd) || Rec(m_hWnd)->widget == nullptr) {
        return FALSE;
    }
    QWidget* w = Rec(m_hWnd)->widget;
    if (IsTopLevel(m_hWnd)) {
        if (!(flags & SWP_NOMOVE)) {
            w->move(x, y); // the outer rectangle's corner
        }
        if (!(flags & SWP_NOSIZE)) {
            // The outer size includes the frame the window system adds.
            const QSize frame = w->frameGeometry().size() - w->geometry().size();
            // With a frame adding 8 by 30, an outer size of 400 by 300 leaves 392 by 270 for the
            // widget.
            ResizeTopLevel(m_hWnd, QSize(cx, cy) - frame);
        }
    } else {
        if (!(flags & SWP_NOMOVE)) {
            w->move(x, y);
        }
        if (!(flags & SWP_NOSIZE)) {
            // Unlike a top-level window, a child may shrink to zero; negative sizes are raised to
            // that.
            w->resize(std::max(0, cx), std::max(0, cy));
        }
    }
    return TRUE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER);
    if (repaint) {
        Invalidate();
    }
}

void CWnd::MoveWindow(const RECT* rect, BOOL repaint)
{
    if (rect != nullptr) {
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
    }
}

// Returns whether the window was visible before the call, not whether the call worked. Any command
// other than SW_HIDE shows the window, and a top-level one is activated as well.
BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!IsAlive(m_hWnd) || Rec(m_hWnd)->widget == nullptr) {
        return FALSE;
    }
    QWidget* w = Rec(m_hWnd)->widget;
    const BOOL wasVisible = w->isHidden() ? FALSE : TRUE;
    if (nCmdShow == SW_HIDE) {
        HideHandle(m_hWnd);
    } else {
        w->show();
        if (w->isWindow()) {
            ActivateTopLevel(m_hWnd);
        }
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    return IsAlive(m_hWnd) && Rec(m_hWnd)->widget != nullptr && Rec(m_hWnd)->widget->isVisible() ? TRUE : FALSE;
}

BOOL CWnd::IsWindowEnabled() const
{
    return IsAlive(m_hWnd) && Rec(m_hWnd)->widget != nullptr && Rec(m_hWnd)->widget->isEnabled() ? TRUE : FALSE;
}

void CWnd::Invalidate(BOOL) { InvalidateHandle(m_hWnd); }

void CWnd::UpdateWindow() { UpdateHandle(m_hWnd); }

// The rectangle is ignored and the whole window is redrawn. Invalidation comes first so that an
// immediate update in the same call includes it.
BOOL CWnd::RedrawWindow(const RECT*, UINT flags)
{
    if (!IsAlive(m_hWnd)) {
        return FALSE;
    }
    if (flags & RDW_INVALIDATE) {
        InvalidateHandle(m_hWnd);
    }
    if (flags & RDW_UPDATENOW) {
        UpdateHandle(m_hWnd);
    }
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) { return Send(m_hWnd, message, wParam, lParam); }

// TRUE means only that the message was handed over for later delivery; unlike SendMessage there is
// no handler result.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsAlive(m_hWnd)) {
        return FALSE;
    }
    Post(m_hWnd, message, wParam, lParam);
    return TRUE;
}

// Repeats the message being handled with its original parameters, so values a handler has changed
// are not passed on. It returns 0 when the message on top of the stack belongs to another window
// or there is none.
LRESULT CWnd::Default()
{
    const CurrentMessage* m = TopCurrentMessage();
    if (m == nullptr || m->hwnd != m_hWnd) {
        return 0;
    }
    // Copied because default handling can send further messages, which push onto the same stack.
    const CurrentMessage copy = *m;
    return DefWindowProc(copy.message, copy.wParam, copy.lParam);
}

// Calling this again with an id in use replaces the interval and callback and restarts the same
// QTimer, so no second timer appears.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT elapse, void (*lpfnTimer)(HWND, UINT, UINT_PTR, DWORD))
{
    if (!IsAlive(m_hWnd)) {
        return 0;
    }
    TimerEntry& entry = Rec(m_hWnd)->timers[nIDEvent];
    entry.elapse = elapse;
    entry.proc = lpfnTimer;
    TestHooks* hooks = Hooks();
    // With manual timers the entry is recorded but no clock runs, leaving the ticks to the test.
    if (hooks == nullptr || !hooks->manualTimers) {
        if (entry.timer == nullptr) {
            entry.timer = new QTimer;
            HWND h = m_hWnd;
            // Captures the handle and id rather than this object or the entry, and looks both up
            // at each tick, since the window or the timer may be gone by then.
            QObject::connect(entry.timer, &QTimer::timeout, entry.timer, [h, nIDEvent] {
                if (!IsAlive(h)) {
                    return;
                }
                auto it = Rec(h)->timers.find(nIDEvent);
                if (it != Rec(h)->timers.end()) {
                    Send(h, WM_TIMER, nIDEvent, reinterpret_cast<LPARAM>(it->second.proc));
                }
            });
        }
        entry.timer->start(static_cast<int>(elapse));
    }
    return nIDEvent != 0 ? nIDEvent : 1;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    if (!IsAlive(m_hWnd)) {
        return FALSE;
    }
    auto it = Rec(m_hWnd)->timers.find(nIDEvent);
    if (it == Rec(m_hWnd)->timers.end()) {
        return FALSE;
    }
    if (it->second.timer != nullptr) {
        it->second.timer->stop();
        // Deleted later because KillTimer may be called from this timer's own tick, while the
        // QTimer is still emitting its signal.
        it->second.timer->deleteLater();
    }
    Rec(m_hWnd)->timers.erase(it);
    return TRUE;
}

CWnd* CWnd::SetFocus()
{
    // Read before the focus moves, as it is the return value.
    CWnd* previous = GetFocus();
    FocusHandle(m_hWnd, Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus() { return HaveApplication() ? FromHandle(FocusHandleNow()) : nullptr; }

CMenu* CWnd::GetMenu() const { return IsAlive(m_hWnd) ? Rec(m_hWnd)->menuObject.get() : nullptr; }

int CWnd::MessageBox(const std::string& text, const char* caption, UINT type)
{
    return ShowMessageBox(this, text, caption != nullptr ? caption : "", type);
}

// One wrapper is made on first use and kept for the life of the program. It is not a permanent
// object of any record, and the rectangle methods recognise its handle specially.
CWnd* CWnd::GetDesktopWindow()
{
    static CWnd* desktop = [] {
        auto* w = new CWnd;
        w->m_hWnd = DesktopHandle();
        return w;
    }();
    return desktop;
}

void CWnd::PostNcDestroy() {}

void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}

// The push and pop must stay paired, as nested messages stack up and Default reads the top one. A
// handler may delete this object, for instance through PostNcDestroy in a frame, so members must
// not be used after a message has been handled.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    PushCurrentMessage(CurrentMessage{m_hWnd, message, wParam, lParam});
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    PopCurrentMessage();
    return result;
}

// Handles nothing at this level; FALSE sends the message on to DefWindowProc.
BOOL CWnd::OnWndMsg(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

// A handler may have destroyed the window before asking for default handling; the answer is then
// 0.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return IsAlive(m_hWnd) ? ClassProc(m_hWnd, message, wParam, lParam) : 0;
}

// This and the similar handlers below ignore their arguments, because Default takes the values
// from the message itself.
void CWnd::OnTimer(UINT_PTR) { Default(); }

void CWnd::OnPaint() { Default(); }

void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }

void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }

UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }

// FALSE means the message was not consumed here.
BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }

void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }

HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }

void CWnd::OnDestroy() { Default(); }

// Knows only Alt, Shift and Control; other keys read as up. A held key sets the top bit, so the
// short is negative and both a test for < 0 and a mask with 0x8000 work.
short GetKeyState(int virtualKey)
{
    const Qt::KeyboardModifiers mods = InputModifiers();
    bool down = false;
    switch (virtualKey) {
    case VK_MENU: down = (mods & Qt::AltModifier) != 0; break;
    case VK_SHIFT: down = (mods & Qt::ShiftModifier) != 0; break;
    case VK_CONTROL: down = (mods & Qt::ControlModifier) != 0; break;
    default: break;
    }
    return down ? static_cast<short>(0x8000) : static_cast<short>(0);
}

// Null until an application object exists and has a main window. Dialogs without an explicit
// parent use this as their owner.
CWnd* AfxGetMainWnd()
{
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}
