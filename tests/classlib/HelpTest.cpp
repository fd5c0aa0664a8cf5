// Help: the HTML manual found beside the program or in the installed help
// folder, shown in the class library's own help window (no browser), one window
// at a time, its contents links followed inside it, closed by Escape or with
// its owner; a manual found nowhere opens nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "ProgramFolder.h"
#include "classlib/Help.h"

namespace {

// A manual with a contents list and sections far enough apart to scroll to.
std::string Manual()
{
    std::string manual = R"(<html><head><title>Probe Manual</title></head><body><h1>Probe</h1>)"
                         R"(<p><a href="#first">First part</a> <a href="#second">Second part</a></p>)"
                         R"(<h2 id="first">First part</h2>)";
    for (int i = 0; i < 40; ++i) {
        manual += "<p>one</p>";
    }
    return manual + R"(<h2 id="second">Second part</h2><p>two</p></body></html>)";
}

const std::string kManual = Manual();

// A file that is removed with the test.
class ScratchFile {
public:
    ScratchFile(std::string path, const std::string& text) : m_path(std::move(path)) { std::ofstream(m_path) << text; }
    ~ScratchFile() { std::remove(m_path.c_str()); }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.empty()); }
    // A help file of this test's own: the tests run side by side in one folder.
    std::string Hlp() const { return m_name + ".hlp"; }
    std::string Html() const { return m_name + ".html"; }

    classlib::testing::TestDriver m_driver;
    const std::string m_folder = ProgramFolder();
    const std::string m_name =
        std::string("classlib_help_") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(HelpTest, TheManualBesideTheProgramShowsInAHelpWindowWhoseContentsLinksWork)
{
    const ScratchFile manual(m_folder + Html(), kManual);
    ASSERT_TRUE(WinHelp(nullptr, Hlp().c_str(), HELP_CONTENTS, 0));
    auto view = m_driver.HelpWindow();
    EXPECT_EQ(view.windows, 1);
    EXPECT_TRUE(view.visible);
    EXPECT_TRUE(view.active);
    EXPECT_EQ(view.title, "Probe Manual");
    EXPECT_EQ(view.file, manual.Path());
    EXPECT_EQ(view.links, (std::vector<std::string>{"#first", "#second"}));
    EXPECT_EQ(view.scrolled, 0);

    ASSERT_TRUE(m_driver.FollowHelpLink("#second"));
    view = m_driver.HelpWindow();
    EXPECT_EQ(view.anchor, "second");
    EXPECT_GT(view.scrolled, 0);
    EXPECT_EQ(view.file, manual.Path());
    EXPECT_EQ(m_driver.HelpRequests(), std::vector<std::string>{manual.Path()});
}

TEST_F(HelpTest, ASecondRequestRaisesTheOpenWindowAndEscapeClosesIt)
{
    const ScratchFile manual(m_folder + Html(), kManual);
    ASSERT_TRUE(WinHelp(nullptr, Hlp().c_str(), HELP_CONTENTS, 0));
    ASSERT_TRUE(m_driver.FollowHelpLink("#second"));
    ASSERT_TRUE(WinHelp(nullptr, Hlp().c_str(), HELP_CONTENTS, 0));
    auto view = m_driver.HelpWindow();
    EXPECT_EQ(view.windows, 1);
    EXPECT_TRUE(view.active);
    EXPECT_EQ(view.anchor, "second"); // the same window, where the reader left it

    m_driver.PressKey(VK_ESCAPE);
    view = m_driver.HelpWindow();
    EXPECT_EQ(view.windows, 0);
    EXPECT_FALSE(view.visible);
    ASSERT_TRUE(WinHelp(nullptr, Hlp().c_str(), HELP_CONTENTS, 0)); // and opens again
    EXPECT_EQ(m_driver.HelpWindow().windows, 1);
}

TEST_F(HelpTest, TheHelpWindowClosesWithItsOwner)
{
    const ScratchFile manual(m_folder + Html(), kManual);
    AfxSetResourceSet(&testres::Resources());
    Log log;
    auto* frame = new CTestFrame(log, CRect(50, 40, 450, 340));
    frame->ShowWindow(SW_SHOW);
    ASSERT_TRUE(WinHelp(frame->m_hWnd, Hlp().c_str(), HELP_CONTENTS, 0));
    frame->DestroyWindow();
    m_driver.ProcessEvents();
    EXPECT_EQ(m_driver.HelpWindow().windows, 0);
    AfxSetResourceSet(nullptr);
}

// An installed program finds its manual in the help folder relative to its own
// folder; a manual beside the program (the build tree's) comes first.
TEST_F(HelpTest, TheManualIsLookedForBesideTheProgramThenInTheInstalledHelpFolder)
{
    const std::filesystem::path installedFolder = std::filesystem::path(m_folder) / CLASSLIB_HELP_FOLDER;
    std::filesystem::create_directories(installedFolder);
    // Named without "..", as a reader is shown it.
    const std::string installed = (installedFolder / Html()).lexically_normal();
    const std::string beside = m_folder + Html();
    EXPECT_EQ(WinHelpSearchPath(Hlp().c_str()), (std::vector<std::string>{beside, installed}));
    EXPECT_EQ(WinHelpSearchPath("/opt/manuals/x.hlp"), std::vector<std::string>{"/opt/manuals/x.html"});

    {
        const ScratchFile inInstalledFolder(installed, "<html><title>Installed</title></html>");
        EXPECT_TRUE(WinHelp(nullptr, Hlp().c_str(), HELP_CONTENTS, 0));
        EXPECT_EQ(m_driver.HelpWindow().file, installed);
        m_driver.PressKey(VK_ESCAPE);
        const ScratchFile besideProgram(beside, "<html><title>Beside</title></html>");
        EXPECT_TRUE(WinHelp(nullptr, Hlp().c_str(), HELP_CONTENTS, 0));
        EXPECT_EQ(m_driver.HelpWindow().file, beside);
        EXPECT_EQ(m_driver.HelpWindow().title, "Beside");
    }
    EXPECT_EQ(m_driver.HelpRequests(), (std::vector<std::string>{installed, beside}));
}

TEST_F(HelpTest, AManualFoundNowhereOpensNothing)
{
    EXPECT_FALSE(WinHelp(nullptr, "classlib_missing.hlp", HELP_CONTENTS, 0));
    // A folder of that name is no manual.
    std::filesystem::create_directories(m_folder + Html());
    EXPECT_FALSE(WinHelp(nullptr, Hlp().c_str(), HELP_CONTENTS, 0));
    std::filesystem::remove(m_folder + Html());
    EXPECT_EQ(m_driver.HelpWindow().windows, 0);
    EXPECT_FALSE(WinHelp(nullptr, "", HELP_CONTENTS, 0));
}

} // namespace
