// A panel object: the long-lived representative of one panel. It creates the
// panel dialog when the panel is chosen, asks it to refill, and destroys it.
#ifndef SFP_APP_PANEL_H
#define SFP_APP_PANEL_H

#include "app/SFPObject.h"

class CPanelDialog;

class CPanel : public CSFPObject {
    DECLARE_DYNAMIC(CPanel)
public:
    explicit CPanel(UINT nameId);

    // Refills the dialog from the instrument's cache while the panel is shown.
    virtual void Update();
    // Creates the panel dialog inside the main window and makes this object the
    // application's current panel.
    virtual void Create();
    // Destroys the dialog's window if the panel is shown; the dialog deletes itself.
    virtual void Destroy();
    // One tick of the main window's timer.
    virtual void OnTick();

    // The panel dialog while the panel is shown, else null.
    CPanelDialog* GetDialog() const { return m_pDialog; }

protected:
    CPanelDialog* m_pDialog = nullptr; // not owned: the dialog deletes itself
};

#endif
