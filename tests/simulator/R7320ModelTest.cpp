// The simulated R7320 answers SCPI as the instrument does: header forms, compound
// messages, limits, conflicts, mode exclusion, defaults and the status structure.
#include "simulator/R7320Model.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using r7320sim::R7320Model;
using r7320sim::R7320Options;

namespace {

// Empties the error queue through SYST:ERR? and returns the error numbers, oldest first.
std::vector<int> DrainErrors(R7320Model& model)
{
    std::vector<int> codes;
    // The bound ends the loop even if the model never reports an empty queue. It lies well above
    // the 20 entries that the overflow test expects at most.
    for (int i = 0; i < 100; ++i) {
        const std::vector<std::string> reply = model.Process("SYST:ERR?");
        if (reply.size() != 1)
            break;
        // atoi stops at the comma, so -113,"Undefined header" becomes -113 and 0,"No error"
        // becomes 0, which marks the empty queue.
        const int code = std::atoi(reply[0].c_str());
        if (code == 0)
            break;
        codes.push_back(code);
    }
    return codes;
}

// One table row. Replies holds one string for each input line that asks something, with the
// answers to several queries on a line joined by semicolons: AM:STAT?;DEPT? gives the single entry
// 1;+5.00000000000000E+01. Errors holds only what the input has not already read itself, which is
// why ErrorOrder expects none.
struct Exchange {
    const char* name;
    const char* input; // one message per line
    std::vector<std::string> replies;
    std::vector<int> errors; // left in the error queue afterwards
};

// googletest finds this overload by argument-dependent lookup and shows the SCPI text for a row
// instead of its raw bytes.
void PrintTo(const Exchange& row, std::ostream* out) { *out << row.input; }

class ScpiExchange : public testing::TestWithParam<Exchange> {};

TEST_P(ScpiExchange, RepliesAndErrors)
{
    // A new model for each row lets the expectations rely on the defaults, such as 1 kHz and 0.1
    // V, when a setting is refused.
    R7320Model model;
    const Exchange& row = GetParam();
    // The replies are taken before the queue is drained, because draining sends queries of its own
    // and removes the errors.
    EXPECT_EQ(model.Process(row.input), row.replies);
    EXPECT_EQ(DrainErrors(model), row.errors);
}

// Some rows need working out. After VOLT:UNIT the path stays at VOLT, so a following VOLT without
// a leading colon is looked up below it and gives -113, whereas STAT after AM:DEPT means AM:STAT.
// In EventStatus, 49 is 32 for the command error, 16 for the execution error and 1 for *OPC, and
// the second *ESR? gives 0 because reading clears the register. In ServiceRequest, 68 is the error
// queue bit 4 plus the summary bit 64 that *SRE 4 enables. 1 V set for 50 ohm reads as 2 V once
// the load is infinite.
const Exchange kExchanges[] = {
    // Header forms and letter case.
    {"ShortForm", "FREQ 2200000\nFREQ?", {"+2.20000000000000E+06"}, {}},
    {"LongFormLowerCase", "source:frequency 5e3\nFrequency?", {"+5.00000000000000E+03"}, {}},
    {"OptionalNodes", "SOUR:VOLT:AMPL 2\nVOLT?;:FUNC:SHAP SQU;:FUNC?", {"+2.00000000000000E+00;SQU"}, {}},
    {"NeitherShortNorLong", "FREQU 5\nFREQ?", {"+1.00000000000000E+03"}, {-113}},
    {"UnitSuffix", "FREQ 2.5 KHZ\nFREQ?", {"+2.50000000000000E+03"}, {}},
    {"MegahertzSuffix", "FREQ 1.5MHZ\nFREQ?", {"+1.50000000000000E+06"}, {}},
    {"MinMaxQuery", "FREQ? MIN\nPULS:DCYC? MAX", {"+1.00000000000000E-04", "+8.00000000000000E+01"}, {}},
    // Compound messages and the header path.
    {"AmplitudeAfterUnit", "VOLT:UNIT VPP;:VOLT 1.5\nVOLT?", {"+1.50000000000000E+00"}, {}},
    {"RelativeToLastNode", "AM:DEPT 50;STAT ON\nAM:STAT?;DEPT?", {"1;+5.00000000000000E+01"}, {}},
    {"RelativeHeaderNotAtRoot", "VOLT:UNIT VPP;VOLT 1\nVOLT?", {"+1.00000000000000E-01"}, {-113}},
    {"CommonCommandKeepsPath", "AM:DEPT 40;*CLS;STAT ON\nAM:STAT?", {"1"}, {}},
    {"CommandErrorDropsRest", "FOO;FREQ 2000\nFREQ?", {"+1.00000000000000E+03"}, {-113}},
    {"ExecutionErrorGoesOn", "FREQ 1e9;VOLT 1\nFREQ?;VOLT?", {"+1.00000000000000E+03;+1.00000000000000E+00"}, {-222}},
    {"TrailingSemicolon", "FREQ 3000;\nFREQ?", {"+3.00000000000000E+03"}, {}},
    // Limits refuse the value and keep the old one.
    {"FrequencyAbove", "FREQ 15000001\nFREQ?", {"+1.00000000000000E+03"}, {-222}},
    {"FrequencyBelow", "FREQ 0.00001\nFREQ?", {"+1.00000000000000E+03"}, {-222}},
    {"FrequencyLimits", "FREQ 15e6\nFREQ?\nFREQ 1e-4\nFREQ?", {"+1.50000000000000E+07", "+1.00000000000000E-04"}, {}},
    {"Amplitude50Ohm", "VOLT 10.5\nVOLT 0.04\nVOLT?", {"+1.00000000000000E-01"}, {-222, -222}},
    {"AmplitudeOpen", "OUTP:LOAD INF;:VOLT 15\nVOLT?", {"+1.50000000000000E+01"}, {}},
    {"Offset50Ohm", "VOLT:OFFS 5\nVOLT:OFFS -5.5\nVOLT:OFFS?", {"+5.00000000000000E+00"}, {-222}},
    {"DutyCycle", "PULS:DCYC 19\nPULS:DCYC 80\nPULS:DCYC?", {"+8.00000000000000E+01"}, {-222}},
    {"AmDepth", "AM:DEPT 121\nAM:DEPT 0\nAM:DEPT?", {"+0.00000000000000E+00"}, {-222}},
    {"FmDeviation", "FM:DEV 7.6e6\nFM:DEV?", {"+1.00000000000000E+02"}, {-222}},
    {"BurstPhase", "BM:PHAS -361\nBM:PHAS -360\nBM:PHAS?", {"-3.60000000000000E+02"}, {-222}},
    {"SweepTime", "SWE:TIME 0.0005\nSWE:TIME 500\nSWE:TIME?", {"+5.00000000000000E+02"}, {-222}},
    {"FskRate", "FSK:INT:RATE 50001\nFSK:INT:RATE?", {"+1.00000000000000E+01"}, {-222}},
    // Settings conflicts.
    {"RampTooFast", "FUNC RAMP;:FREQ 200000\nFREQ?", {"+1.00000000000000E+03"}, {-221}},
    {"TriangleLowersFrequency", "FREQ 1e6;:FUNC TRI\nFREQ?;FUNC?", {"+1.00000000000000E+05;TRI"}, {-221}},
    {"DbmNeedsLoad", "OUTP:LOAD INF;:VOLT:UNIT DBM\nVOLT:UNIT?", {"VPP"}, {-221}},
    // Modes exclude each other; switching one off changes nothing else.
    {"ModeExclusion", "AM:STAT ON;:FM:STAT ON\nAM:STAT?;:FM:STAT?;:SWE:STAT?;:BM:STAT?;:FSK:STAT?", {"0;1;0;0;0"}, {}},
    {"ModeOffLeavesOthers", "BM:STAT ON;:FSK:STAT OFF\nBM:STAT?;:FSK:STAT?", {"1;0"}, {}},
    {"StateAsNumber", "SWE:STAT 1\nSWE:STAT?\nSWE:STAT 0\nSWE:STAT?", {"1", "0"}, {}},
    // Keywords answer in their short form.
    {"FunctionLongForm", "FUNC square\nFUNC?\nFUNC NOISE\nFUNC?", {"SQU", "NOIS"}, {}},
    {"FunctionUnknown", "FUNC SAW\nFUNC?", {"SIN"}, {-224}},
    {"TriggerLine", "TRIG:SOUR TTLT3\nTRIG:SOUR?\nTRIG:SOUR TTLTRG7\nTRIG:SOUR?", {"TTLT3", "TTLT7"}, {}},
    {"TriggerLineOutOfRange", "TRIG:SOUR TTLT8\nTRIG:SOUR?", {"IMM"}, {-224}},
    {"TriggerSlope", "TRIG:SLOP NEG\nTRIG:SLOP?", {"NEG"}, {}},
    {"ModulationSources", "AM:SOUR EXT;:BM:SOUR EXT;:FSK:SOUR EXT\nAM:SOUR?;:BM:SOUR?;:FSK:SOUR?", {"EXT;EXT;EXT"}, {}},
    {"ModulationFunctions", "AM:INT:FUNC USER;:FM:INT:FUNC RAMP\nAM:INT:FUNC?;:FM:INT:FUNC?", {"USER;RAMP"}, {}},
    {"NoDcModulation", "AM:INT:FUNC DC", {}, {-224}},
    {"SweepSpacing", "SWE:SPAC LOG\nSWE:SPAC?", {"LOG"}, {}},
    // Output load: a number in the reply; the shown voltages follow the load.
    {"LoadDefault", "OUTP:LOAD?", {"+5.00000000000000E+01"}, {}},
    {"LoadOpenDoubles",
     "VOLT 1;:VOLT:OFFS 2;:OUTP:LOAD INF\nOUTP:LOAD?;:VOLT?;:VOLT:OFFS?",
     {"+9.90000000000000E+37;+2.00000000000000E+00;+4.00000000000000E+00"},
     {}},
    {"LoadOnlyFiftyOrInfinite", "OUTP:LOAD 75", {}, {-224}},
    // Burst count.
    {"BurstInfinite", "BM:NCYC INF\nBM:NCYC?", {"+9.90000000000000E+37"}, {}},
    {"BurstLimits", "BM:NCYC 50001\nBM:NCYC 0\nBM:NCYC 50000\nBM:NCYC?", {"+5.00000000000000E+04"}, {-222, -222}},
    {"BurstInfinityAsNumber", "BM:NCYC 9.9E37\nBM:NCYC?", {"+9.90000000000000E+37"}, {}},
    // User waveforms in memory.
    {"UserWaveform", "FUNC:USER cardiac\nFUNC:USER?", {"CARDIAC"}, {}},
    {"UserWaveformUnknown", "FUNC:USER MYWAVE\nFUNC:USER?", {"SINC"}, {-224}},
    // Syntax and data errors.
    {"MissingParameter", "FREQ", {}, {-109}},
    {"ExtraParameter", "FREQ 1,2", {}, {-108}},
    {"InvalidSeparator", "FREQ 1 2", {}, {-103}},
    {"CharacterForNumber", "FREQ ABC", {}, {-104}},
    {"StringForKeyword", "FUNC \"SIN\"", {}, {-104}},
    {"UnknownSuffix", "FREQ 1 XYZ", {}, {-131}},
    {"SuffixNotAllowed", "BM:NCYC 5 HZ", {}, {-138}},
    {"BadNumber", "FREQ 1.2.3", {}, {-121}},
    {"ExponentWithoutDigits", "FREQ 1E", {}, {-120}},
    {"HugeExponent", "FREQ 1E999", {}, {-123}},
    {"UnterminatedString", "FUNC:USER 'SINC", {}, {-151}},
    {"QueryOfCommandOnly", "*RST?", {}, {-113}},
    {"CommandOfQueryOnly", "SYST:ERR", {}, {-113}},
    {"LongMnemonic", "FREQUENCYFREQUENCY 1", {}, {-112}},
    {"EmptyNode", "FREQ::STAR 1", {}, {-102}},
    {"HexNumber", "*ESE #H24\n*ESE?", {"36"}, {}},
    {"BlockData", "FREQ #15hello", {}, {-168}},
    {"NonAscii", "FREQ \xC3\xA9", {}, {-101}},
    // Identification and common queries.
    {"Identification", "*IDN?", {"CORVANE,R7320,0,A.01.00"}, {}},
    {"SelfTestAndOpc", "*TST?;*OPC?", {"0;1"}, {}},
    {"ErrorOrder",
     "FOO\nFREQ 1e9\nSYST:ERR?\nSYST:ERR?\nSYST:ERR?",
     {"-113,\"Undefined header\"", "-222,\"Data out of range\"", "0,\"No error\""},
     {}},
    {"EventStatus", "FOO\nFREQ 1e9\n*OPC\n*ESR?\n*ESR?", {"49", "0"}, {-113, -222}},
    {"ClearStatus", "FOO\n*CLS\n*ESR?\n*STB?", {"0", "0"}, {}},
    {"ErrorQueueBit", "FOO\n*STB?", {"4"}, {-113}},
    {"MessageAvailableBit", "*IDN?;*STB?", {"CORVANE,R7320,0,A.01.00;16"}, {}},
    {"ServiceRequest", "*SRE 4\n*SRE?\nFOO\n*STB?", {"4", "68"}, {-113}},
    {"RegisterRange", "*ESE 256", {}, {-222}},
    {"TriggerIgnoredUnlessBus", "*TRG", {}, {-211}},
    {"TriggerOnBus", "TRIG:SOUR BUS;*TRG", {}, {}},
};

// The name field becomes the test name, so it must be unique in the table and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Model, ScpiExchange, testing::ValuesIn(kExchanges),
                         [](const testing::TestParamInfo<Exchange>& info) { return info.param.name; });

