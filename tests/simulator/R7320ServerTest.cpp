// r7320-sim serves the simulated instrument on the loopback address.
#include "SimServerProcess.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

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
