// A program started headless on a 1024 x 768 desktop with an instrument double
// in place of the connection step's instrument.
#ifndef SFP_TESTS_APP_SHELLFIXTURE_H
#define SFP_TESTS_APP_SHELLFIXTURE_H

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "InstrumentDouble.h"
#include "app/SfpApp.h"
#include "classlib/CWnd.h"
#include "classlib/testing/TestDriver.h"
#include "resources/SfpResources.h"

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallSfpResources();
        driver.SetDesktopSize(1024, 768);
    }

    void TearDown() override
    {
        // The main window's last message cleans up the application; it must still exist then.
        if (app != nullptr && app->m_pMainWnd != nullptr) {
            app->m_pMainWnd->DestroyWindow();
        }
    }

    // Starts the program with the double as its instrument (the connection step
    // keeps an instrument that is already there).
    void Start(const std::string& commandLine = "")
    {
        instrument = new CInstrumentDouble(deletions);
        app->m_pInstrument = instrument;
        ASSERT_TRUE(driver.Start(*app, commandLine));
        driver.ProcessEvents();
    }

    HWND MainHwnd() const { return driver.MainWindow()->m_hWnd; }

    classlib::testing::TestDriver driver;
    int deletions = 0;
    std::unique_ptr<CSfpApp> app = std::make_unique<CSfpApp>();
    CInstrumentDouble* instrument = nullptr;
};

#endif