TEST(R7320ModelTest, ResetRestoresEveryDefault)
{
    R7320Model model;
    // Moves the settings queried below away from their defaults, apart from the states of the
    // modes other than FSK, since only one mode can be on. A leading colon returns to the root;
    // without it a header continues from the last node, so FUNC SQU after AM:DEPT 20;INT:FREQ 5
    // sets AM:INT:FUNC, not the main function.
    model.Process("FUNC SQU;:FREQ 2e6;:VOLT 2;:VOLT:OFFS 1;:PULS:DCYC 30;:OUTP:LOAD INF;:FUNC:USER CARDIAC\n"
                  "AM:DEPT 20;INT:FREQ 5;FUNC SQU;:AM:SOUR EXT;:FM:DEV 5;INT:FREQ 6;FUNC TRI\n"
                  "SWE:TIME 2;SPAC LOG;:FREQ:STAR 10;STOP 20;:BM:NCYC INF;PHAS 10;INT:RATE 7;:BM:SOUR EXT\n"
                  "FSK:FREQ 11;INT:RATE 12;:FSK:SOUR EXT;:TRIG:SOUR BUS;SLOP NEG;:FSK:STAT ON");
    // An empty queue shows that no setting was refused. A refused one would still hold its default
    // and make the check after *RST meaningless.
    ASSERT_EQ(DrainErrors(model), std::vector<int>{});
    model.Process("*RST");
    // The queries use the same relative headers as the settings, so each line of the reply matches
    // one group of settings.
    const std::vector<std::string> replies =
        model.Process("FUNC?;:FREQ?;:VOLT?;:VOLT:OFFS?;:PULS:DCYC?;:OUTP:LOAD?;:FUNC:USER?\n"
                      "AM:DEPT?;INT:FREQ?;FUNC?;:AM:SOUR?;:FM:DEV?;INT:FREQ?;FUNC?\n"
                      "SWE:TIME?;SPAC?;:FREQ:STAR?;STOP?;:BM:NCYC?;PHAS?;INT:RATE?;:BM:SOUR?\n"
                      "FSK:FREQ?;INT:RATE?;:FSK:SOUR?;:TRIG:SOUR?;SLOP?\n"
                      "AM:STAT?;:FM:STAT?;:SWE:STAT?;:BM:STAT?;:FSK:STAT?");
    // One string for each of the five query lines, in the order asked. The amplitude of 0.1 V goes
    // with the load of 50 ohm restored beside it; with an infinite load the same output would read
    // as 0.2 V.
    const std::vector<std::string> expected = {
        "SIN;+1.00000000000000E+03;+1.00000000000000E-01;+0.00000000000000E+00;+5.00000000000000E+01;"
        "+5.00000000000000E+01;SINC",
        "+1.00000000000000E+02;+1.00000000000000E+02;SIN;BOTH;+1.00000000000000E+02;+1.00000000000000E+02;SIN",
        "+1.00000000000000E+00;LIN;+1.00000000000000E+02;+1.00000000000000E+03;+1.00000000000000E+00;"
        "+0.00000000000000E+00;+1.00000000000000E+02;INT",
        "+1.00000000000000E+02;+1.00000000000000E+01;INT;IMM;POS",
        "0;0;0;0;0",
    };
    EXPECT_EQ(replies, expected);
}

