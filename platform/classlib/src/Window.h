// The native window of the class library: the data behind an HWND and what the
// class library does with it. Each group below has a source of its own:
// WindowRegistry.cpp (handles, records, widgets, lookups), MessageDelivery.cpp
// (send, post, the message being handled), EventRouting.cpp (Qt events as
// messages), WindowDestruction.cpp, WindowPainting.cpp, Desktop.cpp (the desktop,
// activation, hiding) and WindowCreation.cpp; ClassProc.cpp holds the default
// handling of each window class.
#ifndef CLASSLIB_SRC_WINDOW_H
#define CLASSLIB_SRC_WINDOW_H

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Surface.h"
#include "classlib/CWnd.h"

class QTimer;
class QEventLoop;
class CMenu;
struct MenuImpl;

namespace classlib::detail {

enum class WindowKind { Desktop, Frame, Dialog, Generic, Static, Button, OwnerDraw, Edit, ComboBox, ScrollBar };

using TimerProc = void (*)(HWND, UINT, UINT_PTR, DWORD);

struct TimerEntry {
    UINT elapse = 0;
    QTimer* timer = nullptr; // null while the test driver delivers ticks by hand
    TimerProc proc = nullptr;
};

// What the class library knows of one window. A window's handle (HWND) is not
// the address of its record but a serial number never given out twice, so a
// handle kept past its window's end is never taken for a later window; the
// record is found by lookup (Rec). Records of destroyed windows are freed once
// no handler that could still reach them is running (ReclaimDestroyedWindows).
struct WindowRecord {
    WindowKind kind = WindowKind::Generic;
    QPointer<QWidget> widget; // the whole window
    QPointer<QWidget> client; // its client area (a frame's area below the menu bar; else the window)
    CWnd* permanent = nullptr; // the object that receives the window's messages
    std::unique_ptr<CWnd> temporary; // handed out by CWnd::FromHandle when there is no permanent one
    HWND parent = nullptr; // the parent of a child window
    HWND owner = nullptr; // the owner of a top-level window
    std::vector<HWND> children; // in creation (template, tab) order
    int id = 0;
    DWORD style = 0;
    std::string text; // window text of statics, owner-drawn buttons, frames and dialogs
    bool alive = true;
    bool destroying = false;
    QFont font; // the font the window's controls and texts use
    SIZE baseUnits{6, 13}; // dialog base units of `font` (dialogs)
    UINT templateId = 0; // dialogs built from a template

    // Painting: windows whose object paints itself draw into a retained surface.
    Surface surface;
    bool needsPaint = true;
    bool selfPainted = false;
    QColor eraseColor; // background of dialogs and frame client areas

    // What assistive technologies are told (Accessibility.cpp).
    AccessibleRole accessibleRole = AccessibleRole::Default;
    std::string accessibleName; // given by the window's class; else the label's or its own text
    std::string accessibleValue; // what it shows: given by its class, else the text last drawn into it
    bool accessibleValueGiven = false;
    bool accessiblyChecked = false;

    std::map<UINT_PTR, TimerEntry> timers;

    // Owner-drawn buttons.
    bool pushed = false;
    bool tracking = false;
    bool spaceDown = false;

    // Frames.
    std::unique_ptr<MenuImpl> menu;
    std::unique_ptr<CMenu> menuObject;

    // Dialogs.
    QEventLoop* modalLoop = nullptr;
    int modalResult = 0;
    bool modalEnded = false;

