// The driver library against a scripted fake VISA: what each entry point sends,
// how replies are read, error detection, time-outs, sessions and bad arguments.
#include "CDriverLibrary.h"
#include "CFakeVisa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Call = std::function<ViStatus(const CDriverLibrary&, ViSession)>;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kResource = "GPIB0::9::INSTR";

// Loaded on first use and kept for the whole program. The constructor throws when the library is
// not found, which fails the test that asked for it.
const CFakeVisa& Fake()
{
    static const CFakeVisa fake("libvisa.so.0");
    return fake;
}

// The case tables print as their names.
template <typename Case>
requires requires(const Case& c) { c.pszName; }
// The requires clause keeps this overload to types with a pszName, so googletest prints other
// values in its usual way.
void PrintTo(const Case& c, std::ostream* pStream) { *pStream << c.pszName; }

// The names become part of the test names, so within one table they must be unique and made of
// letters and digits.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.pszName;
}

// Compares whole entries: looking for "viRead" does not find "viReadSTB", which LogOf with the
// same text would.
bool Contains(const std::vector<std::string>& entries, const std::string& entry)
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

// Gives an empty string for an empty log, so a comparison with a call's name fails instead of
// reading past the end.
std::string LastCall()
{
    const std::vector<std::string> log = Fake().Log();
    return log.empty() ? std::string() : log.back();
}

// A driver with no session open; the fake starts afresh.
class DriverInitTest : public ::testing::Test {
protected:
    void SetUp() override { Fake().Reset(); }
    // Everything the driver opened is closed again.
    void TearDown() override { EXPECT_EQ(Fake().OpenSessions(), 0u); }

    const CDriverLibrary& api = CDriverLibrary::Get();
};

// A session that the test opens and TearDown closes; the log starts after the opening.
class DriverSessionTest : public DriverInitTest {
protected:
    // Opens without identity query or reset, so no message is written, then clears the log of the
    // calls that init made. Expected logs can therefore start with the test's own first call. A
    // failed assertion returns from this helper only, not from the SetUp or test that called it.
    void Open(const char* pszResource)
    {
        ASSERT_EQ(api.init(pszResource, VI_FALSE, VI_FALSE, &vi), VI_SUCCESS);
        ASSERT_NE(vi, static_cast<ViSession>(VI_NULL));
        Fake().ClearLog();
    }
    // Closes the session before the base class counts open sessions, since that count has to be 0.
    // A test that closes vi itself must set it to VI_NULL, or the close here is refused as an
    // unknown session.
    void TearDown() override
    {
        if (vi != VI_NULL) {
            EXPECT_EQ(api.close(vi), VI_SUCCESS);
        }
        DriverInitTest::TearDown();
    }

    ViSession vi = VI_NULL;
};

// One session open on a GPIB resource.
class DriverTest : public DriverSessionTest {
protected:
    void SetUp() override
    {
        // Resets the fake before the session is opened, so that the reset does not fall on a fake
        // with a live session.
        DriverSessionTest::SetUp();
        Open(kResource);
    }
};

// ---------------------------------------------------------------- init

struct SInitCase {
    // One call of init: what it is asked to do, the replies waiting for it, the status it returns
    // and the messages it writes.
    const char* pszName;
    ViBoolean idQuery;
    ViBoolean reset;
    // Pushed before init runs. With none, an identity query finds no reply and times out.
    std::vector<std::string> replies;
    ViStatus expectedStatus;
    // Written messages only, in order and with their line feed; the other VISA calls are checked
    // by themselves.
    std::vector<std::string> expectedWrites;
};

class DriverInitCases : public DriverInitTest, public ::testing::WithParamInterface<SInitCase> {};

TEST_P(DriverInitCases, OpensQueriesAndResetsAsAsked)
{
    const SInitCase& c = GetParam();
    for (const std::string& reply : c.replies)
        Fake().PushReply(reply);
    // Starts non-null, so the failing rows prove that init clears the session and does not merely
    // leave it alone.
    ViSession vi = 12345;
    EXPECT_EQ(api.init(kResource, c.idQuery, c.reset, &vi), c.expectedStatus);
    EXPECT_EQ(Fake().LogOf("viWrite "), c.expectedWrites);
    // These calls are looked for anywhere in the log, so the order in which init sets the
    // attributes is left open.
    EXPECT_TRUE(Contains(Fake().Log(), std::string("viOpen ") + kResource));
    // Reads end at the line feed on every interface.
    EXPECT_TRUE(Contains(Fake().Log(), "viSetAttribute 3FFF0018 10"));
    EXPECT_TRUE(Contains(Fake().Log(), "viSetAttribute 3FFF0038 1"));
    if (c.expectedStatus == VI_SUCCESS) {
        EXPECT_NE(vi, static_cast<ViSession>(VI_NULL));
        // This fixture closes no session of its own, so the test has to close the one it opened
        // before TearDown counts.
        EXPECT_EQ(api.close(vi), VI_SUCCESS);
    } else {
        EXPECT_EQ(vi, static_cast<ViSession>(VI_NULL)); // and TearDown sees nothing left open
    }
}

// The identity must name CORVANE and R7320 in capitals; fields after the model may be missing.
// "IdentityTimesOut" asks for a reset too, yet expects only "*IDN?": when the identity query
// fails, init stops before "*RST" and closes what it opened.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverInitCases,
    ::testing::Values(
        SInitCase{"Plain", VI_FALSE, VI_FALSE, {}, VI_SUCCESS, {}},
        SInitCase{"IdentityMatches", VI_TRUE, VI_FALSE, {"CORVANE,R7320,0,1.02\n"}, VI_SUCCESS, {"*IDN?\n"}},
        SInitCase{"IdentityOfAnotherInstrument",
                  VI_TRUE,
                  VI_FALSE,
                  {"CORVANE,R7321,0,1.02\n"},
                  CVR7320_ERROR_FAIL_ID_QUERY,
                  {"*IDN?\n"}},
        SInitCase{
            "IdentityInOtherCase", VI_TRUE, VI_FALSE, {"corvane,r7320\n"}, CVR7320_ERROR_FAIL_ID_QUERY, {"*IDN?\n"}},
        SInitCase{"IdentityTimesOut", VI_TRUE, VI_TRUE, {}, VI_ERROR_TMO, {"*IDN?\n"}},
        SInitCase{"Reset", VI_FALSE, VI_TRUE, {}, VI_SUCCESS, {"*RST\n"}},
        SInitCase{"IdentityThenReset", VI_TRUE, VI_TRUE, {"CORVANE,R7320\n"}, VI_SUCCESS, {"*IDN?\n", "*RST\n"}}),
    CaseName<SInitCase>);

TEST_F(DriverInitTest, FailedOpenPassesVisaStatusAndLeavesNothingOpen)
{
    // The resource manager is already open when viOpen fails, so the count in TearDown also proves
    // that init closed the manager again.
    Fake().FailNext("viOpen", VI_ERROR_RSRC_NFOUND);
    ViSession vi = 12345;
    EXPECT_EQ(api.init("GPIB0::1::INSTR", VI_FALSE, VI_FALSE, &vi), VI_ERROR_RSRC_NFOUND);
    EXPECT_EQ(vi, static_cast<ViSession>(VI_NULL));
}

TEST_F(DriverInitTest, FailedResourceManagerPassesVisaStatus)
{
    Fake().FailNext("viOpenDefaultRM", VI_ERROR_SYSTEM_ERROR);
    ViSession vi = 12345;
    EXPECT_EQ(api.init(kResource, VI_FALSE, VI_FALSE, &vi), VI_ERROR_SYSTEM_ERROR);
    EXPECT_EQ(vi, static_cast<ViSession>(VI_NULL));
    // Without a resource manager there is nothing to open the resource with, so viOpen must not be
    // tried.
    EXPECT_FALSE(Contains(Fake().Log(), std::string("viOpen ") + kResource));
}

// One resource manager serves all sessions and is closed with the last one.
TEST_F(DriverInitTest, SessionsShareOneResourceManager)
{
    ViSession first = VI_NULL;
    ViSession second = VI_NULL;
    ASSERT_EQ(api.init("GPIB0::9::INSTR", VI_FALSE, VI_FALSE, &first), VI_SUCCESS);
    ASSERT_EQ(api.init("GPIB0::10::INSTR", VI_FALSE, VI_FALSE, &second), VI_SUCCESS);
    EXPECT_NE(first, second);
    // Two successful inits but one viOpenDefaultRM: the second init takes the manager that is
    // already open.
    EXPECT_EQ(Fake().LogOf("viOpenDefaultRM").size(), 1u);
    // Two instrument sessions and the resource manager, which the fake counts as well. Closing the
    // first leaves 2, and closing the last takes the manager along, which brings the count to the
    // 0 that TearDown expects.
    EXPECT_EQ(Fake().OpenSessions(), 3u);
    EXPECT_EQ(api.close(first), VI_SUCCESS);
    EXPECT_EQ(Fake().OpenSessions(), 2u);
    EXPECT_EQ(api.cmd(second, "*CLS"), VI_SUCCESS); // the other session lives on
    EXPECT_EQ(api.close(second), VI_SUCCESS);
}

// ---------------------------------------------------------------- what each call sends

struct SExchangeCase {
    // One driver call, the replies it needs and everything it should do to VISA. The socket tests
    // further down use the same shape.
    const char* pszName;
    Call call;
    std::vector<std::string> replies;
    // The complete log in order, so an extra call fails a row just as a missing one does.
    std::vector<std::string> expectedLog;
};

class DriverExchange : public DriverTest, public ::testing::WithParamInterface<SExchangeCase> {};

TEST_P(DriverExchange, SendsExactlyThis)
{
    // Replies are queued before the call, because the driver writes and reads within one call and
    // leaves no moment to add them in between.
    for (const std::string& reply : GetParam().replies)
        Fake().PushReply(reply);
    EXPECT_EQ(GetParam().call(api, vi), VI_SUCCESS);
    EXPECT_EQ(Fake().Log(), GetParam().expectedLog);
}

// Places for the results of the table calls, whose lambdas capture nothing. The text has room for
// 256 characters because error_query and self_test are given no size; error_query may fill 255 and
// add the terminator.
ViChar g_text[256];
ViInt16 g_int16;
ViInt32 g_int32;
ViReal64 g_real;

