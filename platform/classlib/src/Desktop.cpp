// The desktop: its window and its size, and how windows come and go on it (a
// top-level window is activated when shown; a hidden child passes the focus on).
#include <QApplication>
#include <QScreen>

#include <cstdint>

#include "Platform.h"
#include "Window.h"

namespace classlib::detail {

namespace {

// Handles are serial numbers, never dereferenced; 1 is the desktop's.
constexpr std::uintptr_t kDesktopSerial = 1;

} // namespace

HWND DesktopHandle() { return reinterpret_cast<HWND>(kDesktopSerial); }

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

void ActivateTopLevel(HWND h)
{
    if (IsAlive(h) && Rec(h)->widget != nullptr && Rec(h)->widget->isWindow() && Rec(h)->widget->isVisible()) {
        Rec(h)->widget->activateWindow();
        if (Hooks() != nullptr) {
            QApplication::setActiveWindow(Rec(h)->widget);
        }
    }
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

} // namespace classlib::detail
