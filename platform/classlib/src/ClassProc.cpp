// The default handling of each window class: what a message does when the
// window's object leaves it to DefWindowProc.
#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QWidget>

#include "Accessibility.h"
#include "CtlColor.h"
#include "DcImpl.h"
#include "DialogKeys.h"
#include "Platform.h"
#include "Widgets.h"
#include "Window.h"
#include "classlib/GdiObjects.h"

namespace classlib::detail {

namespace {

constexpr UINT SC_CLOSE = 0xF060;

// False when the record has no widget. The handle itself must be alive, because the record is read
// without a check.
bool HasFocus(HWND h) { return Rec(h)->widget != nullptr && Rec(h)->widget->hasFocus(); }

// The coordinates are signed, so a drag past the left or top edge of a captured control gives
// negative values and counts as outside.
bool PointInClient(HWND h, LPARAM lParam)
{
    return Rec(h)->client != nullptr && Rec(h)->client->rect().contains(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

// Words wrapped into lines that fit `width`, as a static control breaks its text.
std::vector<std::string> WrapText(const QFontMetrics& fm, const std::string& text, int width)
{
    std::vector<std::string> lines;
    std::string line;
    std::string word;
    auto fits = [&](const std::string& s) { return fm.horizontalAdvance(ToQString(s)) <= width; };
    // Moves the collected word onto the current line, or starts a new line with it. An empty word
    // is skipped, so a run of spaces collapses to one. With room for eight characters of equal
    // width, "one two three" becomes "one two" and "three".
    auto flushWord = [&] {
        if (word.empty()) {
            return;
        }
        std::string candidate = line.empty() ? word : line + " " + word;
        // A word wider than the control still goes on an empty line, whole; without the second
        // test an empty line would be pushed ahead of it.
        if (fits(candidate) || line.empty()) {
            line = candidate;
        } else {
            lines.push_back(line);
            line = word;
        }
        word.clear();
    };
    for (char ch : text) {
        if (ch == ' ') {
            flushWord();
        } else if (ch == '\n') {
            flushWord();
            // Pushed even when empty, so "a\n\nb" keeps its blank middle line and gives three
            // lines.
            lines.push_back(line);
            line.clear();
        } else {
            word += ch;
        }
    }
    flushWord();
    // Empty text still yields one empty line, while a newline at the very end adds none: "a\n"
    // gives just "a".
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    return lines;
}

void PaintStatic(HWND h)
{
    CWindowDC dc(h, true);
    const QSize size = Rec(h)->client->size();
    // The low five bits of the style hold the static's type. A frame is four strips one pixel
    // thick and returns before any colour request or text.
    if ((Rec(h)->style & 0x1F) == SS_BLACKFRAME) {
        dc.FillSolidRect(0, 0, size.width(), 1, RGB(0, 0, 0));
        dc.FillSolidRect(0, size.height() - 1, size.width(), 1, RGB(0, 0, 0));
        dc.FillSolidRect(0, 0, 1, size.height(), RGB(0, 0, 0));
        dc.FillSolidRect(size.width() - 1, 0, 1, size.height(), RGB(0, 0, 0));
        return;
    }
    // Must come before the text is drawn: the answer also leaves the text colour in `dc`. The
    // background mode is set afterwards, so the text lies over the brush whatever mode a handler
    // chose.
    HBRUSH brush = RequestCtlColor(h, WM_CTLCOLORSTATIC, dc);
    const RECT all{0, 0, size.width(), size.height()};
    dc.FillRect(&all, brush);
    dc.SetBkMode(TRANSPARENT);
    const QFontMetrics fm(Rec(h)->font);
    // The mnemonic marks go before measuring, otherwise they would count towards the line widths
    // and shift the wrapping and alignment.
    const std::string text = WithoutMnemonics(Rec(h)->text);
    const auto lines = WrapText(fm, text, size.width());
    int y = 0;
    for (const std::string& line : lines) {
        const int width = fm.horizontalAdvance(ToQString(line));
        int x = 0;
        const DWORD align = Rec(h)->style & 0x1F;
        if (align == SS_CENTER) {
            // A 40 pixel line in a 100 pixel control starts at 30. A line wider than the control
            // gets a negative start and is clipped on both sides.
            x = (size.width() - width) / 2;
        } else if (align == SS_RIGHT) {
            x = size.width() - width;
        }
        dc.ExtTextOut(x, y, ETO_CLIPPED, &all, line);
        y += fm.height();
    }
    DrawnTextForAccessibility(h, text);
}

// Asks the parent to draw the control through WM_DRAWITEM. If the parent leaves that message to
// ClassProc, ReflectDrawItem hands it back to the control's own object.
void SendDrawItem(HWND h, UINT action)
{
    if (!IsAlive(h) || Rec(h)->parent == nullptr || Rec(h)->client == nullptr) {
        return;
    }
    CWindowDC dc(h, true);
    // The structure and the context it points to live on this stack frame, so a handler may use
    // them only until it returns.
    DRAWITEMSTRUCT dis;
    dis.itemAction = action;
    dis.itemState = (Rec(h)->pushed ? ODS_SELECTED : 0) | (HasFocus(h) ? ODS_FOCUS : 0) |
                    (Rec(h)->widget->isEnabled() ? 0 : ODS_DISABLED);
    dis.hwndItem = h;
    dis.pDC = &dc;
    dis.rcItem = RECT{0, 0, Rec(h)->client->width(), Rec(h)->client->height()};
    Rec(h)->selfPainted = true;
    Send(Rec(h)->parent, WM_DRAWITEM, static_cast<WPARAM>(Rec(h)->id), reinterpret_cast<LPARAM>(&dis));
    ShowSurface(h);
}

// Draws only on a change, so mouse moves that stay inside a pressed button cause no repaint. The
// liveness test lets callers use it after a handler that may have destroyed the window.
void SetPushed(HWND h, bool pushed)
{
    if (IsAlive(h) && Rec(h)->pushed != pushed) {
        Rec(h)->pushed = pushed;
        SendDrawItem(h, ODA_SELECT);
    }
}

// Turns mouse and keyboard input into pushed state and clicks. `tracking` marks a mouse press in
// progress, `spaceDown` a space bar press, and `pushed` what is drawn. Pressing, dragging out and
// releasing there clears `pushed` on the way, so no click follows.
LRESULT OwnerDrawProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: SendDrawItem(h, ODA_DRAWENTIRE); return 0;
    case WM_LBUTTONDOWN:
        if (!HasFocus(h)) {
            FocusHandle(h, Qt::MouseFocusReason);
        }
        // Moving the focus runs handlers that may destroy this window, so it is checked again
        // before its record is touched.
        if (IsAlive(h)) {
            Rec(h)->tracking = true;
            SetPushed(h, true);
        }
        return 0;
    case WM_MOUSEMOVE:
        if (Rec(h)->tracking) {
            SetPushed(h, PointInClient(h, lParam));
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!Rec(h)->tracking) {
            return 0;
        }
        Rec(h)->tracking = false;
        // Worked out before SetPushed clears the flag it depends on. The parent is notified last,
        // when the button is already drawn released.
        const bool click = Rec(h)->pushed && PointInClient(h, lParam);
        SetPushed(h, false);
        if (click) {
            NotifyParent(h, BN_CLICKED);
        }
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        // The second press of a double-click is not a click.
        NotifyParent(h, BN_DOUBLECLICKED);
        return 0;
    case WM_KEYDOWN:
        // A held key repeats WM_KEYDOWN; `spaceDown` lets only the first one through. A mouse
        // press in progress also blocks the space bar.
        if (wParam == VK_SPACE && !Rec(h)->spaceDown && !Rec(h)->tracking) {
            Rec(h)->spaceDown = true;
            SetPushed(h, true);
        }
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE && Rec(h)->spaceDown) {
            Rec(h)->spaceDown = false;
            const bool click = Rec(h)->pushed;
            SetPushed(h, false);
            if (click) {
                NotifyParent(h, BN_CLICKED);
            }
        }
        return 0;
    case WM_SETFOCUS: SendDrawItem(h, ODA_FOCUS); return 0;
    case WM_KILLFOCUS:
        // Losing the focus cancels a press: with both flags cleared, a later button or key release
        // gives no click.
        Rec(h)->tracking = false;
        Rec(h)->spaceDown = false;
        SetPushed(h, false);
        SendDrawItem(h, ODA_FOCUS);
        return 0;
    default: RunEventDefault(h, message); return 0;
    }
}

LRESULT SpinProc(HWND h, UINT message, LPARAM lParam)
{
    // The unchecked cast relies on every window of kind ScrollBar having a SpinWidget.
    auto* spin = static_cast<SpinWidget*>(Rec(h)->widget.data());
    switch (message) {
    // The upper half passes true: at a height of 20, y from 0 to 9 does, and 10 onwards passes
    // false.
    case WM_LBUTTONDOWN: spin->Press(GET_Y_LPARAM(lParam) < spin->height() / 2); return 0;
    case WM_LBUTTONUP: spin->Release(); return 0;
    default: RunEventDefault(h, message); return 0;
    }
}

LRESULT EditProc(HWND h, UINT message)
{
    switch (message) {
    case WM_PAINT:
        // The colours must be in the palette before the default painting uses it.
        ApplyCtlColor(h, WM_CTLCOLOREDIT);
        RunEventDefault(h, message);
        return 0;
    case WM_SETFOCUS:
        // The default handling runs before the parent hears of the focus change, here and for
        // WM_KILLFOCUS, so a parent's handler acts on a control that has finished its own part.
        RunEventDefault(h, message);
        NotifyParent(h, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        RunEventDefault(h, message);
        NotifyParent(h, EN_KILLFOCUS);
        return 0;
    default: RunEventDefault(h, message); return 0;
    }
}

LRESULT ComboProc(HWND h, UINT message)
{
    RunEventDefault(h, message);
    if (message == WM_SETFOCUS) {
        NotifyParent(h, CBN_SETFOCUS);
    } else if (message == WM_KILLFOCUS) {
        NotifyParent(h, CBN_KILLFOCUS);
    }
    return 0;
}

LRESULT ReflectDrawItem(LPARAM lParam)
{
    auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    // The item in the structure is the control to draw, not the window that received the message.
    // FALSE tells the sender that no object drew it.
    if (dis != nullptr && IsAlive(dis->hwndItem) && Rec(dis->hwndItem)->permanent != nullptr) {
        Rec(dis->hwndItem)->permanent->DrawItem(dis);
        return TRUE;
    }
    return FALSE;
}

LRESULT Close(HWND h)
{
    // A dialog is not destroyed here: it gets the same command as from its Cancel button, so its
    // handler decides. The command is sent even without such a button, with a null control handle.
    if (Rec(h)->kind == WindowKind::Dialog) {
        HWND cancel = FindChild(h, IDCANCEL, false);
        Send(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
    } else {
        DestroyHandle(h);
    }
    return 0;
}

// What a control asks of the dialog keys: Enter presses a push button.
LRESULT DialogCode(HWND h)
{
    // An owner-drawn button is of another kind and gets 0, so Enter goes to the dialog's default
    // button unless the control's object answers WM_GETDLGCODE itself. The low four bits of the
    // style hold the button type.
    if (Rec(h)->kind != WindowKind::Button) {
        return 0;
    }
    return DLGC_BUTTON | ((Rec(h)->style & 0x0F) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

// A window that has no context menu of its own leaves it to its parent; the
// controls bring none of their own (an edit's cut-and-paste menu included).
LRESULT PassContextMenuUp(HWND h, WPARAM wParam, LPARAM lParam)
{
    // A parent that does not handle the message comes back here and passes it on, so it climbs
    // until a window handles it or the parents end. `wParam` still names the window first asked.
    if (IsAlive(Rec(h)->parent)) {
        Send(Rec(h)->parent, WM_CONTEXTMENU, wParam, lParam);
    }
    return 0;
}

bool ShiftHeld() { return (InputModifiers() & Qt::ShiftModifier) != 0; }

} // namespace

// Changes only the drawn state; no BN_CLICKED is sent.
void SetButtonPushed(HWND h, bool pushed) { SetPushed(h, pushed); }

// Performs a click from code: drawn pushed, drawn released, then reported to the parent. The
// drawing runs handlers, hence the liveness test between the steps.
void ClickOwnerDrawn(HWND h)
{
    if (!AcceptsInput(h) || Rec(h)->tracking || Rec(h)->spaceDown) {
        return; // a press in progress ends as the user ends it
    }
    SetPushed(h, true);
    if (IsAlive(h)) {
        SetPushed(h, false);
        NotifyParent(h, BN_CLICKED);
    }
}

// Works in two stages: messages with one meaning for all kinds of window are answered in the first
// switch, and the rest go to the procedure for the window's kind. What neither stage takes ends in
// RunEventDefault.
LRESULT ClassProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsAlive(h)) {
        return 0;
    }
    switch (message) {
    case WM_DRAWITEM: return ReflectDrawItem(lParam);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    // `wParam` carries a pointer to the CDC object itself, not a device context handle, so senders
    // must pass one or null.
    case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(DefaultCtlColor(message, reinterpret_cast<CDC*>(wParam)));
    case WM_CLOSE: return Close(h);
    case WM_SYSCOMMAND:
        // The low four bits of a system command are reserved for the system and must be masked
        // off: 0xF063 still means SC_CLOSE.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            Send(h, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_SETTEXT:
        SetWindowTextCore(h, lParam != 0 ? std::string(reinterpret_cast<const char*>(lParam)) : std::string());
        return TRUE;
    case WM_TIMER:
        // `lParam` holds the callback, if the timer has one. The time is cut to 32 bits and wraps
        // about every 49.7 days, so callbacks should compare differences.
        if (lParam != 0) {
            reinterpret_cast<TimerProc>(lParam)(h, WM_TIMER, static_cast<UINT_PTR>(wParam),
                                                static_cast<DWORD>(QDateTime::currentMSecsSinceEpoch()));
        }
        return 0;
    case WM_INITDIALOG: return TRUE;
    case WM_GETDLGCODE: return DialogCode(h);
    case WM_CONTEXTMENU: return PassContextMenuUp(h, wParam, lParam);
    case WM_KEYDOWN:
        // Shift+F10 asks for the focused window's context menu, as the Menu key does.
        if (wParam == static_cast<WPARAM>(VK_F10) && ShiftHeld()) {
            // The position (-1, -1) marks a request from the keyboard, which has no mouse point.
            Send(h, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(h), MAKELPARAM(-1, -1));
            return 0;
        }
        break;
    default: break;
    }
    switch (Rec(h)->kind) {
    case WindowKind::OwnerDraw: return OwnerDrawProc(h, message, wParam, lParam);
    case WindowKind::ScrollBar: return SpinProc(h, message, lParam);
    case WindowKind::Edit: return EditProc(h, message);
    case WindowKind::ComboBox: return ComboProc(h, message);
    case WindowKind::Static:
        if (message == WM_PAINT) {
            PaintStatic(h);
            return 0;
        }
        break;
    case WindowKind::Dialog:
    case WindowKind::Frame:
        if (message == WM_PAINT) {
            return 0; // the background is erased before every paint
        }
        break;
    default: break;
    }
    RunEventDefault(h, message);
    return 0;
}

} // namespace classlib::detail
