// A round lamp drawn on an owner-drawn button: a light ring, dark on its lower
// right half, around a centre of the lamp colour. Its colours never change.
#ifndef SFP_WIDGETS_INDICATORLAMP_H
#define SFP_WIDGETS_INDICATORLAMP_H

#include "classlib/Controls.h"

class CIndicatorLamp : public CButton {
public:
    CIndicatorLamp(COLORREF lamp, COLORREF background);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    COLORREF m_crLamp;
    COLORREF m_crBackground;
};

#endif
