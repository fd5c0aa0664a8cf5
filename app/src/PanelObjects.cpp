/*
 * Connects each panel object to its dialog class through one template. Create builds the dialog
 * and makes the object current; Update passes a refill on to it while it is shown. The template
 * bodies live here, where the dialog classes are complete, so the panel objects' header needs only
 * forward declarations of them.
 */
#include "app/PanelObjects.h"

#include "app/SfpApp.h"
#include "classlib/CWnd.h"
#include "panels/AmPanelDlg.h"
#include "panels/BurstPanelDlg.h"
#include "panels/FmPanelDlg.h"
#include "panels/FskPanelDlg.h"
#include "panels/MainPanelDlg.h"
#include "panels/StatusPanelDlg.h"
#include "panels/SweepPanelDlg.h"
#include "widgets/PanelDialog.h"

template <class TSelf, class TDialog, UINT NameId>
void CPanelObject<TSelf, TDialog, NameId>::Update()
{
    if (m_pDialog != nullptr) {
        m_pDialog->Refill();
    }
}

template <class TSelf, class TDialog, UINT NameId>
void CPanelObject<TSelf, TDialog, NameId>::Create()
{
    // The dialog's window exists, sized and filled, once its constructor returns.
    m_pDialog = new TDialog(AfxGetMainWnd(), static_cast<TSelf*>(this), m_context);
    // Set after the dialog is built: if its constructor throws, the application's current panel is
    // unchanged.
    GetSfpApp()->m_pCurrentPanel = this;
}

// Other source files see only the declarations of Update and Create, so each combination used by a
// panel object must be instantiated here. A new panel needs its own line.
template class CPanelObject<CPan1Obj, CMainPanelDlg, IDS_MAIN_PANEL>;
template class CPanelObject<CStatObj, CStatusPanelDlg, IDS_STATUS_PANEL>;
template class CPanelObject<CAmplObj, CAmPanelDlg, IDS_AM_PANEL>;
template class CPanelObject<CBurstObj, CBurstPanelDlg, IDS_BURST_PANEL>;
template class CPanelObject<CFreqObj, CFmPanelDlg, IDS_FM_PANEL>;
template class CPanelObject<CSweepObj, CSweepPanelDlg, IDS_SWEEP_PANEL>;
template class CPanelObject<CFskObj, CFskPanelDlg, IDS_FSK_PANEL>;

// CPanel is named as the base because the template in between declares no run-time class.
IMPLEMENT_DYNAMIC(CPan1Obj, CPanel)
IMPLEMENT_DYNAMIC(CStatObj, CPanel)
IMPLEMENT_DYNAMIC(CAmplObj, CPanel)
IMPLEMENT_DYNAMIC(CBurstObj, CPanel)
IMPLEMENT_DYNAMIC(CFreqObj, CPanel)
IMPLEMENT_DYNAMIC(CSweepObj, CPanel)
IMPLEMENT_DYNAMIC(CFskObj, CPanel)
