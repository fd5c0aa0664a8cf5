// A numeric entry field: the helper a panel dialog keeps for one of its edit
// boxes. It shows values with an engineering prefix and a unit, reads typed
// text back as a number and supplies the box's colours. It has no window of
// its own, holds no value (the edit box's text is the only one) and never talks
// to the instrument: the dialog drives it.
#ifndef SFP_WIDGETS_NUMERICFIELD_H
#define SFP_WIDGETS_NUMERICFIELD_H

#include <string>

#include "classlib/Types.h"

class CDC;
class CWnd;

class CNumericField {
public:
    // Bound to the edit control `editId` of `pDialog`, which must outlive the
    // field. Does not touch the control.
    CNumericField(CWnd* pDialog, UINT editId, COLORREF background, COLORREF textColor, const std::string& unit);
    ~CNumericField();

    // The printf conversion for the number ("%g" unless changed) and whether the
    // field shows and reads "INF" (the burst count).
    void SetFormat(const std::string& format) { m_format = format; }
    void SetAllowInfinity(int allowInfinity) { m_allowInfinity = allowInfinity; }

    void ShowValue(double value); // with an automatic prefix: "1.5 kHz"
    void ShowPlain(double value); // unscaled: "1500 Hz"
    // The number typed in the box; 0 when the text does not start with one.
    double ReadValue();

    // Colours for a control-colour request: answers only for this field's own
    // control (null and no change otherwise).
    HBRUSH CtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) const;

    UINT GetEditId() const { return m_editId; }

    CNumericField(const CNumericField&) = delete;
    CNumericField& operator=(const CNumericField&) = delete;

private:
    std::string m_format = "%g";
    std::string m_text; // the box's text as last read
    std::string m_unit;
    int m_allowInfinity = 0;
    COLORREF m_crBackground;
    COLORREF m_crText;
    UINT m_editId;
    HBRUSH m_hBrush; // of m_crBackground, owned
    CWnd* m_pDialog;
};

#endif
