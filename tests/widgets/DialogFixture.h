// Runs each test with the tests' own resources and the tests' dialog.
#ifndef SFP_TESTS_WIDGETS_DIALOGFIXTURE_H
#define SFP_TESTS_WIDGETS_DIALOGFIXTURE_H

#include <functional>
#include <string>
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

    // The dotted focus mark drawn on the edges of `mark` (the rectangle handed
    // to DrawFocusRect) over `background`: every other pixel inverted, the
    // inverted ones where x + y is even.
    void ExpectDottedMark(int id, const CRect& mark, COLORREF background, const std::string& when = {}) const
    {
        const HWND control = Control(id);
        const COLORREF inverted =
            RGB(255 - GetRValue(background), 255 - GetGValue(background), 255 - GetBValue(background));
        const auto expected = [&](int x, int y) { return (x + y) % 2 == 0 ? inverted : background; };
        const int right = mark.right - 1;
        const int bottom = mark.bottom - 1;
        for (int x = mark.left; x <= right; ++x) {
            EXPECT_EQ(m_driver.PixelAt(control, x, mark.top), expected(x, mark.top)) << when << " " << x;
            EXPECT_EQ(m_driver.PixelAt(control, x, bottom), expected(x, bottom)) << when << " " << x;
        }
        for (int y = mark.top; y <= bottom; ++y) {
            EXPECT_EQ(m_driver.PixelAt(control, mark.left, y), expected(mark.left, y)) << when << " " << y;
            EXPECT_EQ(m_driver.PixelAt(control, right, y), expected(right, y)) << when << " " << y;
        }
    }

    // Installed first, so that widgets built as members of a derived fixture
    // load their captions from the tests' string table.
    ResourceScope m_resources;
    classlib::testing::TestDriver m_driver;
    CWidgetTestDialog m_dialog;
};

} // namespace widget_test

#endif
