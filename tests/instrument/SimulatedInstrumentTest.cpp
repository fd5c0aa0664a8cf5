// The simulated instrument: defaults, the mode rule, Reset and its fixed answers.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "instrument/SimulatedInstrument.h"
#include "resources/SfpResources.h"

namespace {

// One numeric setting: its getter and the value expected of it. Returning double lets getters of
// integer and floating-point settings share one table, and the small integers used here convert
// exactly.
struct DefaultRow {
    const char* name;
    std::function<double(CInstrument&, short)> get;
    double value;
};

// The expected values are written out here instead of being read from the class, so a changed
// default makes the tests fail. The user waveform is text and is checked separately in
// ExpectDefaults.
const std::vector<DefaultRow> kDefaults = {
    {"Function", [](CInstrument& i, short f) { return i.GetFunction(f); }, 0},
    {"AmFunction", [](CInstrument& i, short f) { return i.GetAmFunction(f); }, 0},
    {"FmFunction", [](CInstrument& i, short f) { return i.GetFmFunction(f); }, 0},
    {"AmSource", [](CInstrument& i, short f) { return i.GetAmSource(f); }, 0},
    {"SweepSpacing", [](CInstrument& i, short f) { return i.GetSweepSpacing(f); }, 0},
    {"TriggerSource", [](CInstrument& i, short f) { return i.GetTriggerSource(f); }, 0},
    {"OutputLoad", [](CInstrument& i, short f) { return i.GetOutputLoad(f); }, 1},
    {"AmState", [](CInstrument& i, short f) { return i.GetAmState(f); }, 0},
    {"FmState", [](CInstrument& i, short f) { return i.GetFmState(f); }, 0},
    {"SweepState", [](CInstrument& i, short f) { return i.GetSweepState(f); }, 0},
    {"Frequency", [](CInstrument& i, short f) { return i.GetFrequency(f); }, 1000.0},
    {"Amplitude", [](CInstrument& i, short f) { return i.GetAmplitude(f); }, 0.1},
    {"Offset", [](CInstrument& i, short f) { return i.GetOffset(f); }, 0.0},
    {"DutyCycle", [](CInstrument& i, short f) { return i.GetDutyCycle(f); }, 50.0},
    {"AmDepth", [](CInstrument& i, short f) { return i.GetAmDepth(f); }, 100.0},
    {"AmFrequency", [](CInstrument& i, short f) { return i.GetAmFrequency(f); }, 100.0},
    {"FmDeviation", [](CInstrument& i, short f) { return i.GetFmDeviation(f); }, 100.0},
    {"FmFrequency", [](CInstrument& i, short f) { return i.GetFmFrequency(f); }, 100.0},
    {"SweepTime", [](CInstrument& i, short f) { return i.GetSweepTime(f); }, 1.0},
    {"StartFrequency", [](CInstrument& i, short f) { return i.GetStartFrequency(f); }, 100.0},
    {"StopFrequency", [](CInstrument& i, short f) { return i.GetStopFrequency(f); }, 1000.0},
    {"BurstState", [](CInstrument& i, short f) { return i.GetBurstState(f); }, 0},
    {"BurstSource", [](CInstrument& i, short f) { return i.GetBurstSource(f); }, 0},
    {"BurstCount", [](CInstrument& i, short f) { return i.GetBurstCount(f); }, 1},
    {"BurstPhase", [](CInstrument& i, short f) { return i.GetBurstPhase(f); }, 0.0},
    {"BurstRate", [](CInstrument& i, short f) { return i.GetBurstRate(f); }, 100.0},
    {"TriggerSlope", [](CInstrument& i, short f) { return i.GetTriggerSlope(f); }, 1},
    {"FskFrequency", [](CInstrument& i, short f) { return i.GetFskFrequency(f); }, 100.0},
    {"FskState", [](CInstrument& i, short f) { return i.GetFskState(f); }, 0},
    {"FskSource", [](CInstrument& i, short f) { return i.GetFskSource(f); }, 0},
    {"FskRate", [](CInstrument& i, short f) { return i.GetFskRate(f); }, 10.0},
};

std::string UserWaveform(CInstrument& instrument, int fromInstrument)
{
    char buffer[32];
    // The filler leaves no zero byte in the buffer, so the terminator has to come from
    // GetUserWaveform. The string returned below relies on it.
    std::memset(buffer, 'x', sizeof buffer);
    instrument.GetUserWaveform(buffer, fromInstrument);
    return buffer;
}

// Checks every setting with the flag at 0 and at 1, since the simulated instrument must give the
// same answer either way. The comparison is exact, without a tolerance, and the row's name in the
// message tells which setting differs.
void ExpectDefaults(CInstrument& instrument)
{
    for (short fromInstrument : {0, 1}) {
        for (const DefaultRow& row : kDefaults)
            EXPECT_EQ(row.get(instrument, fromInstrument), row.value) << row.name << " from " << fromInstrument;
        EXPECT_EQ(UserWaveform(instrument, fromInstrument), "SINC");
    }
}

TEST(SimulatedInstrument, StartsAtTheDefaults)
{
    // No Reset is called here: construction alone must produce the defaults.
    CSimulatedInstrument instrument;
    ExpectDefaults(instrument);
    EXPECT_EQ(instrument.IsLive(), 0);
    EXPECT_EQ(instrument.IsBusy(), 0);
}

TEST(SimulatedInstrument, StoresWhatItIsGivenWithoutRangeChecks)
{
    CSimulatedInstrument instrument;
    instrument.SetFrequency(-5.0);
    instrument.SetFunction(42);
    instrument.SetBurstCount(0);
    instrument.SetUserWaveform("NEG_RAMP");
    // SyncAll stands between the writes and the reads to show that it leaves stored settings as
    // they are, even values such as a frequency of -5.
    instrument.SyncAll();
    EXPECT_EQ(instrument.GetFrequency(1), -5.0);
    EXPECT_EQ(instrument.GetFunction(1), 42);
    EXPECT_EQ(instrument.GetBurstCount(0), 0);
    EXPECT_EQ(UserWaveform(instrument, 1), "NEG_RAMP");
}

TEST(SimulatedInstrument, ResetReturnsEverySettingToItsDefault)
{
    CSimulatedInstrument instrument;
    // Each value differs from its default, for instance trigger slope 0 against 1 and burst count
    // 77 against 1, so a Reset that skips one of these settings fails the check.
    instrument.SetFrequency(2200000.0);
    instrument.SetUserWaveform("EXP_RISE");
    instrument.SetTriggerSlope(0);
    instrument.SetOutputLoad(0);
    instrument.SetFskState(1);
    instrument.SetBurstCount(77);
    instrument.SetFskRate(3.0);
    instrument.Reset();
    ExpectDefaults(instrument);
}

TEST(SimulatedInstrument, ALongCachedNameIsCutToTheBuffer)
{
    CSimulatedInstrument instrument;
    // The getter is given no buffer size and cuts the name itself: 40 characters become 31, which
    // with the terminator fill the 32 bytes in UserWaveform. A caller's buffer must hold at least
    // that much.
    instrument.SetUserWaveform(std::string(40, 'W'));
    EXPECT_EQ(UserWaveform(instrument, 0), std::string(31, 'W'));
}

// The five modulation modes: at most one on.
struct ModeRow {
    const char* name;
    // The setter also serves as the row's identity: the tests compare it to tell the mode under
    // test from the others.
    void (CInstrument::*set)(short);
    short (CInstrument::*get)(short);
};

// The table supplies both the test parameters and the other modes that each test checks against,
// so a mode added here is covered in both roles.
const ModeRow kModes[] = {
    {"Am", &CInstrument::SetAmState, &CInstrument::GetAmState},
    {"Fm", &CInstrument::SetFmState, &CInstrument::GetFmState},
    {"Sweep", &CInstrument::SetSweepState, &CInstrument::GetSweepState},
    {"Burst", &CInstrument::SetBurstState, &CInstrument::GetBurstState},
    {"Fsk", &CInstrument::SetFskState, &CInstrument::GetFskState},
};

class ModeRuleTest : public ::testing::TestWithParam<ModeRow> {};

TEST_P(ModeRuleTest, SwitchingOnSwitchesTheOthersOff)
{
    CSimulatedInstrument instrument;
    // Switches on every mode in turn, the tested one included. Under the rule only the last, Fsk,
    // is still on afterwards. With Am under test, the next step then has to turn Fsk off and leave
    // Am at 2. The value 2 shows that the number given is stored as it is and that on does not
    // mean just 1.
    for (const ModeRow& other : kModes)
        (instrument.*other.set)(1);
    (instrument.*GetParam().set)(2);
    for (const ModeRow& mode : kModes)
        EXPECT_EQ((instrument.*mode.get)(0), mode.set == GetParam().set ? 2 : 0) << mode.name;
}

TEST_P(ModeRuleTest, SwitchingOffChangesNothingElse)
{
    CSimulatedInstrument instrument;
    // Picks a mode other than the tested one: Fm when Am is under test, otherwise Am.
    const ModeRow& other = kModes[kModes[0].set == GetParam().set ? 1 : 0];
    (instrument.*other.set)(1);
    (instrument.*GetParam().set)(0);
    // Setting a mode to 0 must not apply the rule that turns the others off, so the other mode
    // keeps its 1.
    EXPECT_EQ((instrument.*other.get)(0), 1);
    EXPECT_EQ((instrument.*GetParam().get)(0), 0);
}

// The row names become the endings of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(EveryMode, ModeRuleTest, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SimulatedInstrument, FixedAnswers)
{
    CSimulatedInstrument instrument;
    // Starting values that differ from the answers prove that ErrorQuery writes both outputs.
    int code = 99;
    char text[256] = "old";
    instrument.ErrorQuery(&code, text);
    // Code 0 on the first query means an empty error queue, so a caller that drains errors stops
    // at once.
    EXPECT_EQ(code, 0);
    EXPECT_STREQ(text, "None");
    char lock[16];
    instrument.GetPhaseLockState(lock);
    EXPECT_STREQ(lock, "Unlocked");
    EXPECT_EQ(instrument.GetSlot(), -1);
    EXPECT_EQ(instrument.GetLogicalAddress(), -1);
    EXPECT_EQ(instrument.GetResourceName(), "Addr Unknown");
    EXPECT_EQ(instrument.GetInterfaceType(), 0);
    EXPECT_EQ(instrument.GetReservedValue(), 15000);
    EXPECT_EQ(instrument.GetLastStatus(), 0);
    EXPECT_EQ(instrument.QueryOpc(), 0);
    EXPECT_EQ(instrument.ReadStatusByte(), 0);
    // These calls have no result to compare; they only have to be accepted without an exception.
    EXPECT_NO_THROW(instrument.Trigger());
    EXPECT_NO_THROW(instrument.ClearStatus());
    EXPECT_NO_THROW(instrument.DeviceClear());
}

TEST(SimulatedInstrument, SelfTestPasses)
{
    InstallSfpResources();
    CSimulatedInstrument instrument;
    // The old text must be replaced as a whole, terminator included, for the comparison to hold.
    char text[320] = "old";
    instrument.SelfTest(text);
    EXPECT_STREQ(text, "Self Test Passed.");
}

} // namespace
