// A coloured box with a two-tone edge and centred text, painted over a static
// of a dialog template: the panels' title banners, frames and read-out boxes.
#ifndef SFP_WIDGETS_PANELTITLE_H
#define SFP_WIDGETS_PANELTITLE_H

#include <string>

#include "classlib/Controls.h"
#include "widgets/BoxDrawing.h"

class CPanelTitle : public CStatic {
public:
    // An edge of the shadow colour at the top left and the highlight colour at
    // the bottom right looks sunken; the two exchanged look raised.
    CPanelTitle(COLORREF background, COLORREF textColor, COLORREF topLeft, COLORREF bottomRight);

    // Stores the text and draws it at once; the edge stays as it is.
    void SetText(const std::string& text);
    // A box that shows a value (not a banner or a frame): assistive
    // technologies see a read-out named by its label, its text as its value.
    void MakeReadout();
    const std::string& GetText() const { return m_text; }

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    std::string m_text;
    CBoxColors m_colors;
    bool m_bReadout = false;
};

#endif
