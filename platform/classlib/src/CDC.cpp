/*
 * Implements the drawing contexts: a drawing state (pen, brush, font, colours, position) together
 * with the image that receives the output. Drawing calls read the state, ask Target for the image
 * and paint through Raster or QPainter; without a target they draw nothing. A window's context
 * paints into that window's surface, while a memory or picture context paints into an image of its
 * own. Paint and client contexts show the surface when they are destroyed, so their lifetime
 * decides when the output appears. A memory context needs a bitmap selected into it before it can
 * be drawn on.
 */
#include "classlib/CDC.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <utility>

#include "Accessibility.h"
#include "Brush.h"
#include "CtlColor.h"
#include "DcImpl.h"
#include "Platform.h"
#include "Raster.h"
#include "Window.h"
#include "classlib/CWnd.h"
#include "classlib/Resources.h"

using classlib::detail::DrawArc;
using classlib::detail::DrawEllipse;
using classlib::detail::DrawLine;
using classlib::detail::DrawRectangle;
using classlib::detail::HalfOpen;
using classlib::detail::InvertDottedFrame;
using classlib::detail::Raster;
using classlib::detail::ToQColor;

namespace {

// The stock pens are static because a drawing state keeps plain pointers to them; all contexts
// share the same objects. An unknown index gives the black pen.
CPen* StockPen(int index)
{
    static CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    static CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    static CPen none(PS_NULL, 1, RGB(0, 0, 0));
    switch (index) {
    case WHITE_PEN: return &white;
    case NULL_PEN: return &none;
    default: return &black;
    }
}

// Shared like the stock pens. The hollow brush is simply a default-constructed one, and an unknown
// index gives white.
CBrush* StockBrushObject(int index)
{
    static CBrush white(RGB(255, 255, 255));
    static CBrush ltgray(RGB(192, 192, 192));
    static CBrush gray(RGB(128, 128, 128));
    static CBrush dkgray(RGB(64, 64, 64));
    static CBrush black(RGB(0, 0, 0));
    static CBrush none;
    switch (index) {
    case LTGRAY_BRUSH: return &ltgray;
    case GRAY_BRUSH: return &gray;
    case DKGRAY_BRUSH: return &dkgray;
    case BLACK_BRUSH: return &black;
    case NULL_BRUSH: return &none;
    default: return &white;
    }
}

// Sets the pen and brush objects but not the style, width and colours copied beside them. Those
// come from DcState's defaults, which therefore have to agree with the black pen and the white
// brush.
void InitState(DcState& s, const QFont& font)
{
    s = DcState{};
    s.penObject = StockPen(BLACK_PEN);
    s.brushObject = StockBrushObject(WHITE_BRUSH);
    s.font = font;
}

// The two formats order their bytes differently: RGB(255, 0, 0) is 0x0000FF as a COLORREF and
// becomes 0xFFFF0000, with the alpha byte opaque.
QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The pen's colour, or none for the null pen.
std::optional<QRgb> PenOf(const DcState& s)
{
    return s.penStyle == PS_NULL ? std::nullopt : std::optional<QRgb>(Rgb(s.penColor));
}

// The brush's colour, or none for the hollow brush.
std::optional<QRgb> BrushOf(const DcState& s)
{
    return s.brushNull ? std::nullopt : std::optional<QRgb>(Rgb(s.brushColor));
}

} // namespace

// Finds the image to draw on, anew for each call, since the window may have died in between. Null
// means that there is nothing to draw on, and callers must check for it.
QImage* DcImpl::Target()
{
    if (!drawable) {
        return nullptr;
    }
    // A window takes precedence over the context's own image, which is used only when no window is
    // set.
    if (window != nullptr) {
        if (!classlib::detail::IsAlive(window) || classlib::detail::Rec(window)->client == nullptr) {
            return nullptr;
        }
        return &classlib::detail::EnsureSurface(window);
    }
    return image.isNull() ? nullptr : &image;
}

const QImage* DcImpl::Target() const { return const_cast<DcImpl*>(this)->Target(); }

namespace classlib::detail {

void InitWindowDC(DcImpl& impl, HWND window, bool drawable, const QFont& font)
{
    impl.window = window;
    impl.drawable = drawable;
    InitState(impl.state, font);
}

// Starts with the window's own font, unlike paint and client contexts, which start with the system
// font.
CWindowDC::CWindowDC(HWND window, bool drawable)
{
    InitWindowDC(*m_pImpl, window, drawable, IsAlive(window) ? Rec(window)->font : SystemFont());
}

} // namespace classlib::detail

