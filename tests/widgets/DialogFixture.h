// Runs each test with the tests' own resources and a live test dialog.
#ifndef SFP_TESTS_WIDGETS_DIALOGFIXTURE_H
#define SFP_TESTS_WIDGETS_DIALOGFIXTURE_H

#include <gtest/gtest.h>

#include "WidgetTestDialog.h"
#include "classlib/Resources.h"
#include "classlib/testing/TestDriver.h"

namespace widget_test {

class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pPreviousResources = AfxGetResourceSet();
        AfxSetResourceSet(&Resources());
        ASSERT_TRUE(m_dialog.Create(kDialogId, nullptr));
        m_driver.ProcessEvents();
    }

    void TearDown() override
    {
        m_dialog.DestroyWindow();
        m_driver.ProcessEvents();
        AfxSetResourceSet(m_pPreviousResources);
    }

    HWND Control(int id) const { return m_driver.FindControl(id, m_dialog.GetSafeHwnd()); }

    classlib::testing::TestDriver m_driver;
    CWidgetTestDialog m_dialog;
    const ResourceSet* m_pPreviousResources = nullptr;
};

} // namespace widget_test

#endif
