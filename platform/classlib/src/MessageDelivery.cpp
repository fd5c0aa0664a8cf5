// Messages to windows: sent at once to the window's object (or the window
// class's default handling), posted through the message loop, and the message
// each object is handling (for CWnd::Default).
#include <QCoreApplication>

#include "Window.h"

namespace classlib::detail {

namespace {

std::vector<CurrentMessage>& MessageStack()
{
    static std::vector<CurrentMessage> stack;
    return stack;
}

int g_pendingPosts = 0;

} // namespace

LRESULT Send(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsAlive(h) || h == DesktopHandle()) {
        return 0;
    }
    // The handler may destroy this very window; the guard puts off freeing its record until the
    // call is over.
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
            // Counted down before the call runs, so a call that asks PendingPosts does not count
            // itself.
            --g_pendingPosts;
            call();
        },
        Qt::QueuedConnection);
}

void Post(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    PostCall([h, message, wParam, lParam] {
        // Tested on delivery, not when posting, because the window may be destroyed while the
        // message waits in the queue.
        if (IsAlive(h)) {
            Send(h, message, wParam, lParam);
        }
    });
}

// Qt reports a widget as disabled when an ancestor is, so controls inside a modal loop's disabled
// owner refuse input too.
bool AcceptsInput(HWND h) { return IsAlive(h) && Rec(h)->widget != nullptr && Rec(h)->widget->isEnabled(); }

void NotifyParent(HWND control, UINT code)
{
    if (IsAlive(control) && Rec(control)->parent != nullptr) {
        // The control's id goes in the low word and the code in the high word: id 5 with code 1
        // gives 0x00010005.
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

// The pointer is good only until the next push or pop, which may move or remove the entry.
const CurrentMessage* TopCurrentMessage() { return MessageStack().empty() ? nullptr : &MessageStack().back(); }

} // namespace classlib::detail
