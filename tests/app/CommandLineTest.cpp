// The command-line switches as the start-up reads them: "/x" or "-x" anywhere in
// the lower-cased line, and the resource string that follows "/a" (or "-a").
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "connection/CommandLineSwitches.h"

namespace {

struct SwitchCase {
    const char* title;
    std::string line;
    bool explicitResource; // "/a" or "-a"
    bool acceptAll;        // "/n" or "-n"
    bool reset;            // "/r" or "-r"
    std::optional<std::string> resource;
};

const SwitchCase kCases[] = {
    {"EmptyLineHasNoSwitch", "", false, false, false, std::nullopt},
    {"LowerCaseSlashes", "/n /r", false, true, true, std::nullopt},
    {"UpperCaseSlashes", "/N /R", false, true, true, std::nullopt},
    {"UpperCaseDashes", "-N -R", false, true, true, std::nullopt},
    {"SwitchInsideAWord", "xyz/Rabc", false, false, true, std::nullopt},
    {"ResourceInUpperCase", "/a vxi0::24::instr", true, false, false, "VXI0::24::INSTR"},
    {"UpperCaseSwitchMixedResource", "/A Gpib0::9::Instr", true, false, false, "GPIB0::9::INSTR"},
    {"BlanksSkippedUpToNextBlank", "/a    vxi0::24::instr   /n", true, true, false, "VXI0::24::INSTR"},
    {"DashRInsideResourceRequestsReset", "/a tcpip0::my-router::inst0::instr", true, false, true,
     "TCPIP0::MY-ROUTER::INST0::INSTR"},
    {"ExplicitResourceWithAcceptAll", "/n /a gpib0::9::instr", true, true, false, "GPIB0::9::INSTR"},
    {"SlashAAtTheEndIsEmpty", "/n /a", true, true, false, ""},
    {"SlashAOutranksEarlierDashA", "-a first /a second", true, false, false, "SECOND"},
    {"DashAWhenNoSlashA", "-A Vxi0::3::Instr", true, false, false, "VXI0::3::INSTR"},
    {"NoBlankAfterSwitch", "/avxi0::1::instr", true, false, false, "VXI0::1::INSTR"},
    {"OtherTextIgnored", "hello world /x", false, false, false, std::nullopt},
};

void PrintTo(const SwitchCase& c, std::ostream* os)
{
    *os << '"' << c.line << '"';
}

class CommandLineSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(CommandLineSwitches, AreFoundAnywhereInAnyCase)
{
    const SwitchCase& c = GetParam();
    const std::string lowered = ToLowerCase(c.line);
    EXPECT_EQ(HasSwitch(lowered, 'a'), c.explicitResource);
    EXPECT_EQ(HasSwitch(lowered, 'n'), c.acceptAll);
    EXPECT_EQ(HasSwitch(lowered, 'r'), c.reset);
    EXPECT_EQ(ExplicitResource(lowered), c.resource);
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineSwitches, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace
