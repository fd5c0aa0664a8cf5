// Basic types, structures and constants of the class library. The values are
// those of the published Windows API, so that message numbers, styles and codes
// read the same as in any description of that platform.
#ifndef CLASSLIB_TYPES_H
#define CLASSLIB_TYPES_H

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = DWORD;

#ifndef TRUE
// BOOL is a plain int, so a result counts as true when it is not zero; comparing with TRUE would
// miss a value such as 2. The guard leaves a definition made earlier in place.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Opaque handles; only the class library knows what they stand for. A window
// handle points at nothing: it is a number never given out twice.
struct HWND__;
using HWND = HWND__*;
// Each handle points to its own incomplete struct, so the compiler refuses an HBRUSH where an HWND
// is wanted, and code outside the library cannot look behind the pointer.
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HMODULE__;
using HMODULE = HMODULE__*;

// Red sits in the lowest byte, blue in the third: RGB(1, 2, 3) is 0x00030201. Each part is cut to
// its low 8 bits rather than clamped, so 256 becomes 0 and 300 becomes 44.
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// Gives the low 16 bits unsigned. A packed coordinate of -5 comes out as 65531 here, so signed
// positions need GET_X_LPARAM and GET_Y_LPARAM.
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// Packs two 16-bit halves, the form in which a command carries its id (low) and notification code
// (high): MAKEWPARAM(1, EN_CHANGE) is 0x03000001, and LOWORD and HIWORD take it apart again.
constexpr WPARAM MAKEWPARAM(int lo, int hi) { return static_cast<WPARAM>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)); }
constexpr LPARAM MAKELPARAM(int lo, int hi)
{
    // The step through DWORD keeps a high half of 0x8000 or more from being sign-extended into the
    // upper bits of a 64-bit LPARAM. MAKELPARAM(-5, 10) is 0x000AFFFB.
    return static_cast<LPARAM>(static_cast<DWORD>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16)));
}
// The cast to a signed 16-bit type restores negative positions, which occur when the mouse is left
// of or above the client area: 0xFFFB reads as -5. Coordinates outside -32768 to 32767 do not
// survive the packing.
constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<std::int16_t>(l & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<std::int16_t>((l >> 16) & 0xFFFF); }

struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

// An input message as the message loop offers it to PreTranslateMessage.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Adds constructors and comparison but no data, so a CPoint passed where a POINT is taken by value
// loses nothing. The same holds for CSize and CRect with their bases.
class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int ix, int iy)
    {
        x = ix;
        y = iy;
    }
    // Unpacks the position carried by a mouse message. It is explicit so that a plain integer is
    // never turned into a point unnoticed.
    explicit CPoint(LPARAM l)
    {
        x = GET_X_LPARAM(l);
        y = GET_Y_LPARAM(l);
    }
    bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int w, int h)
    {
        cx = w;
        cy = h;
    }
    bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

