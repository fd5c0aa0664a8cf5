/*
 * Turns dialog templates into live windows and runs them modeless or modal. Create and DoModal
 * both go through BuildDialog, which makes the window and its controls and sends WM_INITDIALOG
 * before showing anything. A modal run then waits in RunModal's nested event loop until EndDialog
 * stores a result and quits it. The state of that run (modalEnded, modalResult, modalLoop) sits in
 * the handle's record, not in the CDialog object, so the handle has to pass IsAlive again after a
 * step that may run handlers.
 */
#include "classlib/CDialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

#include <memory>

#include "Accessibility.h"
#include "DialogKeys.h"
#include "ModalOwner.h"
#include "Platform.h"
#include "Widgets.h"
#include "Window.h"
#include "classlib/Resources.h"

using namespace classlib::detail;

namespace {

// Converts dialog units to pixels: a horizontal unit is a quarter of the base width, a vertical
// one an eighth of the base height. With a base of 6 by 13, x = 10 gives 10 * 6 / 4 = 15 and cy =
// 16 gives 16 * 13 / 8 = 26.
QRect MapItem(const DialogItemTemplate& item, SIZE base)
{
    return QRect(MulDiv(item.x, base.cx, 4), MulDiv(item.y, base.cy, 8), MulDiv(item.cx, base.cx, 4),
                 MulDiv(item.cy, base.cy, 8));
}

// A top-level dialog stands centred over its owner, or on the desktop when the
// owner is hidden or absent.
QPoint PopupPosition(HWND owner, QSize size)
{
    QRect area = DesktopRect();
    if (IsAlive(owner) && Rec(owner)->widget != nullptr && Rec(owner)->widget->isVisible()) {
        area = Rec(owner)->widget->frameGeometry();
    }
    // An area starting at 100 and 400 wide puts a dialog 200 wide at 100 + 200 / 2 = 200. A dialog
    // larger than the area gets a negative offset and overhangs it on both sides.
    return QPoint(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

// Builds the dialog window and its controls from the template, runs the
// initialisation hook, then shows it (when the template or a modal run asks).
HWND BuildDialog(CDialog* dialog, UINT templateId, const DialogTemplate& t, HWND parentOrOwner, bool modal)
{
    // A modal run overrides WS_CHILD in the template: the dialog becomes an owned top-level
    // window.
    const bool child = (t.style & WS_CHILD) != 0 && !modal;
    const QFont font = DialogFont(t.fontName, t.pointSize);
    const SIZE base = BaseUnitsOf(font);
    const QSize size(MulDiv(t.cx, base.cx, 4), MulDiv(t.cy, base.cy, 8));

    CreateParams p;
    p.kind = WindowKind::Dialog;
    // WS_VISIBLE is held back so that the dialog stays hidden until WM_INITDIALOG has been
    // handled.
    p.style = (t.style & ~WS_VISIBLE) | (child ? WS_CHILD : 0);
    p.text = t.caption;
    p.font = font;
    if (child) {
        p.parent = parentOrOwner;
        p.rect = QRect(QPoint(MulDiv(t.x, base.cx, 4), MulDiv(t.y, base.cy, 8)), size);
    } else {
        p.owner = parentOrOwner;
        p.style &= ~WS_CHILD;
        p.rect = QRect(PopupPosition(parentOrOwner, size), size);
    }
    p.object = dialog;
    HWND h = CreateHandle(p);
    Rec(h)->templateId = templateId;
    // Kept for MapDialogRect, which must scale by the same font as the controls.
    Rec(h)->baseUnits = base;
    if (!child) {
        Rec(h)->widget->setWindowTitle(ToQString(t.caption));
    }
    // All controls exist before WM_INITDIALOG goes out, so OnInitDialog can find them by id and
    // attach objects with SubclassDlgItem.
    for (const DialogItemTemplate& item : t.items) {
        CreateParams c;
        c.kind = KindOfClass(item.className.c_str(), item.style);
        c.style = item.style | WS_CHILD | WS_VISIBLE;
        c.text = item.text;
        c.id = item.id;
        c.parent = h;
        c.font = font;
        c.rect = MapItem(item, base);
        c.listData = item.listData;
        CreateHandle(c);
    }
    NameChildrenForAccessibility(h);

    const LRESULT focusFirst = Send(h, WM_INITDIALOG, 0, 0);
    // The initialisation handler may have destroyed the window. Null makes Create return FALSE and
    // RunModal return -1.
    if (!IsAlive(h)) {
        return nullptr;
    }
    if ((t.style & WS_VISIBLE) || modal) {
        Rec(h)->widget->show();
        if (Rec(h)->widget->isWindow()) {
            ActivateTopLevel(h);
        }
    }
    // A nonzero answer asks for the focus to be placed here; zero leaves it wherever OnInitDialog
    // put it.
    if (focusFirst) {
        if (HWND first = FirstTabStop(h)) {
            FocusHandle(first, Qt::TabFocusReason);
        }
    }
    return h;
}

} // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

// Only remembers the template and parent; the window comes with DoModal or Create.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_lpszTemplateName(nIDTemplate), m_pParentWnd(pParentWnd) {}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

// Makes a modeless dialog and returns at once. It fails for an unknown template, for an object
// that already has a live window, and for a child template without a live parent.
BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    const DialogTemplate* t = FindDialogTemplate(nIDTemplate);
    if (t == nullptr || IsAlive(m_hWnd)) {
        return FALSE;
    }
    if (!HaveApplication()) {
        EnsureApplication(0, nullptr, false);
    }
    m_lpszTemplateName = nIDTemplate;
    m_pParentWnd = pParentWnd;
    CWnd* parent = pParentWnd != nullptr ? pParentWnd : AfxGetMainWnd();
    HWND parentHandle = parent != nullptr ? parent->m_hWnd : nullptr;
    if ((t->style & WS_CHILD) && !IsAlive(parentHandle)) {
        return FALSE;
    }
    return BuildDialog(this, nIDTemplate, *t, parentHandle, false) != nullptr ? TRUE : FALSE;
}

// Returns the value given to EndDialog, IDCANCEL when the window was destroyed during the run, or
// -1 when no dialog could be started.
INT_PTR CDialog::DoModal()
{
    const DialogTemplate* t = FindDialogTemplate(m_lpszTemplateName);
    if (t == nullptr || IsAlive(m_hWnd)) {
        return -1;
    }
    if (!HaveApplication()) {
        EnsureApplication(0, nullptr, false);
    }
    CWnd* ownerObject = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    HWND owner = TopLevelOf(ownerObject != nullptr ? ownerObject->m_hWnd : nullptr);
    // Sampled before ModalOwner takes hold, so that an owner which took no input beforehand is not
    // activated afterwards.
    const bool ownerWasEnabled = AcceptsInput(owner);
    int result = -1;
    {
        // The block ends this object's life before the owner is activated below, while keeping it
        // in force through both initialisation and the loop.
        ModalOwner disabled(owner);
        result = RunModal(BuildDialog(this, m_lpszTemplateName, *t, owner, true));
    }
    if (ownerWasEnabled && IsAlive(owner)) {
        ActivateTopLevel(owner);
    }
    return result;
}

int CDialog::RunModal(HWND h)
{
    if (h == nullptr) {
        return -1;
    }
    Rec(h)->widget->setWindowModality(Qt::ApplicationModal);
    // OnInitDialog may already have called EndDialog; the loop is then skipped, since nothing
    // would be left to quit it.
    if (!Rec(h)->modalEnded) {
        QEventLoop loop;
        Rec(h)->modalLoop = &loop;
        // Under the test driver the test answers the dialog from inside its loop.
        struct Answer {
            bool cancelled = false;
        };
        // Shared with the queued call, which can still be pending when this function has returned.
        // Once cancelled is set, that call returns before it touches the handle or this object.
        auto answer = std::make_shared<Answer>();
        if (TestHooks* hooks = Hooks(); hooks != nullptr && hooks->modalDialog) {
            auto handler = hooks->modalDialog;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [answer, handler, h, this] {
                    if (answer->cancelled || !IsAlive(h) || Rec(h)->modalEnded) {
                        return;
                    }
                    handler(h);
                    if (IsAlive(h) && !Rec(h)->modalEnded) {
                        EndDialog(IDCANCEL); // an unanswered dialog must not hang the test
                    }
                },
                Qt::QueuedConnection);
        }
        if (!Rec(h)->modalEnded) {
            loop.exec();
        }
        answer->cancelled = true;
        if (IsAlive(h)) {
            // The loop is a local variable, so the record must drop its pointer before the loop
            // goes out of scope.
            Rec(h)->modalLoop = nullptr;
        }
    }
    if (!IsAlive(h)) {
        return IDCANCEL;
    }
    // Read before DestroyHandle, because the record cannot be relied on once the handle is gone.
    const int result = Rec(h)->modalResult;
    DestroyHandle(h);
    return result;
}