// The session is on GPIB with error detection off, so a command is one write and a query one write
// and one read. Whole reals go out without point or exponent: 2200000.0 becomes "2200000". Trigger
// and clear are VISA calls of their own, not messages, and errorQueryDetect changes only the
// driver's state, which is why its log is empty.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverExchange,
    ::testing::Values(
        SExchangeCase{"Cmd", [](auto& a, ViSession vi) { return a.cmd(vi, "FUNC SIN"); }, {}, {"viWrite FUNC SIN\n"}},
        SExchangeCase{"CmdReal",
                      [](auto& a, ViSession vi) { return a.cmdReal(vi, "FREQ", 2200000.0); },
                      {},
                      {"viWrite FREQ 2200000\n"}},
        SExchangeCase{"CmdRealFraction",
                      [](auto& a, ViSession vi) { return a.cmdReal(vi, "VOLT:UNIT VPP;:VOLT", -2.5); },
                      {},
                      {"viWrite VOLT:UNIT VPP;:VOLT -2.5\n"}},
        SExchangeCase{"CmdInt",
                      [](auto& a, ViSession vi) { return a.cmdInt(vi, "BM:NCYC", 50000); },
                      {},
                      {"viWrite BM:NCYC 50000\n"}},
        SExchangeCase{"CmdIntNegative",
                      [](auto& a, ViSession vi) { return a.cmdInt(vi, "BM:PHAS", -360); },
                      {},
                      {"viWrite BM:PHAS -360\n"}},
        SExchangeCase{"Reset", [](auto& a, ViSession vi) { return a.reset(vi); }, {}, {"viWrite *RST\n"}},
        SExchangeCase{"StatEvenClr", [](auto& a, ViSession vi) { return a.statEvenClr(vi); }, {}, {"viWrite *CLS\n"}},
        SExchangeCase{"Trg", [](auto& a, ViSession vi) { return a.trg(vi); }, {}, {"viAssertTrigger 0"}},
        SExchangeCase{"Dcl", [](auto& a, ViSession vi) { return a.dcl(vi); }, {}, {"viClear"}},
        SExchangeCase{
            "TimeOut", [](auto& a, ViSession vi) { return a.timeOut(vi, 5000); }, {}, {"viSetAttribute 3FFF001A 5000"}},
        SExchangeCase{
            "ErrorQueryDetect", [](auto& a, ViSession vi) { return a.errorQueryDetect(vi, VI_TRUE); }, {}, {}},
        SExchangeCase{"ReadStatusByte",
                      [](auto& a, ViSession vi) { return a.readStatusByte_Q(vi, &g_int16); },
                      {},
                      {"viReadSTB"}},
        SExchangeCase{"OpcQ",
                      [](auto& a, ViSession vi) { return a.opc_Q(vi, &g_int16); },
                      {"1\n"},
                      {"viWrite *OPC?\n", "viRead"}},
        SExchangeCase{"SelfTest",
                      [](auto& a, ViSession vi) { return a.self_test(vi, &g_int16, g_text); },
                      {"0\n"},
                      {"viWrite *TST?\n", "viRead"}},
        SExchangeCase{"ErrorQuery",
                      [](auto& a, ViSession vi) { return a.error_query(vi, &g_int32, g_text); },
                      {"+0,\"No error\"\n"},
                      {"viWrite SYST:ERR?\n", "viRead"}},
        SExchangeCase{"CmdStringQ",
                      [](auto& a, ViSession vi) { return a.cmdString_Q(vi, "FUNC?", 31, g_text); },
                      {"SIN\n"},
                      {"viWrite FUNC?\n", "viRead"}},
        SExchangeCase{"CmdReal64Q",
                      [](auto& a, ViSession vi) { return a.cmdReal64_Q(vi, "FREQ?", &g_real); },
                      {"1000\n"},
                      {"viWrite FREQ?\n", "viRead"}},
        SExchangeCase{"CmdInt16Q",
                      [](auto& a, ViSession vi) { return a.cmdInt16_Q(vi, "AM:STAT?", &g_int16); },
                      {"1\n"},
                      {"viWrite AM:STAT?\n", "viRead"}}),
    CaseName<SExchangeCase>);

