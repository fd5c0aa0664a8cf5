/*
 * Runs the whole program against a simulated instrument and gives tests the means to act on it and
 * look at the result. SetUp names a configuration and a log file for the test and passes both on
 * through environment variables; Configure then writes the configuration, which has to happen
 * before Start. After that, input goes through the driver, while the log file is read afresh
 * whenever a test asks for it. MarkLog and LogSinceMark cut out the part of the log that one act
 * produced.
 */
#include "LiveProgramFixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "classlib/CWnd.h"
#include "instrument/DriverInstrument.h"
#include "resources/ResourceIds.h"
#include "resources/SfpResources.h"
#include "widgets/PanelDialog.h"
#include "widgets/PanelTitle.h"

namespace {

// Headless, whatever the environment says (before the first TestDriver starts Qt).
[[maybe_unused]] const bool kOffscreen = setenv("QT_QPA_PLATFORM", "offscreen", 1) == 0;

} // namespace

std::string R7320Resource(const std::string& resource, int slot, const std::string& faults)
{
    std::ostringstream entry;
    entry << R"({"resource": ")" << resource << R"(", "attributes": {"manufacturerId": 4095, "modelCode": 580, )"
          << R"("slot": )" << slot << R"(, "logicalAddress": 24})";
    // The faults are inserted as they stand, so they must already be a valid JSON list. An empty
    // string leaves the key out altogether.
    if (!faults.empty())
        entry << R"(, "faults": )" << faults;
    entry << "}";
    return entry.str();
}

void LiveProgramFixture::SetUp()
{
    InstallSfpResources();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised names hold slashes.
    std::string name = std::string(test->test_suite_name()) + "_" + test->name();
    // A slash would be taken as a directory in the path: "Refusals/InstrumentErrorTest" becomes
    // "Refusals_InstrumentErrorTest".
    for (char& c : name)
        c = c == '/' ? '_' : c;
    // The process id too: builds of other trees run the same tests at the same time.
    const std::string base = ::testing::TempDir() + "endtoend_" + name + "_" + std::to_string(getpid());
    m_files.configPath = base + ".json";
    m_files.logPath = base + ".log";
    // A log left under the same name by an earlier process would otherwise count as this test's
    // lines.
    std::remove(m_files.logPath.c_str());
    setenv("SIMVISA_LOG", m_files.logPath.c_str(), 1);
    setenv("SIMVISA_CONFIG", m_files.configPath.c_str(), 1);
}

LiveProgramFixture::StandInFiles::~StandInFiles()
{
    // The paths are empty if SetUp never got as far as setting them, and then there is nothing to
    // remove.
    if (!configPath.empty()) {
        std::remove(configPath.c_str());
        std::remove(logPath.c_str());
    }
}

void LiveProgramFixture::Configure(const std::vector<std::string>& resources)
{
    // Opening truncates, so a second call replaces the first configuration. The stream closes on
    // return, which puts the whole file on disk before Start.
    std::ofstream config(m_files.configPath);
    config << R"({"resources": [)";
    for (std::size_t i = 0; i < resources.size(); ++i)
        config << (i ? ", " : "") << resources[i];
    config << "]}";
}

// Call it after SetUp, which sets the variable, and before Start. The log variable stays, so
// LogLines still works.
void LiveProgramFixture::UseDefaultConfiguration() { unsetenv("SIMVISA_CONFIG"); }

bool LiveProgramFixture::Start(const std::string& commandLine)
{
    return driver.Start(app, commandLine) && MainPanel() != nullptr;
}

// A failed ASSERT leaves only this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void LiveProgramFixture::StartLive(const std::string& faults)
{
    Configure({R7320Resource(kLiveResource, 3, faults)});
    ASSERT_TRUE(Start());
    ASSERT_NE(dynamic_cast<CDriverInstrument*>(app.m_pInstrument), nullptr) << "not live";
    ASSERT_TRUE(driver.MessageBoxes().empty()) << driver.MessageBoxes().front().text;
}

HWND LiveProgramFixture::MainPanel() const { return driver.FindDialog(IDD_MAIN_PANEL); }

HWND LiveProgramFixture::Item(int id) const { return driver.FindControl(id, MainPanel()); }

std::string LiveProgramFixture::Text(int id) const { return driver.WindowText(Item(id)); }

std::string LiveProgramFixture::AddressText() const
{
    auto* box = dynamic_cast<CPanelTitle*>(CWnd::FromHandlePermanent(Item(IDC_MAIN_ADDRESS_BOX)));
    // The placeholder makes a missing or different control show up in the failed comparison
    // instead of crashing the test.
    return box != nullptr ? box->GetText() : "(no address box)";
}

COLORREF LiveProgramFixture::LampCentre() const
{
    const HWND lamp = Item(IDC_MAIN_ACTIVE_LAMP);
    const RECT area = driver.ClientRect(lamp);
    return driver.PixelAt(lamp, (area.right - area.left) / 2, (area.bottom - area.top) / 2);
}

int LiveProgramFixture::LoadToggleState() const
{
    auto* panel = dynamic_cast<CPanelDialog*>(CWnd::FromHandlePermanent(MainPanel()));
    // -1 tells a missing panel apart from a toggle state.
    return panel != nullptr ? panel->ToggleState(IDC_MAIN_LOAD_BUTTON) : -1;
}

void LiveProgramFixture::Commit(int id, const std::string& text)
{
    // The key press names no control, so the field must have the focus before Enter is pressed.
    driver.FocusControl(Item(id));
    driver.SetEditText(Item(id), text);
    driver.PressKey(VK_RETURN);
}

std::vector<std::string> LiveProgramFixture::LogLines() const
{
    std::vector<std::string> lines;
    // A log that does not exist yet reads as no lines.
    std::ifstream log(m_files.logPath);
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

void LiveProgramFixture::MarkLog() { m_logMark = LogLines().size(); }

std::vector<std::string> LiveProgramFixture::LogSinceMark() const
{
    std::vector<std::string> lines = LogLines();
    // The clamp keeps the range valid if the log is shorter than the mark: with a mark of 5 and 3
    // lines, all 3 are erased and the result is empty.
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(m_logMark, lines.size())));
    return lines;
}

std::vector<std::string> LiveProgramFixture::BoxTexts() const
{
    std::vector<std::string> texts;
    for (const auto& box : driver.MessageBoxes())
        texts.push_back(box.text);
    return texts;
}

// With the default resource, Sent("FREQ?") gives "GPIB-VXI0::24::INSTR > FREQ?". Tests compare
// whole lines, so the spacing must match the log exactly.
std::string Sent(const std::string& message, const std::string& resource) { return resource + " > " + message; }

std::string Read(const std::string& reply, const std::string& resource) { return resource + " < " + reply; }
