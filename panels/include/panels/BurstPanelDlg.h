// The Burst panel: burst mode, cycles per burst (a whole number or infinite),
// starting phase, internal rate, trigger source and slope, burst state and the
// bus trigger.
#ifndef SFP_PANELS_BURSTPANELDLG_H
#define SFP_PANELS_BURSTPANELDLG_H

#include "widgets/PanelDialog.h"

class CBurstObj;
class CNumericField;
class CPanelTitle;
class CToggleButton;

class CBurstPanelDlg : public CPanelDialog {
public:
    // Creates the panel window at once as a modeless child of pParent, working on
    // what `context` names.
    CBurstPanelDlg(CWnd* pParent, CBurstObj* pPanelObj, const CPanelContext& context);

    void Refill() override;

protected:
    BOOL OnInitDialog() override;

private:
    CBurstObj* m_pPanelObj;
    CPanelTitle* m_pTitle = nullptr;
    CNumericField* m_pRateField = nullptr;
    CNumericField* m_pCountField = nullptr;
    CNumericField* m_pPhaseField = nullptr;
    CToggleButton* m_pSlopeButton = nullptr;
    CToggleButton* m_pStateButton = nullptr;
};

#endif
