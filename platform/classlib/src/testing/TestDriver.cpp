/*
 * Plays the user for windows of the class library: key presses, clicks, list choices and menu
 * commands become Qt events on the widgets behind window handles, and other methods read back what
 * the windows show. The constructor installs hooks through which message boxes, modal dialogs,
 * popup menus, help requests and beeps arrive here to be recorded and answered by handlers the
 * test has set. Hooks, handlers and records live in one state object that exists from the
 * constructor to the destructor, so the methods need a living driver. Input runs inside an Act,
 * whose end delivers what the input posted, so a test can check results as soon as a call returns.
 */
#include "classlib/testing/TestDriver.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

#include "Accessibility.h"
#include "DialogKeys.h"
#include "HelpWindow.h"
#include "MenuImpl.h"
#include "Platform.h"
#include "Widgets.h"
#include "Window.h"
#include "classlib/CCmdTarget.h"
#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"
#include "classlib/Resources.h"

using namespace classlib::detail;

namespace classlib::testing {

namespace {

// What one driver holds: the hooks handed to the library, the handlers a test has set, and the
// records of what has been asked or shown so far. The library is given the address of the hooks
// member, so the object must outlive its installation.
struct DriverState {
    TestHooks hooks;
    std::function<int(const MessageBoxRecord&)> answerBox;
    std::function<void(HWND)> answerDialog;
    std::function<UINT(const PopupMenuRecord&)> answerMenu;
    std::vector<MessageBoxRecord> boxes;
    std::vector<ModalDialogRecord> dialogs;
    std::vector<PopupMenuRecord> menus;
    std::vector<std::string> help;
    int beeps = 0;
};

// File-wide rather than a member of the driver, because the hook lambdas and the Act helper reach
// it without a driver at hand. Null outside a driver's lifetime.
DriverState* g_state = nullptr;

// Null both for a handle that is not alive and for a window whose widget is gone, so callers need
// just one check.
QWidget* WidgetOf(HWND h) { return IsAlive(h) ? Rec(h)->widget.data() : nullptr; }

QWidget* ClientOf(HWND h) { return IsAlive(h) ? Rec(h)->client.data() : nullptr; }

// Translates a Windows virtual-key code to Qt's key. A code without an entry here becomes
// Key_unknown and is still sent by the callers.
Qt::Key QtKeyOf(int vk)
{
    // Letters, digits and function keys are consecutive in both numberings, so an offset suffices:
    // 'C' is 'A' + 2 and gives Key_A + 2, which is Key_C.
    if (vk >= 'A' && vk <= 'Z') {
        return static_cast<Qt::Key>(Qt::Key_A + (vk - 'A'));
    }
    if (vk >= '0' && vk <= '9') {
        return static_cast<Qt::Key>(Qt::Key_0 + (vk - '0'));
    }
    // F1 to F12: 0x74 is 4 past 0x70 and gives Key_F1 + 4, which is Key_F5.
    if (vk >= 0x70 && vk <= 0x7B) {
        return static_cast<Qt::Key>(Qt::Key_F1 + (vk - 0x70));
    }
    switch (vk) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_TAB: return Qt::Key_Tab;
    case VK_SPACE: return Qt::Key_Space;
    case VK_SHIFT: return Qt::Key_Shift;
    case VK_CONTROL: return Qt::Key_Control;
    case VK_MENU: return Qt::Key_Alt;
    case VK_APPS: return Qt::Key_Menu;
    case 0x08: return Qt::Key_Backspace;
    case 0x21: return Qt::Key_PageUp;
    case 0x22: return Qt::Key_PageDown;
    case 0x23: return Qt::Key_End;
    case 0x24: return Qt::Key_Home;
    case 0x25: return Qt::Key_Left;
    case 0x26: return Qt::Key_Up;
    case 0x27: return Qt::Key_Right;
    case 0x28: return Qt::Key_Down;
    case 0x2E: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
    }
}

Qt::KeyboardModifiers Mods(bool alt) { return alt ? Qt::AltModifier : Qt::NoModifier; }

// One act of the user: the Alt key (or Shift) is held, or not, while its input
// is handled and while what it posted is delivered.
class Act {
public:
    Act(TestDriver& driver, bool alt) : Act(driver, Mods(alt)) {}
    // Remembers the modifiers in force before replacing them, so acts can nest. If an Alt click
    // opens a message box whose handler presses a plain key, the inner act sets no modifier and
    // its end brings Alt back for the rest of the click.
    Act(TestDriver& driver, Qt::KeyboardModifiers held)
        : m_driver(driver), m_previous(g_state->hooks.modifiers.value_or(Qt::NoModifier))
    {
        g_state->hooks.modifiers = held;
    }
    ~Act()
    {
        // Must come before the modifiers are restored: code that runs from a posted message then
        // still sees the key as held.
        m_driver.ProcessEvents();
        g_state->hooks.modifiers = m_previous; // an act inside another one (a message box's) gives it back
    }
    Act(const Act&) = delete;
    Act& operator=(const Act&) = delete;

private:
    TestDriver& m_driver;
    Qt::KeyboardModifiers m_previous;
};

// Where a click at `global` lands: the topmost widget there that takes mouse
// input (statics let clicks through), as the window system would find it.
QWidget* HitTest(QWidget* fallback, const QPoint& global)
{
    QWidget* top = fallback->window();
    // A window that is not shown has nothing to hit, so the input goes straight to the widget that
    // was asked for.
    if (!top->isVisible()) {
        return fallback;
    }
    // childAt wants coordinates of the top-level window and gives null where no child lies, in
    // which case the window itself takes the click.
    QWidget* hit = top->childAt(top->mapFromGlobal(global));
    return hit != nullptr ? hit : top;
}

// The point goes through global coordinates because the widget hit may be another one than w, with
// its own origin. A control covered by another widget is therefore not clicked; the one covering
// it is.
void ClickWidgetAt(QWidget* w, const QPoint& local, Qt::KeyboardModifiers mods)
{
    const QPoint global = w->mapToGlobal(local);
    QWidget* target = HitTest(w, global);
    QTest::mouseClick(target, Qt::LeftButton, mods, target->mapFromGlobal(global));
}

// The offscreen platform does not give the activation back when a list's popup
// closes; a desktop does.
void ReturnFocusAfterPopup(HWND comboBox)
{
    QWidget* w = WidgetOf(comboBox);
    if (w == nullptr) {
        return;
    }
    if (!w->window()->isActiveWindow()) {
        QApplication::setActiveWindow(w->window());
    }
    // Focus is set only where nothing has it, so a choice whose handling moved the focus to
    // another control is left as it is.
    if (QApplication::focusWidget() == nullptr) {
        w->setFocus(Qt::PopupFocusReason);
    }
}

QPoint CentreOf(QWidget* w) { return QPoint(w->width() / 2, w->height() / 2); }

// What the X11 platform sends when the Menu key or the right button asks for a
// context menu.
void SendContextMenuEvent(QWidget* target, QContextMenuEvent::Reason reason, const QPoint& local)
{
    QContextMenuEvent event(reason, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &event);
}

// Reproduces the sequence of a real double click: press, release, double-click event, release. The
// double-click event takes the place of the second press, so a handler sees one ordinary press,
// not two.
void SendDoubleClick(QWidget* target, const QPoint& local, Qt::KeyboardModifiers mods)
{
    QTest::mousePress(target, Qt::LeftButton, mods, local);
    QTest::mouseRelease(target, Qt::LeftButton, mods, local);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton,
                    Qt::LeftButton, mods);
    QApplication::sendEvent(target, &dbl);
    QTest::mouseRelease(target, Qt::LeftButton, mods, local);
}

