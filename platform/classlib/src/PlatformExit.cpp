#include "PlatformExit.h"

#include <cstdlib>

#include "Platform.h"
#include "Window.h"
#include "classlib/CWinApp.h"

namespace classlib::detail {

namespace {

bool g_programRunning = false;
bool g_exitHandled = false;
// Exit handlers run last-registered first: the handler is registered again
// after a library was loaded, so that it runs before the library's.
bool g_registeredSinceLastLoad = false;

void OnExit()
{
    if (!g_programRunning || g_exitHandled) {
        return; // main() returned: the program's own way out
    }
    g_exitHandled = true;
    SetMainLoopRunning(false);
    CWinApp* app = AfxGetApp();
    if (app == nullptr) {
        return;
    }
    AbandonWindows();
    app->m_pMainWnd = nullptr;
    app->ExitInstance();
}

} // namespace

ProgramRun::ProgramRun() { g_programRunning = true; }

ProgramRun::~ProgramRun() { g_programRunning = false; }

void WatchPlatformExit()
{
    if (!g_programRunning || g_registeredSinceLastLoad) {
        return;
    }
    g_registeredSinceLastLoad = std::atexit(OnExit) == 0;
}

void LibraryLoaded() { g_registeredSinceLastLoad = false; }

} // namespace classlib::detail
