/*
 * Turns menu commands and timer ticks into calls on the instrument and the panel objects, both
 * reached through the application object. Reset and Sync go through RefreshAfter, which runs the
 * operation and then refills the current panel; the panel commands go through SwitchPanel, which
 * replaces one dialog with another. Initialize must have connected the instrument before a command
 * runs, because the handlers dereference it unchecked. Destroying the window ends in
 * PostNcDestroy, which releases the panels and the instrument before the window object itself.
 */
#include "app/MainWnd.h"

#include <array>
#include <string>

#include "app/AboutDlg.h"
#include "app/PanelObjects.h"
#include "app/SfpApp.h"
#include "classlib/CMenu.h"
#include "classlib/CUserException.h"
#include "classlib/Help.h"
#include "classlib/MessageBox.h"
#include "classlib/Resources.h"
#include "instrument/Instrument.h"
#include "resources/ResourceIds.h"
#include "widgets/PanelDialog.h"
#include "widgets/ReportInstrumentError.h"

namespace {

constexpr int kInitialWidth = 402;
constexpr int kInitialHeight = 404;
constexpr int kSelfTestBufferSize = 320;
constexpr UINT_PTR kTickTimerId = 1;
constexpr UINT kTickPeriod = 1000; // milliseconds

// The Panels menu's items, in the order UncheckPanelMenu clears them.
constexpr std::array<UINT, 7> kPanelCommands = {
    ID_PANELS_MAIN, ID_PANELS_STATUS, ID_PANELS_AM, ID_PANELS_BURST, ID_PANELS_FM, ID_PANELS_SWEEP, ID_PANELS_FSK,
};

// Valid only between ConnectInstrument and Cleanup; the pointer is not checked here.
CInstrument& Instrument() { return *GetSfpApp()->m_pInstrument; }

// The message for a manual found nowhere, naming each place it was looked for.
std::string NoHelpFileMessage(const std::string& helpFile)
{
    std::string places;
    for (const std::string& place : WinHelpSearchPath(helpFile.c_str())) {
        // Two places "A" and "B" become "A and B"; a single place stands alone.
        places += (places.empty() ? "" : " and ") + place;
    }
    std::string text = LoadResourceString(IDS_NO_HELP_FILE);
    // The text is searched for a literal "%s" rather than used as a printf format, so a string
    // without the marker is shown unchanged.
    if (const auto at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, places);
    }
    return text;
}

} // namespace

BEGIN_MESSAGE_MAP(CMainWnd, CFrameWnd)
    ON_COMMAND(ID_HELP_ABOUT, OnAbout)
    ON_COMMAND(ID_SYSTEM_RESET, OnReset)
    ON_COMMAND(ID_SYSTEM_SYNC, OnSync)
    ON_COMMAND(ID_SYSTEM_SELFTEST, OnSelfTest)
    ON_COMMAND(ID_SYSTEM_EXIT, OnExit)
    ON_COMMAND(ID_HELP_CONTENTS, OnHelpContents)
    ON_COMMAND(ID_HELP_INDEX, OnHelpContents)
    ON_COMMAND(ID_PANELS_MAIN, OnMainPanel)
    ON_COMMAND(ID_PANELS_STATUS, OnStatusPanel)
    ON_COMMAND(ID_PANELS_AM, OnAmPanel)
    ON_COMMAND(ID_PANELS_BURST, OnBmPanel)
    ON_COMMAND(ID_PANELS_FM, OnFmPanel)
    ON_COMMAND(ID_PANELS_SWEEP, OnSweepPanel)
    ON_COMMAND(ID_PANELS_FSK, OnFskPanel)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CMainWnd::CMainWnd()
{
    CRect desktop;
    GetDesktopWindow()->GetWindowRect(&desktop);
    // On a desktop 1280 pixels wide this gives (1280 - 402) / 2 = 439, so the window spans 439 to
    // 841.
    const int left = (desktop.Width() - kInitialWidth) / 2;
    const int top = (desktop.Height() - kInitialHeight) / 2;
    const CRect rect(left, top, left + kInitialWidth, top + kInitialHeight);
    Create(nullptr, LoadResourceString(IDS_MAIN_WINDOW_TITLE).c_str(), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, rect,
           nullptr, IDR_MAINFRAME);
}

void CMainWnd::Initialize()
{
    CSfpApp* app = GetSfpApp();
    // Comes first because the context below dereferences the instrument and takes the lamp colour
    // that the connection step sets.
    app->ConnectInstrument();

    const CPanelContext context{*app->m_pInstrument, *this, app->m_crLiveColor};
    // The application's list takes ownership; Cleanup deletes these objects.
    app->AddPanel(new CPan1Obj(context));
    app->AddPanel(new CStatObj(context));
    app->AddPanel(new CAmplObj(context));
    app->AddPanel(new CBurstObj(context));
    app->AddPanel(new CFreqObj(context));
    app->AddPanel(new CSweepObj(context));
    app->AddPanel(new CFskObj(context));

    ShowWindow(SW_SHOW);
    UpdateWindow();
    // No panel is current yet, so this only reads the settings; the Main panel opened next then
    // has them to show.
    OnSync();
    OnMainPanel();
}

void CMainWnd::OnAbout()
{
    CAboutDlg dlg(this);
    dlg.DoModal();
}

