#include "classlib/CDC.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "Accessibility.h"
#include "Brush.h"
#include "CtlColor.h"
#include "DcImpl.h"
#include "Platform.h"
#include "Window.h"
#include "classlib/CWnd.h"
#include "classlib/Resources.h"

using classlib::detail::ToQColor;

namespace {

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

void InitState(DcState& s, const QFont& font)
{
    s = DcState{};
    s.penObject = StockPen(BLACK_PEN);
    s.brushObject = StockBrushObject(WHITE_BRUSH);
    s.font = font;
}

QRgb Rgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// Pixel operations clipped to the target.
class Raster {
public:
    explicit Raster(QImage* image) : m_image(image), m_bounds(image != nullptr ? image->rect() : QRect()) {}
    bool Valid() const { return m_image != nullptr; }
    void Plot(int x, int y, QRgb c)
    {
        if (m_bounds.contains(x, y)) {
            m_image->setPixel(x, y, c);
        }
    }
    void Fill(const QRect& r, QRgb c)
    {
        const QRect clipped = r.intersected(m_bounds);
        for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
            for (int x = clipped.left(); x <= clipped.right(); ++x) {
                m_image->setPixel(x, y, c);
            }
        }
    }
    QImage* Image() const { return m_image; }

private:
    QImage* m_image;
    QRect m_bounds;
};

// [left, right) x [top, bottom) as a QRect.
QRect HalfOpen(int left, int top, int right, int bottom)
{
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QSize(std::abs(right - left), std::abs(bottom - top)));
}