// The value written reads back as exactly the value given.
TEST_F(DriverTest, RealsAreWrittenWithEnoughDigitsToRoundTrip)
{
    // Values that short formatting would spoil. 0.1 and 1/3 have no exact binary form, and the
    // last two are the largest and smallest positive doubles. Near 2.2e6 neighbouring doubles lie
    // about 4.7e-10 apart, so adding 1e-9 moves two steps up, which is lost when fewer than nine
    // decimals are written.
    const double values[] = {0.1,
                             1.0 / 3.0,
                             15e6,
                             0.0001,
                             1e-300,
                             -123456789.123456789,
                             2.2e6 + 1e-9,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (const double value : values) {
        // Cleared for each value, so the size check below counts the write of this value alone.
        Fake().ClearLog();
        ASSERT_EQ(api.cmdReal(vi, "FREQ", value), VI_SUCCESS);
        const std::vector<std::string> writes = Fake().LogOf("viWrite FREQ ");
        ASSERT_EQ(writes.size(), 1u);
        // Checked on its own, because strtod stops at the line feed and would not notice if it
        // were missing.
        ASSERT_TRUE(writes[0].ends_with("\n"));
        // Exact equality is meant: the text has to give back the same double, not a close one.
        EXPECT_EQ(std::strtod(writes[0].c_str(), nullptr), value) << writes[0];
    }
}

// ---------------------------------------------------------------- reading replies

constexpr double kUntouchedReal = -42.0;

// One reply to "FREQ?" with the status and value the caller gets. The socket tests use it too,
// with replies that also carry a status byte.
struct SRealCase {
    const char* pszName;
    std::string reply;
    ViStatus expectedStatus;
    double expectedValue; // kUntouchedReal where the result must stay as it was
};

class DriverRealReply : public DriverTest, public ::testing::WithParamInterface<SRealCase> {};

TEST_P(DriverRealReply, Parses)
{
    Fake().PushReply(GetParam().reply);
    // Starts at a value that no reply gives, so a driver that wrote a result before it had checked
    // the reply would be caught.
    ViReal64 value = kUntouchedReal;
    EXPECT_EQ(api.cmdReal64_Q(vi, "FREQ?", &value), GetParam().expectedStatus);
    EXPECT_EQ(value, GetParam().expectedValue);
}

// The reply has to be one decimal number, with at most a line end after it. Forms that strtod
// accepts, such as "inf" and "0x10", are refused, and so is "1E+999", which no double can hold;
// "9.9E+37" is an ordinary number here. "Overlong" has 3001 digits and must fail without harm to
// the result.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverRealReply,
    ::testing::Values(
        SRealCase{"Nr3", "+1.00000000000000E+03\n", VI_SUCCESS, 1000.0},
        SRealCase{"Infinity", "9.9E+37\n", VI_SUCCESS, 9.9e37}, SRealCase{"Nr1", "2200000\n", VI_SUCCESS, 2200000.0},
        SRealCase{"NegativeCrLf", "-2.5\r\n", VI_SUCCESS, -2.5},
        SRealCase{"LowerCaseExponent", "1.5e-3\n", VI_SUCCESS, 1.5e-3},
        SRealCase{"NoTerminator", "50", VI_SUCCESS, 50.0}, SRealCase{"LeadingDot", ".25\n", VI_SUCCESS, 0.25},
        SRealCase{"Empty", "", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"TerminatorOnly", "\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"Text", "SIN\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"TwoValues", "1.0,2.0\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"TrailingGarbage", "1.0V\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"TwoSigns", "+-1\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"InfWord", "inf\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"Hexadecimal", "0x10\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"BeyondDouble", "1E+999\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"Overlong", "1" + std::string(3000, '0') + "\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal}),
    CaseName<SRealCase>);

// One reply read as a 16-bit integer; the same row serves two entry points.
struct SInt16Case {
    const char* pszName;
    std::string reply;
    ViStatus expectedStatus;
    ViInt16 expectedValue;
};

// No reply in these tables gives 777, so finding it afterwards means that nothing was written.
constexpr ViInt16 kUntouchedInt = 777;

class DriverInt16Reply : public DriverTest, public ::testing::WithParamInterface<SInt16Case> {};

TEST_P(DriverInt16Reply, ParsesForCmdInt16AndOpc)
{
    ViInt16 value = kUntouchedInt;
    Fake().PushReply(GetParam().reply);
    EXPECT_EQ(api.cmdInt16_Q(vi, "AM:STAT?", &value), GetParam().expectedStatus);
    EXPECT_EQ(value, GetParam().expectedValue);

    // Set back before the second call, or the result of the first would pass for that of opc_Q.
    // The reply is pushed again as well, since the first call used it up.
    value = kUntouchedInt;
    Fake().PushReply(GetParam().reply);
    EXPECT_EQ(api.opc_Q(vi, &value), GetParam().expectedStatus);
    EXPECT_EQ(value, GetParam().expectedValue);
}

// A reply may have a fraction or an exponent as long as its value is whole: "1.0" and
// "+1.00000E+00" both give 1, while "1.5" is refused. 32768 is one above the 16-bit range and is
// refused instead of wrapping round to -32768. The word "ON" is not taken for 1.
INSTANTIATE_TEST_SUITE_P(Table, DriverInt16Reply,
                         ::testing::Values(SInt16Case{"Plain", "1\n", VI_SUCCESS, 1},
                                           SInt16Case{"Signed", "+1\n", VI_SUCCESS, 1},
                                           SInt16Case{"WithFraction", "1.0\n", VI_SUCCESS, 1},
                                           SInt16Case{"Nr3", "+1.00000E+00\n", VI_SUCCESS, 1},
                                           SInt16Case{"Zero", "0\n", VI_SUCCESS, 0},
                                           SInt16Case{"Lowest", "-32768\n", VI_SUCCESS, -32768},
                                           SInt16Case{"NoTerminator", "64", VI_SUCCESS, 64},
                                           SInt16Case{"NotWhole", "1.5\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedInt},
                                           SInt16Case{"TooLarge", "32768\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedInt},
                                           SInt16Case{"Keyword", "ON\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedInt},
                                           SInt16Case{"Empty", "", CVR7320_ERROR_INV_RESPONSE, kUntouchedInt}),
                         CaseName<SInt16Case>);

// A reply, the limit given to cmdString_Q and the text it should deliver.
struct SStringCase {
    const char* pszName;
    std::string reply;
    // Counts characters without the terminator, so the caller's buffer needs one more byte than
    // this.
    ViInt32 maxLength;
    std::string expected;
};

class DriverStringReply : public DriverTest, public ::testing::WithParamInterface<SStringCase> {};

// The text, cut to the maximum, and its terminator; not one byte further.
TEST_P(DriverStringReply, CopiesAtMostMaxLength)
{
    const SStringCase& c = GetParam();
    Fake().PushReply(c.reply);
    // Holds the text, its terminator and 16 guard bytes. With a maximum of 15 that is 32 bytes, of
    // which the last 16 must still be '#' after the call.
    std::vector<char> buffer(static_cast<size_t>(c.maxLength) + 1 + 16, '#');
    EXPECT_EQ(api.cmdString_Q(vi, "FUNC:USER?", c.maxLength, buffer.data()), VI_SUCCESS);
    EXPECT_EQ(std::string(buffer.data()), c.expected);
    // The guard starts right after the place of the terminator, so a write one byte too far
    // already shows.
    EXPECT_EQ(std::string(buffer.begin() + c.maxLength + 1, buffer.end()), std::string(16, '#'));
}

// 36 different characters, longer than either limit used below, so a cut in the wrong place
// changes the expected text.
const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Only the line end is taken off; quotation marks and outer blanks belong to the text. An empty
// reply is a success with an empty text, where the numeric queries refuse it. A text longer than
// the limit is cut without an error, 15 characters fit a limit of 15 in full, and a limit of 0
// leaves just the terminator.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverStringReply,
    ::testing::Values(SStringCase{"Keyword", "SIN\n", 31, "SIN"}, SStringCase{"QuotesKept", "\"SQU\"\n", 31, "\"SQU\""},
                      SStringCase{"CrLf", "0,1:PLL\r\n", 15, "0,1:PLL"}, SStringCase{"NoTerminator", "SIN", 31, "SIN"},
                      SStringCase{"InnerBlanksKept", " A B \n", 31, " A B "}, SStringCase{"Empty", "", 31, ""},
                      SStringCase{"TerminatorOnly", "\n", 31, ""},
                      SStringCase{"CutAtFifteen", kAlphabet + "\n", 15, kAlphabet.substr(0, 15)},
                      SStringCase{"CutAtThirtyOne", kAlphabet + "\n", 31, kAlphabet.substr(0, 31)},
                      SStringCase{"ExactlyMax", kAlphabet.substr(0, 15) + "\n", 15, kAlphabet.substr(0, 15)},
                      SStringCase{"MaxZero", "SIN\n", 0, ""},
                      SStringCase{"Overlong", std::string(3000, 'X') + "\n", 31, std::string(31, 'X')}),
    CaseName<SStringCase>);

// The rest of an overlong reply is read and dropped, so the next query gets its own reply.
TEST_F(DriverTest, OverlongReplyDoesNotSpillIntoTheNextQuery)
{
    // The limit of 31 used below plus the terminator.
    ViChar text[32];
    // Both replies are queued at the start, so if part of the first stayed unread, the second
    // query would return X characters instead of "SIN".
    Fake().PushReply(std::string(5000, 'X') + "\n");
    Fake().PushReply("SIN\n");
    ASSERT_EQ(api.cmdString_Q(vi, "FUNC:USER?", 31, text), VI_SUCCESS);
    EXPECT_EQ(std::string(text), std::string(31, 'X'));
    ASSERT_EQ(api.cmdString_Q(vi, "FUNC?", 31, text), VI_SUCCESS);
    EXPECT_EQ(std::string(text), "SIN");
}

// Replies around the size of the driver's reads: each is taken whole, and the next
// query still gets its own reply.
TEST_F(DriverTest, RepliesAroundTheReadSizeAreTakenWhole)
{
    // Lengths that count the line feed: one below, exactly at and one above 1024 bytes, then twice
    // that. For 1024 the reply is 1023 sevens and the line feed, so the end falls on the last byte
    // of the block.
    for (const size_t length : {1023u, 1024u, 1025u, 2048u}) {
        Fake().ClearLog();
        Fake().PushReply(std::string(length - 1, '7') + "\n");
        Fake().PushReply("SQU\n");
        ViChar text[32];
        ASSERT_EQ(api.cmdString_Q(vi, "FUNC:USER?", 31, text), VI_SUCCESS) << length;
        // This query shows whether the one before took its reply up to the line feed: a byte left
        // behind would come ahead of "SQU".
        ASSERT_EQ(api.cmdString_Q(vi, "FUNC?", 31, text), VI_SUCCESS) << length;
        EXPECT_EQ(std::string(text), "SQU") << length;
    }
}

// One reply to "SYST:ERR?" and the code and text that error_query makes of it.
struct SErrorCase {
    const char* pszName;
    std::string reply;
    ViStatus expectedStatus;
    ViInt32 expectedCode;
    std::string expectedText;
};

// No row's reply gives 4711, so a failing row that still shows it proves that the code was not
// written.
constexpr ViInt32 kUntouchedCode = 4711;

class DriverErrorReply : public DriverTest, public ::testing::WithParamInterface<SErrorCase> {};

TEST_P(DriverErrorReply, ParsesCodeAndText)
{
    const SErrorCase& c = GetParam();
    Fake().PushReply(c.reply);
    // error_query takes no size, so 256 bytes, 255 characters and the terminator, are the most it
    // may use; the 16 after them are a guard.
    std::vector<char> message(256 + 16, '#');
    ViInt32 code = kUntouchedCode;
    EXPECT_EQ(api.error_query(vi, &code, message.data()), c.expectedStatus);
    EXPECT_EQ(code, c.expectedCode);
    // On failure the text comes back empty while the code keeps its old value, so a caller has to
    // look at the status before using the code.
    EXPECT_EQ(std::string(message.data()), c.expectedText);
    EXPECT_EQ(std::string(message.begin() + 256, message.end()), std::string(16, '#'));
}

// The outer quotation marks are dropped and doubled ones inside become single: "Say ""hi""" gives
// Say "hi". The code is what counts: a missing text, missing quotes or a missing closing quote
// still succeed, but a missing code or one like -2.5 does not. A text of 400 characters is cut to
// 255.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverErrorReply,
    ::testing::Values(
        SErrorCase{"Quoted", "-222,\"Data out of range\"\n", VI_SUCCESS, -222, "Data out of range"},
        SErrorCase{"NoError", "+0,\"No error\"\n", VI_SUCCESS, 0, "No error"},
        SErrorCase{"CrLf", "-350,\"Queue overflow\"\r\n", VI_SUCCESS, -350, "Queue overflow"},
        SErrorCase{"BlanksAroundComma", "-113 , \"Undefined header\"\n", VI_SUCCESS, -113, "Undefined header"},
        SErrorCase{"DoubledQuote", "-100,\"Say \"\"hi\"\"\"\n", VI_SUCCESS, -100, "Say \"hi\""},
        SErrorCase{"Unquoted", "-100,Command error\n", VI_SUCCESS, -100, "Command error"},
        SErrorCase{"CodeOnly", "5\n", VI_SUCCESS, 5, ""},
        SErrorCase{"NoClosingQuote", "-200,\"Execution", VI_SUCCESS, -200, "Execution"},
        SErrorCase{"TextCutTo255", "-1,\"" + std::string(400, 'e') + "\"\n", VI_SUCCESS, -1, std::string(255, 'e')},
        SErrorCase{"Empty", "", CVR7320_ERROR_INV_RESPONSE, kUntouchedCode, ""},
        SErrorCase{"NoCode", "\"Data out of range\"\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedCode, ""},
        SErrorCase{"CodeNotInteger", "-2.5,\"x\"\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedCode, ""}),
    CaseName<SErrorCase>);

// One reply to "*TST?" with the number and the message that self_test gives back.
struct SSelfTestCase {
    const char* pszName;
    std::string reply;
    ViStatus expectedStatus;
    ViInt16 expectedResult;
    std::string expectedMessage;
};

class DriverSelfTestReply : public DriverTest, public ::testing::WithParamInterface<SSelfTestCase> {};

TEST_P(DriverSelfTestReply, GivesResultAndMessage)
{
    Fake().PushReply(GetParam().reply);
    ViInt16 result = kUntouchedInt;
    // Starts with a text, so the "BadReply" row shows that a failure empties the message while the
    // result stays at 777.
    ViChar message[256] = "stale";
    EXPECT_EQ(api.self_test(vi, &result, message), GetParam().expectedStatus);
    EXPECT_EQ(result, GetParam().expectedResult);
    EXPECT_EQ(std::string(message), GetParam().expectedMessage);
}

// The message is the driver's own wording, chosen by the number: 0 is a pass, and any other value
// here, negative included, is a failure. A failed self-test is still a successful call, so the
// caller must look at the result as well as the status.
INSTANTIATE_TEST_SUITE_P(Table, DriverSelfTestReply,
                         ::testing::Values(SSelfTestCase{"Passed", "+0\n", VI_SUCCESS, 0, "Self test passed"},
                                           SSelfTestCase{"Failed", "1\n", VI_SUCCESS, 1, "Self test failed"},
                                           SSelfTestCase{"FailedNegative", "-3\n", VI_SUCCESS, -3, "Self test failed"},
                                           SSelfTestCase{"BadReply", "PASS\n", CVR7320_ERROR_INV_RESPONSE,
                                                         kUntouchedInt, ""}),
                         CaseName<SSelfTestCase>);

TEST_F(DriverTest, StatusByteIsTheSerialPoll)
{
    // 0x50 is what the test sets, and the queued error adds the bit 0x04, which gives the 0x54
    // expected below. With detection off the driver hands the byte over and draws no conclusion
    // from that bit.
    Fake().SetStatusByte(0x50);
    Fake().PushError("-222,\"Data out of range\"");
    ViInt16 statusByte = 0;
    EXPECT_EQ(api.readStatusByte_Q(vi, &statusByte), VI_SUCCESS);
    EXPECT_EQ(statusByte, 0x54);
}

// A VISA that cannot serial-poll the interface: the byte comes from "*STB?".
struct SPollFallbackCase {
    const char* pszName;
    std::string reply;
    ViStatus expectedStatus;
    // Compared only in rows that succeed; the 0 in the failing rows is a filler.
    ViInt16 expectedByte;
};

class DriverPollFallback : public DriverTest, public ::testing::WithParamInterface<SPollFallbackCase> {};

TEST_P(DriverPollFallback, AsksForTheStatusByteWhenThePollIsNotSupported)
{
    const SPollFallbackCase& c = GetParam();
    // This one status makes the driver turn to "*STB?". Other failures of the poll are passed on,
    // as the time-out in the VISA failure table shows.
    Fake().FailNext("viReadSTB", VI_ERROR_NSUP_OPER);
    Fake().PushReply(c.reply);
    // Outside the range of a status byte, so a failing row can tell that nothing was written.
    ViInt16 statusByte = -1;
    EXPECT_EQ(api.readStatusByte_Q(vi, &statusByte), c.expectedStatus);
    // Compares all written messages, so asking twice would fail as well.
    EXPECT_EQ(Fake().LogOf("viWrite "), std::vector<std::string>{"*STB?\n"});
    EXPECT_EQ(statusByte, c.expectedStatus == VI_SUCCESS ? c.expectedByte : -1); // a failure leaves it
}

// The reply is a number in any decimal form, but it has to be whole and within 0 to 255:
// "+2.00000000000000E+01" gives 20, while 4.5, -1 and 256 are refused, as is a number with text
// after it.
INSTANTIATE_TEST_SUITE_P(Table, DriverPollFallback,
                         ::testing::Values(SPollFallbackCase{"Number", "+20\n", VI_SUCCESS, 20},
                                           SPollFallbackCase{"Nr3", "+2.00000000000000E+01\n", VI_SUCCESS, 20},
                                           SPollFallbackCase{"NotANumber", "X\n", CVR7320_ERROR_INV_RESPONSE, 0},
                                           SPollFallbackCase{"NumberThenText", "4 OK\n", CVR7320_ERROR_INV_RESPONSE, 0},
                                           SPollFallbackCase{"NotWhole", "4.5\n", CVR7320_ERROR_INV_RESPONSE, 0},
                                           SPollFallbackCase{"Negative", "-1\n", CVR7320_ERROR_INV_RESPONSE, 0},
                                           SPollFallbackCase{"AboveOneByte", "256\n", CVR7320_ERROR_INV_RESPONSE, 0}),
                         CaseName<SPollFallbackCase>);

// ---------------------------------------------------------------- error detection

struct SDetectCase {
    // A call to repeat under error detection. error_query has no row, because it takes errors out
    // of the queue and does not report them as a failure of its own.
    const char* pszName;
    Call call;
    std::string reply; // empty: the call reads nothing
};

class DriverErrorDetection : public DriverTest, public ::testing::WithParamInterface<SDetectCase> {
protected:
    void SetUp() override
    {
        // The session has to be open before detection can be switched on for it. Switching it on
        // makes no VISA call, so the log is still empty when the test starts.
        DriverTest::SetUp();
        ASSERT_EQ(api.errorQueryDetect(vi, VI_TRUE), VI_SUCCESS);
        // Pushed only for the queries; on this GPIB session a command reads nothing and would
        // leave the reply lying there.
        if (!GetParam().reply.empty())
            Fake().PushReply(GetParam().reply);
    }
};

// The error is seen in the status byte; the queue keeps it and nothing asks for it.
TEST_P(DriverErrorDetection, QueuedErrorGivesInstrumentErrorAndStaysQueued)
{
    // Queued before the call, as if the call itself had caused it: the driver looks after the
    // exchange and cannot tell the two apart.
    Fake().PushError("-222,\"Data out of range\"");
    EXPECT_EQ(GetParam().call(api, vi), CVR7320_ERROR_INSTR_ERROR);
    // Still one entry: the check reads a bit of the status byte and leaves the entry for
    // error_query.
    EXPECT_EQ(Fake().ErrorCount(), 1u);
    EXPECT_FALSE(Contains(Fake().LogOf("viWrite "), "SYST:ERR?\n"));
    // The poll comes last, after the reply has been read, so it also sees an error raised by the
    // query itself.
    EXPECT_EQ(LastCall(), "viReadSTB");
}

TEST_P(DriverErrorDetection, EmptyQueueGivesSuccessAfterThePoll)
{
    // Gives 0xFB, every bit but 0x04. A driver that took any non-zero status byte for an error
    // would fail here.
    Fake().SetStatusByte(static_cast<ViUInt16>(~0x04 & 0xFF)); // every other bit set
    EXPECT_EQ(GetParam().call(api, vi), VI_SUCCESS);
    EXPECT_EQ(LastCall(), "viReadSTB");
}

TEST_P(DriverErrorDetection, FailedPollGivesItsStatus)
{
    // The command itself went through, but without the poll its outcome is unknown, so the call
    // returns the status of the poll and not success.
    Fake().FailNext("viReadSTB", VI_ERROR_TMO);
    EXPECT_EQ(GetParam().call(api, vi), VI_ERROR_TMO);
}

// Covers commands, the trigger and queries alike. Queries have a reply to read before the poll,
// and commands, with their empty reply, go from the write straight to the poll.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverErrorDetection,
    ::testing::Values(
        SDetectCase{"Cmd", [](auto& a, ViSession vi) { return a.cmd(vi, "FUNC SIN"); }, ""},
        SDetectCase{"CmdReal", [](auto& a, ViSession vi) { return a.cmdReal(vi, "FREQ", 1e9); }, ""},
        SDetectCase{"CmdInt", [](auto& a, ViSession vi) { return a.cmdInt(vi, "BM:NCYC", 0); }, ""},
        SDetectCase{"Reset", [](auto& a, ViSession vi) { return a.reset(vi); }, ""},
        SDetectCase{"StatEvenClr", [](auto& a, ViSession vi) { return a.statEvenClr(vi); }, ""},
        SDetectCase{"Trg", [](auto& a, ViSession vi) { return a.trg(vi); }, ""},
        SDetectCase{"OpcQ", [](auto& a, ViSession vi) { return a.opc_Q(vi, &g_int16); }, "1\n"},
        SDetectCase{"SelfTest", [](auto& a, ViSession vi) { return a.self_test(vi, &g_int16, g_text); }, "0\n"},
        SDetectCase{"CmdStringQ", [](auto& a, ViSession vi) { return a.cmdString_Q(vi, "FUNC?", 31, g_text); },
                    "SIN\n"},
        SDetectCase{"CmdReal64Q", [](auto& a, ViSession vi) { return a.cmdReal64_Q(vi, "FREQ?", &g_real); }, "1000\n"},
        SDetectCase{"CmdInt16Q", [](auto& a, ViSession vi) { return a.cmdInt16_Q(vi, "AM:STAT?", &g_int16); }, "0\n"}),
    CaseName<SDetectCase>);

// A call that the error check fails leaves its outputs as every failure does.
TEST_F(DriverTest, AnInstrumentErrorLeavesTheOutputsAlone)
{
    ASSERT_EQ(api.errorQueryDetect(vi, VI_TRUE), VI_SUCCESS);
    Fake().PushError("-222,\"Data out of range\"");
    // A good reply is there, so the unchanged value below is due to the error check and not to
    // something unreadable.
    Fake().PushReply("1000\n");
    ViReal64 value = kUntouchedReal;
    EXPECT_EQ(api.cmdReal64_Q(vi, "FREQ?", &value), CVR7320_ERROR_INSTR_ERROR);
    EXPECT_EQ(value, kUntouchedReal);
    // The error is not pushed again: the first call left it in the queue, so this query fails on
    // the same one.
    Fake().PushReply("SIN\n");
    ViChar text[32] = "stale";
    EXPECT_EQ(api.cmdString_Q(vi, "FUNC?", 31, text), CVR7320_ERROR_INSTR_ERROR);
    // A text result is emptied on failure, whereas a numeric one keeps its old value.
    EXPECT_STREQ(text, "");
}

// The error report's drain: one entry per error_query, oldest first, then "No error";
// error_query itself never reports the errors it is taking out.
TEST_F(DriverTest, ErrorQueryDrainsTheQueueThatDetectionLeft)
{
    ASSERT_EQ(api.errorQueryDetect(vi, VI_TRUE), VI_SUCCESS);
    // Two errors, but the command below reports a single CVR7320_ERROR_INSTR_ERROR: the status
    // byte tells that something is queued, not how much.
    Fake().PushError("-222,\"Data out of range\"");
    Fake().PushError("-113,\"Undefined header\"");
    ASSERT_EQ(api.cmdReal(vi, "FREQ", 1e9), CVR7320_ERROR_INSTR_ERROR);

    struct SEntry {
        ViInt32 nCode;
        std::string strText;
    };
    // The fake answers "SYST:ERR?" from its own queue, which is why no reply is pushed here. The
    // code 0 in the third entry marks the end of the drain.
    const SEntry expected[] = {{-222, "Data out of range"}, {-113, "Undefined header"}, {0, "No error"}};
    for (const SEntry& entry : expected) {
        ViInt32 code = kUntouchedCode;
        ViChar message[256];
        EXPECT_EQ(api.error_query(vi, &code, message), VI_SUCCESS);
        EXPECT_EQ(code, entry.nCode);
        EXPECT_EQ(std::string(message), entry.strText);
    }
    // Once the queue is empty the status bit is clear again, so the next command succeeds with
    // detection still on.
    EXPECT_EQ(api.cmdReal(vi, "FREQ", 1e6), VI_SUCCESS);
}

TEST_F(DriverTest, WithoutDetectionQueuedErrorsAreNotLookedFor)
{
    Fake().PushError("-222,\"Data out of range\"");
    EXPECT_EQ(api.cmd(vi, "FUNC SIN"), VI_SUCCESS);
    // Switched on and off again, to show that detection can be taken back and is not merely off at
    // the start.
    ASSERT_EQ(api.errorQueryDetect(vi, VI_TRUE), VI_SUCCESS);
    ASSERT_EQ(api.errorQueryDetect(vi, VI_FALSE), VI_SUCCESS);
    EXPECT_EQ(api.cmd(vi, "FUNC SIN"), VI_SUCCESS);
    // Nothing cleared the log in between, so this covers both commands.
    EXPECT_FALSE(Contains(Fake().Log(), "viReadSTB"));
}

TEST_F(DriverTest, DetectionBelongsToItsSession)
{
    ViSession other = VI_NULL;
    ASSERT_EQ(api.init("GPIB0::10::INSTR", VI_FALSE, VI_FALSE, &other), VI_SUCCESS);
    ASSERT_EQ(api.errorQueryDetect(other, VI_TRUE), VI_SUCCESS);
    // The error belongs to the fake as a whole, not to a session. Both calls meet it, and only the
    // session that asked for detection reports it.
    Fake().PushError("-222,\"Data out of range\"");
    EXPECT_EQ(api.cmd(vi, "FUNC SIN"), VI_SUCCESS);
    EXPECT_EQ(api.cmd(other, "FUNC SIN"), CVR7320_ERROR_INSTR_ERROR);
    // The fixture closes vi alone; a further session is the test's own to close before TearDown
    // counts.
    EXPECT_EQ(api.close(other), VI_SUCCESS);
}

// ---------------------------------------------------------------- VISA failures

struct SFailureCase {
    // A call, the VISA function that fails under it and the status that has to come through.
    const char* pszName;
    const char* pszFailingFunction; // null: no reply scripted, so the read times out
    // Both the status injected and the one expected from the driver. Without a failing function it
    // is the time-out that a missing reply causes.
    ViStatus visaStatus;
    Call call;
};

class DriverVisaFailure : public DriverTest, public ::testing::WithParamInterface<SFailureCase> {};

TEST_P(DriverVisaFailure, PassesTheVisaStatus)
{
    const SFailureCase& c = GetParam();
    if (c.pszFailingFunction != nullptr)
        Fake().FailNext(c.pszFailingFunction, c.visaStatus);
    // Detection is off here, so the status comes from the exchange itself and not from a poll
    // after it.
    EXPECT_EQ(c.call(api, vi), c.visaStatus);
}

// Most query rows time out simply because no reply is scripted. error_query needs a forced failure
// of viRead, since the fake answers "SYST:ERR?" from its queue without a script. A failed write is
// passed on in the same way, whether it belongs to a command or to a query.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverVisaFailure,
    ::testing::Values(SFailureCase{"OpcQTimesOut", nullptr, VI_ERROR_TMO,
                                   [](auto& a, ViSession vi) { return a.opc_Q(vi, &g_int16); }},
                      SFailureCase{"SelfTestTimesOut", nullptr, VI_ERROR_TMO,
                                   [](auto& a, ViSession vi) { return a.self_test(vi, &g_int16, g_text); }},
                      SFailureCase{"ErrorQueryTimesOut", "viRead", VI_ERROR_TMO,
                                   [](auto& a, ViSession vi) { return a.error_query(vi, &g_int32, g_text); }},
                      SFailureCase{"CmdStringQTimesOut", nullptr, VI_ERROR_TMO,
                                   [](auto& a, ViSession vi) { return a.cmdString_Q(vi, "FUNC?", 31, g_text); }},
                      SFailureCase{"CmdReal64QTimesOut", nullptr, VI_ERROR_TMO,
                                   [](auto& a, ViSession vi) { return a.cmdReal64_Q(vi, "FREQ?", &g_real); }},
                      SFailureCase{"CmdInt16QTimesOut", nullptr, VI_ERROR_TMO,
                                   [](auto& a, ViSession vi) { return a.cmdInt16_Q(vi, "AM:STAT?", &g_int16); }},
                      SFailureCase{"CmdWriteTimesOut", "viWrite", VI_ERROR_TMO,
                                   [](auto& a, ViSession vi) { return a.cmd(vi, "FUNC SIN"); }},
                      SFailureCase{"QueryWriteFails", "viWrite", VI_ERROR_IO,
                                   [](auto& a, ViSession vi) { return a.cmdReal64_Q(vi, "FREQ?", &g_real); }},
                      SFailureCase{"StatusByteTimesOut", "viReadSTB", VI_ERROR_TMO,
                                   [](auto& a, ViSession vi) { return a.readStatusByte_Q(vi, &g_int16); }},
                      SFailureCase{"TrgFails", "viAssertTrigger", VI_ERROR_IO,
                                   [](auto& a, ViSession vi) { return a.trg(vi); }},
                      SFailureCase{"DclFails", "viClear", VI_ERROR_IO, [](auto& a, ViSession vi) { return a.dcl(vi); }},
                      SFailureCase{"TimeOutRefused", "viSetAttribute", VI_ERROR_NSUP_ATTR_STATE,
                                   [](auto& a, ViSession vi) { return a.timeOut(vi, 5000); }}),
    CaseName<SFailureCase>);

// A write that VISA reports as successful but incomplete is a failure, and a query
// then does not wait for a reply.
TEST_F(DriverTest, IncompleteWriteIsAnIoError)
{
    // "FREQ 1000" with its line feed is 10 bytes, of which VISA takes 4 and still reports success,
    // so the driver has to compare the count itself.
    Fake().LimitNextWrite(4);
    EXPECT_EQ(api.cmdReal(vi, "FREQ", 1000.0), VI_ERROR_IO);
    // Here 0 means that no byte is taken, not that the limit is off.
    Fake().LimitNextWrite(0);
    EXPECT_EQ(api.cmdReal64_Q(vi, "FREQ?", &g_real), VI_ERROR_IO);
    // Waiting for the answer to a query that was not fully sent would only run into the time-out.
    EXPECT_FALSE(Contains(Fake().Log(), "viRead"));
}

// A query that fails leaves an empty text, and the error-query outputs their old code.
TEST_F(DriverTest, FailedQueriesLeaveEmptyTexts)
{
    ViChar text[32] = "stale";
    EXPECT_EQ(api.cmdString_Q(vi, "FUNC?", 31, text), VI_ERROR_TMO);
    EXPECT_STREQ(text, "");
    ViChar message[256] = "stale";
    ViInt32 code = kUntouchedCode;
    // Forced, because without it the fake would answer this query from its error queue.
    Fake().FailNext("viRead", VI_ERROR_TMO);
    EXPECT_EQ(api.error_query(vi, &code, message), VI_ERROR_TMO);
    EXPECT_STREQ(message, "");
    EXPECT_EQ(code, kUntouchedCode);
}

// ---------------------------------------------------------------- stream sessions

constexpr const char* kSocketResource = "TCPIP0::192.168.0.7::5025::SOCKET";
// VI_READ_BUF_DISCARD | VI_IO_IN_BUF_DISCARD, as the log shows it.
const std::string kDiscard = "viFlush 68";

// Which sessions discard waiting input before a query and a serial poll: only the
// streams, whose interface has no message end and no serial poll of its own.
struct SStreamKindCase {
    // A resource and whether the driver should treat it as a stream, decided either by what VISA
    // reports or by the resource string.
    const char* pszName;
    const char* pszResource;
    bool bAttributesUnreadable; // VISA cannot tell: the resource string decides
    bool bStream;
};

class DriverStreamKind : public DriverSessionTest, public ::testing::WithParamInterface<SStreamKindCase> {
protected:
    void SetUp() override
    {
        DriverSessionTest::SetUp();
        // Arranged before Open, since the kind of session is settled while it is being opened. It
        // must also follow the reset in the base SetUp.
        if (GetParam().bAttributesUnreadable)
            Fake().FailNext("viGetAttribute", VI_ERROR_NSUP_ATTR);
        Open(GetParam().pszResource);
    }
};

TEST_P(DriverStreamKind, DiscardsWaitingInputOnlyOnStreams)
{
    // One reply is enough: the status byte below comes from the serial poll and not from a
    // message.
    Fake().PushReply("1\n");
    EXPECT_EQ(api.cmdInt16_Q(vi, "AM:STAT?", &g_int16), VI_SUCCESS);
    EXPECT_EQ(api.readStatusByte_Q(vi, &g_int16), VI_SUCCESS);
    // A stream discards twice, once for the query and once for the poll, since either could
    // otherwise pick up a line that was already waiting.
    const std::vector<std::string> stream = {kDiscard, "viWrite AM:STAT?\n", "viRead", kDiscard, "viReadSTB"};
    const std::vector<std::string> message = {"viWrite AM:STAT?\n", "viRead", "viReadSTB"};
    EXPECT_EQ(Fake().Log(), GetParam().bStream ? stream : message);
}

// With error detection a stream asks for the status byte in the query's own
// message, one round trip; the others poll it.
TEST_P(DriverStreamKind, AsksForTheStatusByteInTheSameMessageOnlyOnStreams)
{
    ASSERT_EQ(api.errorQueryDetect(vi, VI_TRUE), VI_SUCCESS);
    // On a stream the answer and the status byte share one line: "1;16" is the answer 1 and the
    // byte 16, whose bit 0x04 is clear, so there is no error. Other sessions get the bare answer
    // and are polled.
    Fake().PushReply(GetParam().bStream ? "1;16\n" : "1\n");
    ViInt16 value = kUntouchedInt;
    EXPECT_EQ(api.cmdInt16_Q(vi, "AM:STAT?", &value), VI_SUCCESS);
    EXPECT_EQ(value, 1);
    const std::vector<std::string> stream = {kDiscard, "viWrite AM:STAT?;*STB?\n", "viRead"};
    const std::vector<std::string> message = {"viWrite AM:STAT?\n", "viRead", "viReadSTB"};
    EXPECT_EQ(Fake().Log(), GetParam().bStream ? stream : message);
}

// "TCPIP" alone does not make a stream: the instrument resource on the same address is none, the
// socket is. In the last three rows the attribute cannot be read and the string decides, without
// regard to case, since the lower-case "tcpip...socket" counts as a stream.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverStreamKind,
    ::testing::Values(SStreamKindCase{"Gpib", "GPIB0::9::INSTR", false, false},
                      SStreamKindCase{"GpibVxi", "GPIB-VXI0::24::INSTR", false, false},
                      SStreamKindCase{"Vxi", "VXI0::8::INSTR", false, false},
                      SStreamKindCase{"TcpipInstrument", "TCPIP0::192.168.0.7::inst0::INSTR", false, false},
                      SStreamKindCase{"Usb", "USB0::0x1234::0x5678::SN1::INSTR", false, false},
                      SStreamKindCase{"TcpipSocket", kSocketResource, false, true},
                      SStreamKindCase{"SerialLine", "ASRL1::INSTR", false, true},
                      SStreamKindCase{"SocketByItsName", "tcpip::192.168.0.7::5025::socket", true, true},
                      SStreamKindCase{"SerialLineByItsName", "ASRL3::INSTR", true, true},
                      SStreamKindCase{"InstrumentByItsName", "TCPIP0::192.168.0.7::inst0::INSTR", true, false}),
    CaseName<SStreamKindCase>);

// A socket session with error detection on, as the program opens it; the log starts empty.
class DriverSocketTest : public DriverSessionTest {
protected:
    void SetUp() override
    {
        DriverSessionTest::SetUp();
        Open(kSocketResource);
        // Comes after Open, because detection belongs to a session. It makes no VISA call, so the
        // log that Open cleared stays empty.
        ASSERT_EQ(api.errorQueryDetect(vi, VI_TRUE), VI_SUCCESS);
    }

    // The log entry right after the first `entry`; empty when there is none.
    static std::string EntryAfter(const std::string& entry)
    {
        const std::vector<std::string> log = Fake().Log();
        const auto it = std::find(log.begin(), log.end(), entry);
        // Covers both an entry that is not in the log and one that is its last, so the iterator is
        // not read past the end.
        return it == log.end() || it + 1 == log.end() ? std::string() : *(it + 1);
    }
};

// What each call sends on a stream with detection on: the status query rides in the
// message, except after a user waveform name, and after I/O that is no message.
class DriverSocketExchange : public DriverSocketTest, public ::testing::WithParamInterface<SExchangeCase> {};

TEST_P(DriverSocketExchange, SendsExactlyThis)
{
    for (const std::string& reply : GetParam().replies)
        Fake().PushReply(reply);
    EXPECT_EQ(GetParam().call(api, vi), VI_SUCCESS);
    EXPECT_EQ(Fake().Log(), GetParam().expectedLog);
}

// One message and its reply.
std::vector<std::string> Combined(const std::string& message)
{
    // For "FREQ?" this is the discard, then "viWrite FREQ?;*STB?" with its line feed, then a
    // single read that brings answer and status byte together.
    return {kDiscard, "viWrite " + message + ";*STB?\n", "viRead"};
}

// A command now has a reply too, the status byte alone, hence the "0" in those rows; a query gets
// "answer;16". "FUNC USER" is combined and "FUNC:USER CARDIAC" is not, as only the latter carries
// a free name; the long form "sour:function:user" in lower case is recognised as well. error_query
// goes out alone, because it does no error check.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverSocketExchange,
    ::testing::Values(
        SExchangeCase{
            "Cmd", [](auto& a, ViSession vi) { return a.cmd(vi, "FUNC SIN"); }, {"0\n"}, Combined("FUNC SIN")},
        SExchangeCase{"FunctionNamedUser",
                      [](auto& a, ViSession vi) { return a.cmd(vi, "FUNC USER"); },
                      {"0\n"},
                      Combined("FUNC USER")},
        SExchangeCase{"CmdReal",
                      [](auto& a, ViSession vi) { return a.cmdReal(vi, "FREQ", 2200000.0); },
                      {"0\n"},
                      Combined("FREQ 2200000")},
        SExchangeCase{"CmdRealAmplitude",
                      [](auto& a, ViSession vi) { return a.cmdReal(vi, "VOLT:UNIT VPP;:VOLT", 2.5); },
                      {"0\n"},
                      Combined("VOLT:UNIT VPP;:VOLT 2.5")},
        SExchangeCase{"CmdInt",
                      [](auto& a, ViSession vi) { return a.cmdInt(vi, "BM:NCYC", 50000); },
                      {"0\n"},
                      Combined("BM:NCYC 50000")},
        SExchangeCase{"Reset", [](auto& a, ViSession vi) { return a.reset(vi); }, {"0\n"}, Combined("*RST")},
        SExchangeCase{
            "StatEvenClr", [](auto& a, ViSession vi) { return a.statEvenClr(vi); }, {"0\n"}, Combined("*CLS")},
        SExchangeCase{
            "OpcQ", [](auto& a, ViSession vi) { return a.opc_Q(vi, &g_int16); }, {"1;16\n"}, Combined("*OPC?")},
        SExchangeCase{"SelfTest",
                      [](auto& a, ViSession vi) { return a.self_test(vi, &g_int16, g_text); },
                      {"0;16\n"},
                      Combined("*TST?")},
        SExchangeCase{"CmdStringQ",
                      [](auto& a, ViSession vi) { return a.cmdString_Q(vi, "FUNC:USER?", 31, g_text); },
                      {"SINC;16\n"},
                      Combined("FUNC:USER?")},
        SExchangeCase{"CmdReal64Q",
                      [](auto& a, ViSession vi) { return a.cmdReal64_Q(vi, "FREQ?", &g_real); },
                      {"+1.00000000000000E+03;16\n"},
                      Combined("FREQ?")},
        SExchangeCase{"CmdInt16Q",
                      [](auto& a, ViSession vi) { return a.cmdInt16_Q(vi, "AM:STAT?", &g_int16); },
                      {"1;16\n"},
                      Combined("AM:STAT?")},
        // Free text the instrument may refuse with a command error, which would skip the "*STB?".
        SExchangeCase{"UserWaveformName",
                      [](auto& a, ViSession vi) { return a.cmd(vi, "FUNC:USER CARDIAC"); },
                      {},
                      {"viWrite FUNC:USER CARDIAC\n", kDiscard, "viReadSTB"}},
        SExchangeCase{"UserWaveformNameLongForm",
                      [](auto& a, ViSession vi) { return a.cmd(vi, "sour:function:user 'my wave'"); },
                      {},
                      {"viWrite sour:function:user 'my wave'\n", kDiscard, "viReadSTB"}},
        SExchangeCase{
            "Trg", [](auto& a, ViSession vi) { return a.trg(vi); }, {}, {"viAssertTrigger 0", kDiscard, "viReadSTB"}},
        SExchangeCase{"ErrorQuery",
                      [](auto& a, ViSession vi) { return a.error_query(vi, &g_int32, g_text); },
                      {"+0,\"No error\"\n"},
                      {kDiscard, "viWrite SYST:ERR?\n", "viRead"}},
        SExchangeCase{"ReadStatusByte",
                      [](auto& a, ViSession vi) { return a.readStatusByte_Q(vi, &g_int16); },
                      {},
                      {kDiscard, "viReadSTB"}}),
    CaseName<SExchangeCase>);

// The reply to "FREQ?;*STB?": the answer before the last ';', the status byte after
// it, read as strictly as the reply to a separate "*STB?".
class DriverSocketQueryReply : public DriverSocketTest, public ::testing::WithParamInterface<SRealCase> {};

TEST_P(DriverSocketQueryReply, SplitsAnswerAndStatusByte)
{
    // Without a pushed error the fake plays no part in the verdict: what the driver decides rests
    // on the status byte in this text alone.
    Fake().PushReply(GetParam().reply);
    ViReal64 value = kUntouchedReal;
    EXPECT_EQ(api.cmdReal64_Q(vi, "FREQ?", &value), GetParam().expectedStatus);
    EXPECT_EQ(value, GetParam().expectedValue);
    EXPECT_EQ(LastCall(), "viRead"); // the status byte came with the answer
}

// The bit worth 4 decides first: 20 is 16 + 4, so the call reports an instrument error even when
// the answer is unreadable, as in "SIN;4", while "SIN;16" is a bad response. A reply without ';'
// is taken as a status byte alone: "20" tells of the error, "16" only that the answer is missing.
// 256 is no status byte and is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverSocketQueryReply,
    ::testing::Values(
        SRealCase{"MessageAvailable", "+1.00000000000000E+03;16\n", VI_SUCCESS, 1000.0},
        SRealCase{"NothingSet", "1000;0\n", VI_SUCCESS, 1000.0},
        SRealCase{"BlanksAndCrLf", "+1.0E+03 ; 16 \r\n", VI_SUCCESS, 1000.0},
        SRealCase{"ErrorQueued", "+1.00000000000000E+03;20\n", CVR7320_ERROR_INSTR_ERROR, kUntouchedReal},
        SRealCase{"UnreadableAnswerAndErrorQueued", "SIN;4\n", CVR7320_ERROR_INSTR_ERROR, kUntouchedReal},
        SRealCase{"UnreadableAnswer", "SIN;16\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        // The instrument refused the query (an execution error) and answered only "*STB?".
        SRealCase{"OnlyTheStatusByteWithTheError", "20\n", CVR7320_ERROR_INSTR_ERROR, kUntouchedReal},
        SRealCase{"OnlyTheStatusByte", "16\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"NoStatusByte", "+1.00000000000000E+03\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"StatusByteEmpty", "+1.00000000000000E+03;\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"StatusByteNotANumber", "+1.00000000000000E+03;X\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"StatusByteThenText", "+1.00000000000000E+03;4 OK\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"StatusByteNotWhole", "+1.00000000000000E+03;4.5\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"StatusByteNegative", "+1.00000000000000E+03;-1\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"StatusByteAboveOneByte", "+1.00000000000000E+03;256\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal},
        SRealCase{"TerminatorOnly", "\n", CVR7320_ERROR_INV_RESPONSE, kUntouchedReal}),
    CaseName<SRealCase>);

// The reply to "<command>;*STB?" is the status byte alone.
struct SCommandReplyCase {
    // A reply to a command sent together with "*STB?" and the status it leads to.
    const char* pszName;
    std::string reply;
    ViStatus expectedStatus;
};

class DriverSocketCommandReply : public DriverSocketTest, public ::testing::WithParamInterface<SCommandReplyCase> {};

TEST_P(DriverSocketCommandReply, IsTheStatusByte)
{
    Fake().PushReply(GetParam().reply);
    EXPECT_EQ(api.cmdReal(vi, "FREQ", 2200000.0), GetParam().expectedStatus);
    // The status byte was in the reply, so no serial poll follows, not even when the reply cannot
    // be read.
    EXPECT_EQ(LastCall(), "viRead");
}

// 251 is 255 - 4, every bit but the one for a queued error, and counts as success; "+20" is 16 + 4
// and does not. An empty line is a bad response here, since even a command expects its status
// byte.
INSTANTIATE_TEST_SUITE_P(Table, DriverSocketCommandReply,
                         ::testing::Values(SCommandReplyCase{"NoError", "0\n", VI_SUCCESS},
                                           SCommandReplyCase{"OtherBits", "251\n", VI_SUCCESS},
                                           SCommandReplyCase{"ErrorQueued", "4\n", CVR7320_ERROR_INSTR_ERROR},
                                           SCommandReplyCase{"ErrorAndMore", "+20\n", CVR7320_ERROR_INSTR_ERROR},
                                           SCommandReplyCase{"NotANumber", "X\n", CVR7320_ERROR_INV_RESPONSE},
                                           SCommandReplyCase{"AboveOneByte", "256\n", CVR7320_ERROR_INV_RESPONSE},
                                           SCommandReplyCase{"Empty", "\n", CVR7320_ERROR_INV_RESPONSE}),
                         CaseName<SCommandReplyCase>);

// A ';' of the answer's own stays in it: only the last one comes before the status byte.
TEST_F(DriverSocketTest, ASemicolonInTheAnswerIsKept)
{
    ViChar text[32];
    // Cut at the last ';', this gives the text with its quotation marks and the byte 16. Cut at
    // the first, the text would end after the A and the rest would be no number.
    Fake().PushReply("\"A;B\";16\n");
    EXPECT_EQ(api.cmdString_Q(vi, "FUNC:USER?", 31, text), VI_SUCCESS);
    EXPECT_STREQ(text, "\"A;B\"");
}

// A combined message left unanswered: a command error in its first part made the
// instrument skip the "*STB?", or the reply came after the time-out. What came late
// is dropped at once, and a serial poll still finds the instrument's error.
struct SUnansweredCase {
    // A call whose combined message gets no reply, what the fallback poll meets and the status
    // that should come of it.
    const char* pszName;
    Call call;
    bool bErrorQueued;
    ViStatus pollFailure; // VI_SUCCESS: the poll works
    ViStatus expectedStatus;
};

class DriverSocketUnanswered : public DriverSocketTest, public ::testing::WithParamInterface<SUnansweredCase> {};

TEST_P(DriverSocketUnanswered, FallsBackToASerialPoll)
{
    const SUnansweredCase& c = GetParam();
    if (c.bErrorQueued)
        Fake().PushError("-103,\"Invalid separator\"");
    // Skipped for VI_SUCCESS, where the poll should simply work.
    if (c.pollFailure != VI_SUCCESS)
        Fake().FailNext("viReadSTB", c.pollFailure);
    EXPECT_EQ(c.call(api, vi), c.expectedStatus);
    // The discard follows the failed read directly, so a reply that comes late cannot be taken for
    // the answer to a later message.
    EXPECT_EQ(EntryAfter("viRead"), kDiscard);
    // One poll settles the matter; the driver does not try again when that poll fails.
    EXPECT_EQ(Fake().LogOf("viReadSTB").size(), 1u);
    EXPECT_EQ(Fake().ErrorCount(), c.bErrorQueued ? 1u : 0u); // left for error_query
}

// The text alone has no effect on the fake, which is why the row for a late reply can use the same
// call: whether there is an error depends on bErrorQueued.
const Call kCommandWithCommandError = [](auto& a, ViSession vi) { return a.cmd(vi, "FREQ 1e3x"); };
// Folds two checks into one status: if the value was written after all, it returns
// VI_ERROR_SYSTEM_ERROR, which no row expects.
const Call kQueryUnanswered = [](auto& a, ViSession vi) {
    ViReal64 value = kUntouchedReal;
    const ViStatus status = a.cmdReal64_Q(vi, "FREQ?", &value);
    return value == kUntouchedReal ? status : VI_ERROR_SYSTEM_ERROR; // nothing was read
};

// Command and query part ways when the poll finds no error: the command was sent and counts as
// done, whereas the query has no answer and keeps its time-out. When the poll itself fails, the
// command returns the poll's status, but the query stays with that of its read, so
// VI_ERROR_CONN_LOST in the last row still ends as VI_ERROR_TMO.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverSocketUnanswered,
    ::testing::Values(SUnansweredCase{"CommandError", kCommandWithCommandError, true, VI_SUCCESS,
                                      CVR7320_ERROR_INSTR_ERROR},
                      // The command went out; the poll found nothing wrong.
                      SUnansweredCase{"CommandReplyLate", kCommandWithCommandError, false, VI_SUCCESS, VI_SUCCESS},
                      SUnansweredCase{"CommandPollFails", kCommandWithCommandError, true, VI_ERROR_TMO, VI_ERROR_TMO},
                      SUnansweredCase{"QueryWithError", kQueryUnanswered, true, VI_SUCCESS, CVR7320_ERROR_INSTR_ERROR},
                      SUnansweredCase{"QueryReplyLate", kQueryUnanswered, false, VI_SUCCESS, VI_ERROR_TMO},
                      SUnansweredCase{"QueryPollFails", kQueryUnanswered, true, VI_ERROR_CONN_LOST, VI_ERROR_TMO}),
    CaseName<SUnansweredCase>);

// A message whose write timed out never reached the instrument: the call fails with
// the time-out and asks for nothing more.
TEST_F(DriverSocketTest, AWriteThatTimesOutIsNotFollowedByAPoll)
{
    Fake().FailNext("viWrite", VI_ERROR_TMO);
    EXPECT_EQ(api.cmdReal(vi, "FREQ", 2200000.0), VI_ERROR_TMO);
    // Set again, because FailNext covers a single call and the first command has used it up.
    Fake().FailNext("viWrite", VI_ERROR_TMO);
    EXPECT_EQ(api.cmdReal64_Q(vi, "FREQ?", &g_real), VI_ERROR_TMO);
    // The fake logs a write even when it fails. Four entries for two calls leave room for no read
    // and no poll after either of them.
    EXPECT_EQ(Fake().Log(),
              (std::vector<std::string>{kDiscard, "viWrite FREQ 2200000;*STB?\n", kDiscard, "viWrite FREQ?;*STB?\n"}));
}

// The status byte came at the end of a reply too long to take whole: a serial poll
// gives it.
struct SOverlongCase {
    // An overlong reply, whether an error is queued behind it and what the caller should get.
    const char* pszName;
    std::string reply;
    bool bErrorQueued;
    ViStatus expectedStatus;
    std::string expectedText;
};

class DriverSocketOverlongReply : public DriverSocketTest, public ::testing::WithParamInterface<SOverlongCase> {};

TEST_P(DriverSocketOverlongReply, TakesTheStatusByteFromAPoll)
{
    const SOverlongCase& c = GetParam();
    if (c.bErrorQueued)
        Fake().PushError("-222,\"Data out of range\"");
    Fake().PushReply(c.reply);
    ViChar text[32];
    EXPECT_EQ(api.cmdString_Q(vi, "FUNC?", 31, text), c.expectedStatus);
    EXPECT_EQ(std::string(text), c.expectedText);
    // The poll comes last and decides, whatever status byte was seen in the part of the reply that
    // was kept.
    EXPECT_EQ(LastCall(), "viReadSTB");
}

// The first two replies have "SIN;16" at the front and 5000 blanks behind it, so answer and status
// byte are seen although the line is not taken whole. In the second the 16 shows no error while
// the queue holds one, and believing it would hide that error; the poll finds it and the text is
// emptied. In the third the status byte lies beyond 3000 characters, and the answer is cut to 31.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverSocketOverlongReply,
    ::testing::Values(
        SOverlongCase{"BlanksAfterTheStatusByte", "SIN;16" + std::string(5000, ' ') + "\n", false, VI_SUCCESS, "SIN"},
        // Its own status byte says nothing is wrong; the poll knows better.
        SOverlongCase{"StaleStatusByte", "SIN;16" + std::string(5000, ' ') + "\n", true, CVR7320_ERROR_INSTR_ERROR, ""},
        SOverlongCase{"OverlongAnswer", std::string(3000, 'X') + ";16\n", false, VI_SUCCESS, std::string(31, 'X')}),
    CaseName<SOverlongCase>);

