// The command-line switches as the start-up reads them: "/x" or "-x" in any case
// anywhere in the line but inside the resource string that follows "/a" (or
// "-a"), and that resource string.
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "connection/CommandLineSwitches.h"

namespace {

struct SwitchCase {
    // Becomes the test's name, so it must be unique in the table and hold only letters, digits and
    // underscores.
    const char* title;
    std::string line;
    bool explicitResource; // "/a" or "-a"
    bool acceptAll; // "/n" or "-n"
    bool reset; // "/r" or "-r"
    // No value means that there is no "/a" or "-a". An empty string means that the switch is there
    // with nothing after it, as in "/n /a".
    std::optional<std::string> resource;
};

// The resource string starts after the switch, with blanks skipped, and runs to the next blank. So
// "/a res/r" gives "RES/R" and no reset, while "/a res /r" gives "RES" and a reset. The expected
// strings are in upper case whatever the input. "/a" wins over "-a" even when it comes later in
// the line.
const SwitchCase kCases[] = {
    {"EmptyLineHasNoSwitch", "", false, false, false, std::nullopt},
    {"LowerCaseSlashes", "/n /r", false, true, true, std::nullopt},
    {"UpperCaseSlashes", "/N /R", false, true, true, std::nullopt},
    {"UpperCaseDashes", "-N -R", false, true, true, std::nullopt},
    {"SwitchInsideAWord", "xyz/Rabc", false, false, true, std::nullopt},
    {"ResourceInUpperCase", "/a vxi0::24::instr", true, false, false, "VXI0::24::INSTR"},
    {"UpperCaseSwitchMixedResource", "/A Gpib0::9::Instr", true, false, false, "GPIB0::9::INSTR"},
    {"BlanksSkippedUpToNextBlank", "/a    vxi0::24::instr   /n", true, true, false, "VXI0::24::INSTR"},
    // The resource string is a name: switches inside it are not switches.
    {"DashRInsideResourceIsNoSwitch", "/a TCPIP0::bench-r7::inst0::INSTR", true, false, false,
     "TCPIP0::BENCH-R7::INST0::INSTR"},
    {"DashRInsideDashAResourceIsNoSwitch", "-a tcpip0::bench-r7::instr", true, false, false, "TCPIP0::BENCH-R7::INSTR"},
    {"SlashNInsideResourceIsNoSwitch", "/a tcpip0::lab/n2::instr", true, false, false, "TCPIP0::LAB/N2::INSTR"},
    {"SwitchGluedToTheResourceBelongsToIt", "/a res/r", true, false, false, "RES/R"},
    {"SwitchAfterABlankCounts", "/a res /r", true, false, true, "RES"},
    {"UpperCaseResetAfterTheResource", "/a TCPIP0::bench-r7::inst0::INSTR -R", true, false, true,
     "TCPIP0::BENCH-R7::INST0::INSTR"},
    {"ResetBeforeTheResource", "-r /a bench-r7", true, false, true, "BENCH-R7"},
    {"ResetGluedBeforeTheSwitch", "x-r/a res", true, false, true, "RES"},
    {"ExplicitResourceWithAcceptAll", "/n /a gpib0::9::instr", true, true, false, "GPIB0::9::INSTR"},
    {"SlashAAtTheEndIsEmpty", "/n /a", true, true, false, ""},
    {"SlashAOutranksEarlierDashA", "-a first /a second", true, false, false, "SECOND"},
    {"DashAWhenNoSlashA", "-A Vxi0::3::Instr", true, false, false, "VXI0::3::INSTR"},
    {"NoBlankAfterSwitch", "/avxi0::1::instr", true, false, false, "VXI0::1::INSTR"},
    {"OtherTextIgnored", "hello world /x", false, false, false, std::nullopt},
};

// GoogleTest finds this by the argument's type and shows the command line in a failure message
// instead of the struct's raw bytes.
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class CommandLineSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(CommandLineSwitches, AreFoundInAnyCaseOutsideTheResourceString)
{
    const SwitchCase& c = GetParam();
    const CCommandLineSwitches switches(c.line);
    // One lower-case letter asks for all four spellings: "/a", "-a", "/A" and "-A".
    EXPECT_EQ(switches.Has('a'), c.explicitResource);
    EXPECT_EQ(switches.Has('n'), c.acceptAll);
    EXPECT_EQ(switches.Has('r'), c.reset);
    // Compares the optionals themselves, so a missing resource and an empty one do not pass for
    // each other.
    EXPECT_EQ(switches.ExplicitResource(), c.resource);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineSwitches, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace
