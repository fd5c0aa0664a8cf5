// Messages written to the instrument per user action, taken from the stand-in
// VISA's log, beside the number the design calls for. The program runs live
// against the stand-in's default simulated R7320, driven headless by the test
// driver with real input. Needs the stand-in VISA on LD_LIBRARY_PATH and
// SIMVISA_LOG naming a fresh log file. Prints one line per action:
//
//   action <name> <written> <design> <the messages, separated by " | ">
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "SimVisaLogTail.h"
#include "app/SfpApp.h"
#include "classlib/CWnd.h"
#include "classlib/testing/TestDriver.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "resources/SfpResources.h"

namespace {

using classlib::testing::TestDriver;

constexpr int kSpinRepeats = 40;

// What the design sends for each action.
constexpr int kSyncAllQueries = 7 + 25; // SyncModes, then every other setting
constexpr int kStartUp = 1 + kSyncAllQueries; // the device clear, then SyncAll
constexpr int kCommittedValue = 1 + 2; // the value, its read-back and the duty cycle's
constexpr int kPanelSwitch = 0; // refilled from the cache
constexpr int kModeToggle = 1 + 7; // the state, then SyncModes

// The messages written to any resource since the last look.
std::vector<std::string> NewWrites(SimVisaLogTail& log)
{
    std::vector<std::string> writes;
    for (const std::string& line : log.NewLines()) {
        if (const auto entry = SimVisaLogTail::Split(line); entry && entry->direction == '>') {
            writes.push_back(entry->text);
        }
    }
    return writes;
}

void Report(const char* name, const std::vector<std::string>& writes, int design)
{
    std::string messages;
    for (const std::string& write : writes) {
        messages += (messages.empty() ? "" : " | ") + write;
    }
    std::printf("action %s %zu %d %s\n", name, writes.size(), design, messages.c_str());
}

} // namespace

int main()
{
    const char* logPath = std::getenv("SIMVISA_LOG");
    if (logPath == nullptr || *logPath == '\0') {
        std::fprintf(stderr, "bench_traffic: SIMVISA_LOG must name the log file\n");
        return 1;
    }
    std::remove(logPath);
    InstallSfpResources();
    SimVisaLogTail log(logPath);
    int status = 0;
    {
        TestDriver driver;
        CSfpApp app;
        driver.Start(app, "");
        Report("start-up", NewWrites(log), kStartUp);

        driver.SetEditText(driver.FindControl(IDC_MAIN_FREQUENCY_EDIT), "2.2 M");
        driver.PressKey(VK_RETURN);
        Report("committed-frequency", NewWrites(log), kCommittedValue);

        HWND spin = driver.FindControl(IDC_MAIN_FREQUENCY_SPIN);
        driver.SpinPress(spin, false);
        driver.SpinRepeat(spin, kSpinRepeats);
        driver.SpinRelease(spin);
        Report("spin-hold", NewWrites(log), kCommittedValue);

        driver.ChooseMenu(ID_PANELS_AM);
        Report("panel-switch", NewWrites(log), kPanelSwitch);

        driver.Click(driver.FindControl(IDC_AM_STATE_BUTTON));
        Report("mode-toggle", NewWrites(log), kModeToggle);

        driver.ChooseMenu(ID_SYSTEM_SYNC);
        Report("sync", NewWrites(log), kSyncAllQueries);

        for (const auto& box : driver.MessageBoxes()) {
            std::fprintf(stderr, "bench_traffic: unexpected message box \"%s\"\n", box.text.c_str());
            status = 1;
        }
        if (app.m_pMainWnd != nullptr) {
            app.m_pMainWnd->DestroyWindow();
        }
    }
    return status;
}
