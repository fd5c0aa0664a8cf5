// Qt events turned into messages: mouse, keys (after the dialog keys), focus,
// painting and close; the widget's own handling of an event runs when the
// message's default handling asks for it.
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "CtlColor.h"
#include "DialogKeys.h"
#include "ModalOwner.h"
#include "Platform.h"
#include "Window.h"

namespace classlib::detail {

namespace {

struct EventContext {
    HWND hwnd;
    UINT message;
    QEvent* event;
    const BaseHandler* base;
    bool baseRan = false;
};

std::vector<EventContext*>& EventStack()
{
    static std::vector<EventContext*> stack;
    return stack;
}

// The window that last got the focus; a stale handle is never alive again.
HWND g_lastFocus = nullptr;

// Sends `message` for the event; the message's default handling may run `base`.
// True when it did.
bool SendForEvent(HWND h, QEvent* e, const BaseHandler& base, UINT message, WPARAM wParam, LPARAM lParam)
{
    EventContext ctx{h, message, e, &base};
    EventStack().push_back(&ctx);
    Send(h, message, wParam, lParam);
    EventStack().erase(std::find(EventStack().begin(), EventStack().end(), &ctx));
    return ctx.baseRan;
}

// Delivers a Qt event as a message. The event never travels on to the parent
// widget: on this platform input belongs to the window it is aimed at.
bool Deliver(HWND h, QEvent* e, const BaseHandler& base, UINT message, WPARAM wParam, LPARAM lParam)
{
    SendForEvent(h, e, base, message, wParam, lParam);
    e->accept();
    return true;
}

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
    case Qt::Key_Menu: return VK_APPS;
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

// The client area's paint event: the background is erased, WM_PAINT goes out
// when the window was invalidated (or has never painted itself), and the
// retained surface is shown over it.
bool PaintEvent(HWND h, QWidget* w, QEvent* e, const BaseHandler& base)
{
    const bool due = !Rec(h)->selfPainted || Rec(h)->needsPaint;
    const bool erases = Rec(h)->kind == WindowKind::Dialog || Rec(h)->kind == WindowKind::Frame;
    if (due && erases) {
        Rec(h)->eraseColor = EraseColor(h);
    }
    if (erases) {
        QPainter p(w);
        p.fillRect(w->rect(), Rec(h)->eraseColor);
    }
    if (due) {
        Rec(h)->needsPaint = false;
        bool defaultPainted = false;
        {
            PaintingScope painting(h);
            defaultPainted = SendForEvent(h, e, base, WM_PAINT, 0, 0);
        }
        if (!defaultPainted) {
            Rec(h)->selfPainted = true;
        }
    }
    if (IsAlive(h) && Rec(h)->surface.Exists()) {
        QPainter p(w);
        Rec(h)->surface.Show(p);
    }
    return true;
}

bool IsInput(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu: return true;
    default: return false;
    }
}

// Offers a key message to the window it is aimed at, then to each window it lies
// in; true when one of them took it.
bool PreTranslate(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::vector<HWND> chain;
    for (HWND w = h; IsAlive(w); w = Rec(w)->parent) {
        chain.push_back(w);
    }
    RecordGuard guard; // a window of the chain may end while another one looks at the key
    for (HWND w : chain) {
        CWnd* object = IsAlive(w) ? Rec(w)->permanent : nullptr;
        MSG msg{h, message, wParam, lParam};
        if (object != nullptr && object->PreTranslateMessage(&msg)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool RunEventDefault(HWND h, UINT message)
{
    auto& stack = EventStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        EventContext* ctx = *it;
        if (ctx->hwnd == h && ctx->message == message) {
            if (ctx->baseRan) {
                return false;
            }
            ctx->baseRan = true;
            (*ctx->base)(ctx->event);
            return true;
        }
    }
    return false;
}

bool RouteEvent(HWND h, QWidget* w, QEvent* e, const BaseHandler& base)
{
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
            if (me->button() != Qt::LeftButton) {
                return base(e);
            }
            message = e->type() == QEvent::MouseButtonPress     ? WM_LBUTTONDOWN
                      : e->type() == QEvent::MouseButtonRelease ? WM_LBUTTONUP
                                                                : WM_LBUTTONDBLCLK;
        }
        QPoint p = me->position().toPoint();
        if (Rec(h)->client != nullptr && w != Rec(h)->client.data() && w->isAncestorOf(Rec(h)->client)) {
            p = Rec(h)->client->mapFrom(w, p);
        }
        return Deliver(h, e, base, message, MouseFlags(me), MAKELPARAM(p.x(), p.y()));
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        const int vk = VirtualKeyOf(ke);
        UINT message = WM_KEYUP;
        if (e->type() == QEvent::KeyPress) {
            message = (ke->modifiers() & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        }
        const LPARAM lParam = 1 | (ke->isAutoRepeat() ? (1 << 30) : 0);
        if ((vk != 0 && PreTranslate(h, message, static_cast<WPARAM>(vk), lParam)) ||
            (e->type() == QEvent::KeyPress && HandleDialogKey(h, ke))) {
            e->accept();
            return true;
        }
        if (vk == 0) {
            return base(e);
        }
        return Deliver(h, e, base, message, static_cast<WPARAM>(vk), lParam);
    }
    case QEvent::ContextMenu: {
        // The mouse's point on the screen; (-1, -1) when a key asked for the menu.
        auto* ce = static_cast<QContextMenuEvent*>(e);
        const LPARAM where = ce->reason() == QContextMenuEvent::Mouse
                                 ? MAKELPARAM(ce->globalPos().x(), ce->globalPos().y())
                                 : MAKELPARAM(-1, -1);
        return Deliver(h, e, base, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), where);
    }
    case QEvent::FocusIn: {
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason || FocusMoveIsSilent()) {
            return base(e); // a list dropping down keeps its box focused
        }
        HWND previous = IsAlive(g_lastFocus) ? g_lastFocus : nullptr;
        g_lastFocus = h;
        return Deliver(h, e, base, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    case QEvent::FocusOut: {
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::PopupFocusReason || FocusMoveIsSilent()) {
            return base(e);
        }
        HWND next = HandleOfWidget(QApplication::focusWidget());
        return Deliver(h, e, base, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next), 0);
    }
    case QEvent::Paint:
        if (w != Rec(h)->client.data()) {
            return base(e);
        }
        return PaintEvent(h, w, e, base);
    case QEvent::Close: {
        static const BaseHandler none = [](QEvent*) { return true; };
        if (!DeferCloseWhileModal(h)) {
            Deliver(h, e, none, WM_CLOSE, 0, 0);
        }
        e->ignore(); // the window closes only by being destroyed
        return true;
    }
    case QEvent::Resize: {
        const bool result = base(e);
        if (w == Rec(h)->client.data()) {
            if (Rec(h)->surface.Exists()) {
                EnsureSurface(h);
            }
            Rec(h)->needsPaint = true;
        }
        return result;
    }
    default: return base(e);
    }
}

Qt::KeyboardModifiers InputModifiers()
{
    if (TestHooks* hooks = Hooks(); hooks != nullptr && hooks->modifiers) {
        return *hooks->modifiers;
    }
    return HaveApplication() ? QGuiApplication::keyboardModifiers() : Qt::NoModifier;
}

} // namespace classlib::detail
