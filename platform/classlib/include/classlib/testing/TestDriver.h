// Drives the class library in headless tests the way a user would: real input
// events (keys, clicks, spin arrows, list choices, menu commands) go through the
// platform, so every notification and message map runs as in the program.
// Message boxes are captured and answered by the test from inside their nested
// loop, so what arrives while a box is open can be tested: acts aimed at the
// box's owner are refused (it is disabled), timer ticks and posted messages
// arrive.
#ifndef CLASSLIB_TESTING_TESTDRIVER_H
#define CLASSLIB_TESTING_TESTDRIVER_H

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "classlib/Types.h"

class CWnd;
class CWinApp;

namespace classlib::testing {

struct MessageBoxRecord {
    HWND owner = nullptr;
    std::string caption;
    std::string text;
    UINT type = 0;
    bool beeped = false; // a MessageBeep came right before the box
};

struct ModalDialogRecord {
    HWND owner = nullptr;
    UINT templateId = 0;
    std::string caption;
};

struct PopupMenuRecord {
    HWND owner = nullptr;
    POINT point; // on the screen
    std::vector<std::pair<UINT, std::string>> items; // command id and text; a separator has id 0
};

// What the help window shows.
struct HelpWindowView {
    int windows = 0; // help windows open
    bool visible = false;
    bool active = false; // it has the keyboard
    std::string title;
    std::string file; // the manual shown
    std::string anchor; // the link last followed inside it ("" at the beginning)
    int scrolled = 0; // pixels scrolled down from the beginning
    std::vector<std::string> links; // the targets of the links it shows, in order
    std::string text; // its text, as read
};

struct TimerRecord {
    HWND window = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
};

class TestDriver {
public:
    // Creates the platform's application object on first use (offscreen), and
    // takes over message boxes: each box is recorded and answered by the
    // handler (default: IDOK at once).
    TestDriver();
    ~TestDriver(); // destroys any window the test left and restores the defaults

    // Desktop rectangle that GetDesktopWindow reports (default: the screen's).
    void SetDesktopSize(int width, int height);

    // Starts an application object as the program would: command line, then
    // InitInstance. Returns InitInstance's result. The message loop is not entered:
    // the driver pumps events itself (ProcessEvents and every input call below).
    BOOL Start(CWinApp& app, const std::string& commandLine);
    // Runs the application's message loop until the main window is gone or
    // `maxEvents` iterations passed; returns the exit code (or -1 if it did not end).
    int RunUntilExit(int maxIterations = 10000);
    // Delivers posted messages, paints and due timers until nothing is pending.
    void ProcessEvents();

    // Finding windows.
    CWnd* MainWindow() const;
    HWND FindControl(int id, HWND within = nullptr) const; // within: default = every top-level window
    HWND Focus() const;
    // The live dialog built from template `templateId` (modal, modeless or child), or null.
    HWND FindDialog(UINT templateId) const;

    // Input. `alt` holds the Alt key down during the act.
    void TypeText(HWND edit, const std::string& text); // keys into the focused edit (focuses it first)
    void SetEditText(HWND edit, const std::string& text); // replaces the text as typing would
    // To the focused window. The Menu key (VK_APPS) also asks for the focused
    // window's context menu, as the X11 platform does.
    void PressKey(int virtualKey, bool alt = false);
    void PressShiftedKey(int virtualKey); // with Shift held (Shift+F10)
    void Tab(bool shift = false);
    void Click(HWND control, bool alt = false); // press and release at the centre
    void ClickAt(HWND window, POINT clientPoint, bool alt = false);
    void DoubleClick(HWND control, bool alt = false);
    // The right button pressed and released at the centre; the press asks for
    // the context menu of the window hit, as the X11 platform does.
    void RightClick(HWND control);
    void PressButton(HWND button); // press without releasing
    void ReleaseButton(HWND button, bool inside = true); // inside=false: releases outside it
    void FocusControl(HWND control, bool alt = false); // as a click would give the focus
    void SpinPress(HWND scrollBar, bool upArrow); // SB_LINEUP / SB_LINEDOWN at once
    void SpinRepeat(HWND scrollBar, int times); // further line messages while held
    void SpinRelease(HWND scrollBar); // SB_ENDSCROLL
    void ChooseListEntry(HWND comboBox, int index, bool alt = false); // drop down, choose, close
    void OpenList(HWND comboBox, bool alt = false); // CBN_DROPDOWN; the list is closed again
    void ChooseMenu(UINT commandId); // through the main window's menu
    void CloseWindow(HWND topLevel); // the caption's close box
    void EndSession(); // the session manager asks every window to close
    // An assistive technology's press action (a screen reader, a test tool)
    // through the accessibility interfaces the desktop is given: on a control,
    // or on an item of the main window's menu. Performed even when the
    // interface does not offer it; true when it does.
    bool PressAccessibly(HWND control);
    bool PressMenuItemAccessibly(UINT commandId);
    // Any action the control's interface names ("Increase", "Toggle", ...).
    bool ActAccessibly(HWND control, const std::string& action);

