// The program against r7320-sim over TCP, through the stand-in VISA's SOCKET
// resource named on the command line: the Main panel runs live, a committed
// value reaches the server, where another client reads it, and a stream that
// answered late, twice, too long or not at all is back in step at the next
// exchange.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LiveProgramFixture.h"
#include "SimServerProcess.h"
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
    const auto log = LogSinceMark();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), m_resource + " > FREQ 2200000");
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
