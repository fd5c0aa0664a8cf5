// The Sweep panel: start and stop frequency, sweep time, spacing, trigger
// source and slope, sweep state and the bus trigger.
#ifndef SFP_PANELS_SWEEPPANELDLG_H
#define SFP_PANELS_SWEEPPANELDLG_H

#include "widgets/PanelDialog.h"

class CSweepObj;
class CNumericField;
class CPanelTitle;
class CToggleButton;

class CSweepPanelDlg : public CPanelDialog {
public:
    // Creates the panel window at once as a modeless child of pParent, working on
    // what `context` names.
    CSweepPanelDlg(CWnd* pParent, CSweepObj* pPanelObj, const CPanelContext& context);

    void Refill() override;

protected:
    BOOL OnInitDialog() override;

private:
    CSweepObj* m_pPanelObj;
    CPanelTitle* m_pTitle = nullptr;
    CNumericField* m_pStartField = nullptr;
    CNumericField* m_pStopField = nullptr;
    CNumericField* m_pTimeField = nullptr;
    CToggleButton* m_pStateButton = nullptr;
    CToggleButton* m_pSlopeButton = nullptr;
};

#endif