    // Reading.
    std::string WindowText(HWND window) const;
    int ListSelection(HWND comboBox) const;
    std::vector<std::string> ListEntries(HWND comboBox) const;
    RECT WindowRect(HWND window) const; // screen coordinates
    RECT ClientRect(HWND window) const;
    bool IsVisible(HWND window) const;
    bool IsEnabled(HWND window) const;
    bool IsMenuChecked(UINT commandId) const;
    // What the desktop's accessibility layer is told about a control.
    std::string AccessibleName(HWND window) const;
    std::string AccessibleValue(HWND window) const;
    // "button", "toggle button", "label", "image", "edit", "list", "scroll bar", "dialog"...
    std::string AccessibleRole(HWND window) const;
    std::string AccessibleLabel(HWND window) const; // the name of the label tied to it
    bool IsAccessiblyChecked(HWND window) const;
    std::vector<std::string> AccessibleActions(HWND window) const;
    // Whether the desktop is told the window, or the main window's menu item, is
    // sensitive (not disabled).
    bool IsAccessiblyEnabled(HWND window) const;
    bool IsMenuItemAccessiblyEnabled(UINT commandId) const;
    // Renders a window as it shows now into a PNG file.
    bool SavePicture(HWND window, const std::string& path) const;
    // Colour of one pixel of the window's current look, in client coordinates.
    COLORREF PixelAt(HWND window, int x, int y) const;

    // Message boxes.
    void OnMessageBox(std::function<int(const MessageBoxRecord&)> answer);
    const std::vector<MessageBoxRecord>& MessageBoxes() const;
    void ClearMessageBoxes();
    int BeepCount() const;

    // Modal dialogs: each one is recorded and answered by the handler from inside
    // its loop, with input acts on the dialog (default: Escape). A dialog the
    // handler leaves open is cancelled.
    void OnModalDialog(std::function<void(HWND dialog)> answer);
    const std::vector<ModalDialogRecord>& ModalDialogs() const;

    // Popup menus (TrackPopupMenu): each one is recorded and answered by the
    // handler from inside its loop with the command chosen, 0 for none (default:
    // none; a command the menu does not hold counts as none).
    void OnPopupMenu(std::function<UINT(const PopupMenuRecord&)> answer);
    const std::vector<PopupMenuRecord>& PopupMenus() const;
    void ClearPopupMenus();

    // Wait cursor and timers. Timers tick only through FireTimer while a driver
    // runs, so that no test depends on time.
    int WaitCursorDepth() const;
    int MaxWaitCursorDepthSeen() const;
    std::vector<TimerRecord> RunningTimers() const;
    void FireTimer(HWND window, UINT_PTR id); // one tick now

    // Windows the class library holds a record of: the live ones, and the
    // destroyed ones whose records are not freed yet (they are once no handler
    // that could reach them is running).
    std::size_t WindowRecords() const;

    // Help requests (the manual's file, or the first place looked for it), and
    // the help window they open (offscreen, as a user would see it).
    const std::vector<std::string>& HelpRequests() const;
    HelpWindowView HelpWindow() const;
    // Clicks a link of the help window ("#alt"); false when it shows none such.
    bool FollowHelpLink(const std::string& target);

    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;
};

} // namespace classlib::testing

#endif
