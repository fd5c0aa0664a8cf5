// The Main panel against a simulated R7320 behind the stand-in VISA: a committed
// value goes out as its SCPI command and comes back from the instrument; the
// instrument's refusals and the stand-in's time-outs reach the user as the
// program's messages; and the configuration `make run` uses comes up live.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "LiveProgramFixture.h"
#include "classlib/CWnd.h"
#include "connection/VisaLibrary.h"
#include "instrument/DriverInstrument.h"

namespace {

const std::string kResource = kLiveResource;
constexpr int kRampIndex = 3; // "Ramp" in the function list

// Another program on the same VISA sends `message` to the instrument, behind the
// panel's back.
void SendFromAnotherSession(const std::string& message)
{
    const auto visa = CVisaLibrary::Load();
    ASSERT_TRUE(visa.has_value());
    ViSession rm = VI_NULL;
    ASSERT_EQ(visa->openDefaultRM(&rm), VI_SUCCESS);
    ViSession session = VI_NULL;
    ASSERT_EQ(visa->open(rm, kResource.c_str(), VI_NULL, 0, &session), VI_SUCCESS);
    ViUInt32 written = 0;
    EXPECT_EQ(visa->write(session, reinterpret_cast<ViConstBuf>(message.data()), static_cast<ViUInt32>(message.size()),
                          &written),
              VI_SUCCESS);
    visa->close(session);
    visa->close(rm);
}

class MainPanelLiveTest : public LiveProgramFixture {
public:
    void ChooseFunction(int index) { driver.ChooseListEntry(Item(IDC_MAIN_FUNCTION_LIST), index); }
};

TEST_F(MainPanelLiveTest, EnterInTheFrequencyFieldSendsTheValueAndShowsTheInstrumentsReadBack)
{
    ASSERT_NO_FATAL_FAILURE(StartLive());
    MarkLog();

    Commit(IDC_MAIN_FREQUENCY_EDIT, "2.2 M");

    // The command and a serial poll for the error bit, then the two read-backs.
    EXPECT_EQ(LogSinceMark(), (Lines{
                                  Sent("FREQ 2200000"),
                                  Read("[stb 0]"),
                                  Sent("FREQ?"),
                                  Read("+2.20000000000000E+06"),
                                  Read("[stb 0]"),
                                  Sent("PULS:DCYC?"),
                                  Read("+5.00000000000000E+01"),
                                  Read("[stb 0]"),
                              }));
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "2.2 MHz");
    EXPECT_EQ(Text(IDC_MAIN_DUTY_CYCLE_EDIT), "50 %");
    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

TEST_F(MainPanelLiveTest, TheConfigurationOfMakeRunShowsTheMainPanelLive)
{
    UseDefaultConfiguration();

    ASSERT_TRUE(Start());

    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_NE(dynamic_cast<CDriverInstrument*>(app.m_pInstrument), nullptr);
    EXPECT_EQ(AddressText(), "Slot 3 GPIB-VXI0::24");
    EXPECT_EQ(app.m_crLiveColor, kLiveGreen);
    EXPECT_EQ(LampCentre(), kLiveGreen);
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
}

// The instrument holds an error from another program, so the start-up Sync finds
// the error bit; the error queue's reply cannot be read. The failed read is shown
// once: the Sync did not complete, and the panel may not show the instrument's
// settings.
TEST_F(MainPanelLiveTest, AStartUpWhoseErrorQueueCannotBeReadSaysSoOnce)
{
    Configure(
        {R7320Resource(kResource, 3, R"([{"function": "viRead", "prefix": "SYST:ERR?", "status": "VI_ERROR_IO"}])")});
    SendFromAnotherSession("VOLT 2.5;BOGUS");

    ASSERT_TRUE(Start());

    ASSERT_NE(dynamic_cast<CDriverInstrument*>(app.m_pInstrument), nullptr) << "not live";
    EXPECT_EQ(BoxTexts(), Lines{"An I/O error stopped the exchange with the instrument."});
    EXPECT_TRUE(driver.MessageBoxes().front().beeped);
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

// Instrument errors: the instrument refuses a value the panel lets through.
struct InstrumentErrorCase {
    const char* name;
    std::function<void(MainPanelLiveTest&)> prepare; // before the log is marked
    std::function<void(MainPanelLiveTest&)> act;
    Lines exchange; // from the act to the empty error queue
    std::string message;
    int field; // then shows what the instrument kept
    std::string shown;
};

void PrintTo(const InstrumentErrorCase& c, std::ostream* os) { *os << c.name; }

class InstrumentErrorTest : public MainPanelLiveTest, public ::testing::WithParamInterface<InstrumentErrorCase> {};

TEST_P(InstrumentErrorTest, IsShownWithItsCodeAndTextAfterADeviceClearWithABeep)
{
    const InstrumentErrorCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartLive());
    ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
    ASSERT_TRUE(driver.MessageBoxes().empty()) << driver.MessageBoxes().front().text;
    MarkLog();

    c.act(*this);

    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes().front().text, c.message);
    EXPECT_TRUE(driver.MessageBoxes().front().beeped);
    EXPECT_EQ(driver.MessageBoxes().front().owner, driver.MainWindow()->m_hWnd);
    EXPECT_EQ(Text(c.field), c.shown);
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
    const Lines log = LogSinceMark();
    ASSERT_GE(log.size(), c.exchange.size());
    EXPECT_EQ(Lines(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(c.exchange.size())), c.exchange);
}

