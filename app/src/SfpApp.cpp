/*
 * Starts the program, answers questions about the connection and owns what must be released at the
 * end. Cleanup is reached from the main window's destruction, from ExitInstance and from the
 * destructor, so it leaves everything empty or null for the next call.
 */
#include "app/SfpApp.h"

#include "app/MainWnd.h"
#include "app/Panel.h"
#include "instrument/Instrument.h"

// The manual Help Contents opens (the class library looks for "cvr7320.html").
CSfpApp::CSfpApp() { m_pszHelpFilePath = "cvr7320.hlp"; }

CSfpApp::~CSfpApp()
{
    // Normally done when the main window goes; this covers a start that never got that far.
    Cleanup();
}

BOOL CSfpApp::InitInstance()
{
    SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    auto* pMainWnd = new CMainWnd;
    // Recorded before Initialize, because the connection step and the panel dialogs take their
    // parent window from the application.
    m_pMainWnd = pMainWnd;
    pMainWnd->Initialize();
    return TRUE;
}

int CSfpApp::ExitInstance()
{
    Cleanup();
    return CWinApp::ExitInstance();
}

// Without an instrument the address accessors therefore return their fallback values instead of
// failing.
bool CSfpApp::IsLive() const { return m_pInstrument != nullptr && m_pInstrument->IsLive() == 1; }

int CSfpApp::GetSlot() const { return IsLive() ? m_nSlot : -1; }

int CSfpApp::GetLogicalAddress() const { return IsLive() ? m_nLogicalAddress : -1; }

std::string CSfpApp::GetResourceName() const { return IsLive() ? m_strResourceName : std::string("Addr Unknown"); }

short CSfpApp::GetInterfaceType() const { return IsLive() ? m_nInterfaceType : static_cast<short>(0); }

void CSfpApp::AddPanel(CPanel* pPanel) { m_panelList.push_back(pPanel); }

CPanel* CSfpApp::FindPanel(const std::string& name) const
{
    for (CPanel* pPanel : m_panelList) {
        if (pPanel->GetName() == name) {
            return pPanel;
        }
    }
    return nullptr;
}

void CSfpApp::Cleanup()
{
    m_strResourceName.clear();
    // Panels go before the instrument, since their contexts were built from it.
    for (CPanel* pPanel : m_panelList) {
        delete pPanel;
    }
    m_panelList.clear();
    m_pCurrentPanel = nullptr;
    delete m_pInstrument;
    m_pInstrument = nullptr;
}

// The cast is unchecked and relies on the application object being a CSfpApp.
CSfpApp* GetSfpApp() { return static_cast<CSfpApp*>(AfxGetApp()); }
