// The Main panel: function, user waveform, frequency, amplitude, offset, duty cycle
// and output load, under a logo strip, the "Active" lamp and the instrument's address.
#ifndef SFP_PANELS_MAINPANELDLG_H
#define SFP_PANELS_MAINPANELDLG_H

#include "widgets/PanelDialog.h"

class CPan1Obj;

class CMainPanelDlg : public CPanelDialog {
public:
    // Creates the panel window at once as a modeless child of pParent.
    CMainPanelDlg(CWnd* pParent, CPan1Obj* pPanelObj);

    void Refill() override;

protected:
    BOOL OnInitDialog() override;

private:
    CPan1Obj* m_pPanelObj;
};

#endif
