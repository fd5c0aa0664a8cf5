// A VISA without viFlush: the driver loads it all the same, and on a stream it reads
// the waiting input away at once (time-out 0) before a query, then puts the
// session's time-out back.
#include "CDriverLibrary.h"
#include "CFakeVisa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DriverWithoutFlush, ReadsStaleInputAwayOnAStream)
{
    const CFakeVisa fake("libvisa.so.0");
    const CDriverLibrary& api = CDriverLibrary::Get();
    ViSession vi = VI_NULL;
    ASSERT_EQ(api.init("TCPIP0::192.168.0.7::5025::SOCKET", VI_FALSE, VI_FALSE, &vi), VI_SUCCESS);
    ASSERT_EQ(api.timeOut(vi, 5000), VI_SUCCESS);
    fake.PushInput("+9.00000000000000E+00\n");
    fake.PushReply("+2.50000000000000E+03\n");
    fake.ClearLog();

    ViReal64 value = 0;
    EXPECT_EQ(api.cmdReal64_Q(vi, "FREQ?", &value), VI_SUCCESS);
    EXPECT_EQ(value, 2500.0);
    const std::vector<std::string> expected = {
        "viGetAttribute 3FFF001A",      "viSetAttribute 3FFF001A 0", "viRead", "viRead",
        "viSetAttribute 3FFF001A 5000", "viWrite FREQ?\n",           "viRead"};
    EXPECT_EQ(fake.Log(), expected);
    EXPECT_EQ(api.close(vi), VI_SUCCESS);
}

} // namespace
