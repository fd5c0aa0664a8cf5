/*
 * Carries the program from start to exit around a single registered application object. The
 * CWinApp constructor registers it, so one must exist before AfxWinMain runs. AfxWinMain then
 * starts Qt, fills in the command line, title and help path, and calls InitInstance. Run enters
 * the Qt loop only if a live main window has been set by then.
 */
#include "classlib/CWinApp.h"

#include <QApplication>

#include "Platform.h"
#include "PlatformExit.h"
#include "Window.h"
#include "classlib/CWnd.h"
#include "classlib/GdiObjects.h"
#include "classlib/Help.h"
#include "classlib/Resources.h"

namespace {

// The object constructed last is the registered one; its destructor clears the pointer.
CWinApp* g_app = nullptr;

// Takes what follows the last slash: "/opt/demo/editor" gives "editor".
std::string ProgramName(int argc, char** argv)
{
    if (argc < 1 || argv == nullptr || argv[0] == nullptr) {
        return "program";
    }
    std::string name(argv[0]);
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

} // namespace

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

CWinApp::CWinApp(const char* appName)
{
    if (appName != nullptr) {
        m_pszAppName = appName;
    }
    m_hDialogBkBrush = CreateSolidBrush(m_crDialogBk);
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this) {
        g_app = nullptr;
    }
    // A main window that outlives its application can no longer reach it: the
    // window goes, its objects are not called again.
    if (m_pMainWnd != nullptr && classlib::detail::IsAlive(m_pMainWnd->m_hWnd)) {
        classlib::detail::RetireWindowTree(m_pMainWnd->m_hWnd);
    }
    DeleteBrush(m_hDialogBkBrush);
}

BOOL CWinApp::InitInstance() { return TRUE; }

// Without a live main window the loop is skipped, since there would be no window to end it, and
// the stored exit code is returned through ExitInstance.
int CWinApp::Run()
{
    if (m_pMainWnd != nullptr && classlib::detail::IsAlive(m_pMainWnd->m_hWnd)) {
        classlib::detail::WatchPlatformExit();
        classlib::detail::SetMainLoopRunning(true);
        m_nExitCode = QApplication::exec();
        classlib::detail::SetMainLoopRunning(false);
    }
    return ExitInstance();
}

int CWinApp::ExitInstance() { return m_nExitCode; }

// The old brush is deleted, so a handle obtained earlier from GetDialogBkBrush must be fetched
// again.
void CWinApp::SetDialogBkColor(COLORREF bkColor, COLORREF textColor)
{
    m_crDialogBk = bkColor;
    m_crDialogText = textColor;
    DeleteBrush(m_hDialogBkBrush);
    m_hDialogBkBrush = CreateSolidBrush(bkColor);
}

HBRUSH CWinApp::GetDialogBkBrush() const { return m_hDialogBkBrush; }

void CWinApp::WinHelp(DWORD data, UINT command)
{
    ::WinHelp(m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr, m_pszHelpFilePath.c_str(), command, data);
}

CWinApp* AfxGetApp() { return g_app; }

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return -1;
    }
    // Lives until this function returns, so it spans initialisation, the loop and ExitInstance.
    const classlib::detail::ProgramRun running;
    classlib::detail::EnsureApplication(argc, argv, false);
    const std::vector<std::string> arguments = classlib::detail::ArgumentsLeftByQt();
    std::string commandLine;
    // Arguments are joined by single spaces with no quoting added.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            commandLine += ' ';
        }
        commandLine += arguments[i];
    }
    app->m_lpCmdLine = commandLine;
    // A title or help path set beforehand is kept; the defaults fill only empty ones.
    if (app->m_pszAppName.empty()) {
        app->m_pszAppName = LoadResourceString(AFX_IDS_APP_TITLE);
    }
    if (app->m_pszHelpFilePath.empty()) {
        app->m_pszHelpFilePath = classlib::detail::ProgramFolder() + ProgramName(argc, argv) + ".hlp";
    }
    // A failed start skips the loop, but ExitInstance still runs and supplies the exit code.
    if (!app->InitInstance()) {
        return app->ExitInstance();
    }
    return app->Run();
}
