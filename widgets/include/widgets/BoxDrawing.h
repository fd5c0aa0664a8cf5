// Drawing shared by the panels' boxes and buttons: the two-tone edge, the
// centred caption and the whole box made of them.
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
void WriteCentredText(CDC* pDC, const CRect& rect, const std::string& text, COLORREF background, COLORREF textColor);

// The colours of a panel box: fill, text and the two halves of its edge.
struct CBoxColors {
    COLORREF background;
    COLORREF text;
    COLORREF topLeft;
    COLORREF bottomRight;
};

// Fills `inside` with the background and writes `text` centred in it in the
// system font; leaves the device context as it found it.
void FillBoxText(CDC* pDC, const CRect& inside, const CBoxColors& colors, const std::string& text);

// The whole box: the edge along `rect`, then the room one pixel inside it
// filled and written as FillBoxText does.
void DrawBox(CDC* pDC, const CRect& rect, const CBoxColors& colors, const std::string& text);

#endif
