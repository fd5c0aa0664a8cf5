// The Status panel: error queue, status byte, operation complete, status clear and
// phase lock, each read only when the user asks.
#ifndef SFP_PANELS_STATUSPANELDLG_H
#define SFP_PANELS_STATUSPANELDLG_H

#include "widgets/PanelDialog.h"

class CStatObj;

class CStatusPanelDlg : public CPanelDialog {
public:
    // Creates the panel window at once as a modeless child of pParent.
    CStatusPanelDlg(CWnd* pParent, CStatObj* pPanelObj);

    void Refill() override;

protected:
    BOOL OnInitDialog() override;

private:
    CStatObj* m_pPanelObj;
};

#endif
