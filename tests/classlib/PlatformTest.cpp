// Services of the platform: library loading, the wait cursor, resources, help.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "TestResources.h"
#include "classlib/Afx.h"
#include "classlib/testing/TestDriver.h"

TEST(PlatformTest, LibraryFromTheProgramsFolderAndItsFunctionsByName)
{
    HMODULE lib = LoadLibrary("libclassliprobe.so");
    EXPECT_EQ(lib, nullptr);
    lib = LoadLibrary("libclasslibprobe.so");
    ASSERT_NE(lib, nullptr);
    using Answer = int (*)(int);
    auto answer = reinterpret_cast<Answer>(GetProcAddress(lib, "classlib_probe_answer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(20), 41);
    EXPECT_EQ(GetProcAddress(lib, "no_such_function"), nullptr);
    EXPECT_TRUE(FreeLibrary(lib));
}

TEST(PlatformTest, WaitCursorNests)
{
    classlib::testing::TestDriver driver;
    CCmdTarget target;
    target.BeginWaitCursor();
    {
        CWaitCursor wait;
        EXPECT_EQ(driver.WaitCursorDepth(), 2);
    }
    EXPECT_EQ(AfxGetWaitCursorDepth(), 1);
    target.EndWaitCursor();
    target.EndWaitCursor(); // an extra end does not go below zero
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
    EXPECT_EQ(driver.MaxWaitCursorDepthSeen(), 2);
}

TEST(PlatformTest, ResourcesAreFoundByNumber)
{
    AfxSetResourceSet(&testres::Resources());
    EXPECT_EQ(LoadResourceString(7), "Seven");
    EXPECT_EQ(LoadResourceString(8), "");
    ASSERT_NE(FindDialogTemplate(testres::kPanel), nullptr);
    EXPECT_EQ(FindDialogTemplate(testres::kPanel)->items.size(), 10u);
    EXPECT_EQ(FindMenuTemplate(999), nullptr);
    AfxSetResourceSet(nullptr);
    EXPECT_EQ(LoadResourceString(7), "");
}

TEST(PlatformTest, HelpOpensTheHtmlManualBesideTheProgram)
{
    classlib::testing::TestDriver driver;
    char exe[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", exe, sizeof(exe) - 1), 0);
    std::string folder(exe);
    folder = folder.substr(0, folder.rfind('/') + 1);
    EXPECT_FALSE(WinHelp(nullptr, "classlib_missing.hlp", HELP_CONTENTS, 0));
    const std::string manual = folder + "classlib_probe_help.html";
    std::ofstream(manual) << "<html></html>";
    EXPECT_TRUE(WinHelp(nullptr, "classlib_probe_help.hlp", HELP_CONTENTS, 0));
    std::remove(manual.c_str());
    ASSERT_EQ(driver.HelpRequests().size(), 2u);
    EXPECT_EQ(driver.HelpRequests()[1], manual);
}

TEST(PlatformTest, RunTimeClassesKnowTheirBases)
{
    CDialog dialog;
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    EXPECT_FALSE(dialog.IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, "CDialog");
}
