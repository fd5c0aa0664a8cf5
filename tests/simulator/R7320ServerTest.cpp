// r7320-sim serves the simulated instrument on the loopback address.
#include "SimServerProcess.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <memory>
#include <utility>
#include <vector>

TEST(R7320ServerTest, AnswersQueriesAndStopsOnSigterm)
{
    SimServerProcess server(R7320_SIM_PROGRAM);
    ASSERT_GT(server.Port(), 0);
    {
        LineClient client(server.Port());
        ASSERT_TRUE(client.Connected());
        ASSERT_TRUE(client.Send("*IDN?"));
        EXPECT_EQ(client.ReadLine(), "CORVANE,R7320,0,A.01.00");
        ASSERT_TRUE(client.Send("FREQ 2.2e6"));
        ASSERT_TRUE(client.Send("FREQ?;:BM:NCYC INF;NCYC?"));
        EXPECT_EQ(client.ReadLine(), "+2.20000000000000E+06;+9.90000000000000E+37");
    }
    // A second client sees the same instrument, and the errors the first one left.
    LineClient second(server.Port());
    ASSERT_TRUE(second.Connected());
    ASSERT_TRUE(second.Send("FOO"));
    ASSERT_TRUE(second.Send("FREQ?\nSYST:ERR?"));
    EXPECT_EQ(second.ReadLine(), "+2.20000000000000E+06");
    EXPECT_EQ(second.ReadLine(), "-113,\"Undefined header\"");

    const int status = server.Stop();
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(R7320ServerTest, OptionsReachTheInstrument)
{
    SimServerProcess server(R7320_SIM_PROGRAM, {"--pll-unlocked", "--serial", "SN42"});
    ASSERT_GT(server.Port(), 0);
    LineClient client(server.Port());
    ASSERT_TRUE(client.Send("*IDN?;*OPT?;:STAT:QUES:COND?"));
    EXPECT_EQ(client.ReadLine(), "CORVANE,R7320,SN42,A.01.00;1:PLL;64");
}

TEST(R7320ServerTest, OverlongLineIsDroppedAndReported)
{
    SimServerProcess server(R7320_SIM_PROGRAM);
    ASSERT_GT(server.Port(), 0);
    LineClient client(server.Port());
    ASSERT_TRUE(client.Send("FREQ 2000;" + std::string(100000, ' ') + "FREQ?"));
    ASSERT_TRUE(client.Send("FREQ?;:SYST:ERR?"));
    EXPECT_EQ(client.ReadLine(), "+1.00000000000000E+03;-363,\"Input buffer overrun\"");
}

namespace {

constexpr std::size_t kMaxClients = 16;
constexpr const char* kServerFullLine = "r7320-sim: too many clients, connection closed";

// Clients that connected and were served once, so the server holds each of them.
std::vector<std::unique_ptr<LineClient>> ConnectServed(int port, std::size_t count)
{
    std::vector<std::unique_ptr<LineClient>> clients;
    for (std::size_t i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<LineClient>(port));
        EXPECT_TRUE(clients.back()->Send("*OPC?"));
        EXPECT_EQ(clients.back()->ReadLine(), "1") << "client " << i;
    }
    return clients;
}

} // namespace

// A full server says why it refuses a client, so that the client's first read
// fails visibly instead of meeting a silent close.
TEST(R7320ServerTest, AClientBeyondTheLimitIsToldTheServerIsFull)
{
    SimServerProcess server(R7320_SIM_PROGRAM);
    ASSERT_GT(server.Port(), 0);
    const auto clients = ConnectServed(server.Port(), kMaxClients);

    LineClient refused(server.Port());
    ASSERT_TRUE(refused.Connected()); // the kernel completes the connection
    refused.Send("*IDN?");
    EXPECT_EQ(refused.ReadLine(), kServerFullLine);
    EXPECT_EQ(refused.ReadLine(), "") << "the connection must be closed";

    // The clients it holds are served on.
    ASSERT_TRUE(clients.front()->Send("*IDN?"));
    EXPECT_EQ(clients.front()->ReadLine(), "CORVANE,R7320,0,A.01.00");
}

// Idle clients are disconnected after the idle time-out and make room for new
// ones; a client that keeps talking stays, however long it has been connected.
TEST(R7320ServerTest, IdleClientsTimeOutAndTheServerTakesNewOnes)
{
    SimServerProcess server(R7320_SIM_PROGRAM, {"--idle-timeout", "0.5"});
    ASSERT_GT(server.Port(), 0);
    LineClient talker(server.Port());
    auto idle = ConnectServed(server.Port(), kMaxClients - 1);

    // The talker keeps talking until every idle client has been closed.
    while (!idle.empty()) {
        ASSERT_TRUE(talker.Send("*OPC?"));
        ASSERT_EQ(talker.ReadLine(), "1") << "the talker was disconnected";
        std::erase_if(idle, [](const auto& client) { return client->ClosedWithin(1); });
    }

    LineClient newcomer(server.Port());
    ASSERT_TRUE(newcomer.Send("*IDN?"));
    EXPECT_EQ(newcomer.ReadLine(), "CORVANE,R7320,0,A.01.00");
    ASSERT_TRUE(talker.Send("*OPC?"));
    EXPECT_EQ(talker.ReadLine(), "1");
}

TEST(R7320ServerTest, TheIdleTimeOutTakesSecondsOnly)
{
    const std::pair<const char*, bool> kValues[] = {
        {"0", true}, {"2.5", true}, {"-1", false}, {"ten", false}, {"1e9", false}, {"nan", false}, {"", false},
    };
    for (const auto& [value, accepted] : kValues) {
        SimServerProcess server(R7320_SIM_PROGRAM, {"--idle-timeout", value});
        EXPECT_EQ(server.Port() > 0, accepted) << '"' << value << '"';
    }
}