// Takes the picture of the whole top-level window and cuts out the client area, so overlapping
// siblings and the background appear in it. An image that is null means the window has no client
// widget.
QImage Grab(HWND h)
{
    QWidget* c = ClientOf(h);
    if (c == nullptr) {
        return QImage();
    }
    // The window as it shows, with what lies beneath and above it.
    QWidget* top = c->window();
    const QImage whole = top->grab().toImage();
    const QRect area(c->mapTo(top, QPoint(0, 0)), c->size());
    return whole.copy(area);
}

} // namespace

// Sets up a fresh state and installs the hooks last, when they are completely filled in. Timers
// are set to manual, so that a test fires them through FireTimer.
TestDriver::TestDriver()
{
    EnsureApplication(0, nullptr, true);
    delete g_state;
    g_state = new DriverState;
    TestHooks& hooks = g_state->hooks;
    hooks.modifiers = Qt::NoModifier;
    hooks.manualTimers = true;
    // The maximum starts from the present depth, not from zero, so it is never below the depth the
    // driver began with.
    hooks.maxWaitCursorDepth = AfxGetWaitCursorDepth();
    hooks.messageBox = [](const MessageBoxRequest& r) {
        MessageBoxRecord record{r.owner, r.caption, r.text, r.type, r.beeped};
        // Recorded before the handler runs, so the handler already finds this box in
        // MessageBoxes().
        g_state->boxes.push_back(record);
        // A copy: the handler may replace itself.
        auto answer = g_state->answerBox;
        return answer ? answer(record) : IDOK;
    };
    // Captures this, since answering takes the driver's own methods; the hooks must therefore be
    // taken out before the driver is gone. The record is made from the window's state before any
    // answer can change it.
    hooks.modalDialog = [this](HWND dialog) {
        g_state->dialogs.push_back(ModalDialogRecord{Rec(dialog)->owner, Rec(dialog)->templateId, Rec(dialog)->text});
        // Delivers what opening the dialog posted, so the handler meets the dialog as a user
        // would, with its first messages and paints done.
        ProcessEvents();
        auto answer = g_state->answerDialog;
        if (answer) {
            answer(dialog);
        } else {
            // Without a handler the dialog is sent Escape, so that a test which did not expect it
            // is not left waiting in the modal loop.
            PressKey(VK_ESCAPE);
        }
    };
    // The handler's result is the command chosen from the menu; without a handler the result is 0.
    // The items are copied into the record, so they can be examined after the menu is gone.
    hooks.popupMenu = [](const PopupMenuRequest& r) -> UINT {
        PopupMenuRecord record{r.owner, r.point, r.items};
        g_state->menus.push_back(record);
        auto answer = g_state->answerMenu;
        return answer ? answer(record) : 0;
    };
    hooks.help = [](const std::string& path) { g_state->help.push_back(path); };
    hooks.beep = [] { ++g_state->beeps; };
    SetHooks(&hooks);
}

