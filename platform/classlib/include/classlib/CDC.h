// Device context: drawing on a window (CPaintDC inside WM_PAINT, CClientDC at any
// time), on an owner-draw request, or on an image (tests). Coordinates are those
// of the window's client area. Pens follow the platform's rules: a line from A to
// B does not set B's pixel; a pen of width w > 1 is centred on the line.
#ifndef CLASSLIB_CDC_H
#define CLASSLIB_CDC_H

#include <memory>
#include <string>

#include "classlib/GdiObjects.h"
#include "classlib/Types.h"

class CWnd;
struct DcImpl;

class CDC {
public:
    CDC();
    virtual ~CDC();

    // Selection: returns the previously selected object of that kind (for restoring).
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CBitmap* SelectObject(CBitmap* bitmap); // memory DCs only
    // Stock pens, brushes and fonts (WHITE_BRUSH, NULL_BRUSH, BLACK_PEN, NULL_PEN,
    // SYSTEM_FONT, DEFAULT_GUI_FONT).
    void SelectStockObject(int stockObject);

    int SaveDC();
    BOOL RestoreDC(int savedDC);

    // Lines and shapes with the current pen; shapes filled with the current brush.
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(const RECT* rect);
    // An arc of the ellipse in the bounding rectangle, counter-clockwise from the
    // point where the ray to (xStart, yStart) crosses it to where the ray to
    // (xEnd, yEnd) does.
    BOOL Arc(int x1, int y1, int x2, int y2, int xStart, int yStart, int xEnd, int yEnd);

    // Fills without an outline.
    void FillRect(const RECT* rect, CBrush* brush);
    void FillRect(const RECT* rect, HBRUSH brush);
    void FillSolidRect(const RECT* rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    // The dotted focus rectangle along the inside of `rect`, drawn by inverting
    // every other pixel: drawn twice, it is gone.
    void DrawFocusRect(const RECT* rect);

    // Text in the selected font.
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;
    int SetBkMode(int mode); // TRANSPARENT or OPAQUE
    BOOL TextOut(int x, int y, const std::string& text);
    // ETO_CLIPPED clips to rect; ETO_OPAQUE fills rect with the background colour first.
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, const std::string& text);
    CSize GetTextExtent(const std::string& text) const;

    // Copies a rectangle from a memory DC holding a bitmap (SRCCOPY).
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    BOOL CreateCompatibleDC(CDC* pDC);

    // Colour of one pixel (drawn images and tests).
    COLORREF GetPixel(int x, int y) const;

    DcImpl* Impl() const { return m_pImpl.get(); }

protected:
    std::unique_ptr<DcImpl> m_pImpl;
};

// The DC of a WM_PAINT handler: BeginPaint/EndPaint of the window.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;
};

// A DC on a window's client area outside WM_PAINT; what it draws shows at once.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;
};

// A DC that draws into an image of its own, width × height pixels, initially
// filled with `background` (for rendering tests and pictures).
class CImageDC : public CDC {
public:
    CImageDC(int width, int height, COLORREF background = RGB(255, 255, 255));
    ~CImageDC() override;
    int Width() const;
    int Height() const;
    BOOL SavePng(const std::string& path) const;
};

#endif