// The panel is refilled only if the operation did not throw. A CUserException from the operation
// or from the refill ends up in the same error report.
void CMainWnd::RefreshAfter(void (CInstrument::*operation)())
{
    CSfpApp* app = GetSfpApp();
    BeginWaitCursor();
    try {
        (Instrument().*operation)();
        if (CPanel* pPanel = app->m_pCurrentPanel) {
            pPanel->Update();
            if (CPanelDialog* pDialog = pPanel->GetDialog()) {
                // Update refills the dialog; these two calls repaint it at once, while the wait
                // cursor is still shown.
                pDialog->Invalidate(TRUE);
                pDialog->UpdateWindow();
            }
        }
        EndWaitCursor();
    } catch (const CUserException&) {
        // The wait cursor is ended before the report, so the user does not meet an hourglass over
        // the error message.
        EndWaitCursor();
        ReportLastInstrumentError();
    }
}

void CMainWnd::ReportLastInstrumentError() { ReportInstrumentError(Instrument().GetLastStatus(), Instrument(), *this); }

void CMainWnd::OnReset() { RefreshAfter(&CInstrument::Reset); }

void CMainWnd::OnSync() { RefreshAfter(&CInstrument::SyncAll); }

void CMainWnd::OnSelfTest()
{
    char text[kSelfTestBufferSize] = {};
    BeginWaitCursor();
    try {
        Instrument().SelfTest(text);
        EndWaitCursor();
    } catch (const CUserException&) {
        EndWaitCursor();
        ReportLastInstrumentError();
        return;
    }
    // Ends the text inside the buffer even if the self test filled it, leaving at most 319
    // characters to show.
    text[kSelfTestBufferSize - 1] = '\0';
    MessageBox(text, "Orvik R7320 Self Test", MB_OK);
}

void CMainWnd::OnExit() { DestroyWindow(); }

void CMainWnd::OnHelpContents()
{
    const std::string& helpFile = GetSfpApp()->m_pszHelpFilePath;
    if (!::WinHelp(m_hWnd, helpFile.c_str(), HELP_CONTENTS, 0)) {
        AfxMessageBox(NoHelpFileMessage(helpFile), MB_OK);
    }
}

void CMainWnd::OnMainPanel() { SwitchPanel(ID_PANELS_MAIN, IDS_MAIN_PANEL); }

void CMainWnd::OnStatusPanel() { SwitchPanel(ID_PANELS_STATUS, IDS_STATUS_PANEL); }

void CMainWnd::OnAmPanel() { SwitchPanel(ID_PANELS_AM, IDS_AM_PANEL); }

void CMainWnd::OnBmPanel() { SwitchPanel(ID_PANELS_BURST, IDS_BURST_PANEL); }

void CMainWnd::OnFmPanel() { SwitchPanel(ID_PANELS_FM, IDS_FM_PANEL); }

void CMainWnd::OnSweepPanel() { SwitchPanel(ID_PANELS_SWEEP, IDS_SWEEP_PANEL); }

void CMainWnd::OnFskPanel() { SwitchPanel(ID_PANELS_FSK, IDS_FSK_PANEL); }

// The checks come before anything is closed, so a busy instrument or an unknown name leaves the
// present panel and its menu mark as they were.
void CMainWnd::SwitchPanel(UINT commandId, UINT nameId)
{
    CSfpApp* app = GetSfpApp();
    if (Instrument().IsBusy() != 0) {
        AfxMessageBox(IDS_TOO_FAST, MB_OK);
        return;
    }
    // Panels are found by their displayed name: CPanel loads the same string-table entry in its
    // constructor, so both sides must use the same id.
    CPanel* pPanel = app->FindPanel(LoadResourceString(nameId));
    if (pPanel == nullptr) {
        return;
    }
    // The old dialog goes before the new one is created, because Create overwrites the
    // application's current panel and with it the way to reach the old one.
    CloseCurrentPanel();
    pPanel->Create();
    UncheckPanelMenu();
    if (CMenu* pMenu = GetMenu()) {
        pMenu->CheckMenuItem(commandId, MF_BYCOMMAND | MF_CHECKED);
    }
}

void CMainWnd::CloseCurrentPanel()
{
    // The panel stays current after its dialog is gone. Calling this again is harmless, since
    // Destroy does nothing without a dialog.
    if (CPanel* pPanel = GetSfpApp()->m_pCurrentPanel) {
        pPanel->Destroy();
    }
}

void CMainWnd::UncheckPanelMenu()
{
    CMenu* pMenu = GetMenu();
    if (pMenu == nullptr) {
        return;
    }
    // Clearing all seven items spares remembering which one was checked; SwitchPanel then checks
    // the new one.
    for (UINT commandId : kPanelCommands) {
        pMenu->CheckMenuItem(commandId, MF_BYCOMMAND | MF_UNCHECKED);
    }
}

void CMainWnd::StopTicks() { KillTimer(kTickTimerId); }

void CMainWnd::StartTicks() { SetTimer(kTickTimerId, kTickPeriod, nullptr); }

void CMainWnd::OnTimer(UINT_PTR nIDEvent)
{
    // A tick handler that runs a message loop, for instance behind a message box, can let another
    // WM_TIMER in; that nested tick is dropped.
    if (m_bInTimer) {
        return;
    }
    m_bInTimer = TRUE;
    for (CPanel* pPanel : GetSfpApp()->m_panelList) {
        pPanel->OnTick();
    }
    CFrameWnd::OnTimer(nIDEvent);
    m_bInTimer = FALSE;
}

// The last call the window receives. It deletes itself here, so the object must have been created
// with new and nothing may touch a member afterwards.
void CMainWnd::PostNcDestroy()
{
    CSfpApp* app = GetSfpApp();
    app->Cleanup();
    // Cleared so that the application does not keep a pointer to the deleted window.
    if (app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
    delete this;
}
