// The owner of a modal box or dialog while its nested loop runs, and of a popup
// menu while the menu's loop runs. As on the
// platform the class library stands in for, the owner is disabled for the
// loop's duration: input, menu commands and assistive actions aimed at it or
// its children are refused, and the desktop is told they are insensitive.
// Timers and posted messages still reach it. A close that the window system or
// the session asks for meanwhile is kept and carried out from the message loop
// once the owner is enabled again, when no handler that ran the loop is left on
// the stack.
#ifndef CLASSLIB_SRC_MODALOWNER_H
#define CLASSLIB_SRC_MODALOWNER_H

#include <QPointer>
#include <QWidget>

#include "Window.h"
#include "classlib/Types.h"

namespace classlib::detail {

// The top-level window of `h` (itself when it is one), or null.
HWND TopLevelOf(HWND h);

class ModalOwner {
public:
    // Disables `owner` (a top-level window; null: none) unless it is disabled
    // already, as it is under an outer loop.
    explicit ModalOwner(HWND owner);
    // Enables it again, with the focus it had; a close asked for meanwhile is posted.
    ~ModalOwner();

    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;

private:
    RecordGuard m_keep; // what the loop's handlers destroy is freed after it
    HWND m_owner = nullptr; // null when this loop did not disable it
    QPointer<QWidget> m_focus;
};

// The top-level window of a popup menu while the menu's loop runs. It takes
// input as before (the menu has it), but a close asked for meanwhile waits, as
// under a modal loop, until the menu has closed and its handler has returned.
class PopupOwner {
public:
    explicit PopupOwner(HWND owner); // any window; its top-level window is meant
    ~PopupOwner();

    PopupOwner(const PopupOwner&) = delete;
    PopupOwner& operator=(const PopupOwner&) = delete;

private:
    RecordGuard m_keep;
    HWND m_top = nullptr;
};

// A close of `h` that must wait while a modal loop has its owner disabled, or a
// popup menu of it is open: it is kept, and true returned.
bool DeferCloseWhileModal(HWND h);

// True while enabling or disabling an owner moves the Qt focus: those moves are
// not the user's and send no focus messages.
bool FocusMoveIsSilent();

} // namespace classlib::detail

#endif
