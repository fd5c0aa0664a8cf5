// The program against r7320-sim over TCP, through the stand-in VISA's SOCKET
// resource named on the command line: the Main panel runs live, a committed
// value reaches the server, where another client reads it, each message carries
// its own status query, and a stream that answered late, twice, too long or not
// at all is back in step at the next exchange.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LiveProgramFixture.h"
#include "SimServerProcess.h"
#include "classlib/Library.h"
#include "connection/DriverLibrary.h"
#include "instrument/DriverEntryPoints.h"
#include "instrument/DriverInstrument.h"
#include "resources/ResourceIds.h"

namespace {

class SocketLiveTest : public LiveProgramFixture {
public:
    // One server for the suite, outliving every program the tests start.
    static void SetUpTestSuite() { s_server = std::make_unique<SimServerProcess>(R7320_SIM_PROGRAM); }
    static void TearDownTestSuite() { s_server.reset(); }

protected:
    void SetUp() override
    {
        LiveProgramFixture::SetUp();
        ASSERT_GT(s_server->Port(), 0) << "r7320-sim did not start";
        m_resource = "TCPIP0::127.0.0.1::" + std::to_string(s_server->Port()) + "::SOCKET";
        Configure({}); // no simulated resources: only the server answers
        ASSERT_EQ(AskServer("*RST;*CLS;*OPC?"), "1"); // each test from the same settings
    }

    // The socket resource listed with faults of the stand-in VISA.
    void ConfigureFaults(const std::string& faults)
    {
        Configure({R"({"resource": ")" + m_resource + R"(", "faults": )" + faults + "}"});
    }

    // Asks the server over a connection of its own.
    static std::string AskServer(const std::string& query)
    {
        LineClient client(s_server->Port());
        EXPECT_TRUE(client.Connected());
        EXPECT_TRUE(client.Send(query));
        return client.ReadLine();
    }

    // Lines of the stand-in's log for this resource.
    std::string Sent(const std::string& message) const { return ::Sent(message, m_resource); }
    std::string Read(const std::string& reply) const { return ::Read(reply, m_resource); }

    static std::unique_ptr<SimServerProcess> s_server;
    std::string m_resource;
};

std::unique_ptr<SimServerProcess> SocketLiveTest::s_server;

TEST_F(SocketLiveTest, TheMainPanelRunsLiveAndACommittedValueReachesTheServer)
{
    ASSERT_TRUE(Start("/a " + m_resource));

    EXPECT_TRUE(driver.MessageBoxes().empty());
    ASSERT_NE(dynamic_cast<CDriverInstrument*>(app.m_pInstrument), nullptr) << "not live";
    EXPECT_EQ(app.GetResourceName(), m_resource);
    EXPECT_EQ(AddressText(), m_resource); // no slot to show
    EXPECT_EQ(app.m_crLiveColor, kLiveGreen);
    EXPECT_EQ(LampCentre(), kLiveGreen);

    MarkLog();
    Commit(IDC_MAIN_FREQUENCY_EDIT, "2.2 M");

    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "2.2 MHz");
    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(AskServer("FREQ?"), "+2.20000000000000E+06");
    // Each message asks for the status byte itself: one round trip each (the
    // serial poll of GPIB, "[stb 0]", is a second one on a socket).
    EXPECT_EQ(LogSinceMark(), (Lines{
                                  Sent("FREQ 2200000;*STB?"),
                                  Read("0"),
                                  Sent("FREQ?;*STB?"),
                                  Read("+2.20000000000000E+06;16"),
                                  Sent("PULS:DCYC?;*STB?"),
                                  Read("+5.00000000000000E+01;16"),
                              }));
}

