// Runs test code from inside a nested message loop (a modal dialog's): the action
// is posted to a hidden window of its own and runs when a loop delivers it. An
// action that returns false is posted again (its window is not up yet), at most
// a bounded number of times.
#ifndef SFP_TESTS_CONNECTION_POSTEDACTION_H
#define SFP_TESTS_CONNECTION_POSTEDACTION_H

#include <functional>

#include "classlib/CFrameWnd.h"

class CPostedAction : public CFrameWnd {
public:
    CPostedAction();
    ~CPostedAction() override;

    void Post(std::function<bool()> action);
    bool Ran() const { return m_bRan; }

protected:
    LRESULT OnAction(WPARAM, LPARAM);
    void PostNcDestroy() override {} // owned by the test, not by its window
    DECLARE_MESSAGE_MAP()

private:
    std::function<bool()> m_action;
    int m_nTriesLeft = 0;
    bool m_bRan = false;
};

#endif
