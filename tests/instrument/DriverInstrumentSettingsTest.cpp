// The live instrument's settings: the command or header of every value, the
// decoding of every reply form, and what the cache keeps when a call fails.
#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "DriverInstrumentFixture.h"

namespace {

using ::testing::ElementsAre;

// Real-valued settings, with the largest value the instrument takes for each.
struct RealRow {
    // Becomes the test's name through the suite's name generator, so it must be unique and hold
    // only letters, digits and underscores.
    const char* name;
    void (CInstrument::*set)(double);
    double (CInstrument::*get)(short);
    // Serves twice: as the text expected in the recorded call, and as the key in driver.statuses
    // that makes only the set fail.
    const char* header;
    // The key for both the canned reply and a failure of the query, kept apart from the header so
    // that set and query can fail with different statuses.
    const char* query;
    // Tried with both signs as a reply, so a plausibility limit in the getters must lie at or
    // beyond it.
    double largest;
};

// Each row runs through every RealSettingTest. The amplitude's header and query name the unit
// first, so the number is in Vpp whatever unit the instrument was left in; the colon after the
// semicolon returns to the root of the command tree.
const RealRow kRealRows[] = {
    {"SweepTime", &CInstrument::SetSweepTime, &CInstrument::GetSweepTime, "SWE:TIME", "SWE:TIME?", 500},
    {"StartFrequency", &CInstrument::SetStartFrequency, &CInstrument::GetStartFrequency, "FREQ:STAR", "FREQ:STAR?",
     15e6},
    {"StopFrequency", &CInstrument::SetStopFrequency, &CInstrument::GetStopFrequency, "FREQ:STOP", "FREQ:STOP?", 15e6},
    {"FmFrequency", &CInstrument::SetFmFrequency, &CInstrument::GetFmFrequency, "FM:INT:FREQ", "FM:INT:FREQ?", 10000},
    {"AmFrequency", &CInstrument::SetAmFrequency, &CInstrument::GetAmFrequency, "AM:INT:FREQ", "AM:INT:FREQ?", 20000},
    {"FmDeviation", &CInstrument::SetFmDeviation, &CInstrument::GetFmDeviation, "FM:DEV", "FM:DEV?", 7.5e6},
    {"Frequency", &CInstrument::SetFrequency, &CInstrument::GetFrequency, "FREQ", "FREQ?", 15e6},
    {"Amplitude", &CInstrument::SetAmplitude, &CInstrument::GetAmplitude, "VOLT:UNIT VPP;:VOLT", "VOLT:UNIT VPP;:VOLT?",
     20},
    {"Offset", &CInstrument::SetOffset, &CInstrument::GetOffset, "VOLT:OFFS", "VOLT:OFFS?", 10},
    {"DutyCycle", &CInstrument::SetDutyCycle, &CInstrument::GetDutyCycle, "PULS:DCYC", "PULS:DCYC?", 80},
    {"AmDepth", &CInstrument::SetAmDepth, &CInstrument::GetAmDepth, "AM:DEPT", "AM:DEPT?", 120},
    {"BurstPhase", &CInstrument::SetBurstPhase, &CInstrument::GetBurstPhase, "BM:PHAS", "BM:PHAS?", 360},
    {"BurstRate", &CInstrument::SetBurstRate, &CInstrument::GetBurstRate, "BM:INT:RATE", "BM:INT:RATE?", 50000},
    {"FskFrequency", &CInstrument::SetFskFrequency, &CInstrument::GetFskFrequency, "FSK:FREQ", "FSK:FREQ?", 15e6},
    {"FskRate", &CInstrument::SetFskRate, &CInstrument::GetFskRate, "FSK:INT:RATE", "FSK:INT:RATE?", 50000},
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages instead
// of the row's raw bytes.
void PrintTo(const RealRow& row, std::ostream* os) { *os << row.name; }

// SCPI's infinity and not-a-number, and numbers far beyond anything the
// instrument holds.
constexpr double kNoValues[] = {9.9e37, -9.9e37, 9.91e37, 1e308, -1e308, 1e15};

class RealSettingTest : public DriverInstrumentTest, public ::testing::WithParamInterface<RealRow> {};

TEST_P(RealSettingTest, SetSendsHeaderAndValueAndCachesIt)
{
    const RealRow& row = GetParam();
    CInstrument& inst = *instrument;
    (inst.*row.set)(2200000.5);
    // The value is far above the largest of several rows, such as 500 for the sweep time, yet it
    // is sent as it stands: the setters leave the range to the instrument. It has an exact binary
    // form, so comparing for equality is sound.
    EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"cmdReal", row.header, 2200000.5, 0, FakeDriver::kSession}));
    EXPECT_EQ((inst.*row.get)(0), 2200000.5);
    EXPECT_EQ(driver.calls.size(), 1u) << "a getter with 0 must not reach the driver";
}