// A stream session left out of step by one exchange: the next query still gets
// its own answer.
struct SOutOfStepCase {
    // One way of upsetting a session, with what the first query returns and whether a discard must
    // follow its read at once.
    const char* pszName;
    // Run inside the test, after the fixture has reset the fake and opened the session, so the
    // script is not wiped out.
    std::function<void()> arrange; // the first query's answer and fault
    ViStatus firstStatus;
    bool bDiscardsAfterwards; // the read failed: what comes late is dropped at once
};

class DriverStreamOutOfStep : public DriverSocketTest, public ::testing::WithParamInterface<SOutOfStepCase> {};

TEST_P(DriverStreamOutOfStep, TheNextQueryGetsItsOwnAnswer)
{
    const SOutOfStepCase& c = GetParam();
    c.arrange();
    ViReal64 value = kUntouchedReal;
    EXPECT_EQ(api.cmdReal64_Q(vi, "FREQ?", &value), c.firstStatus);
    // Where the read succeeded or the driver gave up on the line, the leftovers may wait until the
    // next query discards them.
    if (c.bDiscardsAfterwards) {
        EXPECT_EQ(EntryAfter("viRead"), kDiscard);
    }

    // Pushed only now, after the first exchange is over, so it cannot be swept away together with
    // the leftovers of that one.
    Fake().PushReply("+1.00000000000000E+02;16\n");
    EXPECT_EQ(api.cmdReal64_Q(vi, "FREQ:STAR?", &value), VI_SUCCESS);
    // A query that took a leftover line would give 2500 or 9 here, or fail on the rest of the
    // sevens.
    EXPECT_EQ(value, 100.0);
}

