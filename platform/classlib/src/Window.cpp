/*
 * Keeps the record behind each window handle and carries Qt events to windows as messages and
 * back. RouteEvent turns an event into a message and puts its context on a stack; Send passes the
 * message to the window's object or to ClassProc, and RunEventDefault finds the context again to
 * run the widget's own handling. DestroyHandle takes a window down in a fixed order, but its
 * record outlives it until no RecordGuard is held and the event loop runs. Painting goes through
 * the same path, with the drawing kept in the record's surface.
 */
#include "Window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "CtlColor.h"
#include "DialogKeys.h"
#include "MenuImpl.h"
#include "ModalOwner.h"
#include "Platform.h"
#include "classlib/CWinApp.h"

namespace classlib::detail {

namespace {

// Handles are serial numbers, never dereferenced; 1 is the desktop's.
constexpr std::uintptr_t kDesktopSerial = 1;

// Records are held by pointer, so a WindowRecord reference stays good while handlers create more
// windows. Only the posted reclaim removes entries.
std::unordered_map<HWND, std::unique_ptr<WindowRecord>>& Records()
{
    static auto* records = new std::unordered_map<HWND, std::unique_ptr<WindowRecord>>; // lives as long as the program
    return *records;
}

// The live windows in creation order (for LiveHandles, oldest first).
std::vector<HWND>& LiveOrder()
{
    static auto* live = new std::vector<HWND>;
    return *live;
}

// Destroyed windows whose records are still held.
std::vector<HWND>& Destroyed()
{
    static auto* destroyed = new std::vector<HWND>;
    return *destroyed;
}

// While this is above zero, code further up the call stack may hold a reference to a record, so
// none is freed.
int g_recordGuards = 0;
bool g_reclaimPosted = false;

QHash<const QWidget*, HWND>& WidgetMap()
{
    static auto* map = new QHash<const QWidget*, HWND>;
    return *map;
}

std::vector<CurrentMessage>& MessageStack()
{
    static std::vector<CurrentMessage> stack;
    return stack;
}

// Ties a message being handled to the event it came from. It lives in the calling function's stack
// frame, as does the handler it points to, so it must be off the event stack before that function
// returns.
struct EventContext {
    HWND hwnd;
    UINT message;
    QEvent* event;
    const BaseHandler* base;
    bool baseRan = false;
    bool baseResult = false;
};

std::vector<EventContext*>& EventStack()
{
    static std::vector<EventContext*> stack;
    return stack;
}

// Windows whose WM_PAINT is being handled now; UpdateHandle and ShowSurface consult it so as not
// to paint inside a painting.
std::vector<HWND>& PaintStack()
{
    static std::vector<HWND> stack;
    return stack;
}

// The window that last got WM_SETFOCUS, named as the previous one in the next such message.
HWND g_lastFocus = nullptr;
int g_pendingPosts = 0;

// Delivers a Qt event as a message. The event never travels on to the parent
// widget: on this platform input belongs to the window it is aimed at.
bool Deliver(HWND h, QEvent* e, const BaseHandler& base, UINT message, WPARAM wParam, LPARAM lParam)
{
    EventContext ctx{h, message, e, &base};
    EventStack().push_back(&ctx);
    Send(h, message, wParam, lParam);
    EventStack().erase(std::find(EventStack().begin(), EventStack().end(), &ctx));
    e->accept();
    return true;
}

// Qt leaves the button being released out of buttons(), so WM_LBUTTONUP comes without MK_LBUTTON.
WPARAM MouseFlags(const QMouseEvent* me)
{
    WPARAM flags = 0;
    if (me->buttons() & Qt::LeftButton) {
        flags |= MK_LBUTTON;
    }
    if (me->buttons() & Qt::RightButton) {
        flags |= MK_RBUTTON;
    }
    if (me->modifiers() & Qt::ShiftModifier) {
        flags |= MK_SHIFT;
    }
    if (me->modifiers() & Qt::ControlModifier) {
        flags |= MK_CONTROL;
    }
    return flags;
}

// Letters, digits and F1 to F12 are contiguous in both numberings, so an offset is enough: F5
// gives 0x70 + 4 = 0x74. A result of 0 means no counterpart, and RouteEvent then leaves the key to
// the widget.
int VirtualKeyOf(const QKeyEvent* ke)
{
    const int key = ke->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return 'A' + (key - Qt::Key_A);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return '0' + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return 0x70 + (key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Delete: return 0x2E;
    default: return 0;
    }
}

bool PaintEvent(HWND h, QWidget* w, QEvent* e, const BaseHandler& base)
{
    // A window that leaves WM_PAINT to the default handling gets the message at each paint event.
    // One that has painted itself gets it again only after being invalidated; in between its
    // surface is just shown again.
    const bool due = !Rec(h)->selfPainted || Rec(h)->needsPaint;
    const bool erases = Rec(h)->kind == WindowKind::Dialog || Rec(h)->kind == WindowKind::Frame;
    if (due && erases) {
        Rec(h)->eraseColor = EraseColor(h);
    }
    // The painter is confined to this block because a widget can have only one active painter, and
    // the WM_PAINT handling below may open its own.
    if (erases) {
        QPainter p(w);
        p.fillRect(w->rect(), Rec(h)->eraseColor);
    }
    if (due) {
        // Cleared before the message, so that an invalidation from inside the handler counts for
        // the next paint event.
        Rec(h)->needsPaint = false;
        PaintStack().push_back(h);
        EventContext ctx{h, WM_PAINT, e, &base};
        EventStack().push_back(&ctx);
        Send(h, WM_PAINT, 0, 0);
        EventStack().erase(std::find(EventStack().begin(), EventStack().end(), &ctx));
        PaintStack().erase(std::find(PaintStack().begin(), PaintStack().end(), h));
        // The default handling did not run, so the window draws for itself. The record can still
        // be read even if the handler destroyed the window, since records are freed only from the
        // event loop.
        if (!ctx.baseRan) {
            Rec(h)->selfPainted = true;
        }
    }
    if (IsAlive(h) && !Rec(h)->surface.isNull()) {
        QPainter p(w);
        p.drawImage(0, 0, Rec(h)->surface);
    }
    return true;
}

void RemoveFromLive(HWND h)
{
    auto& live = LiveOrder();
    live.erase(std::remove(live.begin(), live.end(), h), live.end());
    Destroyed().push_back(h);
}

// From the message loop: with nothing running that could reach them, the
// records of destroyed windows are freed; otherwise the last guard asks again.
void PostReclaim()
{
    // One posted reclaim is enough for all the records waiting. If a guard is held when it runs,
    // the list stays as it is until the last guard posts again.
    if (g_reclaimPosted || Destroyed().empty()) {
        return;
    }
    g_reclaimPosted = true;
    PostCall([] {
        g_reclaimPosted = false;
        if (g_recordGuards == 0) {
            for (HWND h : Destroyed()) {
                Records().erase(h);
            }
            Destroyed().clear();
        }
    });
}

void RequestQuit(int code)
{
    // Ends every running loop, as the quit message does on its way out. Without
    // a running message loop there is nothing to end (the loop is not entered
    // once the main window is gone); quitting then would end later loops at once.
    if (MainLoopRunning()) {
        QCoreApplication::exit(code);
    }
}

} // namespace

// Serial numbers start at 2 and are not used twice, so a handle kept after its window is gone
// cannot come to mean another window.
HWND NewHandle(WindowKind kind)
{
    static std::uintptr_t lastSerial = kDesktopSerial;
    HWND h = reinterpret_cast<HWND>(++lastSerial);
    auto record = std::make_unique<WindowRecord>();
    record->kind = kind;
    Records().emplace(h, std::move(record));
    LiveOrder().push_back(h);
    return h;
}

// Also finds the record of a destroyed window until it is reclaimed, so a non-null result does not
// mean the window is alive; IsAlive tells.
WindowRecord* Rec(HWND h)
{
    if (h == nullptr) {
        return nullptr;
    }
    if (h == DesktopHandle()) {
        static WindowRecord desktop;
        desktop.kind = WindowKind::Desktop;
        return &desktop;
    }
    auto it = Records().find(h);
    return it != Records().end() ? it->second.get() : nullptr;
}

bool IsAlive(HWND h)
{
    const WindowRecord* r = Rec(h);
    return r != nullptr && r->alive;
}

std::size_t WindowRecordCount() { return Records().size(); }

RecordGuard::RecordGuard() { ++g_recordGuards; }

RecordGuard::~RecordGuard()
{
    if (--g_recordGuards == 0) {
        PostReclaim();
    }
}

// Climbs from the widget to the nearest registered one, so that an inner part, such as the view in
// a combo box's list, counts as its control.
HWND HandleOfWidget(const QWidget* w)
{
    for (; w != nullptr; w = w->parentWidget()) {
        auto it = WidgetMap().constFind(w);
        if (it != WidgetMap().constEnd()) {
            return it.value();
        }
        // A window of Qt's own belongs to no window of ours, except the popup
        // of a list, which is part of its box.
        if (w->isWindow() && w->windowType() != Qt::Popup) {
            return nullptr;
        }
    }
    return nullptr;
}

void HideHandle(HWND h)
{
    if (!IsAlive(h) || Rec(h)->widget == nullptr || Rec(h)->widget->isHidden()) {
        return;
    }
    // A child that holds the focus gives it to its parent first, so that the
    // control loses the focus as the platform does it.
    QWidget* focus = QApplication::focusWidget();
    if (Rec(h)->parent != nullptr && focus != nullptr &&
        (focus == Rec(h)->widget || Rec(h)->widget->isAncestorOf(focus))) {
        if (QWidget* parentArea = Rec(Rec(h)->parent)->client) {
            parentArea->setFocus(Qt::OtherFocusReason);
        }
    }
    Rec(h)->widget->hide();
}

// The map is keyed by address. DestroyHandle must remove the entries before the widget is deleted,
// or a new widget at the same address would be taken for the old window.
void RegisterWidget(QWidget* w, HWND h) { WidgetMap().insert(w, h); }

void UnregisterWidget(const QWidget* w) { WidgetMap().remove(w); }

// Gives a copy, so a caller may create or destroy windows while going through it.
std::vector<HWND> LiveHandles() { return LiveOrder(); }

std::vector<HWND> LiveTopLevelHandles()
{
    std::vector<HWND> out;
    for (HWND h : LiveOrder()) {
        if (Rec(h)->parent == nullptr) {
            out.push_back(h);
        }
    }
    return out;
}

// All direct children are tried before any deeper level, so with the same id in both places the
// direct child wins.
HWND FindChild(HWND parent, int id, bool recursive)
{
    if (!IsAlive(parent)) {
        return nullptr;
    }
    for (HWND c : Rec(parent)->children) {
        if (Rec(c)->alive && Rec(c)->id == id) {
            return c;
        }
    }
    if (recursive) {
        for (HWND c : Rec(parent)->children) {
            if (HWND found = FindChild(c, id, true)) {
                return found;
            }
        }
    }
    return nullptr;
}

CWnd* ObjectOf(HWND h) { return IsAlive(h) ? Rec(h)->permanent : nullptr; }

// Runs the handler at once, on the caller's stack. It still reaches a window that is being
// destroyed, up to and including WM_NCDESTROY, and gives 0 for one that is gone. The guard keeps
// the record in place while the handler runs, even if that destroys the window.
LRESULT Send(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsAlive(h) || h == DesktopHandle()) {
        return 0;
    }
    RecordGuard guard;
    if (CWnd* object = Rec(h)->permanent) {
        return object->WindowProc(message, wParam, lParam);
    }
    return ClassProc(h, message, wParam, lParam);
}

