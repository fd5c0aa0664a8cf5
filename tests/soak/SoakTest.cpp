// The soak: the whole program, headless, through long random sequences of real
// input from a fixed seed, once against the simulated instrument (non-live), once
// live through the driver library and the stand-in VISA, which injects faults
// drawn from the same seed, and once live over a SOCKET resource to r7320-sim,
// whose replies the stand-in also makes come late, twice or too long. After
// every act it checks what SoakChecker states; a crash or a sanitizer report ends
// the run by itself.
//
//   SOAK_EVENTS  acts per run (default 300; make soak runs 20000)
//   SOAK_SEED    the seed (default below); a failure prints the seed, the act's
//                number and the acts before it
//   SOAK_TRACE   non-zero: every act is printed as it is done
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "FaultPlan.h"
#include "SimServerProcess.h"
#include "SoakActor.h"
#include "SoakChecker.h"
#include "VisaReplies.h"
#include "app/SfpApp.h"
#include "classlib/CWnd.h"
#include "classlib/testing/TestDriver.h"
#include "instrument/DriverInstrument.h"
#include "instrument/SimulatedInstrument.h"
#include "resources/ResourceIds.h"
#include "resources/SfpResources.h"

namespace {

using classlib::testing::TestDriver;

// Headless, whatever the environment says (before the first TestDriver starts Qt).
[[maybe_unused]] const bool kOffscreen = setenv("QT_QPA_PLATFORM", "offscreen", 1) == 0;

constexpr unsigned kDefaultSeed = 7320;
constexpr int kDefaultEvents = 300;
constexpr std::size_t kActsShownOnFailure = 25;

long Setting(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 0) : fallback;
}

