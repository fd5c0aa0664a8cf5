// The seven panel objects. Each one is told once, by the dialog class it shows
// and the string-table entry of its name; CPanelObject does the rest. They hand
// their dialogs what the application gave them to work on.
#ifndef SFP_APP_PANELOBJECTS_H
#define SFP_APP_PANELOBJECTS_H

#include "app/Panel.h"
#include "resources/ResourceIds.h"
#include "widgets/PanelContext.h"

class CMainPanelDlg;
class CStatusPanelDlg;
class CAmPanelDlg;
class CBurstPanelDlg;
class CFmPanelDlg;
class CSweepPanelDlg;
class CFskPanelDlg;

// TSelf: the concrete panel object, which its dialog keeps; TDialog: the panel
// dialog class, constructed as TDialog(CWnd* pParent, TSelf* pPanelObj,
// const CPanelContext& context).
template <class TSelf, class TDialog, UINT NameId>
class CPanelObject : public CPanel {
public:
    explicit CPanelObject(const CPanelContext& context) : CPanel(NameId), m_context(context) {}
    void Update() override;
    void Create() override;

private:
    CPanelContext m_context;
};

class CPan1Obj : public CPanelObject<CPan1Obj, CMainPanelDlg, IDS_MAIN_PANEL> {
    DECLARE_DYNAMIC(CPan1Obj)
    using CPanelObject::CPanelObject;
};

class CStatObj : public CPanelObject<CStatObj, CStatusPanelDlg, IDS_STATUS_PANEL> {
    DECLARE_DYNAMIC(CStatObj)
    using CPanelObject::CPanelObject;
};

class CAmplObj : public CPanelObject<CAmplObj, CAmPanelDlg, IDS_AM_PANEL> {
    DECLARE_DYNAMIC(CAmplObj)
    using CPanelObject::CPanelObject;
};

class CBurstObj : public CPanelObject<CBurstObj, CBurstPanelDlg, IDS_BURST_PANEL> {
    DECLARE_DYNAMIC(CBurstObj)
    using CPanelObject::CPanelObject;
};

class CFreqObj : public CPanelObject<CFreqObj, CFmPanelDlg, IDS_FM_PANEL> {
    DECLARE_DYNAMIC(CFreqObj)
    using CPanelObject::CPanelObject;
};

class CSweepObj : public CPanelObject<CSweepObj, CSweepPanelDlg, IDS_SWEEP_PANEL> {
    DECLARE_DYNAMIC(CSweepObj)
    using CPanelObject::CPanelObject;
};

class CFskObj : public CPanelObject<CFskObj, CFskPanelDlg, IDS_FSK_PANEL> {
    DECLARE_DYNAMIC(CFskObj)
    using CPanelObject::CPanelObject;
};

#endif