// Takes the windows down while hooks and state still exist, because closing windows and delivering
// their last messages may still call the hooks. Only then are the hooks removed and the state
// freed, in that order, as the hooks lie inside the state.
TestDriver::~TestDriver()
{
    CloseHelpWindow();
    // The list is a copy, so windows leaving the registry during the loop do not disturb it.
    for (HWND h : LiveTopLevelHandles()) {
        DestroyHandle(h);
    }
    ProcessEvents();
    // Waits that were begun and not ended are closed here, so the depth does not carry over into
    // the next driver.
    while (AfxGetWaitCursorDepth() > 0) {
        CCmdTarget().EndWaitCursor();
    }
    SetHooks(nullptr);
    delete g_state;
    g_state = nullptr;
}

void TestDriver::SetDesktopSize(int width, int height) { g_state->hooks.desktopSize = QSize(width, height); }

// Starts an application as its entry point would. The command line and name are set before
// InitInstance so that it can read them; a name the application set itself is kept. The result is
// that of InitInstance, and posted messages are delivered even when it is FALSE.
BOOL TestDriver::Start(CWinApp& app, const std::string& commandLine)
{
    app.m_lpCmdLine = commandLine;
    if (app.m_pszAppName.empty()) {
        app.m_pszAppName = LoadResourceString(AFX_IDS_APP_TITLE);
    }
    const BOOL result = app.InitInstance();
    ProcessEvents();
    return result;
}

