// The error report: message by status, the drain of the instrument's error
// queue, beeps, and the main window's timer.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "FakeDriver.h"
#include "app/SfpApp.h"
#include "classlib/CFrameWnd.h"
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

    int deviceClears = 0;
    int errorQueries = 0;
    int otherCalls = 0;

    void DeviceClear() override { ++deviceClears; }
    void ErrorQuery(int* code, char* text) override
    {
        ++errorQueries;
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

TEST_F(ReportInstrumentErrorTest, OtherStatusesShowApiFailureWithBeep)
{
    for (int status : {static_cast<int>(0xBFFF0000u), static_cast<int>(0xBFFC0D04u), -1}) {
        driver.ClearMessageBoxes();
        ReportInstrumentError(status);
        EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("API failure.")) << status;
        EXPECT_TRUE(driver.MessageBoxes()[0].beeped);
    }
    EXPECT_EQ(driver.BeepCount(), 3);
    EXPECT_EQ(instrument->deviceClears, 0);
    ExpectTimerRunsAfterwards();
}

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

TEST_F(ReportInstrumentErrorTest, TheDrainStopsAtAFailingErrorQuery)
{
    instrument->queue = {{-113, "Undefined header"}, {-222, "Data out of range"}, {-350, "Queue overflow"}};
    instrument->failingStatus = SFP_STATUS_TIMEOUT;
    instrument->goodQueries = 2;
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_EQ(BoxTexts().size(), 2u);
    EXPECT_EQ(instrument->errorQueries, 3);
    ExpectTimerRunsAfterwards();
}

TEST_F(ReportInstrumentErrorTest, TheDrainStopsAtAFailureThatLeavesTheCodeUntouched)
{
    instrument->failingStatus = static_cast<int>(0xBFFF0000u);
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(instrument->errorQueries, 1);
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

// With the live instrument: a time-out inside the drain is reported once, by the
// error query itself, and ends the drain.
TEST_F(ReportInstrumentErrorTest, ATimeOutInsideTheDrainShowsTimeOutOnceAndEnds)
{
    FakeDriver fake;
    delete app.m_pInstrument;
    app.m_pInstrument = new CDriverInstrument(FakeDriver::kSession, FakeDriver::EntryPoints());
    fake.calls.clear();
    fake.errorQueryStatus = SFP_STATUS_TIMEOUT;
    ReportInstrumentError(SFP_STATUS_INSTRUMENT_ERROR);
    EXPECT_THAT(BoxTexts(), ::testing::ElementsAre("Time Out !"));
    EXPECT_EQ(driver.BeepCount(), 0);
    std::vector<std::string> entryPoints;
    for (const DriverCall& call : fake.calls)
        entryPoints.push_back(call.entryPoint);
    EXPECT_THAT(entryPoints, ::testing::ElementsAre("dcl", "error_query", "dcl"));
    EXPECT_EQ(app.m_pInstrument->GetLastStatus(), SFP_STATUS_TIMEOUT);
    ExpectTimerRunsAfterwards();
    delete app.m_pInstrument; // before the fake driver goes
    app.m_pInstrument = nullptr;
}

} // namespace
