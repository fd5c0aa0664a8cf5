// The seven panel objects. Each one is told once, by the dialog class it shows
// and the string-table entry of its name; CPanelObject does the rest.
#ifndef SFP_APP_PANELOBJECTS_H
#define SFP_APP_PANELOBJECTS_H

#include "app/Panel.h"
#include "resources/ResourceIds.h"

class CMainPanelDlg;
class CStatusPanelDlg;
class CAmPanelDlg;
class CBurstPanelDlg;
class CFmPanelDlg;
class CSweepPanelDlg;
class CFskPanelDlg;

// TSelf: the concrete panel object, which its dialog keeps; TDialog: the panel
// dialog class, constructed as TDialog(CWnd* pParent, TSelf* pPanelObj).
template <class TSelf, class TDialog, UINT NameId>
class CPanelObject : public CPanel {
public:
    CPanelObject() : CPanel(NameId) {}
    void Update() override;
    void Create() override;
};

class CPan1Obj : public CPanelObject<CPan1Obj, CMainPanelDlg, IDS_MAIN_PANEL> {
    DECLARE_DYNAMIC(CPan1Obj)
};

class CStatObj : public CPanelObject<CStatObj, CStatusPanelDlg, IDS_STATUS_PANEL> {
    DECLARE_DYNAMIC(CStatObj)
};

class CAmplObj : public CPanelObject<CAmplObj, CAmPanelDlg, IDS_AM_PANEL> {
    DECLARE_DYNAMIC(CAmplObj)
};

class CBurstObj : public CPanelObject<CBurstObj, CBurstPanelDlg, IDS_BURST_PANEL> {
    DECLARE_DYNAMIC(CBurstObj)
};

class CFreqObj : public CPanelObject<CFreqObj, CFmPanelDlg, IDS_FM_PANEL> {
    DECLARE_DYNAMIC(CFreqObj)
};

class CSweepObj : public CPanelObject<CSweepObj, CSweepPanelDlg, IDS_SWEEP_PANEL> {
    DECLARE_DYNAMIC(CSweepObj)
};

class CFskObj : public CPanelObject<CFskObj, CFskPanelDlg, IDS_FSK_PANEL> {
    DECLARE_DYNAMIC(CFskObj)
};

#endif
