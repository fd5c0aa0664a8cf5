/*
 * Message boxes, shown by Qt or answered by a test hook. The AfxMessageBox overloads lead to
 * ShowMessageBox, which fills in a request, disables the owner's top-level window for the duration
 * and returns IDOK or IDCANCEL. MessageBeep leaves a flag that the next box takes into its request
 * and clears, so a beep must come before the box it belongs to.
 */
#include "classlib/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <QWindow>

#include <utility>

#include "CtlColor.h"
#include "ModalOwner.h"
#include "NestedAnswer.h"
#include "Platform.h"
#include "Window.h"
#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"
#include "classlib/Resources.h"

using namespace classlib::detail;

namespace {

bool g_beepPending = false;

std::string AppTitle()
{
    CWinApp* app = AfxGetApp();
    if (app != nullptr && !app->m_pszAppName.empty()) {
        return app->m_pszAppName;
    }
    return LoadResourceString(AFX_IDS_APP_TITLE);
}

// The box stands over its owner's window without being a child of it: a child
// would be disabled with its owner.
int ShowRealBox(HWND owner, const MessageBoxRequest& request)
{
    QMessageBox box;
    if (IsAlive(owner) && Rec(owner)->widget != nullptr && Rec(owner)->widget->isVisible()) {
        // Asking for the id forces the native window into being; until then windowHandle() is null
        // and there is nothing to set a transient parent on.
        box.winId();
        box.windowHandle()->setTransientParent(Rec(owner)->widget->windowHandle());
    }
    box.setWindowTitle(ToQString(request.caption));
    box.setText(ToQString(request.text));
    // Plain text keeps characters such as "<" in a message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    // The low four bits select the buttons and the higher ones carry other options, so 0x31 is
    // compared as 1. A type other than MB_OKCANCEL gets a lone OK.
    const bool okCancel = (request.type & 0x0F) == MB_OKCANCEL;
    box.setStandardButtons(okCancel ? (QMessageBox::Ok | QMessageBox::Cancel) : QMessageBox::Ok);
    for (QAbstractButton* button : box.buttons()) {
        button->setIcon(QIcon()); // plain "OK", as the platform's box has it
    }
    box.setWindowModality(Qt::ApplicationModal);
    CWinApp* app = AfxGetApp();
    QPalette pal = box.palette();
    pal.setColor(QPalette::Window, ToQColor(app != nullptr ? app->GetDialogBkColor() : RGB(192, 192, 192)));
    pal.setColor(QPalette::WindowText, ToQColor(app != nullptr ? app->GetDialogTextColor() : RGB(0, 0, 0)));
    box.setPalette(pal);
    box.setAutoFillBackground(true);
    box.setAccessibleName(ToQString(request.caption));
    box.setAccessibleDescription(ToQString(request.text));
    return box.exec() == QMessageBox::Cancel ? IDCANCEL : IDOK;
}

} // namespace

int ShowMessageBox(CWnd* pOwner, const std::string& text, const std::string& caption, UINT type)
{
    MessageBoxRequest request;
    request.owner = pOwner != nullptr ? pOwner->m_hWnd : nullptr;
    request.caption = caption.empty() ? AppTitle() : caption;
    request.text = text;
    request.type = type;
    request.beeped = std::exchange(g_beepPending, false);
    if (!HaveApplication()) {
        EnsureApplication(0, nullptr, false);
    }
    HWND owner = TopLevelOf(request.owner);
    // Lives until the function returns, so the owner stays disabled through the hook's nested loop
    // as well as the real box.
    ModalOwner disabled(owner);
    if (TestHooks* hooks = Hooks(); hooks != nullptr && hooks->messageBox) {
        // Copied, so that the call still has its handler if the hook is replaced while the nested
        // loop runs.
        auto handler = hooks->messageBox;
        return AnswerFromNestedLoop<int>([handler, request] { return handler(request); }, IDOK);
    }
    return ShowRealBox(owner, request);
}

int AfxMessageBox(const std::string& text, UINT type)
{
    return ShowMessageBox(AfxGetMainWnd(), text, std::string(), type);
}

int AfxMessageBox(UINT stringId, UINT type) { return AfxMessageBox(LoadResourceString(stringId), type); }

BOOL MessageBeep(UINT)
{
    g_beepPending = true;
    // With hooks installed no real sound is made, even when the beep hook itself is empty.
    if (TestHooks* hooks = Hooks(); hooks != nullptr) {
        if (hooks->beep) {
            hooks->beep();
        }
    } else if (HaveApplication()) {
        QApplication::beep();
    }
    return TRUE;
}
