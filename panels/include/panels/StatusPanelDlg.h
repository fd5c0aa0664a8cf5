// The Status panel: error queue, status byte, operation complete, status clear
// and phase lock, each read only when the user asks. It shows no cached value:
// its read-outs hold placeholders until a request fills them.
#ifndef SFP_PANELS_STATUSPANELDLG_H
#define SFP_PANELS_STATUSPANELDLG_H

#include "widgets/PanelDialog.h"

class CPanelTitle;
class CReadoutButton;
class CStatObj;

class CStatusPanelDlg : public CPanelDialog {
public:
    // Creates the panel window at once as a modeless child of pParent, working on
    // what `context` names.
    CStatusPanelDlg(CWnd* pParent, CStatObj* pPanelObj, const CPanelContext& context);

    // Puts the placeholders back; reads nothing from the instrument.
    void Refill() override;

protected:
    BOOL OnInitDialog() override;
    // Enter and Escape: the standard dialog behaviour, which hides the panel.
    void OnOK() override;

    void OnReadErrorQueue();
    void OnStatusByte();
    void OnQueryOpc();
    void OnClearStatus();
    void OnPhaseLock();
    DECLARE_MESSAGE_MAP()

private:
    CStatObj* m_pPanelObj;
    CPanelTitle* m_pTitle = nullptr;
    CPanelTitle* m_pErrorFrame = nullptr;
    CPanelTitle* m_pStatusFrame = nullptr;
    CPanelTitle* m_pOpcFrame = nullptr;
    CPanelTitle* m_pErrorNumber = nullptr;
    CPanelTitle* m_pErrorMessage = nullptr;
    CReadoutButton* m_pStatusByte = nullptr;
    CReadoutButton* m_pPhaseLock = nullptr;
};

#endif