// Runs the message loop until the application has no main window, then returns the value of
// ExitInstance, or 0 where there is no application. The result is -1 when the rounds are used up;
// as the check comes before each round, a count of 1 only notices a main window that is already
// gone.
int TestDriver::RunUntilExit(int maxIterations)
{
    CWinApp* app = AfxGetApp();
    for (int i = 0; i < maxIterations; ++i) {
        if (app == nullptr || app->m_pMainWnd == nullptr) {
            ProcessEvents();
            return app != nullptr ? app->ExitInstance() : 0;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // processEvents by itself does not deliver deferred deletions posted outside a running
        // event loop, so they are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return -1;
}

void TestDriver::ProcessEvents()
{
    // Until the posted messages (and what they post) are delivered, plus a few
    // rounds for paints and deferred deletions.
    for (int round = 0; round < 1000; ++round) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (PendingPosts() == 0 && round >= 2) {
            break;
        }
    }
}

CWnd* TestDriver::MainWindow() const { return AfxGetMainWnd(); }

// Searches below the given window, or without one below each top-level window, oldest first, and
// returns the first match. FindChild looks at direct children before going deeper and never
// matches the window it starts from.
HWND TestDriver::FindControl(int id, HWND within) const
{
    if (within != nullptr) {
        return FindChild(within, id, true);
    }
    for (HWND top : LiveTopLevelHandles()) {
        if (HWND found = FindChild(top, id, true)) {
            return found;
        }
    }
    return nullptr;
}

HWND TestDriver::Focus() const { return FocusHandleNow(); }

// With several dialogs of one template open, the oldest is returned, as the live handles come in
// creation order.
HWND TestDriver::FindDialog(UINT templateId) const
{
    for (HWND h : LiveHandles()) {
        if (Rec(h)->kind == WindowKind::Dialog && Rec(h)->templateId == templateId) {
            return h;
        }
    }
    return nullptr;
}

void TestDriver::TypeText(HWND edit, const std::string& text)
{
    FocusControl(edit);
    // The widget is looked up after the focus change, because the handlers that a focus change
    // runs may destroy the window.
    if (QWidget* w = WidgetOf(edit)) {
        Act act(*this, false);
        QTest::keyClicks(w, ToQString(text));
    }
}

// Replaces the text as a user would, by selecting it and typing over it, so the field's change
// notifications occur as they do for real input. Anything other than a line edit receives the
// focus and nothing more.
void TestDriver::SetEditText(HWND edit, const std::string& text)
{
    FocusControl(edit);
    auto* line = dynamic_cast<QLineEdit*>(WidgetOf(edit));
    if (line == nullptr) {
        return;
    }
    Act act(*this, false);
    line->selectAll();
    // Typing an empty string would send no key and leave the old text standing, so the selection
    // is deleted with a key instead.
    if (text.empty()) {
        QTest::keyClick(line, Qt::Key_Delete);
    } else {
        QTest::keyClicks(line, ToQString(text));
    }
}

// Sends the key to the widget with the focus, or else to the active window; with neither, nothing
// happens.
void TestDriver::PressKey(int virtualKey, bool alt)
{
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        target = QApplication::activeWindow();
    }
    if (target == nullptr) {
        return;
    }
    Act act(*this, alt);
    const QPointer<QWidget> still = target; // the menu's handling may end the window
    // The Menu key causes two events, the context menu request and the key itself. The request
    // goes first, and the key follows only if the target has survived it.
    if (virtualKey == VK_APPS) {
        SendContextMenuEvent(target, QContextMenuEvent::Keyboard, CentreOf(target));
    }
    if (still != nullptr) {
        QTest::keyClick(still, QtKeyOf(virtualKey), Mods(alt));
    }
}

void TestDriver::PressShiftedKey(int virtualKey)
{
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        return;
    }
    // The explicit conversion is needed: a bare Qt::ShiftModifier would convert to bool in
    // preference to the flags type and pick the other constructor, which would hold Alt instead of
    // Shift.
    Act act(*this, Qt::KeyboardModifiers(Qt::ShiftModifier));
    QTest::keyClick(target, QtKeyOf(virtualKey), Qt::ShiftModifier);
}

void TestDriver::Tab(bool shift)
{
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) {
        return;
    }
    Act act(*this, false);
    QTest::keyClick(target, Qt::Key_Tab, shift ? Qt::ShiftModifier : Qt::NoModifier);
}

void TestDriver::Click(HWND control, bool alt)
{
    if (QWidget* w = ClientOf(control)) {
        Act act(*this, alt);
        ClickWidgetAt(w, CentreOf(w), Mods(alt));
    }
}

void TestDriver::ClickAt(HWND window, POINT clientPoint, bool alt)
{
    if (QWidget* w = ClientOf(window)) {
        Act act(*this, alt);
        ClickWidgetAt(w, QPoint(clientPoint.x, clientPoint.y), Mods(alt));
    }
}

