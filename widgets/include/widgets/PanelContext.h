// What a panel dialog works on, handed down by the application through the
// panel objects, so that no panel reaches up for it: the instrument object, the
// main window's timer that the error report stops and starts, and the colour of
// the Main panel's "Active" lamp.
#ifndef SFP_WIDGETS_PANELCONTEXT_H
#define SFP_WIDGETS_PANELCONTEXT_H

#include "classlib/Types.h"

class CInstrument;
class CTickTimer;

struct CPanelContext {
    CInstrument& instrument; // the application's one instrument object
    CTickTimer& ticks; // the main window's
    COLORREF crLiveColor = 0; // green live, dark grey non-live
};

#endif