CDC::CDC() : m_pImpl(std::make_unique<DcImpl>())
{
    // A context may be created before the application exists; a plain QFont then stands in for the
    // system font.
    InitState(m_pImpl->state, classlib::detail::HaveApplication() ? classlib::detail::SystemFont() : QFont());
}

CDC::~CDC() = default;

// Null selects nothing and just returns the current pen. The pen's values are copied, so changing
// the pen object later has no effect until it is selected again.
CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pImpl->state.penObject;
    if (pen != nullptr) {
        m_pImpl->state.penObject = pen;
        m_pImpl->state.penStyle = pen->m_style;
        // A width of 0 or less counts as one pixel.
        m_pImpl->state.penWidth = std::max(1, pen->m_width);
        m_pImpl->state.penColor = pen->m_color;
    }
    return previous;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    CBrush* previous = m_pImpl->state.brushObject;
    if (brush != nullptr) {
        m_pImpl->state.brushObject = brush;
        // Hollowness is settled at selection, so that BrushOf can later leave out the filling
        // without asking the brush again.
        m_pImpl->state.brushNull = classlib::detail::IsHollowBrush(brush->GetSafeHandle());
        m_pImpl->state.brushColor = brush->GetColor();
    }
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    CBitmap* previous = m_pImpl->state.bitmap;
    // Window contexts ignore bitmaps, as their output goes to the window's surface.
    if (bitmap != nullptr && m_pImpl->window == nullptr) {
        m_pImpl->state.bitmap = bitmap;
        const BitmapResource* res = bitmap->Resource();
        if (res != nullptr && res->width > 0 && res->height > 0) {
            QImage image(res->width, res->height, QImage::Format_RGB32);
            for (int y = 0; y < res->height; ++y) {
                for (int x = 0; x < res->width; ++x) {
                    // Pixels are stored row by row: at width 10, x 3 in row 2 is entry 23.
                    // Positions beyond the stored data become black. Widening before the
                    // multiplication keeps large pictures from overflowing an int.
                    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(res->width) + static_cast<size_t>(x);
                    image.setPixel(x, y, i < res->pixels.size() ? Rgb(res->pixels[i]) : qRgb(0, 0, 0));
                }
            }
            // Drawing changes this copy and not the bitmap's resource, so selecting the bitmap
            // again starts over from the resource's pixels.
            m_pImpl->image = image;
        } else {
            // A bitmap without usable pixels empties the image, after which Target returns null
            // and drawing calls fail.
            m_pImpl->image = QImage();
        }
    }
    return previous;
}

// Pens and brushes go through SelectObject so that their copied values are updated too. Unknown
// numbers are ignored.
void CDC::SelectStockObject(int stockObject)
{
    switch (stockObject) {
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN: SelectObject(StockPen(stockObject)); break;
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH: SelectObject(StockBrushObject(stockObject)); break;
    case SYSTEM_FONT: m_pImpl->state.font = classlib::detail::SystemFont(); break;
    case DEFAULT_GUI_FONT: m_pImpl->state.font = classlib::detail::DialogFont("MS Sans Serif", 8); break;
    default: break;
    }
}

