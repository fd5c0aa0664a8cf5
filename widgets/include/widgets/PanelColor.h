// The panels' colours by index: white, black, button shadow, button highlight,
// dark grey, grey, light grey, button face, teal.
#ifndef SFP_WIDGETS_PANELCOLOR_H
#define SFP_WIDGETS_PANELCOLOR_H

#include "classlib/Types.h"

// The indices GetPanelColor takes, by name.
namespace PanelColors {
enum : int { kWhite, kBlack, kShadow, kHighlight, kDarkGrey, kGrey, kLightGrey, kFace, kTeal };
} // namespace PanelColors

// System colours are read at each call; an index outside 0..8 gives white.
COLORREF GetPanelColor(int index);

#endif