// Stores the result, hides the window and quits the loop, but does not destroy anything. RunModal
// destroys a modal dialog after its loop returns; a modeless one stays alive and hidden until its
// owner code destroys it.
void CDialog::EndDialog(int nResult)
{
    HWND h = m_hWnd;
    if (!IsAlive(h)) {
        return;
    }
    Rec(h)->modalResult = nResult;
    Rec(h)->modalEnded = true;
    HideHandle(h);
    if (Rec(h)->modalLoop != nullptr) {
        Rec(h)->modalLoop->quit();
    }
}

BOOL CDialog::OnInitDialog() { return TRUE; }

void CDialog::OnOK() { EndDialog(IDOK); }

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// Converts the rectangle in place with the live dialog's base units, or with those of the 8-point
// default font when there is no window. With a base of 6 by 13, {0, 0, 40, 16} becomes right = 60
// and bottom = 26.
void CDialog::MapDialogRect(RECT* rect) const
{
    if (rect == nullptr) {
        return;
    }
    const SIZE base = IsAlive(m_hWnd) ? Rec(m_hWnd)->baseUnits : GetDialogBaseUnits("MS Sans Serif", 8);
    rect->left = MulDiv(rect->left, base.cx, 4);
    rect->right = MulDiv(rect->right, base.cx, 4);
    rect->top = MulDiv(rect->top, base.cy, 8);
    rect->bottom = MulDiv(rect->bottom, base.cy, 8);
}

SIZE GetDialogBaseUnits(const std::string& fontName, int pointSize)
{
    if (!HaveApplication()) {
        EnsureApplication(0, nullptr, true); // font metrics need the platform's fonts
    }
    return BaseUnitsOf(DialogFont(fontName, pointSize));
}