// The command, the error bit (4) in the serial poll, the device clear and the
// queue read until it is empty.
Lines Refused(const std::string& command, const std::string& error)
{
    return {Sent(command), Read("[stb 4]"),   Sent("[clear]"),        Sent("SYST:ERR?"),
            Read(error),   Sent("SYST:ERR?"), Read(R"(0,"No error")")};
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, InstrumentErrorTest,
    ::testing::Values(
        InstrumentErrorCase{"RampAboveItsFrequencyLimit", [](MainPanelLiveTest& t) { t.ChooseFunction(kRampIndex); },
                            [](MainPanelLiveTest& t) { t.Commit(IDC_MAIN_FREQUENCY_EDIT, "200 k"); },
                            Refused("FREQ 2e+05", R"(-221,"Settings conflict")"),
                            "Instrument reports error: -221  Settings conflict", IDC_MAIN_FREQUENCY_EDIT, "1 kHz"},
        // The instrument takes the waveform and lowers the frequency to its limit.
        InstrumentErrorCase{"RampChosenAtAFrequencyTooHighForIt",
                            [](MainPanelLiveTest& t) { t.Commit(IDC_MAIN_FREQUENCY_EDIT, "2.2 M"); },
                            [](MainPanelLiveTest& t) { t.ChooseFunction(kRampIndex); },
                            Refused("FUNC RAMP", R"(-221,"Settings conflict")"),
                            "Instrument reports error: -221  Settings conflict", IDC_MAIN_FREQUENCY_EDIT, "100 kHz"},
        // The panel still shows the open load (amplitude up to 20 Vpp) after another
        // program put the instrument back to 50 ohms (10 Vpp at most).
        InstrumentErrorCase{"AmplitudeBeyondTheLoadAnotherProgramSet",
                            [](MainPanelLiveTest& t) {
                                t.driver.Click(t.Item(IDC_MAIN_LOAD_BUTTON));
                                SendFromAnotherSession("OUTP:LOAD 50");
                            },
                            [](MainPanelLiveTest& t) { t.Commit(IDC_MAIN_AMPLITUDE_EDIT, "15"); },
                            Refused("VOLT:UNIT VPP;:VOLT 15", R"(-222,"Data out of range")"),
                            "Instrument reports error: -222  Data out of range", IDC_MAIN_AMPLITUDE_EDIT, "100 mVpp"}),
    [](const auto& info) { return std::string(info.param.name); });

// Time-outs of the stand-in VISA, struck on the messages that begin with a prefix;
// the act is Enter on a typed frequency.
struct TimeOutCase {
    const char* name;
    const char* faults;
    std::function<void(MainPanelLiveTest&)> prepare; // before the log is marked
    const char* typed;
    Lines exchange; // what the act and the report leave in the log
    const char* shown; // in the frequency field afterwards
};

void PrintTo(const TimeOutCase& c, std::ostream* os) { *os << c.name; }

class TimeOutTest : public MainPanelLiveTest, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOutTest, IsShownAsTimeOutAfterADeviceClearWithoutABeep)
{
    const TimeOutCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartLive(c.faults));
    ASSERT_NO_FATAL_FAILURE(c.prepare(*this));
    ASSERT_TRUE(driver.MessageBoxes().empty()) << driver.MessageBoxes().front().text;
    MarkLog();

    Commit(IDC_MAIN_FREQUENCY_EDIT, c.typed);

    ASSERT_EQ(BoxTexts(), Lines{"Time Out !"});
    EXPECT_FALSE(driver.MessageBoxes().front().beeped);
    EXPECT_EQ(LogSinceMark(), c.exchange);
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), c.shown);
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

// The read-backs of frequency and duty cycle at 1 kHz and 50 %.
const Lines kReadBackAt1kHz = {
    Sent("FREQ?"),      Read("+1.00000000000000E+03"), Read("[stb 0]"),
    Sent("PULS:DCYC?"), Read("+5.00000000000000E+01"), Read("[stb 0]"),
};

Lines Concat(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TimeOutTest,
    ::testing::Values(
        // The command never reaches the instrument; the read-back shows what it kept.
        TimeOutCase{"CommandWrite", R"([{"function": "viWrite", "prefix": "FREQ ", "timeout": true}])",
                    [](MainPanelLiveTest&) {}, "2.2 M", Concat({Sent("[clear]")}, kReadBackAt1kHz), "1 kHz"},
        // The start-up read the frequency once; the read-back's reply is the second.
        // The field keeps the text typed, and the duty cycle is not asked for.
        TimeOutCase{"ReadBackReply",
                    R"([{"function": "viRead", "prefix": "FREQ?", "call": 2, "timeout": true}])",
                    [](MainPanelLiveTest&) {},
                    "2.2 M",
                    {Sent("FREQ 2200000"), Read("[stb 0]"), Sent("FREQ?"), Sent("[clear]")},
                    "2.2 M"},
        // The report of a refusal cannot read the error queue: the error query reports
        // the time-out itself, and the report ends.
        TimeOutCase{"ErrorQueueRead", R"([{"function": "viRead", "prefix": "SYST:ERR?", "timeout": true}])",
                    [](MainPanelLiveTest& t) { t.ChooseFunction(kRampIndex); }, "200 k",
                    Concat({Sent("FREQ 2e+05"), Read("[stb 4]"), Sent("[clear]"), Sent("SYST:ERR?"), Sent("[clear]")},
                           kReadBackAt1kHz),
                    "1 kHz"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
