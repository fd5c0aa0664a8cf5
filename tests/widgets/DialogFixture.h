// Runs each test with the tests' own resources and the tests' dialog.
#ifndef SFP_TESTS_WIDGETS_DIALOGFIXTURE_H
#define SFP_TESTS_WIDGETS_DIALOGFIXTURE_H

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "WidgetTestDialog.h"
#include "classlib/testing/TestDriver.h"

namespace widget_test {

class DialogFixture : public ::testing::Test {
protected:
    // Creates the dialog; `bind` binds widgets in its initialisation, as a panel does.
    void CreateDialog(std::function<void()> bind = {})
    {
        m_dialog.m_bindWidgets = std::move(bind);
        ASSERT_TRUE(m_dialog.Create(kDialogId, nullptr));
        m_driver.ProcessEvents();
    }

    void TearDown() override
    {
        if (m_dialog.GetSafeHwnd() != nullptr) {
            m_dialog.DestroyWindow();
        }
        m_driver.ProcessEvents();
    }

    HWND Control(int id) const { return m_driver.FindControl(id, m_dialog.GetSafeHwnd()); }

    // Installed first, so that widgets built as members of a derived fixture
    // load their captions from the tests' string table.
    ResourceScope m_resources;
    classlib::testing::TestDriver m_driver;
    CWidgetTestDialog m_dialog;
};

} // namespace widget_test

#endif