void TestDriver::DoubleClick(HWND control, bool alt)
{
    if (QWidget* w = ClientOf(control)) {
        Act act(*this, alt);
        const QPoint global = w->mapToGlobal(CentreOf(w));
        QWidget* target = HitTest(w, global);
        SendDoubleClick(target, target->mapFromGlobal(global), Mods(alt));
    }
}

// Sends press, context menu request and release in the order used on X11. The handlers of each
// step may delete the target, so it is held by a QPointer and tested before the next one, and the
// local point is computed once beforehand.
void TestDriver::RightClick(HWND control)
{
    QWidget* w = ClientOf(control);
    if (w == nullptr) {
        return;
    }
    Act act(*this, false);
    const QPoint global = w->mapToGlobal(CentreOf(w));
    QPointer<QWidget> target = HitTest(w, global);
    const QPoint local = target->mapFromGlobal(global);
    QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, local);
    if (target != nullptr) {
        SendContextMenuEvent(target, QContextMenuEvent::Mouse, local);
    }
    if (target != nullptr) {
        QTest::mouseRelease(target, Qt::RightButton, Qt::NoModifier, local);
    }
}

// Presses and keeps holding; ReleaseButton completes the click. The event goes directly to the
// button's widget without a hit test, so state between press and release can be examined.
void TestDriver::PressButton(HWND button)
{
    if (QWidget* w = ClientOf(button)) {
        Act act(*this, false);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, CentreOf(w));
    }
}

void TestDriver::ReleaseButton(HWND button, bool inside)
{
    if (QWidget* w = ClientOf(button)) {
        Act act(*this, false);
        // Outside means 20 pixels beyond the lower right corner: for a button of 80 by 24 the
        // release is at (100, 44).
        const QPoint at = inside ? CentreOf(w) : QPoint(w->width() + 20, w->height() + 20);
        // The move lets the button notice that the pointer has left it before the mouse button
        // comes up, as happens when a user drags off to cancel.
        if (!inside) {
            QTest::mouseMove(w, at);
        }
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    }
}

void TestDriver::FocusControl(HWND control, bool alt)
{
    if (!IsAlive(control)) {
        return;
    }
    Act act(*this, alt);
    // The window is activated first, since a widget in an inactive window does not receive the
    // keyboard focus until that window becomes active.
    if (QWidget* w = WidgetOf(control); w != nullptr && !w->window()->isActiveWindow()) {
        QApplication::setActiveWindow(w->window());
    }
    FocusHandle(control, Qt::MouseFocusReason);
}

// Presses one half of the spin control at the middle of that half: with a height of 40, y is 10
// for the upper arrow and 30 for the lower. The button stays down until SpinRelease, with
// SpinRepeat in between for the repeats.
void TestDriver::SpinPress(HWND scrollBar, bool upArrow)
{
    if (QWidget* w = WidgetOf(scrollBar)) {
        Act act(*this, false);
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier,
                          QPoint(w->width() / 2, upArrow ? w->height() / 4 : w->height() * 3 / 4));
    }
}

void TestDriver::SpinRepeat(HWND scrollBar, int times)
{
    auto* spin = dynamic_cast<SpinWidget*>(WidgetOf(scrollBar));
    // The window is checked before each step because a step's notifications may destroy it, and
    // the widget pointer would then no longer be valid. The null test comes first and covers a
    // handle that is not a spin control.
    for (int i = 0; spin != nullptr && i < times && IsAlive(scrollBar); ++i) {
        Act act(*this, false);
        spin->Repeat();
    }
}

void TestDriver::SpinRelease(HWND scrollBar)
{
    if (QWidget* w = WidgetOf(scrollBar)) {
        Act act(*this, false);
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, CentreOf(w));
    }
}