// The first two rows fail in the read while the reply is still on its way, so it is dropped
// straight after. In the others something extra is left over or lies there beforehand, and the
// discard ahead of a query has to remove it.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverStreamOutOfStep,
    ::testing::Values(
        // The answer comes after the time-out.
        SOutOfStepCase{"LateReply",
                       [] {
                           Fake().PushReply("+2.50000000000000E+03;16\n");
                           Fake().FailNext("viRead", VI_ERROR_TMO);
                       },
                       VI_ERROR_TMO, true},
        SOutOfStepCase{"FailedRead",
                       [] {
                           Fake().PushReply("+2.50000000000000E+03;16\n");
                           Fake().FailNext("viRead", VI_ERROR_IO);
                       },
                       VI_ERROR_IO, true},
        SOutOfStepCase{"AnsweredTwice",
                       [] { Fake().PushReply("+2.50000000000000E+03;16\n+2.50000000000000E+03;16\n"); }, VI_SUCCESS,
                       false},
        // More than the driver reads of one reply before it gives up on it.
        SOutOfStepCase{"BeyondWhatIsRead", [] { Fake().PushReply(std::string(70000, '7') + "\n"); },
                       CVR7320_ERROR_INV_RESPONSE, false},
        SOutOfStepCase{"LineNobodyAskedFor",
                       [] {
                           // Input is already waiting when the query starts, so the discard before
                           // the write removes it. A pushed reply outlives that discard and is
                           // there for the read after the write.
                           Fake().PushInput("+9.00000000000000E+00;16\n");
                           Fake().PushReply("+2.50000000000000E+03;16\n");
                       },
                       VI_SUCCESS, false}),
    CaseName<SOutOfStepCase>);

