// The About box, run from the Help menu and closed from inside its modal loop.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/CWnd.h"
#include "resources/ResourceIds.h"
#include "tests/app/ShellFixture.h"
#include "tests/connection/PostedAction.h"

namespace {

using AboutBox = ShellFixture;

TEST_F(AboutBox, ShowsTheIconAndVersionAndClosesWithOk)
{
    Start();
    std::string caption;
    COLORREF iconPixel = 0;
    bool ownerDisabled = false;
    CPostedAction inside;
    inside.Post([&] {
        HWND ok = driver.FindControl(IDOK);
        HWND icon = driver.FindControl(IDC_ABOUT_ICON);
        if (ok == nullptr || icon == nullptr) {
            return false;
        }
        caption = CWnd::FromHandle(ok)->GetParent()->GetWindowText();
        iconPixel = driver.PixelAt(icon, 16, 4); // the teal tile, above the wave
        ownerDisabled = !driver.MainWindow()->IsWindowEnabled();
        driver.Click(ok);
        return true;
    });
    driver.ChooseMenu(ID_HELP_ABOUT);
    ASSERT_TRUE(inside.Ran()) << "the About box never showed";
    EXPECT_EQ(caption, "About Corvane R7320 SFP");
    EXPECT_EQ(iconPixel, RGB(0, 128, 128));
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(driver.MainWindow()->IsWindowEnabled());
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

} // namespace
