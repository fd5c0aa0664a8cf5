// The FSK panel: hop frequency, hop rate, FSK source, the trigger source that
// times the hops, and FSK state.
#ifndef SFP_PANELS_FSKPANELDLG_H
#define SFP_PANELS_FSKPANELDLG_H

#include "widgets/PanelDialog.h"

class CFskObj;
class CNumericField;
class CPanelTitle;
class CToggleButton;

class CFskPanelDlg : public CPanelDialog {
public:
    // Creates the panel window at once as a modeless child of pParent, working on
    // what `context` names.
    CFskPanelDlg(CWnd* pParent, CFskObj* pPanelObj, const CPanelContext& context);

    void Refill() override;

protected:
    BOOL OnInitDialog() override;

private:
    CFskObj* m_pPanelObj;
    CPanelTitle* m_pTitle = nullptr;
    CToggleButton* m_pStateButton = nullptr;
    CNumericField* m_pHopFreqField = nullptr;
    CNumericField* m_pHopRateField = nullptr;
};

#endif