    // Owners of a running modal loop or popup menu (ModalOwner.h).
    bool modalDisabled = false;
    int popupLoops = 0;
    bool closePending = false;
};

// Registry (WindowRegistry.cpp).
HWND NewHandle(WindowKind kind);
// The record of a window, live or destroyed and not yet freed; null otherwise.
WindowRecord* Rec(HWND h);
bool IsAlive(HWND h);
// Records held: the live windows' and the destroyed ones' not yet freed.
std::size_t WindowRecordCount();
// While one exists, no record is freed: a handler, a destruction or a modal
// loop is running, and it may still reach the records of windows it destroyed.
class RecordGuard {
public:
    RecordGuard();
    ~RecordGuard(); // the last one asks the message loop to free what was destroyed
    RecordGuard(const RecordGuard&) = delete;
    RecordGuard& operator=(const RecordGuard&) = delete;
};
// A destroyed window leaves the live windows; its record stays until no guard is left.
void MarkDestroyed(HWND h);
// No window is live any more; every record stays (the platform is gone).
void ClearLiveHandles();
// The window of a widget, or of its nearest ancestor that is one.
HWND HandleOfWidget(const QWidget* w);
void RegisterWidget(QWidget* w, HWND h);
void UnregisterWidget(const QWidget* w);
// Every live window, oldest first.
std::vector<HWND> LiveHandles();
std::vector<HWND> LiveTopLevelHandles();
HWND FindChild(HWND parent, int id, bool recursive);
CWnd* ObjectOf(HWND h);

// Message delivery (MessageDelivery.cpp): to the permanent object's WindowProc,
// else the window class's default.
LRESULT Send(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
void Post(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
// Runs `call` from the message loop, counted with the posted messages.
void PostCall(std::function<void()> call);
// Posted messages not yet delivered.
int PendingPosts();
// Default handling of the window class (what DefWindowProc does; ClassProc.cpp).
LRESULT ClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam);
// WM_COMMAND with a notification code to the parent of a control.
void NotifyParent(HWND control, UINT code);
// Whether the window takes input (mouse, keys, menu commands, assistive
// actions): it is alive and neither it nor a window it lies in is disabled.
bool AcceptsInput(HWND h);

// The message the object is handling (for CWnd::Default).
struct CurrentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
void PushCurrentMessage(const CurrentMessage& m);
void PopCurrentMessage();
const CurrentMessage* TopCurrentMessage();

// Event routing (EventRouting.cpp): a Qt event is delivered as a message; the
// default handling of that message runs the widget's own handling of the event.
using BaseHandler = std::function<bool(QEvent*)>;
bool RouteEvent(HWND h, QWidget* w, QEvent* e, const BaseHandler& base);
// Runs the widget's own handling of the Qt event behind the message being
// handled for h, if the message came from one. True when it did.
bool RunEventDefault(HWND h, UINT message);
// Keyboard state recorded for the input being handled.
Qt::KeyboardModifiers InputModifiers();

// Destruction (WindowDestruction.cpp): WM_DESTROY, the children, WM_NCDESTROY,
// then PostNcDestroy.
BOOL DestroyHandle(HWND h);
// Destroys a window, its children and the windows it owns without calling any
// of their objects again (their application is gone).
void RetireWindowTree(HWND h);
// Every window ends without a message and without asking anything of Qt: the
// platform is gone. Objects are detached from their windows.
void AbandonWindows();

// Painting (WindowPainting.cpp).
// While one exists, h's WM_PAINT is running (InPaint).
class PaintingScope {
public:
    explicit PaintingScope(HWND h);
    ~PaintingScope();
    PaintingScope(const PaintingScope&) = delete;
    PaintingScope& operator=(const PaintingScope&) = delete;

private:
    HWND m_hwnd;
};
Surface& EnsureSurface(HWND h);
void InvalidateHandle(HWND h);
void UpdateHandle(HWND h);
void ShowSurface(HWND h); // a drawing outside WM_PAINT shows at once
bool InPaint(HWND h);

// The desktop (Desktop.cpp).
HWND DesktopHandle();
QRect DesktopRect();
// Windows whose input goes to the desktop (top-level windows activate at show).
void ActivateTopLevel(HWND h);
// Hides a window; a child holding the focus passes it to its parent first.
void HideHandle(HWND h);

// Creation (WindowCreation.cpp) of a window and its widget; `object` becomes its
// permanent object.
struct CreateParams {
    WindowKind kind = WindowKind::Generic;
    DWORD style = 0;
    std::string text;
    int id = 0;
    HWND parent = nullptr; // for WS_CHILD windows
    HWND owner = nullptr; // for top-level windows
    QFont font;
    QRect rect; // child: in the parent's client area; top-level: outer, on the screen
    std::vector<std::string> listData;
    CWnd* object = nullptr;
};
HWND CreateHandle(const CreateParams& params);
// The kind of window of a window class name and style.
WindowKind KindOfClass(const char* className, DWORD style);

} // namespace classlib::detail

#endif