TEST(R7320ModelTest, AmplitudeInOtherUnits)
{
    R7320Model model;
    // For the default sine, Vrms is Vpp divided by 2 times the square root of 2, so 2.8284 Vpp
    // reads as 1 Vrms. Changing the unit converts the shown value and leaves the output level
    // alone.
    model.Process("VOLT 2.8284271247461903;:VOLT:UNIT VRMS");
    EXPECT_EQ(model.Process("VOLT?"), std::vector<std::string>{"+1.00000000000000E+00"});
    model.Process("VOLT:UNIT DBM;:VOLT 10"); // 10 dBm into 50 ohm: 0.7071 Vrms, 2 Vpp
    EXPECT_NEAR(model.Settings().amplitudeVpp, 2.0, 1e-9);
    // A suffix on the value overrides the selected unit for that value: the unit is still DBM
    // here, yet 500 MVPP is taken as 0.5 Vpp.
    model.Process("VOLT 500 MVPP");
    EXPECT_NEAR(model.Settings().amplitudeVpp, 0.5, 1e-12);
    EXPECT_EQ(DrainErrors(model), std::vector<int>{});
}

// Thirty bad headers leave twenty entries. The oldest error stays at the front, and the last place
// holds -350, the SCPI code for queue overflow, so a reader can tell that errors were lost.
TEST(R7320ModelTest, ErrorQueueIsBoundedAndEndsInOverflow)
{
    R7320Model model;
    for (int i = 0; i < 30; ++i)
        model.Process("FOO");
    const std::vector<int> errors = DrainErrors(model);
    ASSERT_EQ(errors.size(), 20u);
    EXPECT_EQ(errors.front(), -113);
    EXPECT_EQ(errors.back(), -350);
}

