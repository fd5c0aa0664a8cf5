// The panel dialog frame: what the seven panel dialogs share (creation and
// sizing of the main window, refill, exchanges with the instrument, commit,
// spin arrows, focus, Alt queries, lists, toggles, colours, destruction).
// (Skeleton: the frame's owner completes it; the constructor and Refill are fixed.)
#ifndef SFP_WIDGETS_PANELDIALOG_H
#define SFP_WIDGETS_PANELDIALOG_H

#include "classlib/CDialog.h"

class CPanel;

class CPanelDialog : public CDialog {
public:
    // Creates the modeless child dialog from template `templateId` at once.
    CPanelDialog(UINT templateId, CWnd* pParent, CPanel* pPanelObj);
    // Shows every control from the instrument's cache; sends nothing.
    virtual void Refill() = 0;
};

#endif
