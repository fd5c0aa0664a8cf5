// The two pieces of panel text that need no window: the user waveform's name
// cycle and the Main panel's address line.
#include <string>

#include <gtest/gtest.h>

#include "panels/MainPanelDlg.h"
#include "widgets/UserWaveformNames.h"

namespace {

struct NameCase {
    const char* text;
    StepDirection direction;
    const char* expected;
};

TEST(UserWaveformNameCycle, StepsThroughTheFiveNamesAndWraps)
{
    const NameCase cases[] = {
        // Line down moves forward, wrapping from the last name to the first.
        {"SINC", StepDirection::Down, "NEG_RAMP"},
        {"NEG_RAMP", StepDirection::Down, "EXP_RISE"},
        {"EXP_RISE", StepDirection::Down, "EXP_FALL"},
        {"EXP_FALL", StepDirection::Down, "CARDIAC"},
        {"CARDIAC", StepDirection::Down, "SINC"},
        // Line up moves backward, wrapping from the first name to the last.
        {"SINC", StepDirection::Up, "CARDIAC"},
        {"NEG_RAMP", StepDirection::Up, "SINC"},
        {"EXP_RISE", StepDirection::Up, "NEG_RAMP"},
        {"EXP_FALL", StepDirection::Up, "EXP_RISE"},
        {"CARDIAC", StepDirection::Up, "EXP_FALL"},
        // A name that holds none of the five.
        {"MYWAVE", StepDirection::Down, "SINC"},
        {"MYWAVE", StepDirection::Up, "CARDIAC"},
        {"", StepDirection::Down, "SINC"},
        {"sinc", StepDirection::Down, "SINC"}, // case-sensitive
        // A longer name counts as the first of the five it contains, in test order.
        {"MYSINC2", StepDirection::Down, "NEG_RAMP"},
        {"XCARDIACX", StepDirection::Up, "EXP_FALL"},
        {"SINC+CARDIAC", StepDirection::Down, "NEG_RAMP"},
        {"SINC+CARDIAC", StepDirection::Up, "EXP_FALL"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(NextUserWaveformName(c.text, c.direction), c.expected)
            << '"' << c.text << "\" " << (c.direction == StepDirection::Up ? "up" : "down");
    }
}

TEST(MainPanelAddress, CutsTheInstrumentSuffixAndNamesTheSlot)
{
    struct Case {
        int slot;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {3, "VXI0::24::INSTR", "Slot 3 VXI0::24"},
        {0, "GPIB-VXI0::7::INSTR", "Slot 0 GPIB-VXI0::7"},
        {-1, "Addr Unknown", "Addr Unknown"},
        {-1, "VXI0::24::INSTR", "VXI0::24"},
        {2, "ABCDE::INSTR", "Slot 2 ABCDE"}, // "::INST" at position 5: cut
        {2, "ABCD::INSTR", "Slot 2 ABCD::INSTR"}, // at position 4: kept
        {1, "TCPIP0::host::5025::SOCKET", "Slot 1 TCPIP0::host::5025::SOCKET"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatInstrumentAddress(c.slot, c.name), c.expected) << c.name << " in slot " << c.slot;
    }
}

} // namespace
