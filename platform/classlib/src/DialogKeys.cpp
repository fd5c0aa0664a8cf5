/*
 * Turns Tab, Enter and Escape into focus moves and WM_COMMAND messages for the dialog around a
 * window. HandleDialogKey finds the innermost dialog and acts on it; its result tells the caller
 * whether the key is used up. The focus is read from Qt for each key and the order of the tab
 * stops from the dialog's list of children, so nothing is remembered between keys.
 */
#include "DialogKeys.h"

#include <QApplication>
#include <QKeyEvent>

#include "Window.h"

namespace classlib::detail {

namespace {

bool IsTabStop(HWND h)
{
    // isHidden tells the control's own state, not whether its dialog is on screen, so a control
    // shown inside a dialog that is not yet visible still counts.
    return IsAlive(h) && (Rec(h)->style & WS_TABSTOP) != 0 && Rec(h)->widget != nullptr &&
           !Rec(h)->widget->isHidden() && Rec(h)->widget->isEnabled();
}

bool IsPushButton(HWND h) { return IsAlive(h) && Rec(h)->kind == WindowKind::Button; }

// A push button, or a control that asks to be pressed like one.
bool EnterPresses(HWND h)
{
    return IsAlive(h) && (Send(h, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0;
}

} // namespace

HWND DialogOf(HWND h)
{
    for (; IsAlive(h); h = Rec(h)->parent) {
        if (Rec(h)->kind == WindowKind::Dialog) {
            return h;
        }
    }
    return nullptr;
}

HWND FocusHandleNow() { return HandleOfWidget(QApplication::focusWidget()); }

HWND FocusChildOf(HWND dialog)
{
    // Climbs from the focused widget to the direct child that contains it, because NextTabStop
    // searches direct children only. The result is null when the dialog itself has the focus.
    for (HWND h = FocusHandleNow(); IsAlive(h); h = Rec(h)->parent) {
        if (Rec(h)->parent == dialog) {
            return h;
        }
    }
    return nullptr;
}

HWND FirstTabStop(HWND dialog) { return NextTabStop(dialog, nullptr, true); }

HWND NextTabStop(HWND dialog, HWND from, bool forward)
{
    if (!IsAlive(dialog)) {
        return nullptr;
    }
    const auto& c = Rec(dialog)->children;
    const int n = static_cast<int>(c.size());
    // These starts lie just outside the list, so the first step reaches index 0 going forward or n
    // - 1 going back. A `from` that is not a child behaves like null.
    int start = forward ? -1 : n;
    for (int i = 0; i < n; ++i) {
        if (c[static_cast<size_t>(i)] == from) {
            start = i;
        }
    }
    for (int step = 1; step <= n; ++step) {
        int i = forward ? start + step : start - step;
        // Wraps in both directions: with four children, one step back from 0 gives -1, which
        // becomes 3. The last step returns to `from`, so a sole tab stop finds itself.
        i = ((i % n) + n) % n;
        if (IsTabStop(c[static_cast<size_t>(i)])) {
            return c[static_cast<size_t>(i)];
        }
    }
    return nullptr;
}

void FocusHandle(HWND h, Qt::FocusReason reason)
{
    if (!IsAlive(h)) {
        return;
    }
    QWidget* w = Rec(h)->client != nullptr ? Rec(h)->client.data() : Rec(h)->widget.data();
    if (w != nullptr) {
        w->setFocus(reason);
    }
}

bool HandleDialogKey(HWND h, const QKeyEvent* key)
{
    HWND dialog = DialogOf(h);
    if (dialog == nullptr || (key->modifiers() & Qt::ControlModifier)) {
        return false;
    }
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        if (HWND next = NextTabStop(dialog, FocusChildOf(dialog), forward)) {
            FocusHandle(next, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        // The key is used up even when there is no tab stop to move to.
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        HWND focus = FocusHandleNow();
        // Checks that the focus is in this same dialog, so a button focused elsewhere is not
        // pressed.
        if (DialogOf(focus) == dialog && EnterPresses(focus)) {
            Send(dialog, WM_COMMAND, MAKEWPARAM(Rec(focus)->id, BN_CLICKED), reinterpret_cast<LPARAM>(focus));
            return true;
        }
        // The first default push button among the children wins; without one the command is IDOK,
        // sent even if no control has that id.
        int defaultId = IDOK;
        for (HWND c : Rec(dialog)->children) {
            if (IsPushButton(c) && (Rec(c)->style & 0x0F) == BS_DEFPUSHBUTTON) {
                defaultId = Rec(c)->id;
                break;
            }
        }
        HWND button = FindChild(dialog, defaultId, false);
        // A disabled default button uses up the key without a command.
        if (button != nullptr && Rec(button)->widget != nullptr && !Rec(button)->widget->isEnabled()) {
            return true;
        }
        Send(dialog, WM_COMMAND, MAKEWPARAM(defaultId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return true;
    }
    case Qt::Key_Escape: {
        HWND button = FindChild(dialog, IDCANCEL, false);
        Send(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        return true;
    }
    default: return false;
    }
}

} // namespace classlib::detail
