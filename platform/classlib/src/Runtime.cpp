// Run-time class information and the wait cursor.
#include <QApplication>
#include <QCursor>

#include <algorithm>

#include "Platform.h"
#include "classlib/CCmdTarget.h"

// A class counts as derived from itself. The walk ends at CObject, whose base is null, so a null
// pBase gives false.
bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBase) const
{
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
        if (c == pBase) {
            return true;
        }
    }
    return false;
}

const CRuntimeClass CObject::classCObject = {"CObject", nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

bool CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

// One depth for the whole program, not for each object, so CWaitCursor can begin and end through
// separate temporary CCmdTargets.
int g_waitDepth = 0;
bool g_cursorShown = false;

void ShowWaitCursor(bool show)
{
    if (!classlib::detail::HaveApplication()) {
        return;
    }
    // However deep the nesting, one override cursor is on Qt's stack, so a single restore removes
    // it.
    if (show && !g_cursorShown) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        g_cursorShown = true;
    } else if (!show && g_cursorShown) {
        QApplication::restoreOverrideCursor();
        g_cursorShown = false;
    }
}

} // namespace

void CCmdTarget::BeginWaitCursor()
{
    ++g_waitDepth;
    if (auto* hooks = classlib::detail::Hooks()) {
        hooks->maxWaitCursorDepth = std::max(hooks->maxWaitCursorDepth, g_waitDepth);
    }
    ShowWaitCursor(true);
}

void CCmdTarget::EndWaitCursor()
{
    // Begin, Begin, End, End takes the depth through 1, 2, 1, 0, and only the last End restores
    // the cursor. A surplus End changes nothing.
    if (g_waitDepth > 0 && --g_waitDepth == 0) {
        ShowWaitCursor(false);
    }
}

CWaitCursor::CWaitCursor() { CCmdTarget().BeginWaitCursor(); }

CWaitCursor::~CWaitCursor() { CCmdTarget().EndWaitCursor(); }

int AfxGetWaitCursorDepth() { return g_waitDepth; }