TEST_P(RealSettingTest, QueryStoresTheReply)
{
    const RealRow& row = GetParam();
    CInstrument& inst = *instrument;
    // A negative reply is taken for every row, even for a frequency or a time: the getters refuse
    // what is absurdly large, not what has the wrong sign.
    driver.realReplies[row.query] = -3.25;
    EXPECT_EQ((inst.*row.get)(1), -3.25);
    EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"cmdReal64_Q", row.query, 0, 0, FakeDriver::kSession}));
    // Reading again with 0 shows that the query stored its reply and did not merely return it.
    EXPECT_EQ((inst.*row.get)(0), -3.25);
}

TEST_P(RealSettingTest, FailuresThrowAndKeepTheCache)
{
    const RealRow& row = GetParam();
    CInstrument& inst = *instrument;
    (inst.*row.set)(42.0);
    // Set only after 42 went through, so the cache holds a known value. The two statuses differ,
    // which lets GetLastStatus show that each failure replaced the one before.
    driver.statuses[row.header] = kSomeFailure;
    driver.statuses[row.query] = SFP_STATUS_TIMEOUT;
    EXPECT_THROW((inst.*row.set)(7.0), CUserException);
    EXPECT_EQ(inst.GetLastStatus(), kSomeFailure);
    EXPECT_THROW((inst.*row.get)(1), CUserException);
    EXPECT_EQ(inst.GetLastStatus(), SFP_STATUS_TIMEOUT);
    // Neither the refused 7 nor the failed query may show here: the cache changes only after the
    // driver reports success.
    EXPECT_EQ((inst.*row.get)(0), 42.0);
    // The busy count must come back to zero although both calls left by an exception.
    EXPECT_EQ(inst.IsBusy(), 0);
}