// Opens the list, clicks the entry with the given zero-based index and lets the results arrive. A
// missing or disabled box or an index outside the list makes it return before any input is sent.
void TestDriver::ChooseListEntry(HWND comboBox, int index, bool alt)
{
    // The drop-down's handling may end the window, and with it the widget.
    QPointer<QComboBox> combo = dynamic_cast<QComboBox*>(WidgetOf(comboBox));
    if (combo == nullptr || !combo->isEnabled() || index < 0 || index >= combo->count()) {
        return;
    }
    FocusControl(comboBox, alt);
    Act act(*this, alt);
    combo->showPopup(); // drops down as the list's arrow does (CBN_DROPDOWN)
    ProcessEvents();
    // Handlers of the drop-down have run by now; they may have ended the window or, as checked
    // below, closed the list again.
    if (!IsAlive(comboBox) || combo == nullptr) {
        return;
    }
    QAbstractItemView* view = combo->view();
    if (view == nullptr || !view->isVisible()) {
        return;
    }
    // visualRect is in viewport coordinates, which is why the mouse events go to the viewport and
    // not to the view.
    const QRect item = view->visualRect(combo->model()->index(index, combo->modelColumn()));
    QTest::mouseMove(view->viewport(), item.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Mods(alt), item.center());
    ProcessEvents();
    ReturnFocusAfterPopup(comboBox);
}

// Drops the list down and closes it again without choosing, for tests of what opening alone sets
// off.
void TestDriver::OpenList(HWND comboBox, bool alt)
{
    QPointer<QComboBox> combo = dynamic_cast<QComboBox*>(WidgetOf(comboBox));
    if (combo == nullptr || !combo->isEnabled()) {
        return;
    }
    FocusControl(comboBox, alt);
    Act act(*this, alt);
    combo->showPopup();
    ProcessEvents();
    if (IsAlive(comboBox) && combo != nullptr) {
        combo->hidePopup();
        ReturnFocusAfterPopup(comboBox);
    }
}

// The main window, or without an application the first frame.
static HWND MenuFrame()
{
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && IsAlive(main->m_hWnd)) {
        return main->m_hWnd;
    }
    for (HWND h : LiveTopLevelHandles()) {
        // Top-level windows come oldest first, so this is the earliest one whose record holds a
        // menu.
        if (Rec(h)->menu) {
            return h;
        }
    }
    return nullptr;
}

// The menu stays owned by the window's record; the pointer is only good while that record exists.
static MenuImpl* MenuOfMainWindow()
{
    HWND frame = MenuFrame();
    return frame != nullptr ? Rec(frame)->menu.get() : nullptr;
}

// Triggers the command's action directly, without opening the menu. A command that is absent or
// disabled is ignored, as a user could not choose it either.
void TestDriver::ChooseMenu(UINT commandId)
{
    if (QAction* action = FindMenuAction(MenuOfMainWindow(), commandId); action != nullptr && action->isEnabled()) {
        Act act(*this, false);
        action->trigger();
    }
}

void TestDriver::CloseWindow(HWND topLevel)
{
    if (QWidget* w = WidgetOf(topLevel)) {
        Act act(*this, false);
        // close() sends a close event, which the window may refuse, so the window can still be
        // there afterwards.
        w->close();
    }
}

bool TestDriver::PressAccessibly(HWND control)
{
    if (!IsAlive(control)) {
        return false;
    }
    Act act(*this, false);
    // The qualified name is needed here and in the methods below of the same name as a library
    // function: unqualified, it would find the member itself.
    return classlib::detail::PressAccessibly(control);
}

bool TestDriver::ActAccessibly(HWND control, const std::string& action)
{
    if (!IsAlive(control)) {
        return false;
    }
    Act act(*this, false);
    return classlib::detail::DoAccessibleAction(control, action);
}

bool TestDriver::PressMenuItemAccessibly(UINT commandId)
{
    HWND frame = MenuFrame();
    if (frame == nullptr) {
        return false;
    }
    Act act(*this, false);
    return classlib::detail::PressMenuItemAccessibly(frame, commandId);
}

void TestDriver::EndSession()
{
    // What the session manager's last message does: the application's quit,
    // which asks each top-level window to close first.
    Act act(*this, false);
    // The event may live on the stack because sendEvent handles it before returning and does not
    // take ownership.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

std::string TestDriver::WindowText(HWND window) const { return WindowTextCore(window); }

// The result is -1 both when nothing is selected and when the handle has no combo box behind it.
int TestDriver::ListSelection(HWND comboBox) const
{
    auto* combo = dynamic_cast<QComboBox*>(WidgetOf(comboBox));
    return combo != nullptr ? combo->currentIndex() : -1;
}

std::vector<std::string> TestDriver::ListEntries(HWND comboBox) const
{
    std::vector<std::string> entries;
    if (auto* combo = dynamic_cast<QComboBox*>(WidgetOf(comboBox))) {
        for (int i = 0; i < combo->count(); ++i) {
            entries.push_back(FromQString(combo->itemText(i)));
        }
    }
    return entries;
}

// The rectangle stays all zero when no window object is found for the handle.
RECT TestDriver::WindowRect(HWND window) const
{
    RECT r{};
    if (CWnd* w = CWnd::FromHandle(window)) {
        w->GetWindowRect(&r);
    }
    return r;
}

RECT TestDriver::ClientRect(HWND window) const
{
    RECT r{};
    if (CWnd* w = CWnd::FromHandle(window)) {
        w->GetClientRect(&r);
    }
    return r;
}

// True only if the window's ancestors are shown as well, as Qt defines visibility; being covered
// by another window does not matter.
bool TestDriver::IsVisible(HWND window) const
{
    QWidget* w = WidgetOf(window);
    return w != nullptr && w->isVisible();
}

// A control inside a disabled parent counts as disabled, even if it was not disabled itself.
bool TestDriver::IsEnabled(HWND window) const
{
    QWidget* w = WidgetOf(window);
    return w != nullptr && w->isEnabled();
}

bool TestDriver::IsMenuChecked(UINT commandId) const
{
    const MenuItemImpl* item = FindMenuItem(MenuOfMainWindow(), commandId);
    return item != nullptr && item->checked;
}

std::string TestDriver::AccessibleName(HWND window) const { return classlib::detail::AccessibleName(window); }

std::string TestDriver::AccessibleValue(HWND window) const { return classlib::detail::AccessibleValue(window); }

std::string TestDriver::AccessibleRole(HWND window) const { return classlib::detail::AccessibleRoleName(window); }

std::string TestDriver::AccessibleLabel(HWND window) const { return classlib::detail::AccessibleLabel(window); }

bool TestDriver::IsAccessiblyChecked(HWND window) const { return classlib::detail::AccessiblyChecked(window); }

std::vector<std::string> TestDriver::AccessibleActions(HWND window) const
{
    return classlib::detail::AccessibleActions(window);
}

bool TestDriver::IsAccessiblyEnabled(HWND window) const { return classlib::detail::AccessiblyEnabled(window); }

bool TestDriver::IsMenuItemAccessiblyEnabled(UINT commandId) const
{
    return classlib::detail::MenuItemAccessiblyEnabled(MenuFrame(), commandId);
}

// Returns false both when there is no client area to picture and when the file cannot be written.
bool TestDriver::SavePicture(HWND window, const std::string& path) const
{
    const QImage image = Grab(window);
    return !image.isNull() && image.save(ToQString(path), "PNG");
}

COLORREF TestDriver::PixelAt(HWND window, int x, int y) const
{
    const QImage image = Grab(window);
    if (image.isNull() || !image.rect().contains(x, y)) {
        // Cannot be mistaken for a colour: RGB leaves the top byte zero, so even white is
        // 0x00FFFFFF.
        return 0xFFFFFFFF;
    }
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Replaces the earlier handler for the boxes that follow; an empty function brings back the answer
// IDOK.
void TestDriver::OnMessageBox(std::function<int(const MessageBoxRecord&)> answer)
{
    g_state->answerBox = std::move(answer);
}

// Refers to the live list, which grows with later boxes and goes away with the driver; copy it to
// keep it longer.
const std::vector<MessageBoxRecord>& TestDriver::MessageBoxes() const { return g_state->boxes; }

void TestDriver::ClearMessageBoxes() { g_state->boxes.clear(); }

int TestDriver::BeepCount() const { return g_state->beeps; }

// An empty function brings back the default, Escape. The handler runs while the dialog is open and
// is expected to close it through the driver's input methods.
void TestDriver::OnModalDialog(std::function<void(HWND dialog)> answer) { g_state->answerDialog = std::move(answer); }

const std::vector<ModalDialogRecord>& TestDriver::ModalDialogs() const { return g_state->dialogs; }

void TestDriver::OnPopupMenu(std::function<UINT(const PopupMenuRecord&)> answer)
{
    g_state->answerMenu = std::move(answer);
}

const std::vector<PopupMenuRecord>& TestDriver::PopupMenus() const { return g_state->menus; }

void TestDriver::ClearPopupMenus() { g_state->menus.clear(); }

int TestDriver::WaitCursorDepth() const { return AfxGetWaitCursorDepth(); }

int TestDriver::MaxWaitCursorDepthSeen() const { return g_state->hooks.maxWaitCursorDepth; }

std::vector<TimerRecord> TestDriver::RunningTimers() const
{
    std::vector<TimerRecord> timers;
    for (HWND h : LiveHandles()) {
        for (const auto& [id, entry] : Rec(h)->timers) {
            timers.push_back(TimerRecord{h, id, entry.elapse});
        }
    }
    return timers;
}

// Plays one tick of a running timer at once, without waiting for its interval. A timer that is not
// registered for the window is ignored.
void TestDriver::FireTimer(HWND window, UINT_PTR id)
{
    if (!IsAlive(window)) {
        return;
    }
    auto it = Rec(window)->timers.find(id);
    if (it == Rec(window)->timers.end()) {
        return;
    }
    Act act(*this, false);
    // The callback is read from the entry before the message is sent, so the handler may stop its
    // own timer.
    Send(window, WM_TIMER, id, reinterpret_cast<LPARAM>(it->second.proc));
}

// Counts records, not live windows: a destroyed window is included until its record has been
// reclaimed from the message loop. The desktop's record is kept apart and not counted.
std::size_t TestDriver::WindowRecords() const { return WindowRecordCount(); }

const std::vector<std::string>& TestDriver::HelpRequests() const { return g_state->help; }

namespace {

// Each link of a document: its target and where its text begins.
std::vector<std::pair<std::string, int>> LinksOf(const QTextDocument* document)
{
    std::vector<std::pair<std::string, int>> links;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Anchors without a target address merely mark a place in the text and are left out. A
            // link whose text changes format midway consists of several fragments and gives an
            // entry for each.
            if (fragment.isValid() && fragment.charFormat().isAnchor() &&
                !fragment.charFormat().anchorHref().isEmpty()) {
                links.emplace_back(FromQString(fragment.charFormat().anchorHref()), fragment.position());
            }
        }
    }
    return links;
}

} // namespace

