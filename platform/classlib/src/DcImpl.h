// The inside of a device context: its target (a window's surface or an image),
// the selected objects and the drawing attributes.
#ifndef CLASSLIB_SRC_DCIMPL_H
#define CLASSLIB_SRC_DCIMPL_H

#include <QFont>
#include <QImage>
#include <QPoint>

#include <vector>

#include "Raster.h"
#include "classlib/CDC.h"

struct DcState {
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF penColor = RGB(0, 0, 0);
    CPen* penObject = nullptr;
    bool brushNull = false;
    COLORREF brushColor = RGB(255, 255, 255);
    CBrush* brushObject = nullptr;
    QFont font;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    QPoint position;
    CBitmap* bitmap = nullptr;
};

struct DcImpl {
    HWND window = nullptr; // draws into this window's surface
    bool drawable = false; // false: attributes only (colour requests)
    QImage image; // target of image and memory contexts
    DcState state;
    std::vector<DcState> saved;

    // What the context draws on (a window's surface or the image), or nowhere.
    classlib::detail::Raster Canvas();
};

namespace classlib::detail {

// A context on a window's client area (its surface), in the window's font.
class CWindowDC : public CDC {
public:
    CWindowDC(HWND window, bool drawable);
};

// Initialises a context for a window (used by CPaintDC, CClientDC, CWindowDC).
void InitWindowDC(DcImpl& impl, HWND window, bool drawable, const QFont& font);

} // namespace classlib::detail

#endif