// A reply that can be no value of the setting fails the query as an unreadable
// one and leaves the cache as it was; the instrument's own extremes are taken.
TEST_P(RealSettingTest, RepliesThatCannotBeValuesFailAndKeepTheCache)
{
    const RealRow& row = GetParam();
    CInstrument& inst = *instrument;
    // For the frequency, 15e6 and -15e6 are taken while the 1e15 of kNoValues is refused, so the
    // limit lies somewhere between. The exact place is left open on purpose by these rows.
    for (const double extreme : {row.largest, -row.largest}) {
        driver.realReplies[row.query] = extreme;
        EXPECT_EQ((inst.*row.get)(1), extreme);
    }
    (inst.*row.set)(42.0);
    for (const double reply : kNoValues) {
        driver.realReplies[row.query] = reply;
        EXPECT_THROW((inst.*row.get)(1), CUserException) << reply;
        // The driver itself reported success here; the instrument turns the implausible number
        // into a failure status of its own before it throws.
        EXPECT_EQ(inst.GetLastStatus(), SFP_STATUS_INVALID_RESPONSE) << reply;
        EXPECT_EQ((inst.*row.get)(0), 42.0) << reply;
    }
    // Not-a-number stands apart because std::nan is no constant expression and cannot join the
    // constexpr table. It needs its own check because every ordered comparison with it is false,
    // so a test for "too large" alone would let it through.
    driver.realReplies[row.query] = std::nan("");
    EXPECT_THROW((inst.*row.get)(1), CUserException);
    EXPECT_EQ((inst.*row.get)(0), 42.0);
    EXPECT_EQ(inst.IsBusy(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryRealSetting, RealSettingTest, ::testing::ValuesIn(kRealRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Mode states: sent as ON/OFF, read back as the instrument's 16-bit value.
struct StateRow {
    const char* name;
    void (CInstrument::*set)(short);
    short (CInstrument::*get)(short);
    // Ends in a blank, so ON or OFF can be appended directly, as in "SWE:STAT " and "ON".
    const char* prefix;
    const char* query;
};

// The rows are used in two ways: one at a time as the parameter, and all together in the test that
// watches the other states.
const StateRow kStateRows[] = {
    {"Sweep", &CInstrument::SetSweepState, &CInstrument::GetSweepState, "SWE:STAT ", "SWE:STAT?"},
    {"Am", &CInstrument::SetAmState, &CInstrument::GetAmState, "AM:STAT ", "AM:STAT?"},
    {"Fm", &CInstrument::SetFmState, &CInstrument::GetFmState, "FM:STAT ", "FM:STAT?"},
    {"Burst", &CInstrument::SetBurstState, &CInstrument::GetBurstState, "BM:STAT ", "BM:STAT?"},
    {"Fsk", &CInstrument::SetFskState, &CInstrument::GetFskState, "FSK:STAT ", "FSK:STAT?"},
};

class StateSettingTest : public DriverInstrumentTest, public ::testing::WithParamInterface<StateRow> {};

TEST_P(StateSettingTest, SendsOnOrOffAndStoresTheReplyAsReturned)
{
    const StateRow& row = GetParam();
    CInstrument& inst = *instrument;
    const std::string prefix = row.prefix;
    (inst.*row.set)(3);
    // Any nonzero value is sent as ON, but the cache keeps the caller's number: 3 reads back as 3,
    // not as 1.
    EXPECT_EQ((inst.*row.get)(0), 3);
    (inst.*row.set)(0);
    EXPECT_EQ((inst.*row.get)(0), 0);
    // Four calls were made on the instrument and two reached the driver, since the getters with 0
    // read the cache.
    EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"cmd", prefix + "ON", 0, 0, FakeDriver::kSession},
                                          DriverCall{"cmd", prefix + "OFF", 0, 0, FakeDriver::kSession}));
    // The query does not reduce the reply to 0 or 1 either, so callers must test for nonzero
    // rather than compare with 1.
    driver.int16Replies[row.query] = 7;
    EXPECT_EQ((inst.*row.get)(1), 7);
    EXPECT_EQ(driver.calls.back(), (DriverCall{"cmdInt16_Q", row.query, 0, 0, FakeDriver::kSession}));

    driver.statuses[prefix + "OFF"] = kSomeFailure;
    EXPECT_THROW((inst.*row.set)(0), CUserException);
    // The 7 from the query survives the failed OFF, so the cache goes on showing the last state
    // known to be good.
    EXPECT_EQ((inst.*row.get)(0), 7);
}

// A setter touches its own cached state alone. If switching one mode on also cleared the others in
// the cache, the loop at the end would find a 0.
TEST_P(StateSettingTest, SwitchingOnLeavesTheOtherCachedStatesAlone)
{
    const StateRow& row = GetParam();
    for (const StateRow& other : kStateRows)
        driver.int16Replies[other.query] = 1;
    // Loads all five states as 1 from the canned replies. Going through the queries keeps the
    // setters, which are under test, out of the preparation.
    instrument->SyncModes();
    (instrument.get()->*row.set)(0);
    (instrument.get()->*row.set)(1);
    // The row's own state is checked too: it went to 0 and back to 1.
    for (const StateRow& other : kStateRows)
        EXPECT_EQ((instrument.get()->*other.get)(0), 1) << other.name;
}

INSTANTIATE_TEST_SUITE_P(EveryModeState, StateSettingTest, ::testing::ValuesIn(kStateRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Keyword settings: the command for each code.
struct KeywordCommandRow {
    void (CInstrument::*set)(short);
    short (CInstrument::*get)(short);
    // May lie outside the known codes; such rows pin down which keyword the setter falls back to.
    short code;
    const char* command;
};

// Trigger codes from 3 on select a TTL trigger line by code minus 3, so 10 gives TTLT7. Codes
// without a keyword of their own fall to the last choice: USER for the modulation functions, where
// 6 has no meaning, but DC for the main function, where 6 is DC. For the load, zero is INF and
// anything else is 50.
const KeywordCommandRow kKeywordCommandRows[] = {
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, 0, "TRIG:SOUR IMM"},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, 1, "TRIG:SOUR EXT"},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, 2, "TRIG:SOUR BUS"},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, 3, "TRIG:SOUR TTLT0"},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, 10, "TRIG:SOUR TTLT7"},
    {&CInstrument::SetAmSource, &CInstrument::GetAmSource, 0, "AM:SOUR BOTH"},
    {&CInstrument::SetAmSource, &CInstrument::GetAmSource, 1, "AM:SOUR EXT"},
    {&CInstrument::SetAmSource, &CInstrument::GetAmSource, -1, "AM:SOUR EXT"},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, 0, "FM:INT:FUNC SIN"},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, 1, "FM:INT:FUNC SQU"},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, 2, "FM:INT:FUNC TRI"},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, 3, "FM:INT:FUNC RAMP"},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, 4, "FM:INT:FUNC NOISE"},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, 5, "FM:INT:FUNC USER"},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, 6, "FM:INT:FUNC USER"},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, -1, "FM:INT:FUNC USER"},
    {&CInstrument::SetAmFunction, &CInstrument::GetAmFunction, 0, "AM:INT:FUNC SIN"},
    {&CInstrument::SetAmFunction, &CInstrument::GetAmFunction, 3, "AM:INT:FUNC RAMP"},
    {&CInstrument::SetAmFunction, &CInstrument::GetAmFunction, 5, "AM:INT:FUNC USER"},
    {&CInstrument::SetAmFunction, &CInstrument::GetAmFunction, 9, "AM:INT:FUNC USER"},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, 0, "FUNC SIN"},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, 1, "FUNC SQU"},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, 2, "FUNC TRI"},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, 3, "FUNC RAMP"},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, 4, "FUNC NOISE"},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, 5, "FUNC USER"},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, 6, "FUNC DC"},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, 9, "FUNC DC"},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, -2, "FUNC DC"},
    {&CInstrument::SetSweepSpacing, &CInstrument::GetSweepSpacing, 0, "SWE:SPAC LIN"},
    {&CInstrument::SetSweepSpacing, &CInstrument::GetSweepSpacing, 1, "SWE:SPAC LOG"},
    {&CInstrument::SetSweepSpacing, &CInstrument::GetSweepSpacing, 2, "SWE:SPAC LOG"},
    {&CInstrument::SetOutputLoad, &CInstrument::GetOutputLoad, 1, "OUTP:LOAD 50"},
    {&CInstrument::SetOutputLoad, &CInstrument::GetOutputLoad, 0, "OUTP:LOAD INF"},
    {&CInstrument::SetOutputLoad, &CInstrument::GetOutputLoad, 2, "OUTP:LOAD 50"},
    {&CInstrument::SetBurstSource, &CInstrument::GetBurstSource, 0, "BM:SOUR INT"},
    {&CInstrument::SetBurstSource, &CInstrument::GetBurstSource, 1, "BM:SOUR EXT"},
    {&CInstrument::SetTriggerSlope, &CInstrument::GetTriggerSlope, 0, "TRIG:SLOP NEG"},
    {&CInstrument::SetTriggerSlope, &CInstrument::GetTriggerSlope, 1, "TRIG:SLOP POS"},
    {&CInstrument::SetTriggerSlope, &CInstrument::GetTriggerSlope, -1, "TRIG:SLOP POS"},
    {&CInstrument::SetFskSource, &CInstrument::GetFskSource, 0, "FSK:SOUR INT"},
    {&CInstrument::SetFskSource, &CInstrument::GetFskSource, 1, "FSK:SOUR EXT"},
};