// A leftover "0" must not be taken for the status byte: the instrument's error is
// still seen, whether the status byte comes with the command's reply or from the
// driver's own "*STB?" (a VISA that cannot poll the socket).
TEST_F(DriverSocketTest, AStaleLineIsNotTakenForTheStatusByte)
{
    // Pushed once and never taken out, so it stands behind both halves of the test.
    Fake().PushError("-222,\"Data out of range\"");
    Fake().PushInput("0\n");
    // 4 is the bit for a queued error. Had the driver read the waiting "0" instead, the command
    // would have looked successful.
    Fake().PushReply("4\n");
    EXPECT_EQ(api.cmdReal(vi, "FREQ", 2500.0), CVR7320_ERROR_INSTR_ERROR);

    Fake().PushInput("0\n");
    // With the poll unsupported the driver has to write "*STB?" as a message of its own, and its
    // reply is open to the same mix-up.
    Fake().FailNext("viReadSTB", VI_ERROR_NSUP_OPER);
    Fake().PushReply("4\n");
    // A user waveform name is sent without a status query and without a discard before it, so the
    // waiting line is still there when the driver comes to ask for the status byte.
    EXPECT_EQ(api.cmd(vi, "FUNC:USER CARDIAC"), CVR7320_ERROR_INSTR_ERROR);
    EXPECT_EQ(Fake().LogOf("viWrite "),
              (std::vector<std::string>{"FREQ 2500;*STB?\n", "FUNC:USER CARDIAC\n", "*STB?\n"}));
}

