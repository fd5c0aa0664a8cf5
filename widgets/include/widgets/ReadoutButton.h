// The panel box as a clickable owner-drawn button (the Status panel's read-outs).
// A click, Space and Enter reach the panel as the button's standard click
// notification. Assistive technologies see a read-out named by its label, its
// text as value. Focused, it shows a dotted mark inside its edge.
#ifndef SFP_WIDGETS_READOUTBUTTON_H
#define SFP_WIDGETS_READOUTBUTTON_H

#include <string>

#include "classlib/Controls.h"
#include "widgets/BoxDrawing.h"

class CReadoutButton : public CButton {
public:
    CReadoutButton(COLORREF background, COLORREF textColor, COLORREF topLeft, COLORREF bottomRight);

    // Stores the text and draws it at once inside the edge.
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_text; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    // Enter presses it, as it presses a push button.
    UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

private:
    bool HasFocus() const;

    std::string m_text;
    CBoxColors m_colors;
};

#endif