// A one-pixel line from a to b; b itself is not drawn.
void ThinLine(Raster& r, QPoint a, QPoint b, QRgb c)
{
    int x = a.x();
    int y = a.y();
    const int dx = std::abs(b.x() - x);
    const int dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1;
    const int sy = y < b.y() ? 1 : -1;
    int err = dx + dy;
    while (x != b.x() || y != b.y()) {
        r.Plot(x, y, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// A line of a pen w pixels wide, centred on the line, with round ends: every
// point of the line covers the w x w square starting w/2 above and left of it.
void WideLine(Raster& r, QPoint a, QPoint b, int w, QRgb c)
{
    const int lead = w / 2;
    if (a.x() == b.x() || a.y() == b.y()) {
        const int left = std::min(a.x(), b.x()) - lead;
        const int top = std::min(a.y(), b.y()) - lead;
        const int right = std::max(a.x(), b.x()) - lead + w;
        const int bottom = std::max(a.y(), b.y()) - lead + w;
        r.Fill(HalfOpen(left, top, right, bottom), c);
        return;
    }
    QPainter p(r.Image());
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen{QColor(c)};
    pen.setWidth(w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    const QPointF offset(w % 2 ? 0.5 : 0.0, w % 2 ? 0.5 : 0.0);
    p.drawLine(QPointF(a) + offset, QPointF(b) + offset);
}

struct EllipseShape {
    double cx, cy, a, b;
    bool Contains(double px, double py) const
    {
        if (a <= 0 || b <= 0) {
            return false;
        }
        const double u = (px - cx) / a;
        const double v = (py - cy) / b;
        return u * u + v * v <= 1.0;
    }
    static EllipseShape Of(const QRect& box)
    {
        return {box.x() + box.width() / 2.0, box.y() + box.height() / 2.0, box.width() / 2.0, box.height() / 2.0};
    }
};

// The outline pixels of the ellipse that fits in `box`: pixels whose centre lies
// inside it and that have a neighbour whose centre lies outside.
bool IsOutlinePixel(const EllipseShape& e, int x, int y)
{
    const double px = x + 0.5;
    const double py = y + 0.5;
    if (!e.Contains(px, py)) {
        return false;
    }
    return !e.Contains(px + 1, py) || !e.Contains(px - 1, py) || !e.Contains(px, py + 1) || !e.Contains(px, py - 1);
}

double AngleOf(double dx, double dy)
{
    // Counter-clockwise on the screen, with y growing downwards.
    double angle = std::atan2(-dy, dx);
    if (angle < 0) {
        angle += 2 * M_PI;
    }
    return angle;
}

} // namespace

QImage* DcImpl::Target()
{
    if (!drawable) {
        return nullptr;
    }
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

CWindowDC::CWindowDC(HWND window, bool drawable)
{
    InitWindowDC(*m_pImpl, window, drawable, IsAlive(window) ? Rec(window)->font : SystemFont());
}

} // namespace classlib::detail

CDC::CDC() : m_pImpl(std::make_unique<DcImpl>())
{
    InitState(m_pImpl->state, classlib::detail::HaveApplication() ? classlib::detail::SystemFont() : QFont());
}

CDC::~CDC() = default;

CPen* CDC::SelectObject(CPen* pen)
{
    CPen* previous = m_pImpl->state.penObject;
    if (pen != nullptr) {
        m_pImpl->state.penObject = pen;
        m_pImpl->state.penStyle = pen->m_style;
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
        m_pImpl->state.brushNull = classlib::detail::IsHollowBrush(brush->GetSafeHandle());
        m_pImpl->state.brushColor = brush->GetColor();
    }
    return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    CBitmap* previous = m_pImpl->state.bitmap;
    if (bitmap != nullptr && m_pImpl->window == nullptr) {
        m_pImpl->state.bitmap = bitmap;
        const BitmapResource* res = bitmap->Resource();
        if (res != nullptr && res->width > 0 && res->height > 0) {
            QImage image(res->width, res->height, QImage::Format_RGB32);
            for (int y = 0; y < res->height; ++y) {
                for (int x = 0; x < res->width; ++x) {
                    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(res->width) + static_cast<size_t>(x);
                    image.setPixel(x, y, i < res->pixels.size() ? Rgb(res->pixels[i]) : qRgb(0, 0, 0));
                }
            }
            m_pImpl->image = image;
        } else {
            m_pImpl->image = QImage();
        }
    }
    return previous;
}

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

int CDC::SaveDC()
{
    m_pImpl->saved.push_back(m_pImpl->state);
    return static_cast<int>(m_pImpl->saved.size());
}

BOOL CDC::RestoreDC(int savedDC)
{
    auto& saved = m_pImpl->saved;
    const int count = static_cast<int>(saved.size());
    const int index = savedDC < 0 ? count + savedDC + 1 : savedDC;
    if (index < 1 || index > count) {
        return FALSE;
    }
    m_pImpl->state = saved[static_cast<size_t>(index - 1)];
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
    const QPoint from = s.position;
    const QPoint to(x, y);
    m_pImpl->state.position = to;
    Raster r(m_pImpl->Target());
    if (!r.Valid() || s.penStyle == PS_NULL) {
        return r.Valid();
    }
    if (s.penWidth <= 1) {
        ThinLine(r, from, to, Rgb(s.penColor));
    } else {
        WideLine(r, from, to, s.penWidth, Rgb(s.penColor));
    }
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    const DcState& s = m_pImpl->state;
    Raster r(m_pImpl->Target());
    if (!r.Valid()) {
        return FALSE;
    }
    const QRect box = HalfOpen(x1, y1, x2, y2);
    if (s.penStyle == PS_NULL) {
        if (!s.brushNull) {
            r.Fill(box.adjusted(0, 0, -1, -1), Rgb(s.brushColor));
        }
        return TRUE;
    }
    const int w = s.penWidth;
    if (!s.brushNull) {
        r.Fill(box.adjusted(w, w, -w, -w), Rgb(s.brushColor));
    }
    const QRgb pen = Rgb(s.penColor);
    r.Fill(QRect(box.left(), box.top(), box.width(), w), pen);
    r.Fill(QRect(box.left(), box.bottom() - w + 1, box.width(), w), pen);
    r.Fill(QRect(box.left(), box.top(), w, box.height()), pen);
    r.Fill(QRect(box.right() - w + 1, box.top(), w, box.height()), pen);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    const DcState& s = m_pImpl->state;
    Raster r(m_pImpl->Target());
    if (!r.Valid()) {
        return FALSE;
    }
    const QRect box = HalfOpen(x1, y1, x2, y2);
    const EllipseShape outer = EllipseShape::Of(box);
    const int w = s.penWidth;
    const EllipseShape inner = EllipseShape::Of(box.adjusted(w, w, -w, -w));
    const bool pen = s.penStyle != PS_NULL;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!outer.Contains(x + 0.5, y + 0.5)) {
                continue;
            }
            const bool edge = w <= 1 ? IsOutlinePixel(outer, x, y) : !inner.Contains(x + 0.5, y + 0.5);
            if (edge && pen) {
                r.Plot(x, y, Rgb(s.penColor));
            } else if (!s.brushNull) {
                r.Plot(x, y, Rgb(s.brushColor));
            }
        }
    }
    return TRUE;
}

