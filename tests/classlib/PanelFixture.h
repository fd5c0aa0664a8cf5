// A shown frame with the test panel inside, driven by the test driver.
#ifndef TESTS_CLASSLIB_PANELFIXTURE_H
#define TESTS_CLASSLIB_PANELFIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>

#include "TestResources.h"
#include "TestWindows.h"
#include "classlib/testing/TestDriver.h"

// The log without the lines that begin with `prefix`.
inline Log Without(Log log, const std::string& prefix)
{
    log.erase(std::remove_if(log.begin(), log.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }),
              log.end());
    return log;
}

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxSetResourceSet(&testres::Resources());
        m_frame = new CTestFrame(m_log, CRect(50, 40, 450, 340));
        m_frame->ShowWindow(SW_SHOW);
        m_panel = new CLogPanel(m_log, m_frame);
        m_driver.ProcessEvents();
    }
    void TearDown() override
    {
        if (m_frame != nullptr && m_frame->m_hWnd != nullptr) {
            m_frame->DestroyWindow(); // deletes the frame object
        }
        delete m_panel;
        AfxSetResourceSet(nullptr);
    }
    HWND Item(int id) const { return m_driver.FindControl(id, m_panel->m_hWnd); }
    // The log from `mark` on (what the last acts produced).
    Log Since(size_t mark) const { return Log(m_log.begin() + static_cast<long>(mark), m_log.end()); }
    size_t Mark() const { return m_log.size(); }
    bool Logged(const std::string& line) const { return std::find(m_log.begin(), m_log.end(), line) != m_log.end(); }

    classlib::testing::TestDriver m_driver;
    Log m_log;
    CTestFrame* m_frame = nullptr;
    CLogPanel* m_panel = nullptr;
};

#endif
