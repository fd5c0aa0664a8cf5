/*
 * Runs a queued action from whichever message loop is pumping: Post stores it and posts a private
 * message, and OnAction calls it, posting the message again while it returns false, for at most
 * 1000 calls in all.
 */
#include "PostedAction.h"

namespace {

constexpr UINT kActionMessage = WM_USER + 0x4A;
constexpr int kMaxTries = 1000;

} // namespace

BEGIN_MESSAGE_MAP(CPostedAction, CFrameWnd)
    ON_MESSAGE(kActionMessage, OnAction)
END_MESSAGE_MAP()

CPostedAction::CPostedAction()
{
    Create(nullptr, "posted action", WS_OVERLAPPED, CRect(0, 0, 10, 10));
}

CPostedAction::~CPostedAction()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CPostedAction::Post(std::function<bool()> action)
{
    m_action = std::move(action);
    m_nTriesLeft = kMaxTries;
    m_bRan = false;
    PostMessage(kActionMessage);
}

LRESULT CPostedAction::OnAction(WPARAM, LPARAM)
{
    if (!m_action)
        return 0;
    if (m_action()) {
        // Emptied so that a message still queued finds nothing to run.
        m_action = nullptr;
        m_bRan = true;
    } else if (--m_nTriesLeft > 0) {
        PostMessage(kActionMessage);
    }
    return 0;
}