// Returns the depth of the stack as the level for RestoreDC; the first save gives 1.
int CDC::SaveDC()
{
    m_pImpl->saved.push_back(m_pImpl->state);
    return static_cast<int>(m_pImpl->saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    auto& saved = m_pImpl->saved;
    const int count = static_cast<int>(saved.size());
    // Negative numbers count back from the latest save: with three saved, -1 means level 3 and -3
    // means level 1. Zero fails the range check below.
    const int index = savedDC < 0 ? count + savedDC + 1 : savedDC;
    if (index < 1 || index > count) {
        return FALSE;
    }
    m_pImpl->state = saved[static_cast<size_t>(index - 1)];
    // Drops the restored level and those saved after it: restoring level 2 of 3 leaves one. The
    // state has to be copied out before this.
    saved.resize(static_cast<size_t>(index - 1));
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y)
{
    const QPoint previous = m_pImpl->state.position;
    m_pImpl->state.position = QPoint(x, y);
    return CPoint(previous.x(), previous.y());
}

BOOL CDC::LineTo(int x, int y)
{
    const DcState& s = m_pImpl->state;
    // Must be a copy taken before the position is overwritten, because `s` refers to the live
    // state.
    const QPoint from = s.position;
    const QPoint to(x, y);
    m_pImpl->state.position = to;
    Raster r(m_pImpl->Target());
    // A null pen draws nothing but still counts as success if there is a target. The position has
    // moved in either case.
    if (!r.Valid() || s.penStyle == PS_NULL) {
        return r.Valid();
    }
    DrawLine(r, from, to, s.penWidth, Rgb(s.penColor));
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    const DcState& s = m_pImpl->state;
    Raster r(m_pImpl->Target());
    if (!r.Valid()) {
        return FALSE;
    }
    // A null pen leaves out the outline and a hollow brush the filling; with both, nothing is
    // painted and the call still succeeds.
    DrawRectangle(r, HalfOpen(x1, y1, x2, y2), s.penWidth, PenOf(s), BrushOf(s));
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    const DcState& s = m_pImpl->state;
    Raster r(m_pImpl->Target());
    if (!r.Valid()) {
        return FALSE;
    }
    DrawEllipse(r, HalfOpen(x1, y1, x2, y2), s.penWidth, PenOf(s), BrushOf(s));
    return TRUE;
}

BOOL CDC::Ellipse(const RECT* rect)
{
    // The null test comes first and stops the evaluation, so a null rectangle gives FALSE.
    return rect != nullptr && Ellipse(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int xStart, int yStart, int xEnd, int yEnd)
{
    const DcState& s = m_pImpl->state;
    Raster r(m_pImpl->Target());
    // An arc has no inside, so the brush plays no part and a null pen leaves nothing to draw.
    if (!r.Valid() || s.penStyle == PS_NULL) {
        return r.Valid();
    }
    DrawArc(r, HalfOpen(x1, y1, x2, y2), QPoint(xStart, yStart), QPoint(xEnd, yEnd), Rgb(s.penColor));
    return TRUE;
}

void CDC::FillRect(const RECT* rect, CBrush* brush)
{
    if (brush != nullptr) {
        FillRect(rect, brush->GetSafeHandle());
    }
}

void CDC::FillRect(const RECT* rect, HBRUSH brush)
{
    Raster r(m_pImpl->Target());
    // A hollow brush has to be caught here, before its colour is asked for, or the area would be
    // painted.
    if (rect == nullptr || classlib::detail::IsHollowBrush(brush) || !r.Valid()) {
        return;
    }
    r.Fill(HalfOpen(rect->left, rect->top, rect->right, rect->bottom), Rgb(GetBrushColor(brush)));
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    if (rect != nullptr) {
        // Turns edges into sizes: left 10 and right 30 become x 10 and width 20, which the other
        // overload turns back into edges.
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
    }
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // Fills as an opaque text output does, leaving the colour as the background colour.
    m_pImpl->state.bkColor = color;
    // The background colour set above changes even when there is no target to fill.
    Raster r(m_pImpl->Target());
    if (r.Valid()) {
        r.Fill(HalfOpen(x, y, x + cx, y + cy), Rgb(color));
    }
}

// The frame inverts what lies under it, so drawing the same rectangle a second time removes it.
void CDC::DrawFocusRect(const RECT* rect)
{
    Raster r(m_pImpl->Target());
    if (rect != nullptr && r.Valid()) {
        InvertDottedFrame(r, HalfOpen(rect->left, rect->top, rect->right, rect->bottom));
    }
}

COLORREF CDC::SetTextColor(COLORREF color) { return std::exchange(m_pImpl->state.textColor, color); }

COLORREF CDC::GetTextColor() const { return m_pImpl->state.textColor; }

COLORREF CDC::SetBkColor(COLORREF color) { return std::exchange(m_pImpl->state.bkColor, color); }

COLORREF CDC::GetBkColor() const { return m_pImpl->state.bkColor; }

int CDC::SetBkMode(int mode) { return std::exchange(m_pImpl->state.bkMode, mode); }

BOOL CDC::TextOut(int x, int y, const std::string& text) { return ExtTextOut(x, y, 0, nullptr, text); }

BOOL CDC::ExtTextOut(int x, int y, UINT options, const RECT* rect, const std::string& text)
{
    const DcState& s = m_pImpl->state;
    QImage* image = m_pImpl->Target();
    if (image == nullptr) {
        return FALSE;
    }
    // Starts as the whole image; ETO_CLIPPED can only narrow it, and it bounds both the opaque
    // rectangle and the text.
    QRect clip = image->rect();
    if (rect != nullptr && (options & ETO_CLIPPED)) {
        clip = clip.intersected(HalfOpen(rect->left, rect->top, rect->right, rect->bottom));
    }
    if (rect != nullptr && (options & ETO_OPAQUE)) {
        Raster r(image);
        r.Fill(HalfOpen(rect->left, rect->top, rect->right, rect->bottom).intersected(clip), Rgb(s.bkColor));
    }
    const QString q = classlib::detail::ToQString(text);
    if (!q.isEmpty() && !clip.isEmpty()) {
        const QFontMetrics fm(s.font);
        QPainter p(image);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipRect(clip);
        // The background mode fills just the cell behind the characters, apart from the ETO_OPAQUE
        // rectangle filled above.
        if (s.bkMode == OPAQUE) {
            p.fillRect(QRect(x, y, fm.horizontalAdvance(q), fm.height()), ToQColor(s.bkColor));
        }
        p.setFont(s.font);
        p.setPen(ToQColor(s.textColor));
        // The caller's y is the top of the text, while drawText expects the baseline: y 20 with an
        // ascent of 11 draws at 31.
        p.drawText(QPoint(x, y + fm.ascent()), q);
    }
    // Reported even if the text is empty or clipped away entirely, so the window's value follows
    // what was written and not what is visible.
    if (m_pImpl->window != nullptr) {
        classlib::detail::DrawnTextForAccessibility(m_pImpl->window, text);
    }
    return TRUE;
}

// Measures exactly as the OPAQUE background in ExtTextOut does, and needs no target.
CSize CDC::GetTextExtent(const std::string& text) const
{
    const QFontMetrics fm(m_pImpl->state.font);
    return CSize(fm.horizontalAdvance(classlib::detail::ToQString(text)), fm.height());
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    QImage* target = m_pImpl->Target();
    const QImage* from = source != nullptr ? source->Impl()->Target() : nullptr;
    // Plain copying is the one raster operation carried out; others return FALSE with the target
    // untouched.
    if (target == nullptr || from == nullptr || rop != SRCCOPY) {
        return FALSE;
    }
    QPainter p(target);
    // Replaces the target's pixels instead of blending. Both rectangles below have the same size,
    // so nothing is scaled.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(x, y, width, height), *from, QRect(xSrc, ySrc, width, height));
    return TRUE;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // Copied before the state is replaced, which also keeps it valid when a context is passed to
    // itself. The font is all that is taken over from the other context.
    const QFont font = pDC != nullptr ? pDC->Impl()->state.font : classlib::detail::SystemFont();
    // Discards everything the context held, including its saved states, its bitmap and its image.
    m_pImpl = std::make_unique<DcImpl>();
    m_pImpl->drawable = true;
    InitState(m_pImpl->state, font);
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* image = m_pImpl->Target();
    if (image == nullptr || !image->rect().contains(x, y)) {
        // A point outside the image, or a missing target, gives a value that no colour made by RGB
        // can have.
        return 0xFFFFFFFF;
    }
    const QRgb c = image->pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

CPaintDC::CPaintDC(CWnd* pWnd)
{
    // Without a window the handle is null and the context has no image either, so drawing calls
    // find no target.
    classlib::detail::InitWindowDC(*m_pImpl, pWnd != nullptr ? pWnd->m_hWnd : nullptr, true,
                                   classlib::detail::SystemFont());
}

// Nothing drawn through this context is handed on for showing before this point.
CPaintDC::~CPaintDC() { classlib::detail::ShowSurface(m_pImpl->window); }

CClientDC::CClientDC(CWnd* pWnd)
{
    classlib::detail::InitWindowDC(*m_pImpl, pWnd != nullptr ? pWnd->m_hWnd : nullptr, true,
                                   classlib::detail::SystemFont());
}

CClientDC::~CClientDC() { classlib::detail::ShowSurface(m_pImpl->window); }

CImageDC::CImageDC(int width, int height, COLORREF background)
{
    // Pictures can be drawn without a program around them (tests of drawing code).
    if (!classlib::detail::HaveApplication()) {
        classlib::detail::EnsureApplication(0, nullptr, true);
    }
    // The base constructor may have run before the application existed and used a plain font; this
    // repeats the setup with the system font.
    InitState(m_pImpl->state, classlib::detail::SystemFont());
    m_pImpl->drawable = true;
    // Sizes below 1 are raised to 1, because a QImage without area is null and would leave no
    // target.
    m_pImpl->image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    m_pImpl->image.fill(QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
}

CImageDC::~CImageDC() = default;

int CImageDC::Width() const { return m_pImpl->image.width(); }

int CImageDC::Height() const { return m_pImpl->image.height(); }

BOOL CImageDC::SavePng(const std::string& path) const
{
    // The format is given explicitly, so the path's extension does not matter. FALSE means that
    // the image could not be written.
    return m_pImpl->image.save(QString::fromStdString(path), "PNG") ? TRUE : FALSE;
}