class KeywordCommandTest : public DriverInstrumentTest, public ::testing::WithParamInterface<KeywordCommandRow> {};

TEST_P(KeywordCommandTest, SendsTheCommandAndCachesTheCodeOnlyOnSuccess)
{
    const KeywordCommandRow& row = GetParam();
    CInstrument& inst = *instrument;
    // Whatever the new instrument starts with, so the test does not depend on the initial value of
    // each setting.
    const short before = (inst.*row.get)(0);
    // Failing comes first: after a successful set the cache would already hold the code, and a
    // failure that wrote to it could not be seen.
    driver.statuses[row.command] = kSomeFailure;
    EXPECT_THROW((inst.*row.set)(row.code), CUserException);
    EXPECT_EQ((inst.*row.get)(0), before);
    EXPECT_EQ(inst.GetLastStatus(), kSomeFailure);

    // The same command must now succeed, and the failed attempt, which was recorded as well, must
    // not count among the expected calls.
    driver.statuses.clear();
    driver.calls.clear();
    (inst.*row.set)(row.code);
    EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"cmd", row.command, 0, 0, FakeDriver::kSession}));
    // The code is kept as given, even one that fell back: 9 is sent as "FUNC DC" and still reads
    // 9.
    EXPECT_EQ((inst.*row.get)(0), row.code);
    EXPECT_EQ(inst.GetLastStatus(), 0);
}

