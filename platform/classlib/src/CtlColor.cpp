/*
 * Settles which colours a control or dialog is painted with and carries them over to Qt. A request
 * takes a device context to the parent, whose handler sets the text and background colours in it
 * and returns a brush; DefaultCtlColor fills in when the brush is null. Controls that paint
 * themselves draw with that context, while ApplyCtlColor copies the answer into the palette of a
 * Qt-painted one.
 */
#include "CtlColor.h"

#include <QPalette>
#include <QWidget>

#include "DcImpl.h"
#include "Window.h"
#include "classlib/CWinApp.h"
#include "classlib/GdiObjects.h"

namespace classlib::detail {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

HBRUSH DefaultCtlColor(UINT message, CDC* dc)
{
    // Relies on the messages and the CTLCOLOR_ constants running in the same order: for a static,
    // 0x0138 - 0x0132 = 6, which is CTLCOLOR_STATIC.
    const UINT kind = message - WM_CTLCOLORMSGBOX;
    const bool dialogColours =
        kind == CTLCOLOR_DLG || kind == CTLCOLOR_MSGBOX || kind == CTLCOLOR_STATIC || kind == CTLCOLOR_BTN;
    if (dialogColours) {
        CWinApp* app = AfxGetApp();
        // Without a context only the brush is returned.
        if (dc != nullptr) {
            dc->SetBkColor(app != nullptr ? app->GetDialogBkColor() : GetSysColor(COLOR_BTNFACE));
            dc->SetTextColor(app != nullptr ? app->GetDialogTextColor() : GetSysColor(COLOR_BTNTEXT));
        }
        return app != nullptr ? app->GetDialogBkBrush() : GetSysColorBrush(COLOR_BTNFACE);
    }
    if (dc != nullptr) {
        dc->SetBkColor(GetSysColor(COLOR_WINDOW));
        dc->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    }
    return GetSysColorBrush(COLOR_WINDOW);
}

HBRUSH RequestCtlColor(HWND control, UINT message, CDC& dc)
{
    // A control without a parent is asked itself.
    HWND parent = Rec(control)->parent != nullptr ? Rec(control)->parent : control;
    auto brush = reinterpret_cast<HBRUSH>(
        Send(parent, message, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(control)));
    if (brush == nullptr) {
        // The default also replaces any colours a handler set in `dc` before it returned null.
        brush = DefaultCtlColor(message, &dc);
    }
    return brush;
}

void ApplyCtlColor(HWND control, UINT message)
{
    if (!IsAlive(control) || Rec(control)->widget == nullptr) {
        return;
    }
    CWindowDC dc(control, false);
    HBRUSH brush = RequestCtlColor(control, message, dc);
    QWidget* w = Rec(control)->widget;
    QPalette pal = w->palette();
    const QColor base = ToQColor(GetBrushColor(brush));
    const QColor text = ToQColor(dc.GetTextColor());
    const QPalette::ColorRole background = message == WM_CTLCOLOREDIT ? QPalette::Base : QPalette::Window;
    const QPalette::ColorRole foreground = message == WM_CTLCOLOREDIT ? QPalette::Text : QPalette::WindowText;
    // Setting a palette makes Qt repaint the widget, and this runs during painting, so an
    // unconditional call would keep causing new paints.
    if (pal.color(QPalette::Active, background) != base || pal.color(QPalette::Active, foreground) != text) {
        pal.setColor(background, base);
        pal.setColor(foreground, text);
        w->setPalette(pal);
    }
}

QColor EraseColor(HWND h)
{
    // A frame is not asked; only other windows get WM_CTLCOLORDLG, sent to themselves.
    if (Rec(h)->kind == WindowKind::Frame) {
        return ToQColor(GetSysColor(COLOR_WINDOW));
    }
    CWindowDC dc(h, false);
    auto brush =
        reinterpret_cast<HBRUSH>(Send(h, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(h)));
    if (brush == nullptr) {
        brush = DefaultCtlColor(WM_CTLCOLORDLG, &dc);
    }
    return ToQColor(GetBrushColor(brush));
}

} // namespace classlib::detail
