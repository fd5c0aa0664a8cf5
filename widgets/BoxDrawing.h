// Drawing shared by the panels' boxes and buttons: the two-tone edge and the
// centred caption.
#ifndef SFP_WIDGETS_BOXDRAWING_H
#define SFP_WIDGETS_BOXDRAWING_H

#include <string>

#include "classlib/CDC.h"
#include "classlib/Types.h"

// Where a text of `extent` starts when centred in `rect`: the left (top) plus
// half the spare room, truncated; 0 when the text does not fit that way.
CPoint CentredTextOrigin(const CRect& rect, CSize extent);

// The edge: with `pTopLeft` from the bottom-left corner up to the top-left and
// on to the top-right corner, then with `pBottomRight` down to the
// bottom-right and on to the bottom-left corner. Leaves the previous pen selected.
void DrawTwoToneEdge(CDC* pDC, const CRect& rect, CPen* pTopLeft, CPen* pBottomRight);

// Writes `text` centred in `rect` in the selected font, transparent, clipped
// to `rect`; nothing for an empty text. Restores the text settings it changed.
void WriteCentredText(CDC* pDC, const CRect& rect, const std::string& text, COLORREF background,
                      COLORREF textColor);

#endif