// Without a name generator GoogleTest numbers these tests from 0, so inserting a row shifts the
// names of those after it.
INSTANTIATE_TEST_SUITE_P(EveryKeyword, KeywordCommandTest, ::testing::ValuesIn(kKeywordCommandRows));

// Keyword queries: the decoding of each reply form.
constexpr short kUnchanged = -100; // the reply must leave the primed cache as it was

struct KeywordReplyRow {
    void (CInstrument::*set)(short);
    short (CInstrument::*get)(short);
    const char* query;
    // In the rows that expect a decoded value this differs from it, so a query that ignored its
    // reply would be noticed.
    short primed; // cached before the query, by a successful set
    const char* reply;
    // kUnchanged is no code of any setting, so it cannot be mistaken for a decoded value.
    short expected;
};

// A reply may come in quotes, which are dropped before decoding: "TTLT7" with or without them
// gives 3 + 7 = 10. Forms too short to tell keywords apart, such as S for SIN or SQU, a TTLT line
// missing or above 7, a lone quote and an empty reply change nothing. DC is known to the main
// function only. Noise is sent as NOISE but comes back as NOIS.
const KeywordReplyRow kKeywordReplyRows[] = {
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "BUS", 2},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "EXT", 1},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "IMM", 0},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "TTLT0", 3},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "TTLT7", 10},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "\"TTLT7\"", 10},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "\"BUS\"", 2},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "TTLT", kUnchanged},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "TTLT9", kUnchanged},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "XYZ", kUnchanged},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "", kUnchanged},
    {&CInstrument::SetTriggerSource, &CInstrument::GetTriggerSource, "TRIG:SOUR?", 7, "\"", kUnchanged},
    {&CInstrument::SetAmSource, &CInstrument::GetAmSource, "AM:SOUR?", 1, "BOTH", 0},
    {&CInstrument::SetAmSource, &CInstrument::GetAmSource, "AM:SOUR?", 0, "EXT", 1},
    {&CInstrument::SetAmSource, &CInstrument::GetAmSource, "AM:SOUR?", 0, "\"EXT\"", 1},
    {&CInstrument::SetAmSource, &CInstrument::GetAmSource, "AM:SOUR?", 1, "INT", kUnchanged},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 3, "SIN", 0},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 3, "SQU", 1},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 3, "\"SQU\"", 1},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 3, "TRI", 2},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 0, "RAMP", 3},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 3, "NOIS", 4},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 3, "USER", 5},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 3, "DC", kUnchanged},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 3, "S", kUnchanged},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 3, "\"S", kUnchanged},
    {&CInstrument::SetFmFunction, &CInstrument::GetFmFunction, "FM:INT:FUNC?", 3, "SAW", kUnchanged},
    {&CInstrument::SetAmFunction, &CInstrument::GetAmFunction, "AM:INT:FUNC?", 3, "SQU", 1},
    {&CInstrument::SetAmFunction, &CInstrument::GetAmFunction, "AM:INT:FUNC?", 3, "USER", 5},
    {&CInstrument::SetAmFunction, &CInstrument::GetAmFunction, "AM:INT:FUNC?", 3, "DC", kUnchanged},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, "FUNC?", 3, "DC", 6},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, "FUNC?", 3, "SIN", 0},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, "FUNC?", 3, "\"SQU\"", 1},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, "FUNC?", 3, "TRI", 2},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, "FUNC?", 0, "RAMP", 3},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, "FUNC?", 3, "NOIS", 4},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, "FUNC?", 3, "USER", 5},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, "FUNC?", 3, "S", kUnchanged},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, "FUNC?", 3, "PULS", kUnchanged},
    {&CInstrument::SetFunction, &CInstrument::GetFunction, "FUNC?", 3, "", kUnchanged},
    {&CInstrument::SetSweepSpacing, &CInstrument::GetSweepSpacing, "SWE:SPAC?", 1, "LIN", 0},
    {&CInstrument::SetSweepSpacing, &CInstrument::GetSweepSpacing, "SWE:SPAC?", 0, "LOG", 1},
    {&CInstrument::SetSweepSpacing, &CInstrument::GetSweepSpacing, "SWE:SPAC?", 0, "\"LOG\"", 1},
    {&CInstrument::SetSweepSpacing, &CInstrument::GetSweepSpacing, "SWE:SPAC?", 1, "L", kUnchanged},
    {&CInstrument::SetSweepSpacing, &CInstrument::GetSweepSpacing, "SWE:SPAC?", 1, "LUX", kUnchanged},
    {&CInstrument::SetBurstSource, &CInstrument::GetBurstSource, "BM:SOUR?", 0, "EXT", 1},
    {&CInstrument::SetBurstSource, &CInstrument::GetBurstSource, "BM:SOUR?", 1, "INT", 0},
    {&CInstrument::SetBurstSource, &CInstrument::GetBurstSource, "BM:SOUR?", 1, "BOTH", kUnchanged},
    {&CInstrument::SetTriggerSlope, &CInstrument::GetTriggerSlope, "TRIG:SLOP?", 1, "NEG", 0},
    {&CInstrument::SetTriggerSlope, &CInstrument::GetTriggerSlope, "TRIG:SLOP?", 0, "POS", 1},
    {&CInstrument::SetTriggerSlope, &CInstrument::GetTriggerSlope, "TRIG:SLOP?", 0, "X", kUnchanged},
    {&CInstrument::SetFskSource, &CInstrument::GetFskSource, "FSK:SOUR?", 0, "EXT", 1},
    {&CInstrument::SetFskSource, &CInstrument::GetFskSource, "FSK:SOUR?", 1, "INT", 0},
    {&CInstrument::SetFskSource, &CInstrument::GetFskSource, "FSK:SOUR?", 1, "\"", kUnchanged},
};

