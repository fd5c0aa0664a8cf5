// Drawing objects: pens, brushes, bitmaps and fonts.
#ifndef CLASSLIB_GDIOBJECTS_H
#define CLASSLIB_GDIOBJECTS_H

#include <memory>
#include <string>

#include "classlib/Types.h"

struct BITMAP {
    LONG bmWidth = 0;
    LONG bmHeight = 0;
};

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    void DeleteObject();

protected:
    // What DeleteObject releases in each kind of object.
    virtual void ReleaseObject() {}
};

// A solid pen of a width in pixels (PS_SOLID) or no pen (PS_NULL).
class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int penStyle, int width, COLORREF color);
    BOOL CreatePen(int penStyle, int width, COLORREF color);
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;
};

// A solid brush. Its HBRUSH is what colour handlers return.
class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color);
    ~CBrush() override;
    BOOL CreateSolidBrush(COLORREF color);
    operator HBRUSH() const { return m_hBrush; }
    HBRUSH GetSafeHandle() const { return m_hBrush; }
    COLORREF GetColor() const;
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

protected:
    void ReleaseObject() override;

private:
    HBRUSH m_hBrush = nullptr;
};

// Solid brush handles: creation, colour, deletion; stock brushes are never deleted.
HBRUSH CreateSolidBrush(COLORREF color);
BOOL DeleteBrush(HBRUSH brush);
COLORREF GetBrushColor(HBRUSH brush);
HBRUSH GetStockBrush(int stockObject); // WHITE_BRUSH ... NULL_BRUSH
HBRUSH GetSysColorBrush(int index);

// A bitmap loaded from a bitmap resource.
class CBitmap : public CGdiObject {
public:
    BOOL LoadBitmap(UINT nIDResource);
    int GetBitmap(BITMAP* bm) const;
    const struct BitmapResource* Resource() const { return m_pResource; }

protected:
    void ReleaseObject() override { m_pResource = nullptr; }

private:
    const struct BitmapResource* m_pResource = nullptr;
};

// System colours with their classic values: button face (192,192,192), shadow
// (128,128,128), highlight (255,255,255), button text and window text black,
// window white.
COLORREF GetSysColor(int index);

#endif
