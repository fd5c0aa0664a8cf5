// A round lamp drawn on an owner-drawn button: a light ring, dark on its lower
// right half, around a centre of the lamp colour. Its colours never change.
// Assistive technologies see an indicator whose value is "on" while it is lit
// (the panel says so: the colour alone does not tell) and "off" otherwise.
#ifndef SFP_WIDGETS_INDICATORLAMP_H
#define SFP_WIDGETS_INDICATORLAMP_H

#include "classlib/Controls.h"

class CIndicatorLamp : public CButton {
public:
    CIndicatorLamp(COLORREF lamp, COLORREF background);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Whether the lamp stands for "on"; it looks the same either way.
    void SetLit(bool lit);

protected:
    void PreSubclassWindow() override;

private:
    void TellState();

    COLORREF m_crLamp;
    COLORREF m_crBackground;
    bool m_bLit = false;
};

#endif