int PendingPosts() { return g_pendingPosts; }

void PostCall(std::function<void()> call)
{
    ++g_pendingPosts;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [call = std::move(call)] {
            // Counted down before the call runs, so PendingPosts called from inside it counts only
            // the calls still waiting.
            --g_pendingPosts;
            call();
        },
        Qt::QueuedConnection);
}

void Post(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    PostCall([h, message, wParam, lParam] {
        if (IsAlive(h)) {
            Send(h, message, wParam, lParam);
        }
    });
}

bool AcceptsInput(HWND h) { return IsAlive(h) && Rec(h)->widget != nullptr && Rec(h)->widget->isEnabled(); }

void NotifyParent(HWND control, UINT code)
{
    if (IsAlive(control) && Rec(control)->parent != nullptr) {
        // The id is the low word and the code the high word: id 1001 with code 1 gives 0x000103E9.
        Send(Rec(control)->parent, WM_COMMAND, MAKEWPARAM(Rec(control)->id, static_cast<int>(code)),
             reinterpret_cast<LPARAM>(control));
    }
}

void PushCurrentMessage(const CurrentMessage& m) { MessageStack().push_back(m); }

void PopCurrentMessage()
{
    if (!MessageStack().empty()) {
        MessageStack().pop_back();
    }
}

