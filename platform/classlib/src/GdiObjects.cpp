/*
 * Drawing objects reduced to plain data: a pen is a style, width and colour, a brush handle points
 * to a small heap record, and a bitmap refers to an entry among the program's resources. Records
 * from CreateSolidBrush live until DeleteBrush frees them, and CBrush does that for the one it
 * holds. Stock and system-colour records are built once, on the first call that needs them, and
 * shared by all callers, so DeleteBrush refuses them.
 */
#include "classlib/GdiObjects.h"

#include "Brush.h"
#include "classlib/Resources.h"

struct HBRUSH__ {
    COLORREF color = 0;
    bool stock = false;
    bool hollow = false;
};

namespace {

HBRUSH StockHandle(COLORREF color, bool hollow = false)
{
    return new HBRUSH__{color, true, hollow}; // stock handles live as long as the program
}

} // namespace

namespace classlib::detail {

// GetBrushColor gives 0, the same value as black, for a null or a hollow brush, so this test is
// what tells "paint nothing" from "paint black".
bool IsHollowBrush(HBRUSH brush) { return brush == nullptr || brush->hollow; }

} // namespace classlib::detail

void CGdiObject::DeleteObject() { ReleaseObject(); }

CPen::CPen(int penStyle, int width, COLORREF color) { CreatePen(penStyle, width, color); }

BOOL CPen::CreatePen(int penStyle, int width, COLORREF color)
{
    m_style = penStyle;
    // Widths below 1 are raised to 1: both 0 and -3 give 1.
    m_width = width < 1 ? 1 : width;
    m_color = color;
    return TRUE;
}

CBrush::CBrush(COLORREF color) { CreateSolidBrush(color); }

CBrush::~CBrush() { ReleaseObject(); }

void CBrush::ReleaseObject()
{
    DeleteBrush(m_hBrush);
    // Cleared so that a second release, such as the destructor's after an explicit one, passes
    // null to DeleteBrush and frees nothing twice.
    m_hBrush = nullptr;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    // A brush already held is kept and the call refused, since overwriting the handle would leak
    // its record; release it first.
    if (m_hBrush != nullptr) {
        return FALSE;
    }
    m_hBrush = ::CreateSolidBrush(color);
    return TRUE;
}

COLORREF CBrush::GetColor() const { return GetBrushColor(m_hBrush); }

HBRUSH CreateSolidBrush(COLORREF color) { return new HBRUSH__{color, false, false}; }

BOOL DeleteBrush(HBRUSH brush)
{
    if (brush == nullptr || brush->stock) {
        return FALSE;
    }
    delete brush;
    return TRUE;
}

COLORREF GetBrushColor(HBRUSH brush) { return brush != nullptr ? brush->color : 0; }

HBRUSH GetStockBrush(int stockObject)
{
    static HBRUSH white = StockHandle(RGB(255, 255, 255));
    static HBRUSH ltgray = StockHandle(RGB(192, 192, 192));
    static HBRUSH gray = StockHandle(RGB(128, 128, 128));
    static HBRUSH dkgray = StockHandle(RGB(64, 64, 64));
    static HBRUSH black = StockHandle(RGB(0, 0, 0));
    static HBRUSH hollow = StockHandle(RGB(0, 0, 0), true);
    switch (stockObject) {
    case WHITE_BRUSH: return white;
    case LTGRAY_BRUSH: return ltgray;
    case GRAY_BRUSH: return gray;
    case DKGRAY_BRUSH: return dkgray;
    case BLACK_BRUSH: return black;
    case NULL_BRUSH: return hollow;
    default: return nullptr;
    }
}

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_BTNFACE: return RGB(192, 192, 192);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_BTNTEXT:
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    default: return RGB(192, 192, 192);
    }
}

HBRUSH GetSysColorBrush(int index)
{
    static HBRUSH face = StockHandle(GetSysColor(COLOR_BTNFACE));
    static HBRUSH shadow = StockHandle(GetSysColor(COLOR_BTNSHADOW));
    static HBRUSH highlight = StockHandle(GetSysColor(COLOR_BTNHIGHLIGHT));
    static HBRUSH window = StockHandle(GetSysColor(COLOR_WINDOW));
    static HBRUSH text = StockHandle(GetSysColor(COLOR_WINDOWTEXT));
    switch (index) {
    case COLOR_BTNSHADOW: return shadow;
    case COLOR_BTNHIGHLIGHT: return highlight;
    case COLOR_WINDOW: return window;
    case COLOR_BTNTEXT:
    case COLOR_WINDOWTEXT: return text;
    // An unlisted index gets the face brush, in step with GetSysColor, whose default is the same
    // 192, 192, 192.
    default: return face;
    }
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    // A failed lookup also forgets the bitmap loaded before, and GetBitmap then returns 0.
    m_pResource = FindBitmap(nIDResource);
    return m_pResource != nullptr ? TRUE : FALSE;
}

int CBitmap::GetBitmap(BITMAP* bm) const
{
    if (bm == nullptr || m_pResource == nullptr) {
        return 0;
    }
    bm->bmWidth = m_pResource->width;
    bm->bmHeight = m_pResource->height;
    return static_cast<int>(sizeof(BITMAP));
}