// A lost connection stops the exchange with its own status; a discard that fails
// otherwise leaves the exchange to meet the trouble itself.
TEST_F(DriverSessionTest, DiscardPassesOnlyALostConnection)
{
    // Opened with detection off, so the query goes out by itself and "1000" needs no status byte
    // behind it.
    Open(kSocketResource);
    Fake().FailNext("viFlush", VI_ERROR_CONN_LOST);
    EXPECT_EQ(api.cmdReal64_Q(vi, "FREQ?", &g_real), VI_ERROR_CONN_LOST);
    // The discard is the whole log: nothing is written to a connection that is known to be gone.
    EXPECT_THAT(Fake().Log(), ElementsAre(kDiscard));

    // A VISA that cannot flush this way is no reason to give up, so the query goes on and reads
    // its answer.
    Fake().FailNext("viFlush", VI_ERROR_NSUP_OPER);
    Fake().PushReply("1000\n");
    EXPECT_EQ(api.cmdReal64_Q(vi, "FREQ?", &g_real), VI_SUCCESS);
    EXPECT_EQ(g_real, 1000.0);
}

// ---------------------------------------------------------------- sessions and arguments

// Every entry point that takes a session.
const std::vector<std::pair<const char*, Call>>& SessionCalls()
{
    // Names and calls for the tests of invalid sessions; the name only serves the failure message.
    // init is not here, as it produces a session instead of taking one. A new entry point with a
    // session belongs in this list, or those tests pass it by.
    static const std::vector<std::pair<const char*, Call>> calls = {
        {"close", [](auto& a, ViSession vi) { return a.close(vi); }},
        {"reset", [](auto& a, ViSession vi) { return a.reset(vi); }},
        {"self_test", [](auto& a, ViSession vi) { return a.self_test(vi, &g_int16, g_text); }},
        {"error_query", [](auto& a, ViSession vi) { return a.error_query(vi, &g_int32, g_text); }},
        {"timeOut", [](auto& a, ViSession vi) { return a.timeOut(vi, 5000); }},
        {"errorQueryDetect", [](auto& a, ViSession vi) { return a.errorQueryDetect(vi, VI_TRUE); }},
        {"readStatusByte_Q", [](auto& a, ViSession vi) { return a.readStatusByte_Q(vi, &g_int16); }},
        {"opc_Q", [](auto& a, ViSession vi) { return a.opc_Q(vi, &g_int16); }},
        {"trg", [](auto& a, ViSession vi) { return a.trg(vi); }},
        {"dcl", [](auto& a, ViSession vi) { return a.dcl(vi); }},
        {"statEvenClr", [](auto& a, ViSession vi) { return a.statEvenClr(vi); }},
        {"cmd", [](auto& a, ViSession vi) { return a.cmd(vi, "*CLS"); }},
        {"cmdReal", [](auto& a, ViSession vi) { return a.cmdReal(vi, "FREQ", 1.0); }},
        {"cmdInt", [](auto& a, ViSession vi) { return a.cmdInt(vi, "BM:NCYC", 1); }},
        {"cmdString_Q", [](auto& a, ViSession vi) { return a.cmdString_Q(vi, "FUNC?", 31, g_text); }},
        {"cmdReal64_Q", [](auto& a, ViSession vi) { return a.cmdReal64_Q(vi, "FREQ?", &g_real); }},
        {"cmdInt16_Q", [](auto& a, ViSession vi) { return a.cmdInt16_Q(vi, "AM:STAT?", &g_int16); }},
    };
    return calls;
}