BOOL CDC::Ellipse(const RECT* rect)
{
    return rect != nullptr && Ellipse(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int xStart, int yStart, int xEnd, int yEnd)
{
    const DcState& s = m_pImpl->state;
    Raster r(m_pImpl->Target());
    if (!r.Valid() || s.penStyle == PS_NULL) {
        return r.Valid();
    }
    const QRect box = HalfOpen(x1, y1, x2, y2);
    const EllipseShape e = EllipseShape::Of(box);
    const double start = AngleOf(xStart - e.cx, yStart - e.cy);
    const double end = AngleOf(xEnd - e.cx, yEnd - e.cy);
    double sweep = end - start;
    if (sweep <= 0) {
        sweep += 2 * M_PI;
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!IsOutlinePixel(e, x, y)) {
                continue;
            }
            double along = AngleOf(x + 0.5 - e.cx, y + 0.5 - e.cy) - start;
            if (along < 0) {
                along += 2 * M_PI;
            }
            if (along <= sweep) {
                r.Plot(x, y, Rgb(s.penColor));
            }
        }
    }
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
    if (rect == nullptr || classlib::detail::IsHollowBrush(brush) || !r.Valid()) {
        return;
    }
    r.Fill(HalfOpen(rect->left, rect->top, rect->right, rect->bottom), Rgb(GetBrushColor(brush)));
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    if (rect != nullptr) {
        FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
    }
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // Fills as an opaque text output does, leaving the colour as the background colour.
    m_pImpl->state.bkColor = color;
    Raster r(m_pImpl->Target());
    if (r.Valid()) {
        r.Fill(HalfOpen(x, y, x + cx, y + cy), Rgb(color));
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
        if (s.bkMode == OPAQUE) {
            p.fillRect(QRect(x, y, fm.horizontalAdvance(q), fm.height()), ToQColor(s.bkColor));
        }
        p.setFont(s.font);
        p.setPen(ToQColor(s.textColor));
        p.drawText(QPoint(x, y + fm.ascent()), q);
    }
    if (m_pImpl->window != nullptr) {
        classlib::detail::DrawnTextForAccessibility(m_pImpl->window, text);
    }
    return TRUE;
}

CSize CDC::GetTextExtent(const std::string& text) const
{
    const QFontMetrics fm(m_pImpl->state.font);
    return CSize(fm.horizontalAdvance(classlib::detail::ToQString(text)), fm.height());
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    QImage* target = m_pImpl->Target();
    const QImage* from = source != nullptr ? source->Impl()->Target() : nullptr;
    if (target == nullptr || from == nullptr || rop != SRCCOPY) {
        return FALSE;
    }
    QPainter p(target);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QRect(x, y, width, height), *from, QRect(xSrc, ySrc, width, height));
    return TRUE;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    const QFont font = pDC != nullptr ? pDC->Impl()->state.font : classlib::detail::SystemFont();
    m_pImpl = std::make_unique<DcImpl>();
    m_pImpl->drawable = true;
    InitState(m_pImpl->state, font);
    return TRUE;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    const QImage* image = m_pImpl->Target();
    if (image == nullptr || !image->rect().contains(x, y)) {
        return 0xFFFFFFFF;
    }
    const QRgb c = image->pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

CPaintDC::CPaintDC(CWnd* pWnd)
{
    classlib::detail::InitWindowDC(*m_pImpl, pWnd != nullptr ? pWnd->m_hWnd : nullptr, true,
                                   classlib::detail::SystemFont());
}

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
    InitState(m_pImpl->state, classlib::detail::SystemFont());
    m_pImpl->drawable = true;
    m_pImpl->image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    m_pImpl->image.fill(QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
}

CImageDC::~CImageDC() = default;

int CImageDC::Width() const { return m_pImpl->image.width(); }

int CImageDC::Height() const { return m_pImpl->image.height(); }

BOOL CImageDC::SavePng(const std::string& path) const
{
    return m_pImpl->image.save(QString::fromStdString(path), "PNG") ? TRUE : FALSE;
}
