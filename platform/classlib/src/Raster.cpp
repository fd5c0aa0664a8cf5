/*
 * Draws lines, rectangles, ellipses, arcs and focus marks into the QImage behind a Raster. Most
 * shapes go through Raster's Plot and Fill, which drop pixels outside the image, so the shape code
 * does not clip for itself; a slanted wide line goes through QPainter instead, and the focus mark
 * tests its own pixels. Ellipses and arcs share one test, made at pixel centres (x + 0.5, y +
 * 0.5), so an arc lies exactly on the outline of a one-pixel ellipse in the same box.
 */
#include "Raster.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace classlib::detail {

namespace {

// A one-pixel line from a to b; b itself is not drawn.
void ThinLine(Raster& r, QPoint a, QPoint b, QRgb c)
{
    int x = a.x();
    int y = a.y();
    const int dx = std::abs(b.x() - x);
    const int dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1;
    const int sy = y < b.y() ? 1 : -1;
    // Bresenham with dy kept negative. From (0,0) to (3,1): dx 3, dy -1, err 2, which plots (0,0),
    // (1,0) and (2,1) and stops at (3,1). When a equals b, nothing is drawn.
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
        // The end point is covered too: from (2,5) to (6,5) with w 3, lead is 1 and the fill spans
        // x 1 to 7 and y 4 to 6.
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
    // An odd width is centred on the middle of a pixel, an even one on the edge between two.
    const QPointF offset(w % 2 ? 0.5 : 0.0, w % 2 ? 0.5 : 0.0);
    p.drawLine(QPointF(a) + offset, QPointF(b) + offset);
}

struct EllipseShape {
    double cx, cy, a, b;
    bool Contains(double px, double py) const
    {
        // DrawEllipse's inner ellipse shrinks to nothing when the pen is as wide as half the box.
        // It then contains no point, so all of the ellipse counts as edge, and the divisions below
        // never meet a zero.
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
    // atan2 gives -pi to pi. Straight down (dx 0, dy 1) gives -pi/2, which becomes 3pi/2, so
    // DrawArc can compare angles within one turn.
    if (angle < 0) {
        angle += 2 * M_PI;
    }
    return angle;
}

} // namespace

void Raster::Fill(const QRect& r, QRgb c)
{
    // Clipping comes first because setPixel needs coordinates inside the image. A null image has
    // empty bounds, so the loops do not run.
    const QRect clipped = r.intersected(m_bounds);
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            m_image->setPixel(x, y, c);
        }
    }
}

QRect HalfOpen(int left, int top, int right, int bottom)
{
    // The corners may come in either order: (8, 4, 1, 7) gives a rectangle at (1,4), 7 wide and 3
    // high.
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QSize(std::abs(right - left), std::abs(bottom - top)));
}

void DrawLine(Raster& r, QPoint a, QPoint b, int w, QRgb c)
{
    if (w <= 1) {
        ThinLine(r, a, b, c);
    } else {
        WideLine(r, a, b, w, c);
    }
}

void DrawRectangle(Raster& r, const QRect& box, int w, std::optional<QRgb> pen, std::optional<QRgb> brush)
{
    if (!pen) {
        if (brush) {
            // Without a pen the last column and row stay untouched: a 10 x 10 box fills 9 x 9
            // pixels.
            r.Fill(box.adjusted(0, 0, -1, -1), *brush);
        }
        return;
    }
    if (brush) {
        r.Fill(box.adjusted(w, w, -w, -w), *brush);
    }
    r.Fill(QRect(box.left(), box.top(), box.width(), w), *pen);
    // QRect's bottom and right are inclusive, hence the + 1: for rows 0 to 9 and w 2, this strip
    // covers rows 8 and 9.
    r.Fill(QRect(box.left(), box.bottom() - w + 1, box.width(), w), *pen);
    r.Fill(QRect(box.left(), box.top(), w, box.height()), *pen);
    r.Fill(QRect(box.right() - w + 1, box.top(), w, box.height()), *pen);
}

void DrawEllipse(Raster& r, const QRect& box, int w, std::optional<QRgb> pen, std::optional<QRgb> brush)
{
    const EllipseShape outer = EllipseShape::Of(box);
    const EllipseShape inner = EllipseShape::Of(box.adjusted(w, w, -w, -w));
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!outer.Contains(x + 0.5, y + 0.5)) {
                continue;
            }
            // A wide pen's edge is the ring between the two ellipses.
            const bool edge = w <= 1 ? IsOutlinePixel(outer, x, y) : !inner.Contains(x + 0.5, y + 0.5);
            if (edge && pen) {
                r.Plot(x, y, *pen);
            } else if (brush) {
                r.Plot(x, y, *brush);
            }
        }
    }
}

void DrawArc(Raster& r, const QRect& box, QPoint start, QPoint end, QRgb pen)
{
    const EllipseShape e = EllipseShape::Of(box);
    const double from = AngleOf(start.x() - e.cx, start.y() - e.cy);
    const double to = AngleOf(end.x() - e.cx, end.y() - e.cy);
    double sweep = to - from;
    // An arc may pass angle 0: from 3pi/2 to pi/2 gives -pi, corrected to pi. Equal angles give a
    // full turn, so the whole outline is drawn.
    if (sweep <= 0) {
        sweep += 2 * M_PI;
    }
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (!IsOutlinePixel(e, x, y)) {
                continue;
            }
            double along = AngleOf(x + 0.5 - e.cx, y + 0.5 - e.cy) - from;
            if (along < 0) {
                along += 2 * M_PI;
            }
            if (along <= sweep) {
                r.Plot(x, y, pen);
            }
        }
    }
}

void InvertDottedFrame(Raster& r, const QRect& box)
{
    if (box.isEmpty() || r.Image() == nullptr) {
        return;
    }
    QImage& image = *r.Image();
    const auto invert = [&](int x, int y) {
        if ((x + y) % 2 == 0 && image.rect().contains(x, y)) {
            // Flips red, green and blue and keeps the alpha byte.
            image.setPixel(x, y, image.pixel(x, y) ^ 0x00FFFFFFu);
        }
    };
    for (int x = box.left(); x <= box.right(); ++x) {
        invert(x, box.top());
        // In a box one row high, a second inversion would undo the first; the column check below
        // does the same for a box one pixel wide.
        if (box.bottom() != box.top()) {
            invert(x, box.bottom());
        }
    }
    // The corners were already inverted with the rows, so the columns leave them out.
    for (int y = box.top() + 1; y < box.bottom(); ++y) {
        invert(box.left(), y);
        if (box.right() != box.left()) {
            invert(box.right(), y);
        }
    }
}

} // namespace classlib::detail
