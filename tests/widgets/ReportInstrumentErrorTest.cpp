// The error report: message by status, the drain of the instrument's error
// queue, beeps, and the main window's timer it is handed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "FakeDriver.h"
#include "classlib/CUserException.h"
#include "classlib/testing/TestDriver.h"
#include "instrument/DriverInstrument.h"
#include "instrument/Instrument.h"
#include "instrument/InstrumentStatus.h"
#include "instrument/SimulatedInstrument.h"
#include "resources/SfpResources.h"
#include "widgets/ReportInstrumentError.h"
#include "widgets/TickTimer.h"

namespace {

using classlib::testing::MessageBoxRecord;
using classlib::testing::TestDriver;

// An instrument of the tests' own with a scripted error queue.
class InstrumentDouble : public CInstrument {
public:
    std::deque<QueuedError> queue;
    // When set, ErrorQuery fails with this status after `goodQueries` answers,
    // leaving the code untouched.
    int failingStatus = 0;
    int goodQueries = 0;
    // Never runs dry: every query answers code 5.
    bool endless = false;
    // Every query is refused as by a busy instrument object.
    bool refuseQueries = false;

    int deviceClears = 0;
    int errorQueries = 0;

    void DeviceClear() override { ++deviceClears; }
    void ErrorQuery(int* code, char* text) override
    {
        ++errorQueries;
        if (refuseQueries) {
            m_nStatus = SFP_STATUS_BUSY;
            AfxThrowUserException();
        }
        if (failingStatus != 0 && errorQueries > goodQueries) {
            m_nStatus = failingStatus;
            return;
        }
        m_nStatus = 0;
        if (endless) {
            *code = 5;
            std::strcpy(text, "Again");
        } else if (queue.empty()) {
            *code = 0;
            std::strcpy(text, "No error");
        } else {
            *code = queue.front().code;
            std::strcpy(text, queue.front().text.c_str());
            queue.pop_front();
        }
    }
    int GetLastStatus() override { return m_nStatus; }

private:
    int m_nStatus = 0;
};

// The main window's timer, running from an earlier report: it must be stopped
// while the boxes are up and run again afterwards.
class CTickTimerDouble : public CTickTimer {
public:
    void StopTicks() override { running = false; }
    void StartTicks() override
    {
        running = true;
        ++starts;
    }

    bool running = true;
    int starts = 0;
};

class ReportInstrumentErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallSfpResources();
        driver.OnMessageBox([this](const MessageBoxRecord&) {
            runningWhileBoxShown.push_back(ticks.running);
            return IDOK;
        });
    }

    void Report(int status) { ReportInstrumentError(status, *reported, ticks); }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : driver.MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    void ExpectTimerRunsAfterwards()
    {
        EXPECT_TRUE(ticks.running);
        EXPECT_EQ(ticks.starts, 1);
        for (bool during : runningWhileBoxShown)
            EXPECT_FALSE(during) << "the timer must be stopped while a box is up";
    }

    TestDriver driver;
    std::unique_ptr<InstrumentDouble> ownedDouble = std::make_unique<InstrumentDouble>();
    InstrumentDouble* instrument = ownedDouble.get();
    CInstrument* reported = instrument; // the instrument whose failure is reported
    CTickTimerDouble ticks;
    std::vector<bool> runningWhileBoxShown;
};

TEST_F(ReportInstrumentErrorTest, BusyShowsTooFastWithoutBeepAndLeavesTheInstrumentAlone)
{
    Report(SFP_STATUS_BUSY);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("I/O requests too fast."));
    EXPECT_FALSE(driver.MessageBoxes()[0].beeped);
    EXPECT_EQ(driver.BeepCount(), 0);
    EXPECT_EQ(instrument->deviceClears, 0);
    EXPECT_EQ(instrument->errorQueries, 0);
    ExpectTimerRunsAfterwards();
}