// Write leaves a response waiting for ReadOutput, unlike Process, which hands the replies back. A
// second message that arrives before the first response is read discards that response and queues
// -410, so only the identification comes out.
TEST(R7320ModelTest, NewMessageInterruptsUnreadResponse)
{
    R7320Model model;
    model.Write("FREQ?");
    model.Write("*IDN?");
    EXPECT_EQ(model.ReadOutput(1000), "CORVANE,R7320,0,A.01.00\n");
    EXPECT_EQ(DrainErrors(model), std::vector<int>{-410});
}

// A read takes at most the number of bytes asked for and leaves the rest. The seven characters of
// CORVANE come first, then everything up to and including the newline, although 100 bytes were
// allowed.
TEST(R7320ModelTest, ResponseReadInPieces)
{
    R7320Model model;
    model.Write("*IDN?\n");
    // 0x10 is the message available bit of the status byte. It stays set until the last byte of
    // the response has been read.
    EXPECT_EQ(model.StatusByte() & 0x10, 0x10);
    EXPECT_EQ(model.ReadOutput(7), "CORVANE");
    EXPECT_TRUE(model.HasOutput());
    EXPECT_EQ(model.ReadOutput(100), ",R7320,0,A.01.00\n");
    EXPECT_FALSE(model.HasOutput());
    EXPECT_EQ(model.StatusByte() & 0x10, 0);
}

