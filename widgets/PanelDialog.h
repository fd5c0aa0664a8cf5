// The panel dialog frame: what the seven panel dialogs share (creation and
// sizing of the main window, refill, exchanges with the instrument, commit,
// spin arrows, focus, Alt queries, lists, toggles, colours, destruction).
#ifndef SFP_WIDGETS_PANELDIALOG_H
#define SFP_WIDGETS_PANELDIALOG_H

#include "classlib/CDialog.h"

class CPanel;

class CPanelDialog : public CDialog {
public:
    // Keeps the template and the parent; each panel's own constructor then creates
    // the modeless child dialog at once (its OnInitDialog must see the whole panel,
    // which a base constructor cannot give it).
    CPanelDialog(UINT templateId, CWnd* pParent, CPanel* pPanelObj);
    // Shows every control from the instrument's cache; sends nothing.
    virtual void Refill() = 0;
};

#endif
