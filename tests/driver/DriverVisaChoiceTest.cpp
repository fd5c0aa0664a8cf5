// Which VISA library the driver takes: the library path offers, under the first
// name of the list, a VISA that lacks a function the driver needs, and a complete
// one under a later name.
#include "CDriverLibrary.h"
#include "CFakeVisa.h"

#include <gtest/gtest.h>

namespace {

TEST(DriverVisaChoice, PassesOverAnIncompleteLibrary)
{
    const CFakeVisa incomplete("libvisa.so.0");
    const CFakeVisa complete("libvisa.so");
    const CDriverLibrary& api = CDriverLibrary::Get();

    ViSession vi = VI_NULL;
    ASSERT_EQ(api.init("GPIB0::9::INSTR", VI_FALSE, VI_FALSE, &vi), VI_SUCCESS);
    EXPECT_EQ(api.trg(vi), VI_SUCCESS);
    EXPECT_EQ(api.close(vi), VI_SUCCESS);

    EXPECT_TRUE(incomplete.Log().empty());
    const std::vector<std::string> expected = {"viOpenDefaultRM",
                                               "viOpen GPIB0::9::INSTR",
                                               "viSetAttribute 3FFF0018 10",
                                               "viSetAttribute 3FFF0038 1",
                                               "viGetAttribute 3FFF0171",
                                               "viAssertTrigger 0",
                                               "viClose",
                                               "viClose"};
    EXPECT_EQ(complete.Log(), expected);
}

} // namespace
