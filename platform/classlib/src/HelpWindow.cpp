/*
 * Keeps a single parentless help window through a guarded pointer. Closing the window deletes it,
 * which resets the pointer, so the next request builds a new one.
 */
#include "HelpWindow.h"

#include <QKeyEvent>
#include <QPointer>
#include <QUrl>

#include "Platform.h"
#include "Window.h"

namespace classlib::detail {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 560;

QPointer<HelpWindow> g_window;

} // namespace

HelpWindow::HelpWindow(const std::string& manual) : QTextBrowser(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(false);
    setSource(QUrl::fromLocalFile(ToQString(manual)));
    // Read after setSource, because the title comes from the loaded document; a manual without one
    // shows its path.
    setWindowTitle(documentTitle().isEmpty() ? ToQString(manual) : documentTitle());
    resize(kWidth, kHeight);
}

void HelpWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(e);
}

void ShowHelpWindow(const std::string& manual, HWND owner)
{
    if (g_window == nullptr) {
        g_window = new HelpWindow(manual);
        if (IsAlive(owner) && Rec(owner)->widget != nullptr) {
            // The guarded pointer is captured by value: if this window was closed earlier it is
            // null, the delete does nothing, and a newer help window is left alone.
            QObject::connect(Rec(owner)->widget, &QObject::destroyed, [window = g_window] { delete window.data(); });
        }
    }
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

HelpWindow* OpenHelpWindow() { return g_window.data(); }

void CloseHelpWindow() { delete g_window.data(); }

} // namespace classlib::detail