class KeywordReplyTest : public DriverInstrumentTest, public ::testing::WithParamInterface<KeywordReplyRow> {};

TEST_P(KeywordReplyTest, DecodesTheReply)
{
    const KeywordReplyRow& row = GetParam();
    CInstrument& inst = *instrument;
    (inst.*row.set)(row.primed);
    // Priming went through the setter and was recorded, so it is dropped to leave the query as the
    // one expected call.
    driver.calls.clear();
    driver.stringReplies[row.query] = row.reply;
    const short expected = row.expected == kUnchanged ? row.primed : row.expected;
    // An unknown keyword does not throw: the getter returns the old cached value. Numeric replies
    // behave differently, where an implausible one fails the query.
    EXPECT_EQ((inst.*row.get)(1), expected) << "reply \"" << row.reply << "\"";
    EXPECT_EQ((inst.*row.get)(0), expected);
    // The 31 is the number of characters asked for, which leaves room for the terminating null in
    // a buffer of 32.
    EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"cmdString_Q", row.query, 0, 31, FakeDriver::kSession}));
}

INSTANTIATE_TEST_SUITE_P(EveryReplyForm, KeywordReplyTest, ::testing::ValuesIn(kKeywordReplyRows));

TEST_F(DriverInstrumentTest, AFailedKeywordQueryKeepsTheCache)
{
    instrument->SetFunction(3);
    // This reply would decode to 0, so the 3 that remains proves that a failed status wins over a
    // readable reply.
    driver.stringReplies["FUNC?"] = "SIN";
    driver.statuses["FUNC?"] = kSomeFailure;
    EXPECT_THROW(instrument->GetFunction(1), CUserException);
    EXPECT_EQ(instrument->GetFunction(0), 3);
}

TEST_F(DriverInstrumentTest, SettingDcThenReadingDcBack)
{
    instrument->SetFunction(9);
    EXPECT_EQ(instrument->GetFunction(0), 9);
    driver.stringReplies["FUNC?"] = "DC";
    // Code 9 and code 6 both mean DC to the instrument, but only 6 comes from decoding, so the
    // cached number can change although the setting did not.
    EXPECT_EQ(instrument->GetFunction(1), 6);
}

// Thresholds of the numeric replies of output load and burst count.
TEST_F(DriverInstrumentTest, OutputLoadReplyAboveSeventyFiveOhmsIsInfinite)
{
    struct Case {
        double ohms;
        short load;
    };
    // The threshold itself still counts as 50 ohms: 75.0 gives 1 and 75.5 gives 0. SCPI's
    // infinity, refused for the ordinary real settings, is a proper answer here and means an open
    // output.
    for (const Case c : {Case{50.0, 1}, Case{75.0, 1}, Case{75.5, 0}, Case{9.9e37, 0}}) {
        driver.realReplies["OUTP:LOAD?"] = c.ohms;
        EXPECT_EQ(instrument->GetOutputLoad(1), c.load) << c.ohms;
        EXPECT_EQ(driver.calls.back(), (DriverCall{"cmdReal64_Q", "OUTP:LOAD?", 0, 0, FakeDriver::kSession}));
    }
    driver.statuses["OUTP:LOAD?"] = kSomeFailure;
    EXPECT_THROW(instrument->GetOutputLoad(1), CUserException);
    // The 0 comes from the last pass of the loop, whose reply was 9.9e37.
    EXPECT_EQ(instrument->GetOutputLoad(0), 0);
}