// The instrument refuses a value the panel lets through: the error bit comes back
// with the command's own reply, and the report drains the queue as on GPIB.
TEST_F(SocketLiveTest, AnInstrumentErrorComesBackInTheCommandsReply)
{
    constexpr int kRampIndex = 3; // "Ramp" in the function list
    ASSERT_TRUE(Start("/a " + m_resource));
    driver.ChooseListEntry(Item(IDC_MAIN_FUNCTION_LIST), kRampIndex);
    ASSERT_TRUE(driver.MessageBoxes().empty()) << driver.MessageBoxes().front().text;
    MarkLog();

    Commit(IDC_MAIN_FREQUENCY_EDIT, "200 k");

    EXPECT_EQ(BoxTexts(), Lines{"Instrument reports error: -221  Settings conflict"});
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
    const Lines expected = {
        Sent("FREQ 2e+05;*STB?"),
        Read("4"),
        Sent("[clear]"),
        Sent("SYST:ERR?"),
        Read(R"(-221,"Settings conflict")"),
        Sent("SYST:ERR?"),
        Read(R"(0,"No error")"),
        Sent("FREQ?;*STB?"),
        Read("+1.00000000000000E+03;16"),
    };
    const Lines log = LogSinceMark();
    ASSERT_GE(log.size(), expected.size());
    EXPECT_EQ(Lines(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
}

// A command whose write timed out never reached the server: the commit reports the
// time-out, and the read-backs show what the server kept.
TEST_F(SocketLiveTest, ACommandThatNeverLeftIsATimeOut)
{
    ConfigureFaults(R"([{"function": "viWrite", "prefix": "FREQ ", "timeout": true}])");
    ASSERT_TRUE(Start("/a " + m_resource));
    ASSERT_TRUE(driver.MessageBoxes().empty()) << driver.MessageBoxes().front().text;
    MarkLog();

    Commit(IDC_MAIN_FREQUENCY_EDIT, "2.2 M");

    EXPECT_EQ(BoxTexts(), Lines{"Time Out !"});
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
    EXPECT_EQ(AskServer("FREQ?"), "+1.00000000000000E+03");
    EXPECT_EQ(LogSinceMark(), (Lines{
                                  Sent("[clear]"),
                                  Sent("FREQ?;*STB?"),
                                  Read("+1.00000000000000E+03;16"),
                                  Sent("PULS:DCYC?;*STB?"),
                                  Read("+5.00000000000000E+01;16"),
                              }));
}

// A command error skips the rest of its message, the "*STB?" too: the combined
// message goes unanswered, and the poll after its time-out still reports the
// error. A user waveform name, free text, is polled for at once. The session
// stays in step.
TEST_F(SocketLiveTest, ACommandErrorInTheFirstPartIsStillReported)
{
    HMODULE library = CDriverLibrary::Load();
    ASSERT_NE(library, nullptr);
    const std::optional<ViSession> session = CDriverLibrary::OpenSession(library, m_resource, false);
    ASSERT_TRUE(session.has_value());
    DriverEntryPoints api;
    ASSERT_TRUE(ResolveDriverEntryPoints(library, api));
    const auto timeOut = reinterpret_cast<DriverTimeOutFunction>(GetProcAddress(library, "cvr7320_timeOut"));
    ASSERT_NE(timeOut, nullptr);
    MarkLog();

    // Only the unanswered message waits out the time-out; 1 s leaves the poll after it room.
    ASSERT_EQ(timeOut(*session, 1000), VI_SUCCESS);
    EXPECT_EQ(api.cmd(*session, "FREQ 1e3x"), CVR7320_ERROR_INSTR_ERROR);
    ASSERT_EQ(timeOut(*session, 5000), VI_SUCCESS);
    EXPECT_EQ(api.cmd(*session, "FUNC:USER my wave"), CVR7320_ERROR_INSTR_ERROR);
    ViInt32 code = 1;
    ViChar text[256];
    std::vector<ViInt32> codes;
    while (code != 0 && codes.size() < 4 && api.errorQuery(*session, &code, text) == VI_SUCCESS)
        codes.push_back(code);
    ViReal64 frequency = 0;
    EXPECT_EQ(api.cmdReal64Query(*session, "FREQ?", &frequency), VI_SUCCESS);
    EXPECT_EQ(frequency, 1000.0);
    api.close(*session);
    FreeLibrary(library);

    EXPECT_EQ(codes, (std::vector<ViInt32>{-131, -103, 0}));
    EXPECT_EQ(LogSinceMark(), (Lines{
                                  Sent("FREQ 1e3x;*STB?"),
                                  Read("[stb 4]"),
                                  Sent("FUNC:USER my wave"),
                                  Read("[stb 4]"),
                                  Sent("SYST:ERR?"),
                                  Read(R"(-131,"Invalid suffix")"),
                                  Sent("SYST:ERR?"),
                                  Read(R"(-103,"Invalid separator")"),
                                  Sent("SYST:ERR?"),
                                  Read(R"(0,"No error")"),
                                  Sent("FREQ?;*STB?"),
                                  Read("+1.00000000000000E+03;16"),
                                  m_resource + " - [close]",
                              }));
}

// A setting another client changed on the server is what the program reads at
// start-up.
TEST_F(SocketLiveTest, TheStartUpShowsWhatTheServerHolds)
{
    LineClient other(s_server->Port());
    ASSERT_TRUE(other.Send("FREQ 3300;:PULS:DCYC 25;*OPC?"));
    ASSERT_EQ(other.ReadLine(), "1"); // done before the program starts

    ASSERT_TRUE(Start("/a " + m_resource));

    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "3.3 kHz");
    EXPECT_EQ(Text(IDC_MAIN_DUTY_CYCLE_EDIT), "25 %");
}

// A stream fault on the read-back of a committed frequency (the start-up read the
// frequency once, so the read-back's reply is the second).
struct StreamFaultCase {
    const char* name;
    const char* fault;
    std::vector<std::string> boxes; // what the commit reports
};

void PrintTo(const StreamFaultCase& c, std::ostream* os) { *os << c.name; }

class StreamOutOfStepTest : public SocketLiveTest, public ::testing::WithParamInterface<StreamFaultCase> {};

TEST_P(StreamOutOfStepTest, IsReportedOnceAndTheNextExchangeIsInStep)
{
    const StreamFaultCase& c = GetParam();
    ConfigureFaults(std::string(R"([{"function": "viRead", "prefix": "FREQ?", "call": 2, )") + c.fault + "}]");
    ASSERT_TRUE(Start("/a " + m_resource));
    ASSERT_TRUE(driver.MessageBoxes().empty()) << driver.MessageBoxes().front().text;

    Commit(IDC_MAIN_FREQUENCY_EDIT, "2.2 M");
    EXPECT_EQ(BoxTexts(), c.boxes);
    driver.ClearMessageBoxes();

    driver.ChooseMenu(ID_SYSTEM_SYNC);

    EXPECT_TRUE(BoxTexts().empty()) << BoxTexts().front();
    EXPECT_EQ(app.m_pInstrument->GetLastStatus(), VI_SUCCESS);
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "2.2 MHz");
    EXPECT_EQ(Text(IDC_MAIN_DUTY_CYCLE_EDIT), "50 %");
    EXPECT_EQ(Text(IDC_MAIN_AMPLITUDE_EDIT), "100 mVpp");
    EXPECT_EQ(driver.WaitCursorDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faults, StreamOutOfStepTest,
                         ::testing::Values(
                             // The reply is there, but only after the time-out.
                             StreamFaultCase{"LateReply", R"("timeout": true)", {"Time Out !"}},
                             StreamFaultCase{"FailedRead",
                                             R"("status": "VI_ERROR_IO")",
                                             {"An I/O error stopped the exchange with the instrument."}},
                             // The reply comes whole, and a second copy of it waits behind it: nothing failed.
                             StreamFaultCase{"ReplyTwice", R"("twice": true)", {}},
                             // Longer than the driver reads before it gives up on a reply.
                             StreamFaultCase{"ReplyTooLong", R"("longer": 100000)", {"API failure."}}),
                         [](const auto& info) { return std::string(info.param.name); });

// An instrument whose connection ends: every exchange after it says so with the
// status of a lost connection.
TEST_F(SocketLiveTest, AClosedConnectionIsReportedAsLost)
{
    SimServerProcess own(R7320_SIM_PROGRAM);
    ASSERT_GT(own.Port(), 0);
    ASSERT_TRUE(Start("/a TCPIP0::127.0.0.1::" + std::to_string(own.Port()) + "::SOCKET"));
    ASSERT_TRUE(driver.MessageBoxes().empty()) << driver.MessageBoxes().front().text;
    own.Stop();

    Commit(IDC_MAIN_FREQUENCY_EDIT, "2.2 M");

    EXPECT_FALSE(driver.MessageBoxes().empty());
    EXPECT_EQ(app.m_pInstrument->GetLastStatus(), VI_ERROR_CONN_LOST);
    driver.ChooseMenu(ID_SYSTEM_SYNC);
    EXPECT_EQ(app.m_pInstrument->GetLastStatus(), VI_ERROR_CONN_LOST);
}

} // namespace
