/*
 * Paints a bitmap resource unscaled from the top left corner of a static, and describes it to
 * assistive technologies when the window is bound.
 */
#include "widgets/BitmapPicture.h"

#include <utility>

#include "classlib/CDC.h"
#include "classlib/GdiObjects.h"

BEGIN_MESSAGE_MAP(CBitmapPicture, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CBitmapPicture::CBitmapPicture(UINT bitmapId, std::string description)
    : m_bitmapId(bitmapId), m_description(std::move(description))
{
}

void CBitmapPicture::PreSubclassWindow()
{
    SetAccessibleRole(AccessibleRole::Picture);
    SetAccessibleName(m_description);
}

// The bitmap is loaded for each paint and released after it.
void CBitmapPicture::OnPaint()
{
    // Constructed before the load, so that a failed load still validates the window and WM_PAINT
    // does not keep coming back.
    CPaintDC dc(this);
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(m_bitmapId)) {
        return;
    }
    BITMAP info;
    bitmap.GetBitmap(&info);
    CDC memoryDC;
    memoryDC.CreateCompatibleDC(&dc);
    CBitmap* pOldBitmap = memoryDC.SelectObject(&bitmap);
    dc.BitBlt(0, 0, info.bmWidth, info.bmHeight, &memoryDC, 0, 0, SRCCOPY);
    // GDI cannot delete a bitmap that is still selected into a device context.
    memoryDC.SelectObject(pOldBitmap);
    bitmap.DeleteObject();
}
