// Services of the platform: library loading, the wait cursor, resources.
#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "ProgramFolder.h"
#include "TestResources.h"
#include "classlib/Afx.h"
#include "classlib/testing/TestDriver.h"

TEST(PlatformTest, LibraryFromTheProgramsFolderAndItsFunctionsByName)
{
    // This name lacks the second "b", so it matches no library and the load must give null.
    HMODULE lib = LoadLibrary("libclassliprobe.so");
    EXPECT_EQ(lib, nullptr);
    lib = LoadLibrary("libclasslibprobe.so");
    ASSERT_NE(lib, nullptr);
    using Answer = int (*)(int);
    auto answer = reinterpret_cast<Answer>(GetProcAddress(lib, "classlib_probe_answer"));
    ASSERT_NE(answer, nullptr);
    // The probe returns 2 * x + 1, so 20 gives 41.
    EXPECT_EQ(answer(20), 41);
    EXPECT_EQ(GetProcAddress(lib, "no_such_function"), nullptr);
    EXPECT_TRUE(FreeLibrary(lib));
}

// An installed program finds its libraries in the library folder relative to its
// own folder; a library beside the program (the build tree's) comes first.
TEST(PlatformTest, LibraryFromTheInstalledLibraryFolder)
{
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    const std::filesystem::path installedFolder = std::filesystem::path(folder) / CLASSLIB_LIBRARY_FOLDER;
    std::filesystem::create_directories(installedFolder);
    const std::string name = "libclasslibprobe_installed.so";
    const std::filesystem::path installed = installedFolder / name;
    const std::filesystem::path beside = std::filesystem::path(folder) / name;
    // A copy left by an interrupted run would make copy_file throw without overwrite_existing.
    std::filesystem::copy_file(CLASSLIB_PROBE_LIBRARY, installed, std::filesystem::copy_options::overwrite_existing);

    // So far the library exists in the installed folder alone, so the search has to go on past the
    // program's folder.
    HMODULE fromInstalled = LoadLibrary(name.c_str());
    ASSERT_NE(fromInstalled, nullptr);
    // RTLD_NOLOAD gives a handle just for a file that is already loaded, and the same handle for
    // the same file. Equal handles therefore prove which copy was taken.
    EXPECT_EQ(reinterpret_cast<void*>(fromInstalled), dlopen(installed.c_str(), RTLD_NOW | RTLD_NOLOAD));
    std::filesystem::copy_file(CLASSLIB_PROBE_LIBRARY, beside, std::filesystem::copy_options::overwrite_existing);
    // The same name again, now with both copies present.
    HMODULE fromBeside = LoadLibrary(name.c_str());
    ASSERT_NE(fromBeside, nullptr);
    EXPECT_EQ(reinterpret_cast<void*>(fromBeside), dlopen(beside.c_str(), RTLD_NOW | RTLD_NOLOAD));
    EXPECT_NE(fromBeside, fromInstalled);

    // The NOLOAD look-ups counted too.
    for (HMODULE module : {fromInstalled, fromInstalled, fromBeside, fromBeside})
        FreeLibrary(module);
    // A copy left beside the program would win the first load of the next run, which expects the
    // installed one.
    std::filesystem::remove(beside);
    std::filesystem::remove(installed);
}

TEST(PlatformTest, WaitCursorNests)
{
    classlib::testing::TestDriver driver;
    CCmdTarget target;
    target.BeginWaitCursor();
    {
        CWaitCursor wait;
        // One level comes from BeginWaitCursor and one from the CWaitCursor object, whose
        // destructor takes its own level back at the end of the block.
        EXPECT_EQ(driver.WaitCursorDepth(), 2);
    }
    EXPECT_EQ(AfxGetWaitCursorDepth(), 1);
    target.EndWaitCursor();
    target.EndWaitCursor(); // an extra end does not go below zero
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
    // The maximum keeps the peak of 2 after the depth has returned to 0.
    EXPECT_EQ(driver.MaxWaitCursorDepthSeen(), 2);
}

TEST(PlatformTest, ResourcesAreFoundByNumber)
{
    AfxSetResourceSet(&testres::Resources());
    EXPECT_EQ(LoadResourceString(7), "Seven");
    // A number without a string gives an empty text, not an error.
    EXPECT_EQ(LoadResourceString(8), "");
    ASSERT_NE(FindDialogTemplate(testres::kPanel), nullptr);
    EXPECT_EQ(FindDialogTemplate(testres::kPanel)->items.size(), 10u);
    EXPECT_EQ(FindMenuTemplate(999), nullptr);
    // Without a resource set even string 7, found above, comes back empty.
    AfxSetResourceSet(nullptr);
    EXPECT_EQ(LoadResourceString(7), "");
}

TEST(PlatformTest, RunTimeClassesKnowTheirBases)
{
    CDialog dialog;
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_TRUE(dialog.IsKindOf(RUNTIME_CLASS(CCmdTarget)));
    // CDialog and CFrameWnd are separate branches below CWnd, so neither is a kind of the other.
    EXPECT_FALSE(dialog.IsKindOf(RUNTIME_CLASS(CFrameWnd)));
    EXPECT_STREQ(dialog.GetRuntimeClass()->m_lpszClassName, "CDialog");
}
