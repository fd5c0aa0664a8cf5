// The FM panel: frequency modulation function, user waveform, deviation,
// modulating frequency and state.
#ifndef SFP_PANELS_FMPANELDLG_H
#define SFP_PANELS_FMPANELDLG_H

#include "widgets/PanelDialog.h"

class CFreqObj;

class CFmPanelDlg : public CPanelDialog {
public:
    // Creates the panel window at once as a modeless child of pParent.
    CFmPanelDlg(CWnd* pParent, CFreqObj* pPanelObj);

    void Refill() override;

protected:
    BOOL OnInitDialog() override;

private:
    CFreqObj* m_pPanelObj;
};

#endif
