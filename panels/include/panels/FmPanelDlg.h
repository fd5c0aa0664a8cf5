// The FM panel: frequency modulation function, user waveform, deviation,
// modulating frequency and state. A change of the state also refreshes the
// frequency and the deviation from the instrument.
#ifndef SFP_PANELS_FMPANELDLG_H
#define SFP_PANELS_FMPANELDLG_H

#include "widgets/PanelDialog.h"

class CFreqObj;
class CNumericField;
class CPanelTitle;
class CToggleButton;

class CFmPanelDlg : public CPanelDialog {
public:
    // Creates the panel window at once as a modeless child of pParent, working on
    // what `context` names.
    CFmPanelDlg(CWnd* pParent, CFreqObj* pPanelObj, const CPanelContext& context);

    void Refill() override;

protected:
    BOOL OnInitDialog() override;

private:
    CFreqObj* m_pPanelObj;
    CPanelTitle* m_pTitle = nullptr;
    CNumericField* m_pFreqField = nullptr;
    CNumericField* m_pDeviationField = nullptr;
    CToggleButton* m_pStateButton = nullptr;
};

#endif
