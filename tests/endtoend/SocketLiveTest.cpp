// The program against r7320-sim over TCP, through the stand-in VISA's SOCKET
// resource named on the command line: the Main panel runs live, and a committed
// value reaches the server, where another client reads it.
#include <memory>
#include <string>

#include "LiveProgramFixture.h"
#include "SimServerProcess.h"
#include "instrument/DriverInstrument.h"

namespace {

using namespace mainpanel;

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
    Commit(kFrequency, "2.2 M");

    EXPECT_EQ(Text(kFrequency), "2.2 MHz");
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
    EXPECT_EQ(Text(kFrequency), "3.3 kHz");
    EXPECT_EQ(Text(kDuty), "25 %");
}

} // namespace