const CurrentMessage* TopCurrentMessage() { return MessageStack().empty() ? nullptr : &MessageStack().back(); }

// Searches from the newest context, so with nested events the innermost one for this window and
// message is used. It returns false when the message did not come from an event, or when the
// widget's handling has already run for it.
bool RunEventDefault(HWND h, UINT message)
{
    auto& stack = EventStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        EventContext* ctx = *it;
        if (ctx->hwnd == h && ctx->message == message) {
            if (ctx->baseRan) {
                return false;
            }
            // Set before the call: if the widget's handling leads back here for the same event, it
            // must not run a second time.
            ctx->baseRan = true;
            ctx->baseResult = (*ctx->base)(ctx->event);
            return true;
        }
    }
    return false;
}

bool IsInput(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return true;
    default: return false;
    }
}

bool RouteEvent(HWND h, QWidget* w, QEvent* e, const BaseHandler& base)
{
    // Once destruction has begun, events go to Qt alone and no longer become messages.
    if (!IsAlive(h) || Rec(h)->destroying) {
        return base(e);
    }
    // A disabled window gets no input; Qt's own handling ignores it.
    if (IsInput(e) && !w->isEnabled()) {
        return base(e);
    }
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        UINT message = WM_MOUSEMOVE;
        if (e->type() != QEvent::MouseMove) {
            // Presses, releases and double clicks of other buttons stay with the widget and give
            // no message.
            if (me->button() != Qt::LeftButton) {
                return base(e);
            }
            message = e->type() == QEvent::MouseButtonPress     ? WM_LBUTTONDOWN
                      : e->type() == QEvent::MouseButtonRelease ? WM_LBUTTONUP
                                                                : WM_LBUTTONDBLCLK;
        }
        QPoint p = me->position().toPoint();
        if (Rec(h)->client != nullptr && w != Rec(h)->client.data() && w->isAncestorOf(Rec(h)->client)) {
            // Messages carry client coordinates: with a menu bar 22 high, a point at y 30 in the
            // frame is at y 8 in the client area.
            p = Rec(h)->client->mapFrom(w, p);
        }
        return Deliver(h, e, base, message, MouseFlags(me), MAKELPARAM(p.x(), p.y()));
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        // A press taken as a dialog key gives no WM_KEYDOWN, though its release still gives
        // WM_KEYUP.
        if (e->type() == QEvent::KeyPress && HandleDialogKey(h, ke)) {
            e->accept();
            return true;
        }
        const int vk = VirtualKeyOf(ke);
        if (vk == 0) {
            return base(e);
        }
        UINT message = WM_KEYUP;
        if (e->type() == QEvent::KeyPress) {
            message = (ke->modifiers() & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        }
        // The repeat count is always 1; bit 30 says that the key was already down, as for an
        // automatic repeat.
        const LPARAM lParam = 1 | (ke->isAutoRepeat() ? (1 << 30) : 0);
        return Deliver(h, e, base, message, static_cast<WPARAM>(vk), lParam);
    }
    case QEvent::FocusIn: {
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason || FocusMoveIsSilent()) {
            return base(e); // a list dropping down keeps its box focused
        }
        HWND previous = IsAlive(g_lastFocus) ? g_lastFocus : nullptr;
        // Set before the message goes out, so that a handler that moves the focus on leaves this
        // window as the previous one.
        g_lastFocus = h;
        return Deliver(h, e, base, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    case QEvent::FocusOut: {
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason || FocusMoveIsSilent()) {
            return base(e);
        }
        // Qt has already switched to the new focus widget by now, so this finds where the focus
        // goes; it is null when that is none of these windows.
        HWND next = HandleOfWidget(QApplication::focusWidget());
        return Deliver(h, e, base, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next), 0);
    }
    case QEvent::Paint:
        if (w != Rec(h)->client.data()) {
            return base(e);
        }
        return PaintEvent(h, w, e, base);
    case QEvent::Close: {
        // The default for WM_CLOSE must not let Qt close the widget, so it gets an empty handler.
        static const BaseHandler none = [](QEvent*) { return true; };
        if (!DeferCloseWhileModal(h)) {
            Deliver(h, e, none, WM_CLOSE, 0, 0);
        }
        // Must come after Deliver, which accepts the event; an accepted close would hide the
        // window.
        e->ignore(); // the window closes only by being destroyed
        return true;
    }
    case QEvent::Resize: {
        // Qt's handling goes first: for a frame it lays out the client area, which then gets a
        // resize event of its own.
        const bool result = base(e);
        if (w == Rec(h)->client.data()) {
            if (!Rec(h)->surface.isNull()) {
                EnsureSurface(h);
            }
            Rec(h)->needsPaint = true;
        }
        return result;
    }
    default: return base(e);
    }
}

