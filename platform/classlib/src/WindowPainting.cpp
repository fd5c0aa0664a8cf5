// Windows' retained surfaces: what their objects draw stays in a surface per
// window (Surface.h), shown at the next paint event; invalidation asks for WM_PAINT.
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

Surface& EnsureSurface(HWND h)
{
    const QSize size = Rec(h)->client != nullptr ? Rec(h)->client->size() : QSize(1, 1);
    Rec(h)->surface.Resize(size.expandedTo(QSize(1, 1)));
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
