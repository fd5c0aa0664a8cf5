// The reset switch end to end: whether "*RST" reaches the simulated instrument
// behind the stand-in VISA for a command line. The resource string that "/a"
// takes is a name, so a host called bench-r7 resets nothing.
#include <algorithm>
#include <ostream>
#include <string>

#include "LiveProgramFixture.h"
#include "instrument/DriverInstrument.h"

namespace {

const std::string kResource = "TCPIP0::BENCH-R7::INST0::INSTR";

struct ResetCase {
    const char* name;
    const char* commandLine;
    bool live;
    bool reset; // "*RST" sent
};

void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

const ResetCase kCases[] = {
    {"HostNameWithDashR", "/a TCPIP0::bench-r7::inst0::INSTR", true, false},
    {"UpperCaseDashRAfterTheResource", "/a TCPIP0::bench-r7::inst0::INSTR -R", true, true},
    {"SlashRBeforeTheResource", "/r /a tcpip0::bench-r7::inst0::instr", true, true},
    // Without a blank the "/r" belongs to the resource string, which names nothing.
    {"SlashRGluedToTheResource", "/a TCPIP0::bench-r7::inst0::INSTR/r", false, false},
};

class ResetSwitchLiveTest : public LiveProgramFixture, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetSwitchLiveTest, SendsStarRstOnlyForTheSwitch)
{
    Configure({R7320Resource(kResource, 3)});

    ASSERT_TRUE(Start(GetParam().commandLine));

    EXPECT_EQ(dynamic_cast<CDriverInstrument*>(app.m_pInstrument) != nullptr, GetParam().live);
    const auto log = LogLines();
    const bool reset = std::find(log.begin(), log.end(), kResource + " > *RST") != log.end();
    EXPECT_EQ(reset, GetParam().reset);
    if (GetParam().live) {
        // The start-up read the settings (a reset or not, nothing failed).
        EXPECT_EQ(app.m_strResourceName, kResource);
        EXPECT_TRUE(driver.MessageBoxes().empty()) << driver.MessageBoxes().front().text;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ResetSwitchLiveTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