// WM_DESTROY reaches a parent before its children, and WM_NCDESTROY after them and after the
// windows it owns. Handlers still find a living window up to that point; then the links to its
// object, parent and widgets are cut. A second call from inside a handler returns FALSE because of
// the destroying flag.
BOOL DestroyHandle(HWND h)
{
    if (!IsAlive(h) || Rec(h)->destroying || h == DesktopHandle()) {
        return FALSE;
    }
    RecordGuard guard; // the record stays while its handlers run
    WindowRecord& r = *Rec(h);
    r.destroying = true;
    // Only the top of a tree hides and deletes its widget, since Qt deletes the child widgets
    // along with it. An owned window without a parent is the top of its own tree.
    const bool outermost = r.parent == nullptr || !Rec(r.parent)->destroying;
    if (outermost) {
        HideHandle(h); // the focus leaves the window before it goes
    }
    if (r.modalLoop != nullptr) {
        r.modalEnded = true;
        // This only asks the loop to end; it returns to its caller after the code now running
        // inside it has finished.
        r.modalLoop->quit();
    }
    Send(h, WM_DESTROY, 0, 0);
    // Goes through a copy, because each child takes itself out of the parent's list.
    for (HWND child : std::vector<HWND>(r.children)) {
        DestroyHandle(child);
    }
    // Also a copy. A window in it that an earlier handler destroyed still has its record, thanks
    // to the guard, and DestroyHandle then turns it away.
    for (HWND other : LiveTopLevelHandles()) {
        if (Rec(other)->owner == h) {
            DestroyHandle(other);
        }
    }
    for (auto& [id, timer] : r.timers) {
        if (timer.timer != nullptr) {
            timer.timer->stop();
            timer.timer->deleteLater(); // its tick may be what destroys the window
        }
    }
    r.timers.clear();
    Send(h, WM_NCDESTROY, 0, 0);

    // From here on Send no longer reaches the window.
    r.alive = false;
    if (r.parent != nullptr) {
        auto& siblings = Rec(r.parent)->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), h), siblings.end());
    }
    if (g_lastFocus == h) {
        g_lastFocus = nullptr;
    }
    CWnd* object = r.permanent;
    r.permanent = nullptr;
    CWinApp* app = AfxGetApp();
    // Must be worked out before the object's handle is cleared below, because the comparison may
    // need it.
    const bool wasMain =
        app != nullptr && app->m_pMainWnd != nullptr && (app->m_pMainWnd == object || app->m_pMainWnd->m_hWnd == h);
    if (object != nullptr) {
        object->m_hWnd = nullptr;
    }
    if (r.temporary) {
        r.temporary->m_hWnd = nullptr;
    }
    UnregisterWidget(r.widget);
    UnregisterWidget(r.client);
    r.surface = QImage();
    if (outermost && r.widget != nullptr) {
        // Deleted later because this may be running inside one of the widget's own events.
        r.widget->deleteLater();
    }
    RemoveFromLive(h);
    if (wasMain) {
        app->m_pMainWnd = nullptr;
        RequestQuit(0);
    }
    // Last of all, since an override may delete the object; it is not touched afterwards.
    if (object != nullptr) {
        object->PostNcDestroy();
    }
    return TRUE;
}

namespace {

// Cuts the objects off from a window, its children and the windows it owns, at every depth.
// Messages sent to them afterwards go to ClassProc.
void Orphan(HWND h)
{
    if (CWnd* object = Rec(h)->permanent) {
        object->m_hWnd = nullptr;
        Rec(h)->permanent = nullptr;
    }
    for (HWND child : Rec(h)->children) {
        Orphan(child);
    }
    for (HWND other : LiveTopLevelHandles()) {
        if (Rec(other)->owner == h) {
            Orphan(other);
        }
    }
}

} // namespace

// Destroys the windows without calling into their objects: because Orphan runs first, these get
// neither WM_DESTROY nor PostNcDestroy.
void RetireWindowTree(HWND h)
{
    if (!IsAlive(h) || h == DesktopHandle()) {
        return;
    }
    Orphan(h);
    DestroyHandle(h);
}

// Cuts all windows off from their objects without sending a message or deleting a widget. The
// records stay in the map, marked as no longer alive.
void AbandonWindows()
{
    for (HWND h : LiveOrder()) {
        WindowRecord* r = Rec(h);
        if (r->permanent != nullptr) {
            r->permanent->m_hWnd = nullptr;
            r->permanent = nullptr;
        }
        if (r->temporary) {
            r->temporary->m_hWnd = nullptr;
        }
        r->alive = false;
    }
    LiveOrder().clear();
}