// SCPI's not-a-number, a negative load or one beyond infinity is no load at all.
TEST_F(DriverInstrumentTest, OutputLoadReplyThatIsNoLoadFailsAndKeepsTheCache)
{
    for (const double ohms : {9.91e37, 1e308, -50.0, std::nan("")}) {
        // Primed anew on each pass with 1, because a huge reply wrongly taken as infinite would
        // leave 0. For -50, which lies below the threshold, it is the exception that shows the
        // refusal.
        instrument->SetOutputLoad(1);
        driver.realReplies["OUTP:LOAD?"] = ohms;
        EXPECT_THROW(instrument->GetOutputLoad(1), CUserException) << ohms;
        EXPECT_EQ(instrument->GetLastStatus(), SFP_STATUS_INVALID_RESPONSE) << ohms;
        EXPECT_EQ(instrument->GetOutputLoad(0), 1) << ohms;
    }
}

TEST_F(DriverInstrumentTest, BurstCountSendsANumberOnlyFromOneTo50000)
{
    struct Case {
        int count;
        DriverCall call;
    };
    // Both ends of the range go out as numbers through cmdInt; anything outside it becomes the INF
    // keyword through cmd, so negative counts never reach the instrument.
    const Case cases[] = {
        {1, {"cmdInt", "BM:NCYC", 0, 1, FakeDriver::kSession}},
        {50000, {"cmdInt", "BM:NCYC", 0, 50000, FakeDriver::kSession}},
        {0, {"cmd", "BM:NCYC INF", 0, 0, FakeDriver::kSession}},
        {50001, {"cmd", "BM:NCYC INF", 0, 0, FakeDriver::kSession}},
        {-5, {"cmd", "BM:NCYC INF", 0, 0, FakeDriver::kSession}},
    };
    for (const Case& c : cases) {
        driver.calls.clear();
        instrument->SetBurstCount(c.count);
        EXPECT_THAT(driver.calls, ElementsAre(c.call)) << c.count;
        // The caller's count is cached even when INF was sent, so 50001 and -5 read back as they
        // were given.
        EXPECT_EQ(instrument->GetBurstCount(0), c.count);
    }
    // Only the numeric form is made to fail, and 17 lies within the range that uses it. The -5
    // expected afterwards is the last entry of the table.
    driver.statuses["BM:NCYC"] = kSomeFailure;
    EXPECT_THROW(instrument->SetBurstCount(17), CUserException);
    EXPECT_EQ(instrument->GetBurstCount(0), -5);
}

TEST_F(DriverInstrumentTest, BurstCountReplyAbove50001IsInfinite)
{
    struct Case {
        double reply;
        int count;
    };
    // Only a reply above 50001 means infinite and is stored as 0; 50001.0 itself is still a count.
    // Fractions are cut off, not rounded: 12.7 gives 12. Keep the 1.0 last, since the loop below
    // expects its 1 in the cache.
    for (const Case c : {Case{9.9e37, 0}, Case{50001.5, 0}, Case{50001.0, 50001}, Case{12.7, 12}, Case{1.0, 1}}) {
        driver.realReplies["BM:NCYC?"] = c.reply;
        EXPECT_EQ(instrument->GetBurstCount(1), c.count) << c.reply;
        EXPECT_EQ(driver.calls.back(), (DriverCall{"cmdReal64_Q", "BM:NCYC?", 0, 0, FakeDriver::kSession}));
    }
    // A reply that is no count at all fails and leaves the cache alone.
    for (const double reply : {9.91e37, 1e308, -5.0, -1e308, std::nan("")}) {
        driver.realReplies["BM:NCYC?"] = reply;
        EXPECT_THROW(instrument->GetBurstCount(1), CUserException) << reply;
        EXPECT_EQ(instrument->GetLastStatus(), SFP_STATUS_INVALID_RESPONSE) << reply;
        EXPECT_EQ(instrument->GetBurstCount(0), 1) << reply;
    }
}

// User waveform name.
TEST_F(DriverInstrumentTest, UserWaveformNameIsSentAndCachedOnSuccess)
{
    instrument->SetUserWaveform("EXP_RISE");
    EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"cmd", "FUNC:USER EXP_RISE", 0, 0, FakeDriver::kSession}));
    EXPECT_EQ(CachedUserWaveform(*instrument), "EXP_RISE");
    // Still one call: reading the cached name sent nothing.
    EXPECT_EQ(driver.calls.size(), 1u);

    // The key is the whole command with its name, so only this waveform is refused.
    driver.statuses["FUNC:USER VOLTMETER"] = kSomeFailure;
    EXPECT_THROW(instrument->SetUserWaveform("VOLTMETER"), CUserException);
    EXPECT_EQ(CachedUserWaveform(*instrument), "EXP_RISE");
}

TEST_F(DriverInstrumentTest, UserWaveformNameOfTwentyOneCharactersFitsTheCommand)
{
    // "FUNC:USER " takes 10 characters, so 21 more make 31, and the terminating null fills a
    // buffer of 32.
    const std::string name(21, 'A');
    instrument->SetUserWaveform(name);
    EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"cmd", "FUNC:USER " + name, 0, 0, FakeDriver::kSession}));
}

TEST_F(DriverInstrumentTest, UnsendableUserWaveformNamesAreRefusedAndNothingIsSent)
{
    // One character more than the longest name that fits is already refused rather than cut short.
    // A semicolon or a line feed would end the command and let the rest run as another, here a
    // reset; carriage returns and tabs are refused as well.
    for (const std::string& name : {std::string(22, 'A'), std::string(200, 'B'), std::string("SINC;*RST"),
                                    std::string("SINC\n*RST"), std::string("SINC\r"), std::string("A\tB")}) {
        EXPECT_THROW(instrument->SetUserWaveform(name), CUserException) << name;
        EXPECT_EQ(instrument->GetLastStatus(), SFP_STATUS_INVALID_ARGUMENT);
        EXPECT_EQ(instrument->IsBusy(), 0);
    }
    // Checked after the loop, so it covers every name: the refusal comes before any driver call.
    EXPECT_TRUE(driver.calls.empty());
    // No set has succeeded yet, so this is the name a new instrument starts with.
    EXPECT_EQ(CachedUserWaveform(*instrument), "SINC");
}

// No name ends in a blank: a reply padded with blanks (up to the query's 31
// characters) gives the name alone.
TEST_F(DriverInstrumentTest, UserWaveformReplyLosesItsLineTerminatorAndTrailingBlanks)
{
    struct Case {
        const char* reply;
        const char* name;
    };
    // The blank in "CARDIAC \r\n" shows only once the terminator is gone, so both must be trimmed.
    // An empty reply is a valid result here and replaces the cached name, whereas an empty keyword
    // reply leaves its cache alone.
    for (const Case c :
         {Case{"EXP_RISE\n", "EXP_RISE"}, Case{"EXP_FALL\r\n", "EXP_FALL"}, Case{"SINC", "SINC"}, Case{"\n", ""},
          Case{"", ""}, Case{"NEG_RAMP                       ", "NEG_RAMP"}, Case{"CARDIAC \r\n", "CARDIAC"}}) {
        driver.calls.clear();
        driver.stringReplies["FUNC:USER?"] = c.reply;
        // Filled beforehand so that an empty name passes only if the getter really writes the
        // terminating null.
        char buffer[32] = "garbage";
        instrument->GetUserWaveform(buffer, 1);
        EXPECT_STREQ(buffer, c.name);
        EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"cmdString_Q", "FUNC:USER?", 0, 31, FakeDriver::kSession}));
        EXPECT_EQ(CachedUserWaveform(*instrument), c.name);
    }
}

TEST_F(DriverInstrumentTest, AFailedUserWaveformQueryKeepsTheCachedName)
{
    // A usable reply is in place, so keeping SINC shows that the status is checked before the name
    // is stored.
    driver.stringReplies["FUNC:USER?"] = "NEG_RAMP";
    driver.statuses["FUNC:USER?"] = kSomeFailure;
    char buffer[32];
    EXPECT_THROW(instrument->GetUserWaveform(buffer, 1), CUserException);
    EXPECT_EQ(CachedUserWaveform(*instrument), "SINC");
}

} // namespace
