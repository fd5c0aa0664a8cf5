// Renders every panel as the main window shows it after start-up into PNG files
// under the build tree (SFP_PICTURES_DIR), for people to look at: the seven panels
// non-live, and the Main panel live on the stand-in VISA's simulated R7320.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "PngCheck.h"
#include "app/Panel.h"
#include "app/SfpApp.h"
#include "classlib/CWnd.h"
#include "classlib/testing/TestDriver.h"
#include "instrument/Instrument.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "resources/SfpResources.h"
#include "widgets/PanelDialog.h"

namespace {

using classlib::testing::TestDriver;

// Headless, whatever the environment says (before the first TestDriver starts Qt).
[[maybe_unused]] const bool kOffscreen = setenv("QT_QPA_PLATFORM", "offscreen", 1) == 0;

struct PanelPicture {
    UINT command;
    const char* file;
};

// In the order of the Panels menu.
const PanelPicture kPanels[] = {
    {ID_PANELS_MAIN, "main.png"},     {ID_PANELS_AM, "am.png"},   {ID_PANELS_BURST, "bm.png"},
    {ID_PANELS_FM, "fm.png"},         {ID_PANELS_FSK, "fsk.png"}, {ID_PANELS_SWEEP, "sweep.png"},
    {ID_PANELS_STATUS, "status.png"},
};

class Pictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallSfpResources();
        driver.SetDesktopSize(1024, 768);
        std::filesystem::create_directories(SFP_PICTURES_DIR);
        // The stand-in's defaults: one simulated R7320, no log.
        unsetenv("SIMVISA_CONFIG");
        unsetenv("SIMVISA_LOG");
    }

    void TearDown() override
    {
        if (app.m_pMainWnd != nullptr) {
            app.m_pMainWnd->DestroyWindow();
        }
    }

    void StartProgram()
    {
        ASSERT_TRUE(driver.Start(app, ""));
        driver.ProcessEvents();
        ASSERT_NE(driver.MainWindow(), nullptr);
        ASSERT_NE(app.m_pInstrument, nullptr);
    }

    HWND MainHwnd() const { return driver.MainWindow()->m_hWnd; }

    // The lamp's centre as the window shows it now.
    COLORREF LampCentre() const
    {
        const HWND lamp = driver.FindControl(IDC_MAIN_ACTIVE_LAMP);
        if (lamp == nullptr) {
            return 0xFFFFFFFF;
        }
        const CRect r = driver.ClientRect(lamp);
        return driver.PixelAt(lamp, r.Width() / 2, r.Height() / 2);
    }

    // Saves the main window's client area (the panel dialog it shows) and checks
    // that a valid PNG of that size was written.
    void SaveMainWindow(const std::string& fileName)
    {
        const std::string path = std::string(SFP_PICTURES_DIR) + "/" + fileName;
        std::filesystem::remove(path);
        ASSERT_TRUE(driver.SavePicture(MainHwnd(), path)) << path;
        const PngCheck png = CheckPngFile(path);
        ASSERT_TRUE(png.valid) << path << ": " << png.problem;
        const CRect client = driver.ClientRect(MainHwnd());
        EXPECT_EQ(png.width, static_cast<unsigned>(client.Width())) << path;
        EXPECT_EQ(png.height, static_cast<unsigned>(client.Height())) << path;
    }

    TestDriver driver;
    CSfpApp app;
};

TEST_F(Pictures, EveryPanelNonLive)
{
    StartProgram();
    ASSERT_EQ(driver.MessageBoxes().size(), 1u) << "expected the non-live message (is a VISA library on the path?)";
    ASSERT_EQ(app.m_pInstrument->IsLive(), 0);
    driver.ClearMessageBoxes();

    for (const PanelPicture& panel : kPanels) {
        SCOPED_TRACE(panel.file);
        driver.ChooseMenu(panel.command);
        driver.ProcessEvents();
        ASSERT_TRUE(driver.IsMenuChecked(panel.command));
        ASSERT_NE(app.m_pCurrentPanel, nullptr);
        // The main window has taken the panel's height.
        const CRect client = driver.ClientRect(MainHwnd());
        const CRect dialog = driver.ClientRect(app.m_pCurrentPanel->GetDialog()->m_hWnd);
        EXPECT_EQ(client.Height(), dialog.Height());
        if (panel.command == ID_PANELS_MAIN) {
            EXPECT_EQ(driver.WindowText(driver.FindControl(IDC_MAIN_FREQUENCY_EDIT)), "1 kHz");
            EXPECT_EQ(LampCentre(), RGB(64, 64, 64));
        }
        SaveMainWindow(panel.file);
    }
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// Registered with the stand-in VISA first on the library path.
TEST_F(Pictures, MainPanelLive)
{
    StartProgram();
    ASSERT_TRUE(driver.MessageBoxes().empty()) << driver.MessageBoxes().front().text;
    ASSERT_NE(app.m_pInstrument->IsLive(), 0) << "run with LD_LIBRARY_PATH=<build>/simvisa";
    ASSERT_TRUE(driver.IsMenuChecked(ID_PANELS_MAIN));
    EXPECT_EQ(driver.WindowText(driver.FindControl(IDC_MAIN_FREQUENCY_EDIT)), "1 kHz");
    EXPECT_EQ(LampCentre(), RGB(0, 255, 0));
    SaveMainWindow("main-live.png");
}

} // namespace
