// The AM panel: amplitude modulation source, function, user waveform, depth,
// modulating frequency and state.
#ifndef SFP_PANELS_AMPANELDLG_H
#define SFP_PANELS_AMPANELDLG_H

#include "widgets/PanelDialog.h"

class CAmplObj;
class CNumericField;
class CPanelTitle;
class CToggleButton;

class CAmPanelDlg : public CPanelDialog {
public:
    // Creates the panel window at once as a modeless child of pParent, working on
    // what `context` names.
    CAmPanelDlg(CWnd* pParent, CAmplObj* pPanelObj, const CPanelContext& context);

    void Refill() override;

protected:
    BOOL OnInitDialog() override;

private:
    CAmplObj* m_pPanelObj;
    CPanelTitle* m_pTitle = nullptr;
    CNumericField* m_pFreqField = nullptr;
    CNumericField* m_pDepthField = nullptr;
    CToggleButton* m_pStateButton = nullptr;
};

#endif