TEST_F(ReportInstrumentErrorTest, TimeOutClearsTheDeviceAndShowsTimeOutWithoutBeep)
{
    Report(SFP_STATUS_TIMEOUT);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("Time Out !"));
    EXPECT_EQ(driver.BeepCount(), 0);
    EXPECT_EQ(instrument->deviceClears, 1);
    EXPECT_EQ(instrument->errorQueries, 0);
    ExpectTimerRunsAfterwards();
}

// Statuses without a procedure of their own: the standard VISA errors a user can
// meet show what happened; every other status shows "API failure.".
struct FailureCase {
    const char* name;
    std::uint32_t status;
    const char* message;
};

const FailureCase kFailureCases[] = {
    {"ConnectionLost", 0xBFFF00A6u, "The connection to the instrument was lost."},
    {"ResourceNotFound", 0xBFFF0011u, "The instrument is not present at its address."},
    {"InvalidResourceName", 0xBFFF0012u, "The instrument's address is not a valid resource name."},
    {"ResourceLocked", 0xBFFF000Fu, "The instrument is locked by another program."},
    {"ResourceBusy", 0xBFFF0072u, "The instrument cannot be reached at the moment."},
    {"IoError", 0xBFFF003Eu, "An I/O error stopped the exchange with the instrument."},
    {"InvalidSession", 0xBFFF000Eu, "The session to the instrument is no longer valid."},
    {"UnknownSystemError", 0xBFFF0000u, "API failure."},
    {"DriversInvalidResponse", 0xBFFC0D03u, "API failure."},
    {"DriversInvalidArgument", 0xBFFC0D04u, "API failure."},
    {"AnyOtherNegative", 0xFFFFFFFFu, "API failure."},
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ReportFailureTest : public ReportInstrumentErrorTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReportFailureTest, ShowsItsMessageWithBeepAndLeavesTheInstrumentAlone)
{
    Report(static_cast<int>(GetParam().status));
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre(GetParam().message));
    EXPECT_TRUE(driver.MessageBoxes()[0].beeped);
    EXPECT_EQ(driver.BeepCount(), 1);
    EXPECT_EQ(instrument->deviceClears, 0);
    EXPECT_EQ(instrument->errorQueries, 0);
    ExpectTimerRunsAfterwards();
}

INSTANTIATE_TEST_SUITE_P(Table, ReportFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportInstrumentErrorTest, InstrumentErrorsShowOneBoxPerQueuedErrorOldestFirst)
{
    instrument->queue = {{-113, "Undefined header"}, {-222, "Data out of range"}, {410, "Query INTERRUPTED"}};
    Report(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("Instrument reports error: -113  Undefined header",
                                                   "Instrument reports error: -222  Data out of range",
                                                   "Instrument reports error: 410  Query INTERRUPTED"));
    for (const MessageBoxRecord& box : driver.MessageBoxes())
        EXPECT_TRUE(box.beeped);
    EXPECT_EQ(driver.BeepCount(), 3);
    EXPECT_EQ(instrument->deviceClears, 1);
    EXPECT_EQ(instrument->errorQueries, 4);
    ExpectTimerRunsAfterwards();
}

TEST_F(ReportInstrumentErrorTest, AnEmptyQueueShowsNothing)
{
    Report(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.BeepCount(), 0);
    EXPECT_EQ(instrument->errorQueries, 1);
    ExpectTimerRunsAfterwards();
}

// An error query whose reply cannot be read: the failure is itself reported,
// once, after the errors read before it, and ends the drain. A time-out is left
// to the query, which reports it itself.
struct FailedQueryCase {
    const char* name;
    std::uint32_t status;
    int goodQueries;
    std::vector<std::string> boxes;
};

const FailedQueryCase kFailedQueryCases[] = {
    {"UnreadableReplyAtOnce", 0xBFFC0D03u, 0, {"API failure."}},
    {"IoErrorAfterOneError",
     0xBFFF003Eu,
     1,
     {"Instrument reports error: -113  Undefined header", "An I/O error stopped the exchange with the instrument."}},
    {"ConnectionLostAtOnce", 0xBFFF00A6u, 0, {"The connection to the instrument was lost."}},
    {"TimeOutIsLeftToTheQuery",
     0xBFFF0015u,
     2,
     {"Instrument reports error: -113  Undefined header", "Instrument reports error: -222  Data out of range"}},
};