TEST(R7320ModelTest, DeviceClearDropsOutputButKeepsErrors)
{
    R7320Model model;
    // FOO produces an error but no output, so the query after it interrupts nothing and -113
    // remains the only entry.
    model.Write("FOO");
    model.Write("*IDN?");
    model.DeviceClear();
    EXPECT_FALSE(model.HasOutput());
    // The whole byte is compared: the error queue bit 0x04 is still set, and the message available
    // bit 0x10 has gone with the output.
    EXPECT_EQ(model.StatusByte(), 0x04);
    EXPECT_EQ(DrainErrors(model), std::vector<int>{-113});
}

TEST(R7320ModelTest, BusTriggerCountsOnlyWithBusSource)
{
    R7320Model model;
    // The trigger source is still the default IMM, so this trigger is refused with -211 and not
    // counted.
    model.BusTrigger();
    EXPECT_EQ(model.TriggerCount(), 0u);
    EXPECT_EQ(DrainErrors(model), std::vector<int>{-211});
    model.Process("TRIG:SOUR BUS");
    // The interface trigger and the *TRG command share one counter, so one of each makes two.
    model.BusTrigger();
    model.Process("*TRG");
    EXPECT_EQ(model.TriggerCount(), 2u);
}

TEST(R7320ModelTest, OverlongMessageRefusedWhole)
{
    R7320Model model;
    // The opening command is complete and valid by itself. With the padding, the message is 10
    // characters over the limit, so a model that merely cut it off would still set 2000 Hz. The
    // frequency staying at 1000 Hz shows that nothing of it was executed.
    std::string message = "FREQ 2000;";
    message.append(R7320Model::kMaxMessageLength, ' ');
    model.Process(message);
    EXPECT_EQ(model.Settings().frequency, 1000.0);
    EXPECT_EQ(DrainErrors(model), std::vector<int>{-363});
}

