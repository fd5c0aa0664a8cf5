// The About box, run from the Help menu and closed from inside its modal loop.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "classlib/CWnd.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

namespace {

using AboutBox = ShellFixture;

TEST_F(AboutBox, ShowsTheIconAndVersionAndClosesWithOk)
{
    Start();
    std::string caption;
    COLORREF iconPixel = 0;
    bool ownerDisabled = false;
    bool answered = false;
    // Registered before the menu command, because ChooseMenu returns only after the modal loop has
    // ended. What needs the open dialog is read in here and copied out for the checks below.
    driver.OnModalDialog([&](HWND dialog) {
        HWND ok = driver.FindControl(IDOK, dialog);
        HWND icon = driver.FindControl(IDC_ABOUT_ICON, dialog);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(icon, nullptr);
        caption = CWnd::FromHandle(dialog)->GetWindowText();
        iconPixel = driver.PixelAt(icon, 16, 4); // the teal tile, above the wave
        ownerDisabled = !driver.MainWindow()->IsWindowEnabled();
        driver.Click(ok);
        // Reached only when both controls were found: a failed ASSERT_NE leaves just the lambda,
        // not the test, so the flag stays false and the check after ChooseMenu stops the test.
        answered = true;
    });
    driver.ChooseMenu(ID_HELP_ABOUT);
    ASSERT_TRUE(answered) << "the About box never showed";
    ASSERT_EQ(driver.ModalDialogs().size(), 1u);
    EXPECT_EQ(driver.ModalDialogs().front().templateId, static_cast<UINT>(IDD_ABOUTBOX));
    EXPECT_EQ(caption, "About Corvane R7320 SFP");
    EXPECT_EQ(iconPixel, RGB(0, 128, 128));
    EXPECT_TRUE(ownerDisabled);
    // The owner is disabled only while the dialog is up and must take input again afterwards.
    EXPECT_TRUE(driver.MainWindow()->IsWindowEnabled());
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

} // namespace
