// Windows' retained surfaces: what their objects draw stays in an image per
// window, shown at the next paint event; invalidation asks for WM_PAINT.
#include <QPainter>

#include <algorithm>

#include "Window.h"

namespace classlib::detail {

namespace {

// The windows whose WM_PAINT is running, innermost last.
std::vector<HWND>& PaintStack()
{
    static std::vector<HWND> stack;
    return stack;
}

} // namespace

PaintingScope::PaintingScope(HWND h) : m_hwnd(h) { PaintStack().push_back(h); }

PaintingScope::~PaintingScope() { PaintStack().erase(std::find(PaintStack().begin(), PaintStack().end(), m_hwnd)); }

QImage& EnsureSurface(HWND h)
{
    QSize size = Rec(h)->client != nullptr ? Rec(h)->client->size() : QSize(1, 1);
    size = size.expandedTo(QSize(1, 1));
    if (Rec(h)->surface.size() != size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (!Rec(h)->surface.isNull()) {
            QPainter p(&image);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, Rec(h)->surface);
        }
        Rec(h)->surface = image;
    }
    return Rec(h)->surface;
}

void InvalidateHandle(HWND h)
{
    if (!IsAlive(h)) {
        return;
    }
    Rec(h)->needsPaint = true;
    if (Rec(h)->client != nullptr) {
        Rec(h)->client->update();
    }
}

bool InPaint(HWND h) { return std::find(PaintStack().begin(), PaintStack().end(), h) != PaintStack().end(); }

void UpdateHandle(HWND h)
{
    if (!IsAlive(h) || !Rec(h)->needsPaint || Rec(h)->client == nullptr || !Rec(h)->client->isVisible()) {
        return;
    }
    if (PaintStack().empty()) {
        Rec(h)->client->repaint();
    } else {
        Rec(h)->client->update(); // no painting inside a painting
    }
}

void ShowSurface(HWND h)
{
    if (IsAlive(h) && !InPaint(h) && Rec(h)->client != nullptr) {
        Rec(h)->client->update();
    }
}

} // namespace classlib::detail