// The surface follows the client area's size and keeps its drawing at the top left: growing from
// 100 to 120 columns adds 20 transparent ones. The size is at least 1 by 1, since a null image
// means that there is no surface. The window needs a record.
QImage& EnsureSurface(HWND h)
{
    QSize size = Rec(h)->client != nullptr ? Rec(h)->client->size() : QSize(1, 1);
    size = size.expandedTo(QSize(1, 1));
    if (Rec(h)->surface.size() != size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (!Rec(h)->surface.isNull()) {
            QPainter p(&image);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, Rec(h)->surface);
        }
        Rec(h)->surface = image;
    }
    return Rec(h)->surface;
}

// The flag makes WM_PAINT due even for a window that paints itself; the update only schedules the
// event that delivers it.
void InvalidateHandle(HWND h)
{
    if (!IsAlive(h)) {
        return;
    }
    Rec(h)->needsPaint = true;
    if (Rec(h)->client != nullptr) {
        Rec(h)->client->update();
    }
}

bool InPaint(HWND h) { return std::find(PaintStack().begin(), PaintStack().end(), h) != PaintStack().end(); }

void UpdateHandle(HWND h)
{
    if (!IsAlive(h) || !Rec(h)->needsPaint || Rec(h)->client == nullptr || !Rec(h)->client->isVisible()) {
        return;
    }
    if (PaintStack().empty()) {
        // Paints before returning, so the window's WM_PAINT handler runs inside this call.
        Rec(h)->client->repaint();
    } else {
        Rec(h)->client->update(); // no painting inside a painting
    }
}

// Leaves needsPaint alone, so a window that paints itself has its surface shown again without a
// new WM_PAINT. During its painting nothing is needed, as PaintEvent draws the surface at the end.
void ShowSurface(HWND h)
{
    if (IsAlive(h) && !InPaint(h) && Rec(h)->client != nullptr) {
        Rec(h)->client->update();
    }
}

Qt::KeyboardModifiers InputModifiers()
{
    if (TestHooks* hooks = Hooks(); hooks != nullptr && hooks->modifiers) {
        return *hooks->modifiers;
    }
    return HaveApplication() ? QGuiApplication::keyboardModifiers() : Qt::NoModifier;
}

void ActivateTopLevel(HWND h)
{
    if (IsAlive(h) && Rec(h)->widget != nullptr && Rec(h)->widget->isWindow() && Rec(h)->widget->isVisible()) {
        Rec(h)->widget->activateWindow();
        if (Hooks() != nullptr) {
            // activateWindow only asks the window system; with hooks installed the window is made
            // active directly, without waiting for an answer.
            QApplication::setActiveWindow(Rec(h)->widget);
        }
    }
}

HWND DesktopHandle() { return reinterpret_cast<HWND>(kDesktopSerial); }

// A size from the hooks goes before the real screen, and the fixed size serves when there is no
// application or no screen.
QRect DesktopRect()
{
    if (TestHooks* hooks = Hooks(); hooks != nullptr && hooks->desktopSize) {
        return QRect(QPoint(0, 0), *hooks->desktopSize);
    }
    if (HaveApplication() && QGuiApplication::primaryScreen() != nullptr) {
        return QGuiApplication::primaryScreen()->geometry();
    }
    return QRect(0, 0, 1024, 768);
}

} // namespace classlib::detail