void PrintTo(const FailedQueryCase& c, std::ostream* os) { *os << c.name; }

class FailedErrorQueryTest : public ReportInstrumentErrorTest, public ::testing::WithParamInterface<FailedQueryCase> {};

TEST_P(FailedErrorQueryTest, IsReportedOnceAndEndsTheDrain)
{
    instrument->queue = {{-113, "Undefined header"}, {-222, "Data out of range"}, {-350, "Queue overflow"}};
    instrument->failingStatus = static_cast<int>(GetParam().status);
    instrument->goodQueries = GetParam().goodQueries;
    Report(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_EQ(BoxTexts(), GetParam().boxes);
    EXPECT_EQ(instrument->errorQueries, GetParam().goodQueries + 1);
    ExpectTimerRunsAfterwards();
}

INSTANTIATE_TEST_SUITE_P(Table, FailedErrorQueryTest, ::testing::ValuesIn(kFailedQueryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused query (the instrument object is busy) says so, without a beep.
TEST_F(ReportInstrumentErrorTest, ARefusedErrorQueryShowsTooFastOnce)
{
    instrument->refuseQueries = true;
    Report(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("I/O requests too fast."));
    EXPECT_EQ(driver.BeepCount(), 0);
    ExpectTimerRunsAfterwards();
}

TEST_F(ReportInstrumentErrorTest, AQueueThatNeverRunsDryStillEnds)
{
    instrument->endless = true;
    Report(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_EQ(BoxTexts().size(), 100u);
    ExpectTimerRunsAfterwards();
}

TEST_F(ReportInstrumentErrorTest, TheSimulatedInstrumentDrainsNothing)
{
    CSimulatedInstrument simulated;
    reported = &simulated;
    Report(SFP_STATUS_INSTRUMENT_ERROR);
    Report(SFP_STATUS_TIMEOUT);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("Time Out !"));
}

// With the live instrument behind a driver of the tests' own.
class LiveReportTest : public ReportInstrumentErrorTest {
protected:
    void SetUp() override
    {
        ReportInstrumentErrorTest::SetUp();
        live =
            std::make_unique<CDriverInstrument>(FakeDriver::kSession, FakeDriver::EntryPoints(), InstrumentAddress{});
        reported = live.get();
        fake.calls.clear();
    }
    void TearDown() override
    {
        live.reset(); // before the fake driver goes
        ReportInstrumentErrorTest::TearDown();
    }

    std::vector<std::string> EntryPointsCalled() const
    {
        std::vector<std::string> entryPoints;
        for (const DriverCall& call : fake.calls)
            entryPoints.push_back(call.entryPoint);
        return entryPoints;
    }

    FakeDriver fake;
    std::unique_ptr<CDriverInstrument> live;
};

// A time-out inside the drain is reported once, by the error query itself, and
// ends the drain.
TEST_F(LiveReportTest, ATimeOutInsideTheDrainShowsTimeOutOnceAndEnds)
{
    fake.errorQueryStatus = SFP_STATUS_TIMEOUT;
    Report(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("Time Out !"));
    EXPECT_EQ(driver.BeepCount(), 0);
    EXPECT_THAT(EntryPointsCalled(), ::testing::ElementsAre("dcl", "error_query", "dcl"));
    EXPECT_EQ(reported->GetLastStatus(), SFP_STATUS_TIMEOUT);
    ExpectTimerRunsAfterwards();
}

// The error bit was set but the error query's reply cannot be read: one box says
// that the exchange failed, where the drain used to end without a word.
TEST_F(LiveReportTest, AnUnreadableErrorQueryGivesExactlyOneBox)
{
    fake.errorQueryStatus = static_cast<int>(0xBFFC0D03u); // the driver's invalid response
    Report(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("API failure."));
    EXPECT_EQ(driver.BeepCount(), 1);
    EXPECT_THAT(EntryPointsCalled(), ::testing::ElementsAre("dcl", "error_query"));
    ExpectTimerRunsAfterwards();
}

} // namespace
