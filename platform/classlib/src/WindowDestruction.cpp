// The end of windows: destruction in the platform's order, the retirement of a
// window tree whose application is gone, and the abandoning of every window
// when the platform itself is gone.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

#include "Platform.h"
#include "Window.h"
#include "classlib/CWinApp.h"

namespace classlib::detail {

namespace {

void RequestQuit(int code)
{
    // Ends every running loop, as the quit message does on its way out. Without
    // a running message loop there is nothing to end (the loop is not entered
    // once the main window is gone); quitting then would end later loops at once.
    if (MainLoopRunning()) {
        QCoreApplication::exit(code);
    }
}

// Detaches the objects of a window, its children and the windows it owns.
void Orphan(HWND h)
{
    if (CWnd* object = Rec(h)->permanent) {
        object->m_hWnd = nullptr;
        Rec(h)->permanent = nullptr;
    }
    for (HWND child : Rec(h)->children) {
        Orphan(child);
    }
    for (HWND other : LiveTopLevelHandles()) {
        if (Rec(other)->owner == h) {
            Orphan(other);
        }
    }
}

} // namespace

BOOL DestroyHandle(HWND h)
{
    if (!IsAlive(h) || Rec(h)->destroying || h == DesktopHandle()) {
        return FALSE;
    }
    RecordGuard guard; // the record stays while its handlers run
    WindowRecord& r = *Rec(h);
    r.destroying = true;
    const bool outermost = r.parent == nullptr || !Rec(r.parent)->destroying;
    if (outermost) {
        HideHandle(h); // the focus leaves the window before it goes
    }
    if (r.modalLoop != nullptr) {
        r.modalEnded = true;
        r.modalLoop->quit();
    }
    Send(h, WM_DESTROY, 0, 0);
    for (HWND child : std::vector<HWND>(r.children)) {
        DestroyHandle(child);
    }
    for (HWND other : LiveTopLevelHandles()) {
        if (Rec(other)->owner == h) {
            DestroyHandle(other);
        }
    }
    for (auto& [id, timer] : r.timers) {
        if (timer.timer != nullptr) {
            timer.timer->stop();
            timer.timer->deleteLater(); // its tick may be what destroys the window
        }
    }
    r.timers.clear();
    Send(h, WM_NCDESTROY, 0, 0);

    r.alive = false;
    if (r.parent != nullptr) {
        auto& siblings = Rec(r.parent)->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), h), siblings.end());
    }
    CWnd* object = r.permanent;
    r.permanent = nullptr;
    CWinApp* app = AfxGetApp();
    const bool wasMain =
        app != nullptr && app->m_pMainWnd != nullptr && (app->m_pMainWnd == object || app->m_pMainWnd->m_hWnd == h);
    if (object != nullptr) {
        object->m_hWnd = nullptr;
    }
    if (r.temporary) {
        r.temporary->m_hWnd = nullptr;
    }
    UnregisterWidget(r.widget);
    UnregisterWidget(r.client);
    r.surface.Reset();
    if (outermost && r.widget != nullptr) {
        r.widget->deleteLater();
    }
    MarkDestroyed(h);
    if (wasMain) {
        app->m_pMainWnd = nullptr;
        RequestQuit(0);
    }
    if (object != nullptr) {
        object->PostNcDestroy();
    }
    return TRUE;
}

void RetireWindowTree(HWND h)
{
    if (!IsAlive(h) || h == DesktopHandle()) {
        return;
    }
    Orphan(h);
    DestroyHandle(h);
}

void AbandonWindows()
{
    for (HWND h : LiveHandles()) {
        WindowRecord* r = Rec(h);
        if (r->permanent != nullptr) {
            r->permanent->m_hWnd = nullptr;
            r->permanent = nullptr;
        }
        if (r->temporary) {
            r->temporary->m_hWnd = nullptr;
        }
        r->alive = false;
    }
    ClearLiveHandles();
}

} // namespace classlib::detail