// Takes a snapshot of the help window. Without an open one the remaining fields keep their
// defaults, while the window count is filled in either way.
HelpWindowView TestDriver::HelpWindow() const
{
    HelpWindowView view;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Counts hidden help windows too, so a test can tell whether a second window was created
        // instead of the first being reused.
        view.windows += dynamic_cast<classlib::detail::HelpWindow*>(w) != nullptr ? 1 : 0;
    }
    const classlib::detail::HelpWindow* window = OpenHelpWindow();
    if (window == nullptr) {
        return view;
    }
    view.visible = window->isVisible();
    view.active = window->isActiveWindow() && QApplication::focusWidget() == window;
    view.title = FromQString(window->windowTitle());
    view.file = FromQString(window->source().toLocalFile());
    view.anchor = FromQString(window->source().fragment());
    view.scrolled = window->verticalScrollBar()->value();
    for (const auto& [target, position] : LinksOf(window->document())) {
        view.links.push_back(target);
    }
    view.text = FromQString(window->toPlainText());
    return view;
}

// Clicks the first link whose address equals the target exactly. True means that such a link was
// found and clicked, not that its page could be shown.
bool TestDriver::FollowHelpLink(const std::string& target)
{
    classlib::detail::HelpWindow* window = OpenHelpWindow();
    if (window == nullptr) {
        return false;
    }
    for (const auto& [href, position] : LinksOf(window->document())) {
        if (href != target) {
            continue;
        }
        QTextCursor cursor(window->document());
        cursor.setPosition(position + 1); // inside the link's first character
        const QRect at = window->cursorRect(cursor);
        Act act(*this, false);
        // The cursor stands behind the first character, so one pixel to its left is still on the
        // link: with that character at x 10 to 17 the cursor is at 18 and the click at 17.
        QTest::mouseClick(window->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(at.left() - 1, at.center().y()));
        return true;
    }
    return false;
}

} // namespace classlib::testing
