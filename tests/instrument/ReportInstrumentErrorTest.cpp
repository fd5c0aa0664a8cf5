// The error report: message by status, the drain of the instrument's error
// queue, beeps, and the main window's timer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "FakeDriver.h"
#include "app/SfpApp.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CUserException.h"
#include "classlib/testing/TestDriver.h"
#include "instrument/DriverInstrument.h"
#include "instrument/Instrument.h"
#include "instrument/InstrumentStatus.h"
#include "instrument/ReportInstrumentError.h"
#include "instrument/SimulatedInstrument.h"
#include "resources/SfpResources.h"

namespace {

using classlib::testing::MessageBoxRecord;
using classlib::testing::TestDriver;
using classlib::testing::TimerRecord;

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
    int otherCalls = 0;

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
    void SyncAll() override { ++otherCalls; }
    void Reset() override { ++otherCalls; }

private:
    int m_nStatus = 0;
};

class ReportInstrumentErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallSfpResources();
        m_pFrame = new CFrameWnd;
        ASSERT_TRUE(m_pFrame->Create(nullptr, "Main", WS_OVERLAPPED | WS_CAPTION, CRect(0, 0, 200, 200)));
        app.m_pMainWnd = m_pFrame;
        // Running from an earlier report, with another period: it must be
        // stopped while the boxes are up and run at 1000 ms afterwards.
        m_pFrame->SetTimer(1, 250, nullptr);
        app.m_pInstrument = instrument = new InstrumentDouble;
        driver.OnMessageBox([this](const MessageBoxRecord&) {
            timersWhileBoxShown.push_back(MainWindowTimer());
            return IDOK;
        });
    }

    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        m_pFrame->DestroyWindow(); // the frame deletes itself
    }

    // Timer 1 of the main window, or nothing.
    std::optional<TimerRecord> MainWindowTimer() const
    {
        for (const TimerRecord& timer : driver.RunningTimers()) {
            if (timer.window == m_pFrame->GetSafeHwnd() && timer.id == 1)
                return timer;
        }
        return std::nullopt;
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : driver.MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    void ExpectTimerRunsAfterwards()
    {
        const std::optional<TimerRecord> timer = MainWindowTimer();
        ASSERT_TRUE(timer.has_value());
        EXPECT_EQ(timer->elapse, 1000u);
        for (const std::optional<TimerRecord>& during : timersWhileBoxShown)
            EXPECT_FALSE(during.has_value()) << "the timer must be stopped while a box is up";
    }

    TestDriver driver;
    CSfpApp app; // deletes the instrument
    InstrumentDouble* instrument = nullptr;
    std::vector<std::optional<TimerRecord>> timersWhileBoxShown;

private:
    CFrameWnd* m_pFrame = nullptr;
};

TEST_F(ReportInstrumentErrorTest, BusyShowsTooFastWithoutBeepAndLeavesTheInstrumentAlone)
{
    ReportInstrumentError(SFP_STATUS_BUSY);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("I/O requests too fast."));
    EXPECT_FALSE(driver.MessageBoxes()[0].beeped);
    EXPECT_EQ(driver.BeepCount(), 0);
    EXPECT_EQ(instrument->deviceClears, 0);
    EXPECT_EQ(instrument->errorQueries, 0);
    ExpectTimerRunsAfterwards();
}

TEST_F(ReportInstrumentErrorTest, TimeOutClearsTheDeviceAndShowsTimeOutWithoutBeep)
{
    ReportInstrumentError(SFP_STATUS_TIMEOUT);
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
    ReportInstrumentError(static_cast<int>(GetParam().status));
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
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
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
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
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
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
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
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("I/O requests too fast."));
    EXPECT_EQ(driver.BeepCount(), 0);
    ExpectTimerRunsAfterwards();
}

TEST_F(ReportInstrumentErrorTest, AQueueThatNeverRunsDryStillEnds)
{
    instrument->endless = true;
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_EQ(BoxTexts().size(), 100u);
    ExpectTimerRunsAfterwards();
}

TEST_F(ReportInstrumentErrorTest, TheSimulatedInstrumentDrainsNothing)
{
    delete app.m_pInstrument;
    app.m_pInstrument = new CSimulatedInstrument;
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
    ReportInstrumentError(SFP_STATUS_TIMEOUT);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("Time Out !"));
}

// With the live instrument behind a driver of the tests' own.
class LiveReportTest : public ReportInstrumentErrorTest {
protected:
    void SetUp() override
    {
        ReportInstrumentErrorTest::SetUp();
        delete app.m_pInstrument;
        app.m_pInstrument = new CDriverInstrument(FakeDriver::kSession, FakeDriver::EntryPoints(), InstrumentAddress{});
        fake.calls.clear();
    }
    void TearDown() override
    {
        delete app.m_pInstrument; // before the fake driver goes
        app.m_pInstrument = nullptr;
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
};

// A time-out inside the drain is reported once, by the error query itself, and
// ends the drain.
TEST_F(LiveReportTest, ATimeOutInsideTheDrainShowsTimeOutOnceAndEnds)
{
    fake.errorQueryStatus = SFP_STATUS_TIMEOUT;
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("Time Out !"));
    EXPECT_EQ(driver.BeepCount(), 0);
    EXPECT_THAT(EntryPointsCalled(), ::testing::ElementsAre("dcl", "error_query", "dcl"));
    EXPECT_EQ(app.m_pInstrument->GetLastStatus(), SFP_STATUS_TIMEOUT);
    ExpectTimerRunsAfterwards();
}

// The error bit was set but the error query's reply cannot be read: one box says
// that the exchange failed, where the drain used to end without a word.
TEST_F(LiveReportTest, AnUnreadableErrorQueryGivesExactlyOneBox)
{
    fake.errorQueryStatus = static_cast<int>(0xBFFC0D03u); // the driver's invalid response
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("API failure."));
    EXPECT_EQ(driver.BeepCount(), 1);
    EXPECT_THAT(EntryPointsCalled(), ::testing::ElementsAre("dcl", "error_query"));
    ExpectTimerRunsAfterwards();
}

} // namespace
