/*
 * Disables a window while a modal loop runs over it and holds back closes until no modal or popup
 * loop needs them to wait. The state sits in the window's record: modalDisabled and popupLoops say
 * whether a close must wait, closePending that one was asked for. DeferCloseWhileModal sets the
 * last, and the destructors of ModalOwner and PopupOwner post the close.
 */
#include "ModalOwner.h"

#include <QApplication>

#include "MenuImpl.h"
#include "PlatformExit.h"
#include "Window.h"

namespace classlib::detail {

namespace {

// A count, not a flag, so that nested scopes stay silent until the outermost ends.
int g_silentFocusMoves = 0;

class SilentFocusMoves {
public:
    SilentFocusMoves() { ++g_silentFocusMoves; }
    ~SilentFocusMoves() { --g_silentFocusMoves; }
    SilentFocusMoves(const SilentFocusMoves&) = delete;
    SilentFocusMoves& operator=(const SilentFocusMoves&) = delete;
};

void SetOwnerEnabled(HWND owner, bool enabled)
{
    SilentFocusMoves silent;
    Rec(owner)->widget->setEnabled(enabled);
    EnableMenuItems(Rec(owner)->menu.get(), enabled);
}

bool CloseMustWait(HWND h) { return Rec(h)->modalDisabled || Rec(h)->popupLoops > 0; }

// Delivered from the message loop; a loop that disabled the window again in
// the meantime keeps the close for its own end.
void PostDeferredClose(HWND h)
{
    PostCall([h] {
        // Everything is tested again on delivery. If two closes were posted, the first clears
        // closePending and the second sends nothing.
        if (IsAlive(h) && Rec(h)->closePending && !CloseMustWait(h)) {
            Rec(h)->closePending = false;
            Send(h, WM_CLOSE, 0, 0);
        }
    });
}

} // namespace

HWND TopLevelOf(HWND h)
{
    while (IsAlive(h) && Rec(h)->parent != nullptr) {
        h = Rec(h)->parent;
    }
    return IsAlive(h) ? h : nullptr;
}

ModalOwner::ModalOwner(HWND owner)
{
    WatchPlatformExit();
    if (!IsAlive(owner) || Rec(owner)->widget == nullptr || !Rec(owner)->widget->isEnabled()) {
        return;
    }
    m_owner = owner;
    Rec(owner)->modalDisabled = true;
    // Noted before the owner is disabled, since disabling takes the focus away from its widgets.
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && (focus == Rec(owner)->widget || Rec(owner)->widget->isAncestorOf(focus))) {
        m_focus = focus;
    }
    SetOwnerEnabled(owner, false);
}

ModalOwner::~ModalOwner()
{
    if (!IsAlive(m_owner) || Rec(m_owner)->widget == nullptr) {
        return;
    }
    Rec(m_owner)->modalDisabled = false;
    SetOwnerEnabled(m_owner, true);
    // Comes after enabling, because a disabled widget cannot take the focus; the guarded pointer
    // is null if the widget has been destroyed.
    if (m_focus != nullptr && m_focus->isEnabled()) {
        SilentFocusMoves silent;
        m_focus->setFocus(Qt::OtherFocusReason);
    }
    if (Rec(m_owner)->closePending) {
        PostDeferredClose(m_owner);
    }
}

PopupOwner::PopupOwner(HWND owner) : m_top(TopLevelOf(owner))
{
    if (m_top != nullptr) {
        ++Rec(m_top)->popupLoops;
    }
}

PopupOwner::~PopupOwner()
{
    if (!IsAlive(m_top)) {
        return;
    }
    --Rec(m_top)->popupLoops;
    if (Rec(m_top)->closePending && !CloseMustWait(m_top)) {
        PostDeferredClose(m_top);
    }
}

bool DeferCloseWhileModal(HWND h)
{
    if (!IsAlive(h) || !CloseMustWait(h)) {
        return false;
    }
    // Repeated requests set the same flag and end in one WM_CLOSE.
    Rec(h)->closePending = true;
    return true;
}

bool FocusMoveIsSilent() { return g_silentFocusMoves > 0; }

} // namespace classlib::detail
