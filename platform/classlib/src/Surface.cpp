/*
 * Holds a drawing as a list of opaque rectangles or as one image, where a non-null m_pixels means
 * the image is in force. Fill adds to the list while it can; otherwise it paints into the image
 * that Pixels makes by replaying the list. Show draws whichever form is current.
 */
#include "Surface.h"

#include <QPainter>

#include <algorithm>

namespace classlib::detail {

void FillPixels(QImage& image, const QRect& r, QRgb c)
{
    // An opaque colour is stored as it is in the 32-bit formats the surfaces and
    // images use, so whole rows are written at once.
    const QImage::Format format = image.format();
    const bool direct = qAlpha(c) == 255 && (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                                             format == QImage::Format_ARGB32_Premultiplied);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        if (direct) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            // QRect::right() is the last column inside, hence the + 1: left 2 and width 3 give
            // right 4, and columns 2, 3 and 4 are written.
            std::fill(row + r.left(), row + r.right() + 1, c);
            continue;
        }
        for (int x = r.left(); x <= r.right(); ++x) {
            image.setPixel(x, y, c);
        }
    }
}

void Surface::Resize(QSize size)
{
    m_exists = true;
    if (size == m_size) {
        return;
    }
    m_size = size;
    if (m_pixels.isNull()) {
        // The rectangles are cut for good, as pixels would be: a fill 100 wide, shrunk to 60 and
        // grown again, stays 60 wide.
        for (Filled& filled : m_filled) {
            filled.rect = filled.rect.intersected(Bounds());
        }
        m_filled.erase(std::remove_if(m_filled.begin(), m_filled.end(),
                                      [](const Filled& filled) { return filled.rect.isEmpty(); }),
                       m_filled.end());
        return;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, m_pixels);
    p.end();
    m_pixels = image;
}

void Surface::Fill(const QRect& r, QRgb c)
{
    const QRect clipped = r.intersected(Bounds());
    if (clipped.isEmpty()) {
        return;
    }
    if (!m_pixels.isNull() || qAlpha(c) != 255) {
        FillPixels(Pixels(), clipped, c);
        return;
    }
    // What the new rectangle covers can no longer be seen.
    m_filled.erase(std::remove_if(m_filled.begin(), m_filled.end(),
                                  [&](const Filled& filled) { return clipped.contains(filled.rect); }),
                   m_filled.end());
    m_filled.push_back({clipped, c});
    // The 33rd rectangle left in the list turns the whole list into pixels.
    if (m_filled.size() > kMaxRectangles) {
        Pixels();
    }
}

QImage& Surface::Pixels()
{
    if (m_pixels.isNull()) {
        // At least 1 by 1, because an empty QImage is null and would still read as the list form.
        m_pixels = QImage(m_size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        m_pixels.fill(Qt::transparent);
        for (const Filled& filled : m_filled) {
            FillPixels(m_pixels, filled.rect, filled.color);
        }
        m_filled.clear();
        m_filled.shrink_to_fit();
    }
    return m_pixels;
}

void Surface::Show(QPainter& p) const
{
    if (!m_pixels.isNull()) {
        p.drawImage(0, 0, m_pixels);
        return;
    }
    for (const Filled& filled : m_filled) {
        p.fillRect(filled.rect, QColor::fromRgb(filled.color));
    }
}

void Surface::Reset() { *this = Surface(); }

} // namespace classlib::detail
