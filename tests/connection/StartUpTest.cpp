// The program's start-up with the real libraries and no test double: the stand-in
// VISA (first on the library path), the driver library beside the program, and a
// simulated R7320 behind it. The stand-in's message log shows what reached the
// instrument.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SfpApp.h"
#include "classlib/CWnd.h"
#include "classlib/testing/TestDriver.h"
#include "connection/SelectInstrumentDlg.h"
#include "instrument/DriverInstrument.h"
#include "resources/ControlIds.h"
#include "resources/SfpResources.h"

namespace {

using classlib::testing::TestDriver;

// Headless, whatever the environment says (before the first TestDriver starts Qt).
[[maybe_unused]] const bool kOffscreen = setenv("QT_QPA_PLATFORM", "offscreen", 1) == 0;

// The queries with which the start-up reads every setting once: the modes first,
// then the rest.
const std::vector<std::string> kSyncAllQueries = {
    "FUNC?",        "FREQ?",        "AM:STAT?",     "FM:STAT?",
    "SWE:STAT?",    "BM:STAT?",     "FSK:STAT?",    "VOLT:UNIT VPP;:VOLT?",
    "VOLT:OFFS?",   "PULS:DCYC?",   "OUTP:LOAD?",   "AM:SOUR?",
    "FM:INT:FUNC?", "AM:INT:FUNC?", "FM:INT:FREQ?", "AM:INT:FREQ?",
    "FM:DEV?",      "AM:DEPT?",     "SWE:TIME?",    "FREQ:STAR?",
    "FREQ:STOP?",   "SWE:SPAC?",    "TRIG:SOUR?",   "FUNC:USER?",
    "BM:SOUR?",     "BM:NCYC?",     "BM:PHAS?",     "BM:INT:RATE?",
    "TRIG:SLOP?",   "FSK:FREQ?",    "FSK:SOUR?",    "FSK:INT:RATE?",
};

// Builds one JSON resource as text, without escaping, so the resource string must hold no quote or
// backslash. For ("VXI0::24::INSTR", 3, 24) the attributes end in "slot": 3, "logicalAddress": 24.
// The ids 4095 and 580 are 0xFFF and 0x244 in decimal.
std::string R7320Entry(const std::string& resource, int slot, int logicalAddress)
{
    std::ostringstream entry;
    entry << R"({"resource": ")" << resource << R"(", "attributes": {"manufacturerId": 4095, "modelCode": 580, )"
          << R"("slot": )" << slot << R"(, "logicalAddress": )" << logicalAddress << "}}";
    return entry.str();
}

// A test calls Configure first, then driver.Start, then QueriesTo, which reads back the log that
// the start-up left. Both files carry the test's name, so tests running at the same time in
// separate processes keep apart.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallSfpResources();
        const std::string base = ::testing::TempDir() + "connection_startup_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_configPath = base + ".json";
        m_logPath = base + ".log";
        // A log left by an earlier run must not be read as this test's messages.
        std::remove(m_logPath.c_str());
        // Both variables have to be set before driver.Start brings the VISA into use. They stay
        // set after the test, and the next SetUp overwrites them.
        setenv("SIMVISA_LOG", m_logPath.c_str(), 1);
        setenv("SIMVISA_CONFIG", m_configPath.c_str(), 1);
    }

    void TearDown() override
    {
        std::remove(m_configPath.c_str());
        std::remove(m_logPath.c_str());
    }

    // Writes the whole configuration anew; the stream closes on return, so the file is complete
    // before the program starts.
    void Configure(const std::vector<std::string>& entries)
    {
        std::ofstream config(m_configPath);
        config << R"({"resources": [)";
        for (std::size_t i = 0; i < entries.size(); ++i)
            config << (i ? ", " : "") << entries[i];
        config << "]}";
    }

    // The messages written to `resource` that are queries, in order.
    std::vector<std::string> QueriesTo(const std::string& resource) const
    {
        std::vector<std::string> queries;
        std::ifstream log(m_logPath);
        // Matched at the start of the line only: "GPIB-VXI0::24::INSTR > " also contains
        // "VXI0::24::INSTR > ", and an unanchored search would mix up the two instruments.
        const std::string prefix = resource + " > ";
        for (std::string line; std::getline(log, line);) {
            if (line.rfind(prefix, 0) != 0)
                continue;
            std::string message = line.substr(prefix.size());
            // Drops commands, which have no '?', and messages that begin with '['. Finding the '?'
            // first also means that front() is not called on an empty message.
            if (message.find('?') != std::string::npos && message.front() != '[')
                queries.push_back(message);
        }
        return queries;
    }

    std::string m_configPath;
    std::string m_logPath;
    // Declared before the application, so it is built first and destroyed last.
    TestDriver driver;
    CSfpApp app;
};