TEST_F(DriverTest, UnknownSessionsAreRefusedWithoutIo)
{
    // The null session and two numbers close to a real one, so a driver that checks only for null
    // would be caught.
    const ViSession unknown[] = {VI_NULL, vi + 1000, vi - 1};
    for (const ViSession other : unknown) {
        for (const auto& [pszName, call] : SessionCalls())
            EXPECT_EQ(call(api, other), CVR7320_ERROR_INV_SESSION) << pszName << " on " << other;
    }
    // The log was cleared when the session was opened, so an empty one shows that every call was
    // refused before it reached VISA.
    EXPECT_THAT(Fake().Log(), IsEmpty());
}

TEST_F(DriverTest, ClosedSessionIsUnknown)
{
    EXPECT_EQ(api.close(vi), VI_SUCCESS);
    EXPECT_THAT(Fake().Log(), ElementsAre("viClose", "viClose")); // the session, then the idle resource manager
    Fake().ClearLog();
    // The list includes close, so this also covers closing a session twice.
    for (const auto& [pszName, call] : SessionCalls())
        EXPECT_EQ(call(api, vi), CVR7320_ERROR_INV_SESSION) << pszName;
    EXPECT_THAT(Fake().Log(), IsEmpty());
    // Already closed, so TearDown must not close it again and take the refusal for a failure.
    vi = VI_NULL;
}

// A call with exactly one thing wrong in its arguments; the session, where one is taken, is valid.
struct SArgumentCase {
    const char* pszName;
    Call call;
};

class DriverBadArgument : public DriverTest, public ::testing::WithParamInterface<SArgumentCase> {};

TEST_P(DriverBadArgument, IsRefusedWithoutIo)
{
    EXPECT_EQ(GetParam().call(api, vi), CVR7320_ERROR_INV_ARGUMENT);
    // Refused before any I/O, so a bad argument cannot leave half a message with the instrument.
    EXPECT_THAT(Fake().Log(), IsEmpty());
}

// One character over the limit. Together with the test of the longest command, which uses exactly
// the limit, it pins down where the limit lies.
const std::string kTooLong(CVR7320_MAX_COMMAND_LENGTH + 1, 'A');
const std::string kResourceTooLong(CVR7320_MAX_RESOURCE_LENGTH + 1, 'A');

// Null pointers, texts one character too long, a negative time-out or length, and reals that no
// number in a message can express, NaN and infinity. The init rows ignore the fixture's session
// and pass arguments that are valid but for the one named, so the refusal can have no other cause.
INSTANTIATE_TEST_SUITE_P(
    Table, DriverBadArgument,
    ::testing::Values(
        SArgumentCase{"InitNullSession", [](auto& a, ViSession) { return a.init(kResource, 0, 0, nullptr); }},
        SArgumentCase{"InitNullResource",
                      [](auto& a, ViSession) {
                          // A usable place for the session, so that only the resource is at fault.
                          ViSession vi = 1;
                          return a.init(nullptr, 0, 0, &vi);
                      }},
        SArgumentCase{"InitResourceTooLong",
                      [](auto& a, ViSession) {
                          ViSession vi = 1;
                          return a.init(kResourceTooLong.c_str(), 0, 0, &vi);
                      }},
        SArgumentCase{"SelfTestNullResult", [](auto& a, ViSession vi) { return a.self_test(vi, nullptr, g_text); }},
        SArgumentCase{"SelfTestNullMessage", [](auto& a, ViSession vi) { return a.self_test(vi, &g_int16, nullptr); }},
        SArgumentCase{"ErrorQueryNullCode", [](auto& a, ViSession vi) { return a.error_query(vi, nullptr, g_text); }},
        SArgumentCase{"ErrorQueryNullMessage",
                      [](auto& a, ViSession vi) { return a.error_query(vi, &g_int32, nullptr); }},
        SArgumentCase{"NegativeTimeOut", [](auto& a, ViSession vi) { return a.timeOut(vi, -1); }},
        SArgumentCase{"StatusByteNull", [](auto& a, ViSession vi) { return a.readStatusByte_Q(vi, nullptr); }},
        SArgumentCase{"OpcNull", [](auto& a, ViSession vi) { return a.opc_Q(vi, nullptr); }},
        SArgumentCase{"CmdNull", [](auto& a, ViSession vi) { return a.cmd(vi, nullptr); }},
        SArgumentCase{"CmdTooLong", [](auto& a, ViSession vi) { return a.cmd(vi, kTooLong.c_str()); }},
        SArgumentCase{"CmdRealNullHeader", [](auto& a, ViSession vi) { return a.cmdReal(vi, nullptr, 1.0); }},
        SArgumentCase{"CmdRealHeaderTooLong",
                      [](auto& a, ViSession vi) { return a.cmdReal(vi, kTooLong.c_str(), 1.0); }},
        SArgumentCase{
            "CmdRealNan",
            [](auto& a, ViSession vi) { return a.cmdReal(vi, "FREQ", std::numeric_limits<double>::quiet_NaN()); }},
        SArgumentCase{
            "CmdRealInfinity",
            [](auto& a, ViSession vi) { return a.cmdReal(vi, "FREQ", -std::numeric_limits<double>::infinity()); }},
        SArgumentCase{"CmdIntNullHeader", [](auto& a, ViSession vi) { return a.cmdInt(vi, nullptr, 1); }},
        SArgumentCase{"CmdStringQNullQuery",
                      [](auto& a, ViSession vi) { return a.cmdString_Q(vi, nullptr, 31, g_text); }},
        SArgumentCase{"CmdStringQNullResult",
                      [](auto& a, ViSession vi) { return a.cmdString_Q(vi, "FUNC?", 31, nullptr); }},
        SArgumentCase{"CmdStringQNegativeMax",
                      [](auto& a, ViSession vi) { return a.cmdString_Q(vi, "FUNC?", -1, g_text); }},
        SArgumentCase{"CmdStringQTooLong",
                      [](auto& a, ViSession vi) { return a.cmdString_Q(vi, kTooLong.c_str(), 31, g_text); }},
        SArgumentCase{"CmdReal64QNullResult",
                      [](auto& a, ViSession vi) { return a.cmdReal64_Q(vi, "FREQ?", nullptr); }},
        SArgumentCase{"CmdReal64QNullQuery", [](auto& a, ViSession vi) { return a.cmdReal64_Q(vi, nullptr, &g_real); }},
        SArgumentCase{"CmdInt16QNullResult",
                      [](auto& a, ViSession vi) { return a.cmdInt16_Q(vi, "AM:STAT?", nullptr); }},
        SArgumentCase{"CmdInt16QNullQuery", [](auto& a, ViSession vi) { return a.cmdInt16_Q(vi, nullptr, &g_int16); }}),
    CaseName<SArgumentCase>);

TEST_F(DriverTest, LongestCommandIsSent)
{
    // The limit counts the command without its line feed: the message written is one character
    // longer than CVR7320_MAX_COMMAND_LENGTH.
    const std::string longest(CVR7320_MAX_COMMAND_LENGTH, 'A');
    EXPECT_EQ(api.cmd(vi, longest.c_str()), VI_SUCCESS);
    EXPECT_THAT(Fake().LogOf("viWrite "), ElementsAre(longest + "\n"));
}

// Only the entry points leave the library; its insides and the code it takes in
// (the list of VISA library names) stay hidden.
TEST(DriverLibraryExports, HidesEverythingButTheEntryPoints)
{
    const CDriverLibrary& api = CDriverLibrary::Get(); // throws when an entry point is missing
    // Null is the passing result here, since dlsym finds no name that the library keeps hidden.
    EXPECT_EQ(api.Symbol("g_visaLibraryNames"), nullptr);
    EXPECT_EQ(api.Symbol("_ZN7CDriver8InstanceEv"), nullptr);
}

} // namespace
