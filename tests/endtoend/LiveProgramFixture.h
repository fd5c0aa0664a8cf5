// The whole program with the real libraries and no test double: the stand-in VISA
// (first on the library path), the driver library beside the test program, and a
// simulated R7320 behind them. The user acts through the test driver; the
// stand-in's message log shows what reached the instrument.
#ifndef TESTS_ENDTOEND_LIVEPROGRAMFIXTURE_H
#define TESTS_ENDTOEND_LIVEPROGRAMFIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SfpApp.h"
#include "classlib/testing/TestDriver.h"
#include "resources/ControlIds.h"

constexpr COLORREF kLiveGreen = RGB(0, 255, 0);
constexpr const char* kLiveResource = "GPIB-VXI0::24::INSTR"; // what StartLive serves

class LiveProgramFixture : public ::testing::Test {
protected:
    // Points the stand-in at this test's own configuration and log (the
    // configuration is written by Configure; without it the stand-in's default
    // R7320 serves).
    void SetUp() override;

public:
    // Writes the stand-in's configuration: the given resource entries (JSON objects).
    void Configure(const std::vector<std::string>& resources);
    // Leaves the stand-in to its default configuration.
    void UseDefaultConfiguration();

    // Starts the program with `commandLine`; false when start-up failed.
    bool Start(const std::string& commandLine = "");
    // One R7320 behind GPIB-VXI in slot 3 (kLiveResource), with the faults given
    // (a JSON list), started live and shown without a message.
    void StartLive(const std::string& faults = "");

    // The Main panel and its controls (null when the panel is not there).
    HWND MainPanel() const;
    HWND Item(int id) const;
    std::string Text(int id) const;
    std::string AddressText() const;
    COLORREF LampCentre() const;
    int LoadToggleState() const;

    // Types into a field as the user would and presses Enter.
    void Commit(int id, const std::string& text);

    // The stand-in's log, one entry per line, and the lines logged since the last
    // MarkLog (from the beginning before the first one).
    std::vector<std::string> LogLines() const;
    void MarkLog();
    std::vector<std::string> LogSinceMark() const;
    std::vector<std::string> BoxTexts() const;

    // The stand-in's files, removed when the fixture goes: after the program,
    // whose session is closed (and the close logged) as it is destroyed.
    struct StandInFiles {
        std::string configPath;
        std::string logPath;
        ~StandInFiles();
    };

    StandInFiles m_files;
    std::size_t m_logMark = 0;
    classlib::testing::TestDriver driver;
    CSfpApp app;
};

// One R7320 at `resource` (VXI identification attributes and the slot), with an
// optional JSON list of faults.
std::string R7320Resource(const std::string& resource, int slot, const std::string& faults = "");

using Lines = std::vector<std::string>;

// Lines of the stand-in's log: a message written to `resource`, and a reply (or
// a marker such as "[stb 0]") read from it.
std::string Sent(const std::string& message, const std::string& resource = kLiveResource);
std::string Read(const std::string& reply, const std::string& resource = kLiveResource);

#endif