TEST_F(StartUpTest, OneR7320IsOpenedAndEverySettingReadOnce)
{
    Configure({R7320Entry("VXI0::24::INSTR", 3, 24)});

    ASSERT_TRUE(driver.Start(app, ""));

    EXPECT_TRUE(driver.MessageBoxes().empty());
    // The cast tells the driver-backed instrument from any other kind the program could have put
    // there.
    ASSERT_NE(dynamic_cast<CDriverInstrument*>(app.m_pInstrument), nullptr);
    EXPECT_EQ(app.m_crLiveColor, RGB(0, 255, 0));
    EXPECT_EQ(app.GetResourceName(), "VXI0::24::INSTR");
    EXPECT_EQ(app.GetSlot(), 3);
    EXPECT_EQ(app.GetLogicalAddress(), 24);
    EXPECT_EQ(app.GetInterfaceType(), 2);
    // Every wait cursor that the start-up showed has been taken down again.
    EXPECT_EQ(driver.WaitCursorDepth(), 0);

    // Compares the whole list, so a setting read twice, left out or read in another order fails.
    EXPECT_EQ(QueriesTo("VXI0::24::INSTR"), kSyncAllQueries);
}

TEST_F(StartUpTest, TwoBehindGpibVxiBringUpTheSelectInstrumentDialog)
{
    // Three candidates with different slots and addresses, so the values checked below tell which
    // one was opened.
    Configure({R7320Entry("GPIB-VXI0::24::INSTR", 3, 24), R7320Entry("VXI0::40::INSTR", 5, 40),
               R7320Entry("GPIB-VXI0::32::INSTR", 4, 32)});

    std::vector<std::string> entries;
    bool mainWindowHidden = false;
    driver.OnModalDialog([&](HWND dialog) {
        HWND list = driver.FindControl(IDC_SELECT_INSTRUMENT_LIST, dialog);
        ASSERT_NE(list, nullptr);
        entries = driver.ListEntries(list);
        // Recorded inside the handler, because the main window's state matters while the dialog is
        // up, not after the start-up has ended.
        mainWindowHidden = driver.MainWindow() != nullptr && !driver.IsVisible(driver.MainWindow()->m_hWnd);
        // Entry 2 is "GPIB-VXI0::32::INSTR", hence slot 4 and logical address 32 below.
        driver.ChooseListEntry(list, 2);
        driver.Click(driver.FindControl(IDOK, dialog));
    });

    ASSERT_TRUE(driver.Start(app, ""));

    ASSERT_EQ(driver.ModalDialogs().size(), 1u) << "no Select Instrument dialog";
    EXPECT_EQ(driver.ModalDialogs().front().templateId, 107u);
    EXPECT_EQ(driver.ModalDialogs().front().owner, driver.MainWindow()->m_hWnd);
    EXPECT_EQ(entries, (std::vector<std::string>{"GPIB-VXI0::24::INSTR", "VXI0::40::INSTR", "GPIB-VXI0::32::INSTR"}));
    EXPECT_TRUE(mainWindowHidden);
    EXPECT_TRUE(driver.MessageBoxes().empty());
    ASSERT_NE(dynamic_cast<CDriverInstrument*>(app.m_pInstrument), nullptr);
    EXPECT_EQ(app.GetResourceName(), "GPIB-VXI0::32::INSTR");
    EXPECT_EQ(app.GetSlot(), 4);
    EXPECT_EQ(app.GetLogicalAddress(), 32);
    // Type 3 is an instrument behind a GPIB-VXI interface; the VXI resource of the test above
    // gives 2.
    EXPECT_EQ(app.GetInterfaceType(), 3);
    EXPECT_EQ(driver.WaitCursorDepth(), 0);

    EXPECT_TRUE(QueriesTo("GPIB-VXI0::24::INSTR").empty());
    EXPECT_EQ(QueriesTo("GPIB-VXI0::32::INSTR"), kSyncAllQueries);
}

} // namespace
