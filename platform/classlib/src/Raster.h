// Pixels drawn as the platform draws them, into an image: lines that leave out
// their end point, wide pens that cover w x w pixels from w/2 above and left of
// every point, fills over [left, right) x [top, bottom), ellipses inside their
// rectangle and arcs over the ellipse's outline pixels.
#ifndef CLASSLIB_SRC_RASTER_H
#define CLASSLIB_SRC_RASTER_H

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

namespace classlib::detail {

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
    void Fill(const QRect& r, QRgb c);
    QImage* Image() const { return m_image; }

private:
    QImage* m_image;
    QRect m_bounds;
};

// [left, right) x [top, bottom) as a QRect.
QRect HalfOpen(int left, int top, int right, int bottom);

// A line from a to b in a pen w pixels wide; b itself is not drawn by a pen of one pixel.
void DrawLine(Raster& r, QPoint a, QPoint b, int w, QRgb c);
// A rectangle's frame in a pen w pixels wide (none: no frame) and its inside in
// `brush` (none: left as it is).
void DrawRectangle(Raster& r, const QRect& box, int w, std::optional<QRgb> pen, std::optional<QRgb> brush);
// The ellipse that fits in `box`, its outline in a pen w pixels wide (none: the
// brush fills the outline too) and its inside in `brush` (none: left as it is).
void DrawEllipse(Raster& r, const QRect& box, int w, std::optional<QRgb> pen, std::optional<QRgb> brush);
// The outline pixels of the ellipse in `box`, counter-clockwise from the ray
// towards `start` to the ray towards `end`.
void DrawArc(Raster& r, const QRect& box, QPoint start, QPoint end, QRgb pen);
// The focus mark: every other pixel of the one-pixel frame along `box`'s edge
// inverted (those whose x + y is even), so that drawing it twice removes it.
void InvertDottedFrame(Raster& r, const QRect& box);

} // namespace classlib::detail

#endif
