// A window's retained drawing: what its device contexts drew stays here and is
// shown at each paint event. While only opaque rectangles have been filled (a
// background, a frame of four lines: most windows) it keeps those rectangles;
// once anything else is drawn it keeps pixels, transparent where nothing was drawn.
#ifndef CLASSLIB_SRC_SURFACE_H
#define CLASSLIB_SRC_SURFACE_H

#include <QImage>
#include <QRect>
#include <QSize>

#include <vector>

class QPainter;

namespace classlib::detail {

class Surface {
public:
    // Whether anything ever drew into it (Resize made it).
    bool Exists() const { return m_exists; }
    QRect Bounds() const { return QRect(QPoint(0, 0), m_size); }
    // Makes it exist at `size`; what was drawn stays where it lies inside.
    void Resize(QSize size);
    // Fills `r`, clipped to the surface, with `c`.
    void Fill(const QRect& r, QRgb c);
    // Its pixels; from now on it keeps pixels.
    QImage& Pixels();
    // What was drawn, over what `p` holds, from the top left.
    void Show(QPainter& p) const;
    // Nothing drawn, as never made.
    void Reset();

private:
    struct Filled {
        QRect rect;
        QRgb color;
    };
    // More rectangles than this are kept as pixels.
    static constexpr std::size_t kMaxRectangles = 32;

    bool m_exists = false;
    QSize m_size;
    std::vector<Filled> m_filled; // in drawing order; while m_pixels is null
    QImage m_pixels;
};

// Fills `r`, which lies inside `image`, with `c`.
void FillPixels(QImage& image, const QRect& r, QRgb c);

} // namespace classlib::detail

#endif