// Edges are kept as given: nothing swaps them when right is less than left, and Width or Height is
// then negative. Right and bottom lie just outside the area, so Width is a plain difference.
class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    // Not explicit on purpose of use: a RECT can be handed straight to whatever takes a CRect,
    // including the right side of operator==.
    CRect(const RECT& r) : RECT(r) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint BottomRight() const { return {right, bottom}; }
    // Left and top belong to the rectangle, right and bottom do not: CRect(0, 0, 10, 10) holds (9,
    // 9) but not (10, 9). Rectangles that share an edge therefore never both claim a point.
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // True for inverted rectangles too, not just for those of zero size.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Moves all four edges inwards, so the width drops by twice dx: (0, 0, 10, 10) deflated by (2,
    // 3) is (2, 3, 8, 7). Edges may cross: a dx of 6 leaves left 6 and right 4, which IsRectEmpty
    // reports as empty.
    void DeflateRect(int dx, int dy)
    {
        left += dx;
        top += dy;
        right -= dx;
        bottom -= dy;
    }
    void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    bool operator==(const CRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// Window messages.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_CONTEXTMENU = 0x007B;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_VSCROLL = 0x0115;
// The colour requests run in the same order as the CTLCOLOR_ kinds, so message minus
// WM_CTLCOLORMSGBOX gives the kind: 0x0138 - 0x0132 is 6, CTLCOLOR_STATIC. Keep both lists in
// step.
constexpr UINT WM_CTLCOLORMSGBOX = 0x0132;
constexpr UINT WM_CTLCOLOREDIT = 0x0133;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0134;
constexpr UINT WM_CTLCOLORBTN = 0x0135;
constexpr UINT WM_CTLCOLORDLG = 0x0136;
constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0137;
constexpr UINT WM_CTLCOLORSTATIC = 0x0138;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
// Private messages are numbered upwards from here, clear of the system's own numbers above.
constexpr UINT WM_USER = 0x0400;

// What a control asks of the dialog keys (WM_GETDLGCODE).
constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020; // Enter presses it, as it presses a push button
constexpr UINT DLGC_BUTTON = 0x2000;

// Kinds of colour request (OnCtlColor's nCtlColor).
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

// Key-state flags of mouse messages.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;

// Notification codes.
constexpr UINT BN_CLICKED = 0;
constexpr UINT BN_DOUBLECLICKED = 5;
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;

// Scroll codes.
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_THUMBPOSITION = 4;
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_BOTTOM = 7;
// Closes a scroll action when the button is released; it asks for no movement of its own.
constexpr UINT SB_ENDSCROLL = 8;

// Dialog command ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
// Two bits, WS_BORDER and WS_DLGFRAME together. A test for a caption must compare (style &
// WS_CAPTION) == WS_CAPTION, since a bordered window alone already gives a non-zero result.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
// Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. Which one is meant depends
// on whether the window is a control or a framed window.
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;

// Dialog styles.
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_CENTER = 0x0800;

// Static styles.
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
// The static types are numbers, not flags: 3 is also SS_CENTER | SS_RIGHT. Mask the type field
// first, then compare it whole.
constexpr DWORD SS_ICON = 0x0003;
constexpr DWORD SS_BLACKFRAME = 0x0007;

// Button styles.
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
// A number in the low bits like the static types: 0x000B contains the bit of BS_DEFPUSHBUTTON, so
// a bit test would take an owner-drawn button for a default one.
constexpr DWORD BS_OWNERDRAW = 0x000B;

// Edit styles.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;

// Combo box styles.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_SORT = 0x0100;

// Scroll bar styles.
constexpr DWORD SBS_VERT = 0x0001;

// Combo box results.
constexpr int CB_ERR = -1;

// Show commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
// The SWP_NO flags name what stays as it is, and the matching arguments are then ignored.
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_UPDATENOW = 0x0100;

// Owner drawing.
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
// The ODS_ bits belong in itemState and the ODA_ bits in itemAction. The values overlap (ODA_FOCUS
// and ODS_DISABLED are both 4), so testing the wrong field compiles and misleads.
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_FOCUS = 0x0010;

class CDC;
// One request to an owner-drawn control to paint itself. itemAction says why it is asked and
// itemState how the item stands now.
struct DRAWITEMSTRUCT {
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    CDC* pDC = nullptr; // the drawing context of the request (in place of an HDC)
    RECT rcItem{};
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// System colour indexes.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;

// Stock objects.
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
// Brushes, pens and fonts share one run of numbers, so the index alone tells the kind of object.
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

// Pen styles, background modes, text output options, raster operations.
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;
constexpr DWORD SRCCOPY = 0x00CC0020;

// Message box types and results.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONHAND = 0x00000010;
// Contains the bit of MB_ICONHAND (0x30 against 0x10), so the icon must be compared as a whole
// field, not tested bit by bit.
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr int IDYES = 6;

// Virtual keys.
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12; // Alt
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_TAB = 0x09;
constexpr int VK_APPS = 0x5D; // the Menu key
// Key codes are not characters: 0x74 is also the letter t in WM_CHAR, so the message must be known
// before the code is read.
constexpr int VK_F5 = 0x74;
constexpr int VK_F10 = 0x79;

// Help commands.
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_FINDER = 0x000B;

// Menu flags.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_UNCHECKED = 0x0000;
// The unchecked, by-command and string flags are zero and cannot be tested for; they hold when the
// opposite bit is absent.
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_STRING = 0x0000;

// TrackPopupMenu flags.
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
// Makes TrackPopupMenu return the chosen command id, 0 for none, instead of sending it as a
// command.
constexpr UINT TPM_RETURNCMD = 0x0100;

// Standard command ids of the class library.
constexpr UINT ID_HELP_INDEX = 0xE142; // 57666
// Number of a string table entry, not of a command.
constexpr UINT AFX_IDS_APP_TITLE = 0xE000; // 57344

#endif
