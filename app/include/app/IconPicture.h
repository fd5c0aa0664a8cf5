// A static control that shows an icon resource at its top-left corner.
#ifndef SFP_APP_ICONPICTURE_H
#define SFP_APP_ICONPICTURE_H

#include "classlib/Controls.h"

class CIconPicture : public CStatic {
public:
    explicit CIconPicture(UINT iconId);
    void OnPaint();

private:
    UINT m_nIconId;
    DECLARE_MESSAGE_MAP()
};

#endif