std::string Joined(const std::vector<std::string>& lines, const char* separator)
{
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : separator) + line;
    }
    return text;
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallSfpResources();
        // Of this process alone: runs side by side must not share a log.
        const std::string base = ::testing::TempDir() + "soak_" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                                 std::to_string(getpid());
        m_configPath = base + ".json";
        m_logPath = base + ".log";
        std::remove(m_logPath.c_str());
        setenv("SIMVISA_CONFIG", m_configPath.c_str(), 1);
        setenv("SIMVISA_LOG", m_logPath.c_str(), 1);
        m_seed = static_cast<unsigned>(Setting("SOAK_SEED", kDefaultSeed));
        m_events = static_cast<int>(Setting("SOAK_EVENTS", kDefaultEvents));
        m_trace = Setting("SOAK_TRACE", 0) != 0;
    }

    void TearDown() override
    {
        std::remove(m_configPath.c_str());
        std::remove(m_logPath.c_str());
    }

    // Asks the instrument itself, past the program's session, for its reply to a query.
    using InstrumentOracle = std::function<std::string(const std::string& query)>;

    // Starts the program with `commandLine` and the stand-in VISA configured by
    // `config`, and acts m_events times, checking after each act. When an act ends
    // the program (as System > Exit does), it is started again; at the end it is
    // ended by Exit. After a Sync the shown values are compared with the replies
    // the program read, or, where `oracle` can ask the instrument, with what the
    // instrument holds: a session out of step shows the replies it read, not those.
    void Soak(const char* name, std::mt19937& random, const std::string& config, int faults, bool live,
              const std::string& commandLine = "", const InstrumentOracle& oracle = nullptr)
    {
        std::ofstream(m_configPath) << config;
        TestDriver driver;
        driver.SetDesktopSize(1024, 768);
        VisaReplies replies(m_logPath);
        SoakTally tally;
        std::deque<std::string> recent;
        std::vector<std::string> problems;
        int act = 0;
        int starts = 0;
        while (act < m_events && problems.empty()) {
            auto app = std::make_unique<CSfpApp>();
            SoakActor actor(driver, *app, random, tally);
            SoakChecker checker(driver, *app);
            ASSERT_TRUE(driver.Start(*app, commandLine));
            ++starts;
            if (live) {
                ASSERT_NE(dynamic_cast<CDriverInstrument*>(app->m_pInstrument), nullptr)
                    << "the program did not go live";
            } else {
                ASSERT_NE(dynamic_cast<CSimulatedInstrument*>(app->m_pInstrument), nullptr);
            }
            Record(recent, "start-up " + std::to_string(starts) + Boxes(actor));
            problems = checker.AfterAct();
            while (act < m_events && problems.empty()) {
                ++act;
                replies.SkipToEnd();
                const std::string done = actor.Act();
                Record(recent, "#" + std::to_string(act) + " " + done + Boxes(actor));
                problems = actor.ProblemsOfLastAct();
                if (driver.MainWindow() == nullptr && actor.LastActMayExit()) {
                    EXPECT_EQ(driver.WaitCursorDepth(), 0) << "after the program ended";
                    break; // the user quit; start again
                }
                for (const std::string& problem : checker.AfterAct()) {
                    problems.push_back(problem);
                }
                if (problems.empty() && actor.LastActWasRefresh() && actor.BoxesOfLastAct().empty()) {
                    const VisaTraffic traffic = live ? replies.NewTraffic() : VisaTraffic{};
                    if (checker.RefreshDone(traffic)) {
                        std::map<std::string, std::string> answers;
                        if (actor.LastActWasSync()) {
                            answers = traffic.replies;
                        }
                        if (oracle) {
                            for (auto& [query, reply] : answers) {
                                reply = oracle(query);
                            }
                        }
                        problems = checker.AfterRefresh(answers);
                        ++tally.refreshesChecked;
                        if (!problems.empty() && live) {
                            problems.push_back("the instrument's traffic in that act:\n    " +
                                               Joined(traffic.lines, "\n    "));
                        }
                    }
                }
            }
            if (problems.empty() && driver.MainWindow() != nullptr) {
                driver.ChooseMenu(ID_SYSTEM_EXIT);
                EXPECT_EQ(driver.MainWindow(), nullptr) << "System > Exit left the main window";
                EXPECT_EQ(driver.WaitCursorDepth(), 0);
            }
        }
        ASSERT_TRUE(problems.empty()) << name << " soak, seed " << m_seed << ", " << m_events << " events:\n  "
                                      << Joined(problems, "\n  ") << "\nafter these acts:\n  "
                                      << Joined({recent.begin(), recent.end()}, "\n  ");

        std::printf("soak %s, seed %u: %ld acts survived in %d runs of the program (%ld acts from inside boxes); "
                    "%ld message boxes: %ld time-outs, %ld instrument errors, %ld API failures, %ld others; "
                    "%ld modal dialogs; %ld context menus; %ld refreshes compared value by value; "
                    "%d faults configured; waiting input discarded %ld times\n",
                    name, m_seed, tally.acts, starts, tally.actsInsideBoxes, tally.boxes, tally.timeOuts,
                    tally.instrumentErrors, tally.apiFailures, tally.otherBoxes, tally.modalDialogs, tally.contextMenus,
                    tally.refreshesChecked, faults, replies.Discards());
    }

    void Record(std::deque<std::string>& recent, const std::string& what) const
    {
        recent.push_back(what);
        if (recent.size() > kActsShownOnFailure) {
            recent.pop_front();
        }
        if (m_trace) {
            std::printf("%s\n", what.c_str());
        }
    }

    static std::string Boxes(SoakActor& actor)
    {
        const std::vector<std::string>& boxes = actor.BoxesOfLastAct();
        return boxes.empty() ? std::string() : " [boxes: " + Joined(boxes, " / ") + "]";
    }

    std::string m_configPath;
    std::string m_logPath;
    unsigned m_seed = kDefaultSeed;
    int m_events = kDefaultEvents;
    bool m_trace = false;
};

TEST_F(SoakTest, NonLiveAgainstTheSimulatedInstrument)
{
    // No resource to find: the program says so and runs non-live.
    std::mt19937 random(m_seed);
    Soak("non-live", random, R"({"resources": []})", 0, false);
}

TEST_F(SoakTest, LiveWithFaultsInjectedByTheStandInVisa)
{
    std::mt19937 random(m_seed + 1);
    const FaultPlan plan = DrawFaultPlan(random, m_events);
    Soak("live", random, plan.json, plan.faults, true);
}

TEST_F(SoakTest, LiveOverASocketWithStreamFaults)
{
    // Outlives the longest soak; the program is started on it with "/a".
    SimServerProcess server(R7320_SIM_PROGRAM, {"--max-seconds", "86400"});
    ASSERT_GT(server.Port(), 0) << "r7320-sim did not start";
    const std::string resource = "TCPIP0::127.0.0.1::" + std::to_string(server.Port()) + "::SOCKET";
    std::mt19937 random(m_seed + 2);
    const FaultPlan plan = DrawSocketFaultPlan(random, m_events, resource);
    // A connection of its own for each question, so that none lies idle between them.
    const auto askServer = [&server](const std::string& query) {
        LineClient client(server.Port());
        return client.Send(query) ? client.ReadLine() : std::string("(not sent)");
    };
    Soak("socket", random, plan.json, plan.faults, true, "/a " + resource, askServer);
}

} // namespace