// One set of construction options with the three replies expected from it: identification,
// options, and the questionable condition register.
struct OptionsRow {
    const char* name;
    R7320Options options;
    std::string identification;
    std::string optionsReply;
    std::string condition;
};

void PrintTo(const OptionsRow& row, std::ostream* out) { *out << row.name; }

class ModelOptions : public testing::TestWithParam<OptionsRow> {};

TEST_P(ModelOptions, IdentificationOptionsAndReference)
{
    R7320Model model(GetParam().options);
    const std::vector<std::string> expected = {GetParam().identification, GetParam().optionsReply,
                                               GetParam().condition};
    // The queries stand on separate lines so that they give three separate replies, comparable
    // with the row's fields one by one.
    EXPECT_EQ(model.Process("*IDN?\n*OPT?\nSTAT:QUES:COND?"), expected);
}

// The first flag decides the *OPT? reply, and the second shows in the condition register only
// together with the first: true and true give 64, while false and true give 0. The two strings are
// the last two fields of *IDN?.
INSTANTIATE_TEST_SUITE_P(
    Model, ModelOptions,
    testing::Values(OptionsRow{"PllLocked", {true, false, "0", "A.01.00"}, "CORVANE,R7320,0,A.01.00", "1:PLL", "0"},
                    OptionsRow{"PllUnlocked", {true, true, "0", "A.01.00"}, "CORVANE,R7320,0,A.01.00", "1:PLL", "64"},
                    OptionsRow{"NoPll", {false, true, "US123", "B.02.00"}, "CORVANE,R7320,US123,B.02.00", "0", "0"}),
    [](const testing::TestParamInfo<OptionsRow>& info) { return info.param.name; });

// Arbitrary bytes are answered or refused; the model neither fails nor grows.
TEST(R7320ModelTest, SurvivesArbitraryInput)
{
    // A single model takes all the messages, so settings, status and queued errors carry over from
    // one to the next.
    R7320Model model;
    // Holds command letters, separators, quotes, number and block prefixes, and bytes outside
    // printable ASCII. The newline can split one text into several messages.
    const std::string alphabet = "FREQ:VOLT;AM? *IDN,\"'#H1e+-.5 \x01\xff\n:BM:NCYC INF";
    // A fixed seed gives the same messages in each run, so a failure can be repeated.
    unsigned seed = 12345;
    for (int message = 0; message < 3000; ++message) {
        std::string text;
        const int length = static_cast<int>(seed % 60);
        for (int i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Picks by the upper bits, because the low bits of such a linear congruential
            // generator repeat after short periods. The unsigned arithmetic wraps by definition.
            text += alphabet[(seed >> 16) % alphabet.size()];
        }
        for (const std::string& reply : model.Process(text))
            EXPECT_LT(reply.size(), 2 * R7320Model::kMaxMessageLength);
        // The same limit of 20 as in the overflow test, checked after each message because nothing
        // drains the queue here.
        EXPECT_LE(model.ErrorCount(), 20u);
    }
}

} // namespace
