// A bitmap resource shown at its natural size over a static of a dialog
// template (the Main panel's logos). A bitmap larger than the control is
// clipped by it; nothing else of the control is painted.
#ifndef SFP_WIDGETS_BITMAPPICTURE_H
#define SFP_WIDGETS_BITMAPPICTURE_H

#include <string>

#include "classlib/Controls.h"

class CBitmapPicture : public CStatic {
public:
    // `description` says what the picture shows, for assistive technologies.
    CBitmapPicture(UINT bitmapId, std::string description);

protected:
    void PreSubclassWindow() override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    UINT m_bitmapId;
    std::string m_description;
};

#endif
