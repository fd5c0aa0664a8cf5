// The live instrument's construction, call protocol and system operations.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "DriverInstrumentFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The fake driver records each call as a DriverCall, so comparing the whole list shows that
// construction makes one dcl call and nothing else. A query added to the constructor would break
// this test.
TEST(DriverInstrumentLifetime, ConstructionClearsTheDeviceAndDestructionCloses)
{
    // Declared outside the inner scope so that the call record outlives the instrument and can
    // still be read after its destructor has run.
    FakeDriver driver;
    {
        CDriverInstrument instrument(FakeDriver::kSession, FakeDriver::EntryPoints(), InstrumentAddress{});
        EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"dcl", "", 0, 0, FakeDriver::kSession}));
        EXPECT_EQ(instrument.IsLive(), 1);
        EXPECT_EQ(instrument.IsBusy(), 0);
        EXPECT_EQ(instrument.GetLastStatus(), 0);
        // With argument 0 a getter answers from the instrument's cache. These values are therefore
        // the defaults loaded at construction; the device was not asked for them.
        EXPECT_EQ(instrument.GetFrequency(0), 1000.0);
        EXPECT_EQ(instrument.GetOutputLoad(0), 1);
        EXPECT_EQ(CachedUserWaveform(instrument), "SINC");
        // Drops the dcl from construction, so that close is the only entry left once the scope
        // ends.
        driver.calls.clear();
    }
    EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"close", "", 0, 0, FakeDriver::kSession}));
}

// A failing dcl neither throws out of the constructor nor shows up in the last status, so an
// instrument can be built even when the device clear reports an error.
TEST(DriverInstrumentLifetime, ADeviceClearStatusIsIgnoredAtConstruction)
{
    FakeDriver driver;
    driver.statuses["dcl"] = kSomeFailure;
    CDriverInstrument instrument(FakeDriver::kSession, FakeDriver::EntryPoints(), InstrumentAddress{});
    EXPECT_EQ(instrument.GetLastStatus(), 0);
}

// The address operations answer from the address given at construction and
// never reach the driver.
struct AddressRow {
    const char* name;
    InstrumentAddress address;
    // The expected answer, kept apart from the address because the NoResourceName row expects a
    // fixed text instead of the name it passed in.
    const char* resourceName;
};

const AddressRow kAddressRows[] = {
    {"Vxi", {"VXI0::24::INSTR", 5, 24, 2}, "VXI0::24::INSTR"},
    {"GpibCode", {"GPIB0::9::2::INSTR", -1, 10902, 1}, "GPIB0::9::2::INSTR"},
    {"NoResourceName", {"", 3, 24, 2}, "Addr Unknown"},
};

class AddressTest : public ::testing::TestWithParam<AddressRow> {};

TEST_P(AddressTest, AnswersFromTheAddressItWasGiven)
{
    const AddressRow& row = GetParam();
    FakeDriver driver;
    CDriverInstrument instrument(FakeDriver::kSession, FakeDriver::EntryPoints(), row.address);
    // Construction has already sent a dcl. Without this clear, the final check that nothing
    // reached the driver would fail on that call.
    driver.calls.clear();
    // The three numbers must come back unchanged, including the -1 in the GpibCode row, which is
    // neither rejected nor replaced.
    EXPECT_EQ(instrument.GetSlot(), row.address.slot);
    EXPECT_EQ(instrument.GetLogicalAddress(), row.address.logicalAddress);
    EXPECT_EQ(instrument.GetInterfaceType(), row.address.interfaceType);
    EXPECT_EQ(instrument.GetResourceName(), row.resourceName);
    EXPECT_TRUE(driver.calls.empty());
}

// GoogleTest builds the test names from these strings, so each row needs a distinct name made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(EveryAddressForm, AddressTest, ::testing::ValuesIn(kAddressRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every guarded operation: what it sends, and that it sends nothing while busy.
struct GuardedRow {
    const char* name;
    // Takes the CInstrument interface, so each row calls through the same type that callers of the
    // live instrument can use. Results and text buffers are discarded, because only the driver
    // traffic and the busy flag are checked.
    std::function<void(CInstrument&)> operation;
    // The entry point of the first call the operation makes, not of every call. Reset, for
    // example, goes on to call reset after its dcl.
    const char* entryPoint;
};

// Getters are listed with argument 1, which makes them query the driver; with 0 they would answer
// from the cache, send nothing and fail the tests below. SetBurstCount has two rows because a
// count of 5 goes out through cmdInt, while 0 stands for infinite and goes out through cmd. A new
// guarded operation needs a row here to be covered.
std::vector<GuardedRow> GuardedRows()
{
    return {
        {"Reset", [](CInstrument& i) { i.Reset(); }, "dcl"},
        {"SelfTest",
         [](CInstrument& i) {
             char text[320];
             i.SelfTest(text);
         },
         "self_test"},
        {"QueryOpc", [](CInstrument& i) { i.QueryOpc(); }, "opc_Q"},
        {"ReadStatusByte", [](CInstrument& i) { i.ReadStatusByte(); }, "readStatusByte_Q"},
        {"ErrorQuery",
         [](CInstrument& i) {
             int code = 0;
             char text[256];
             i.ErrorQuery(&code, text);
         },
         "error_query"},
        {"ClearStatus", [](CInstrument& i) { i.ClearStatus(); }, "statEvenClr"},
        {"PhaseLockState",
         [](CInstrument& i) {
             char text[16];
             i.GetPhaseLockState(text);
         },
         "cmdString_Q"},
        {"Trigger", [](CInstrument& i) { i.Trigger(); }, "trg"},
        {"SyncAll", [](CInstrument& i) { i.SyncAll(); }, "cmdString_Q"},
        {"SyncModes", [](CInstrument& i) { i.SyncModes(); }, "cmdString_Q"},
        {"SetTriggerSource", [](CInstrument& i) { i.SetTriggerSource(4); }, "cmd"},
        {"GetTriggerSource", [](CInstrument& i) { i.GetTriggerSource(1); }, "cmdString_Q"},
        {"SetAmSource", [](CInstrument& i) { i.SetAmSource(1); }, "cmd"},
        {"GetAmSource", [](CInstrument& i) { i.GetAmSource(1); }, "cmdString_Q"},
        {"SetFmFunction", [](CInstrument& i) { i.SetFmFunction(1); }, "cmd"},
        {"GetFmFunction", [](CInstrument& i) { i.GetFmFunction(1); }, "cmdString_Q"},
        {"SetAmFunction", [](CInstrument& i) { i.SetAmFunction(1); }, "cmd"},
        {"GetAmFunction", [](CInstrument& i) { i.GetAmFunction(1); }, "cmdString_Q"},
        {"SetSweepTime", [](CInstrument& i) { i.SetSweepTime(2.0); }, "cmdReal"},
        {"GetSweepTime", [](CInstrument& i) { i.GetSweepTime(1); }, "cmdReal64_Q"},
        {"SetStartFrequency", [](CInstrument& i) { i.SetStartFrequency(2.0); }, "cmdReal"},
        {"GetStartFrequency", [](CInstrument& i) { i.GetStartFrequency(1); }, "cmdReal64_Q"},
        {"SetStopFrequency", [](CInstrument& i) { i.SetStopFrequency(2.0); }, "cmdReal"},
        {"GetStopFrequency", [](CInstrument& i) { i.GetStopFrequency(1); }, "cmdReal64_Q"},
        {"SetFmFrequency", [](CInstrument& i) { i.SetFmFrequency(2.0); }, "cmdReal"},
        {"GetFmFrequency", [](CInstrument& i) { i.GetFmFrequency(1); }, "cmdReal64_Q"},
        {"SetAmFrequency", [](CInstrument& i) { i.SetAmFrequency(2.0); }, "cmdReal"},
        {"GetAmFrequency", [](CInstrument& i) { i.GetAmFrequency(1); }, "cmdReal64_Q"},
        {"SetFunction", [](CInstrument& i) { i.SetFunction(1); }, "cmd"},
        {"GetFunction", [](CInstrument& i) { i.GetFunction(1); }, "cmdString_Q"},
        {"SetFmDeviation", [](CInstrument& i) { i.SetFmDeviation(2.0); }, "cmdReal"},
        {"GetFmDeviation", [](CInstrument& i) { i.GetFmDeviation(1); }, "cmdReal64_Q"},
        {"SetFrequency", [](CInstrument& i) { i.SetFrequency(2.0); }, "cmdReal"},
        {"GetFrequency", [](CInstrument& i) { i.GetFrequency(1); }, "cmdReal64_Q"},
        {"SetAmplitude", [](CInstrument& i) { i.SetAmplitude(2.0); }, "cmdReal"},
        {"GetAmplitude", [](CInstrument& i) { i.GetAmplitude(1); }, "cmdReal64_Q"},
        {"SetOffset", [](CInstrument& i) { i.SetOffset(2.0); }, "cmdReal"},
        {"GetOffset", [](CInstrument& i) { i.GetOffset(1); }, "cmdReal64_Q"},
        {"SetDutyCycle", [](CInstrument& i) { i.SetDutyCycle(2.0); }, "cmdReal"},
        {"GetDutyCycle", [](CInstrument& i) { i.GetDutyCycle(1); }, "cmdReal64_Q"},
        {"SetAmDepth", [](CInstrument& i) { i.SetAmDepth(2.0); }, "cmdReal"},
        {"GetAmDepth", [](CInstrument& i) { i.GetAmDepth(1); }, "cmdReal64_Q"},
        {"SetSweepState", [](CInstrument& i) { i.SetSweepState(1); }, "cmd"},
        {"GetSweepState", [](CInstrument& i) { i.GetSweepState(1); }, "cmdInt16_Q"},
        {"SetSweepSpacing", [](CInstrument& i) { i.SetSweepSpacing(1); }, "cmd"},
        {"GetSweepSpacing", [](CInstrument& i) { i.GetSweepSpacing(1); }, "cmdString_Q"},
        {"SetAmState", [](CInstrument& i) { i.SetAmState(1); }, "cmd"},
        {"GetAmState", [](CInstrument& i) { i.GetAmState(1); }, "cmdInt16_Q"},
        {"SetFmState", [](CInstrument& i) { i.SetFmState(1); }, "cmd"},
        {"GetFmState", [](CInstrument& i) { i.GetFmState(1); }, "cmdInt16_Q"},
        {"SetOutputLoad", [](CInstrument& i) { i.SetOutputLoad(0); }, "cmd"},
        {"GetOutputLoad", [](CInstrument& i) { i.GetOutputLoad(1); }, "cmdReal64_Q"},
        {"GetUserWaveform",
         [](CInstrument& i) {
             char name[32];
             i.GetUserWaveform(name, 1);
         },
         "cmdString_Q"},
        {"SetUserWaveform", [](CInstrument& i) { i.SetUserWaveform("ARB"); }, "cmd"},
        {"SetBurstState", [](CInstrument& i) { i.SetBurstState(1); }, "cmd"},
        {"GetBurstState", [](CInstrument& i) { i.GetBurstState(1); }, "cmdInt16_Q"},
        {"SetBurstSource", [](CInstrument& i) { i.SetBurstSource(1); }, "cmd"},
        {"GetBurstSource", [](CInstrument& i) { i.GetBurstSource(1); }, "cmdString_Q"},
        {"SetBurstCount", [](CInstrument& i) { i.SetBurstCount(5); }, "cmdInt"},
        {"SetBurstCountInfinite", [](CInstrument& i) { i.SetBurstCount(0); }, "cmd"},
        {"GetBurstCount", [](CInstrument& i) { i.GetBurstCount(1); }, "cmdReal64_Q"},
        {"SetBurstPhase", [](CInstrument& i) { i.SetBurstPhase(2.0); }, "cmdReal"},
        {"GetBurstPhase", [](CInstrument& i) { i.GetBurstPhase(1); }, "cmdReal64_Q"},
        {"SetBurstRate", [](CInstrument& i) { i.SetBurstRate(2.0); }, "cmdReal"},
        {"GetBurstRate", [](CInstrument& i) { i.GetBurstRate(1); }, "cmdReal64_Q"},
        {"SetTriggerSlope", [](CInstrument& i) { i.SetTriggerSlope(0); }, "cmd"},
        {"GetTriggerSlope", [](CInstrument& i) { i.GetTriggerSlope(1); }, "cmdString_Q"},
        {"SetFskFrequency", [](CInstrument& i) { i.SetFskFrequency(2.0); }, "cmdReal"},
        {"GetFskFrequency", [](CInstrument& i) { i.GetFskFrequency(1); }, "cmdReal64_Q"},
        {"SetFskState", [](CInstrument& i) { i.SetFskState(1); }, "cmd"},
        {"GetFskState", [](CInstrument& i) { i.GetFskState(1); }, "cmdInt16_Q"},
        {"SetFskSource", [](CInstrument& i) { i.SetFskSource(1); }, "cmd"},
        {"GetFskSource", [](CInstrument& i) { i.GetFskSource(1); }, "cmdString_Q"},
        {"SetFskRate", [](CInstrument& i) { i.SetFskRate(2.0); }, "cmdReal"},
        {"GetFskRate", [](CInstrument& i) { i.GetFskRate(1); }, "cmdReal64_Q"},
    };
}

// The fixture supplies driver and instrument, and WithParamInterface adds only the parameter.
// Deriving from TestWithParam instead would bring in a second ::testing::Test base.
class GuardedOperationTest : public DriverInstrumentTest, public ::testing::WithParamInterface<GuardedRow> {};

TEST_P(GuardedOperationTest, ReachesItsEntryPointAndLeavesTheFlagClear)
{
    std::vector<short> busyDuringCalls;
    // Samples the flag from inside each driver call, the one moment when a guarded operation must
    // show itself as busy.
    driver.duringCall = [&](const DriverCall&) { busyDuringCalls.push_back(instrument->IsBusy()); };
    GetParam().operation(*instrument);
    // The callback refers to the local vector. Left in place, it would run again when the
    // instrument's destructor sends close, after that vector is gone.
    driver.duringCall = nullptr;
    // An ASSERT, because the lines below call front(), which is undefined on an empty vector.
    ASSERT_FALSE(driver.calls.empty());
    EXPECT_EQ(driver.calls.front().entryPoint, GetParam().entryPoint);
    EXPECT_EQ(driver.calls.front().session, FakeDriver::kSession);
    // Only the first call is checked for the busy flag, while the check after it requires the flag
    // to be clear once the whole operation has returned.
    EXPECT_EQ(busyDuringCalls.front(), 1);
    EXPECT_EQ(instrument->IsBusy(), 0);
}

TEST_P(GuardedOperationTest, IsRefusedWhileAnotherCallIsInProgress)
{
    // SetFrequency is the call in progress, and the second lambda runs while it is still inside
    // the driver. That makes the row's operation a nested call, which must be refused.
    DuringCall([&] { instrument->SetFrequency(5.0); },
               [&] {
                   // The outer SetFrequency has driver traffic of its own, so the count is
                   // compared with a snapshot taken here and not with zero.
                   const std::size_t callsBefore = driver.calls.size();
                   EXPECT_THROW(GetParam().operation(*instrument), CUserException);
                   EXPECT_EQ(instrument->GetLastStatus(), SFP_STATUS_BUSY);
                   EXPECT_EQ(driver.calls.size(), callsBefore) << "nothing may be sent";
                   // The refused operation must not clear a flag it did not set. If it did, a
                   // further nested call would get through while SetFrequency was still running.
                   EXPECT_EQ(instrument->IsBusy(), 1) << "the flag stays with the call in progress";
               });
    EXPECT_EQ(instrument->IsBusy(), 0);
    // The outer call finishes normally after the refusal and stores its value. This matters for
    // the SetFrequency row too, whose refused 2.0 must not end up in the cache.
    EXPECT_EQ(instrument->GetFrequency(0), 5.0);
}

INSTANTIATE_TEST_SUITE_P(EveryGuardedOperation, GuardedOperationTest, ::testing::ValuesIn(GuardedRows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DriverInstrumentTest, CachedGettersWorkWhileBusy)
{
    // Set beforehand to something other than the default SINC, so the check below shows the
    // current cached name being returned and not just the initial one.
    instrument->SetUserWaveform("ARB");
    DuringCall([&] { instrument->SetFrequency(5.0); },
               [&] {
                   const std::size_t callsBefore = driver.calls.size();
                   // Still the old 1000.0 although SetFrequency(5.0) is under way: the cache takes
                   // a new value only after the driver call has returned.
                   EXPECT_EQ(instrument->GetFrequency(0), 1000.0);
                   EXPECT_EQ(instrument->GetFunction(0), 0);
                   EXPECT_EQ(instrument->GetBurstCount(0), 1);
                   EXPECT_EQ(CachedUserWaveform(*instrument), "ARB");
                   EXPECT_EQ(driver.calls.size(), callsBefore);
               });
}

TEST_F(DriverInstrumentTest, DeviceClearIsNotGuardedAndClearsTheBusyFlag)
{
    DuringCall([&] { instrument->SetFrequency(5.0); },
               [&] {
                   // Unlike the guarded operations, this does not throw when called in the middle
                   // of another call. It reaches the driver and drops the busy flag even though
                   // SetFrequency has not returned yet.
                   instrument->DeviceClear();
                   EXPECT_EQ(instrument->IsBusy(), 0);
                   EXPECT_EQ(driver.calls.back().entryPoint, "dcl");
               });
    driver.statuses["dcl"] = kSomeFailure;
    instrument->DeviceClear();
    EXPECT_EQ(instrument->GetLastStatus(), 0) << "the device clear status is not kept";
}

// Reset.
TEST_F(DriverInstrumentTest, ResetClearsTheDeviceThenLoadsDefaultsThenResets)
{
    instrument->SetFrequency(5.0);
    driver.calls.clear();
    // Starts at a value that is not the default, so the 1000.0 check also fails if the reset call
    // never happens.
    double frequencyDuringReset = 0;
    // Reading with argument 0 is possible here because cached reads are not guarded and send
    // nothing. Argument 1 would be refused, since Reset is in progress.
    driver.duringCall = [&](const DriverCall& call) {
        if (call.entryPoint == "reset")
            frequencyDuringReset = instrument->GetFrequency(0);
    };
    instrument->Reset();
    driver.duringCall = nullptr;
    EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"dcl", "", 0, 0, FakeDriver::kSession},
                                          DriverCall{"reset", "", 0, 0, FakeDriver::kSession}));
    // The cache already holds 1000.0 instead of 5.0 when reset is sent, so the defaults are loaded
    // before the driver call and do not depend on its outcome.
    EXPECT_EQ(frequencyDuringReset, 1000.0);
    EXPECT_EQ(instrument->GetLastStatus(), 0);
}

// Because the defaults are loaded first, a reset that fails does not bring back the earlier
// settings: 5.0 and ARB are gone although the device reported an error. The busy flag is released
// on the throwing path as well.
TEST_F(DriverInstrumentTest, AFailedResetThrowsWithTheCacheAtDefaults)
{
    instrument->SetFrequency(5.0);
    instrument->SetUserWaveform("ARB");
    driver.statuses["reset"] = kSomeFailure;
    EXPECT_THROW(instrument->Reset(), CUserException);
    EXPECT_EQ(instrument->GetLastStatus(), kSomeFailure);
    EXPECT_EQ(instrument->GetFrequency(0), 1000.0);
    EXPECT_EQ(CachedUserWaveform(*instrument), "SINC");
    EXPECT_EQ(instrument->IsBusy(), 0);
}

// The busy check has to come before the defaults are loaded. In the other order a refused Reset
// would still wipe the cache, and the frequency would read 1000.0 here.
TEST_F(DriverInstrumentTest, ResetWhileBusyLeavesTheCacheUntouched)
{
    instrument->SetFrequency(5.0);
    DuringCall([&] { instrument->SetAmplitude(2.0); },
               [&] {
                   const std::size_t callsBefore = driver.calls.size();
                   EXPECT_THROW(instrument->Reset(), CUserException);
                   EXPECT_EQ(instrument->GetLastStatus(), SFP_STATUS_BUSY);
                   EXPECT_EQ(driver.calls.size(), callsBefore);
                   EXPECT_EQ(instrument->GetFrequency(0), 5.0);
               });
}

// SyncAll and SyncModes.
const std::vector<std::string> kSyncModesQueries = {
    "FUNC?", "FREQ?", "AM:STAT?", "FM:STAT?", "SWE:STAT?", "BM:STAT?", "FSK:STAT?",
};

// These 25 follow the seven mode queries, giving 32 in all. The first entry is a compound message
// that selects peak-to-peak volts before asking for the amplitude, so the reply does not depend on
// the unit the device was left in.
const std::vector<std::string> kSyncAllQueriesAfterModes = {
    "VOLT:UNIT VPP;:VOLT?",
    "VOLT:OFFS?",
    "PULS:DCYC?",
    "OUTP:LOAD?",
    "AM:SOUR?",
    "FM:INT:FUNC?",
    "AM:INT:FUNC?",
    "FM:INT:FREQ?",
    "AM:INT:FREQ?",
    "FM:DEV?",
    "AM:DEPT?",
    "SWE:TIME?",
    "FREQ:STAR?",
    "FREQ:STOP?",
    "SWE:SPAC?",
    "TRIG:SOUR?",
    "FUNC:USER?",
    "BM:SOUR?",
    "BM:NCYC?",
    "BM:PHAS?",
    "BM:INT:RATE?",
    "TRIG:SLOP?",
    "FSK:FREQ?",
    "FSK:SOUR?",
    "FSK:INT:RATE?",
};

TEST_F(DriverInstrumentTest, SyncModesQueriesFunctionFrequencyAndTheFiveStatesInOrder)
{
    instrument->SyncModes();
    EXPECT_THAT(driver.Queries(), ElementsAreArray(kSyncModesQueries));
}

TEST_F(DriverInstrumentTest, SyncAllQueriesEverySettingOnceInOrder)
{
    // The reply ends in a newline, and the cached name must come out without it.
    driver.stringReplies["FUNC:USER?"] = "NEG_RAMP\n";
    // FSK:INT:RATE? is the last query of the sequence, so finding 55.0 in the cache shows that the
    // sync ran to its end and stored the final reply.
    driver.realReplies["FSK:INT:RATE?"] = 55.0;
    instrument->SyncAll();
    std::vector<std::string> expected = kSyncModesQueries;
    expected.insert(expected.end(), kSyncAllQueriesAfterModes.begin(), kSyncAllQueriesAfterModes.end());
    EXPECT_THAT(driver.Queries(), ElementsAreArray(expected));
    EXPECT_EQ(CachedUserWaveform(*instrument), "NEG_RAMP");
    EXPECT_EQ(instrument->GetFskRate(0), 55.0);
}

TEST_F(DriverInstrumentTest, SyncAllStopsAtTheFirstFailingQuery)
{
    // Every reply differs from the matching default, so a setting that was stored by mistake after
    // the failure would show up in the checks below.
    driver.int16Replies = {{"AM:STAT?", 1}, {"FM:STAT?", 1}, {"SWE:STAT?", 1}, {"BM:STAT?", 1}, {"FSK:STAT?", 1}};
    driver.realReplies = {{"FREQ?", 123.0}, {"VOLT:UNIT VPP;:VOLT?", 4.0}, {"FSK:INT:RATE?", 55.0}};
    driver.stringReplies["FUNC:USER?"] = "NEG_RAMP";
    driver.statuses["FM:STAT?"] = SFP_STATUS_TIMEOUT;
    EXPECT_THROW(instrument->SyncAll(), CUserException);
    EXPECT_EQ(instrument->GetLastStatus(), SFP_STATUS_TIMEOUT);
    EXPECT_EQ(driver.Queries().back(), "FM:STAT?");
    // FUNC?, FREQ?, AM:STAT? and FM:STAT? make four; nothing is sent after the failing one.
    EXPECT_EQ(driver.Queries().size(), 4u);
    // There is no rollback. Frequency and AM state were read before the failure and keep their new
    // values, so a failed sync leaves a cache that is part new and part old.
    EXPECT_EQ(instrument->GetFrequency(0), 123.0);
    EXPECT_EQ(instrument->GetAmState(0), 1);
    // The failing query has a reply of 1 prepared, but a reply that comes with an error status is
    // not stored.
    EXPECT_EQ(instrument->GetFmState(0), 0);
    EXPECT_EQ(instrument->GetSweepState(0), 0);
    EXPECT_EQ(instrument->GetBurstState(0), 0);
    EXPECT_EQ(instrument->GetFskState(0), 0);
    EXPECT_EQ(instrument->GetAmplitude(0), 0.1);
    EXPECT_EQ(instrument->GetFskRate(0), 10.0);
    EXPECT_EQ(CachedUserWaveform(*instrument), "SINC");
}

// Self test.
TEST_F(DriverInstrumentTest, SelfTestWritesResultCommaBlankAndMessage)
{
    char text[320];
    driver.selfTestResult = 0;
    driver.selfTestMessage = "Self test passed";
    instrument->SelfTest(text);
    EXPECT_STREQ(text, "0, Self test passed");

    driver.selfTestResult = -3;
    driver.selfTestMessage = "Self test failed";
    instrument->SelfTest(text);
    EXPECT_STREQ(text, "-3, Self test failed");
}

// The old text must not survive a failure, or a caller that catches the exception could show an
// earlier result as the current one.
TEST_F(DriverInstrumentTest, AFailedSelfTestLeavesAnEmptyText)
{
    char text[320] = "old";
    driver.statuses["self_test"] = kSomeFailure;
    EXPECT_THROW(instrument->SelfTest(text), CUserException);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(instrument->GetLastStatus(), kSomeFailure);
}

// The prefix "-32768, " takes 8 characters and the message is cut from 300 to 255, which gives 263
// characters plus the terminator: exactly the 264 bytes of the buffer. A longer prefix or message
// limit would write past a caller's buffer of this size.
TEST_F(DriverInstrumentTest, SelfTestWithTheLongestMessageFitsTheCallersBuffer)
{
    char text[264];
    driver.selfTestResult = -32768;
    driver.selfTestMessage = std::string(300, 'M');
    instrument->SelfTest(text);
    EXPECT_EQ(std::strlen(text), 263u);
    EXPECT_EQ(std::string(text, 8), "-32768, ");
}

// Error queue, status byte, operation complete.
TEST_F(DriverInstrumentTest, ErrorQueryGivesTheDriversEntry)
{
    driver.errorQueue = {{-113, "Undefined header"}};
    int code = 0;
    char text[256] = "old";
    instrument->ErrorQuery(&code, text);
    EXPECT_EQ(code, -113);
    EXPECT_STREQ(text, "Undefined header");
    // The single entry was taken by the first query. The second must overwrite the -113 with 0 and
    // still count as a success.
    instrument->ErrorQuery(&code, text);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(instrument->GetLastStatus(), 0);
}

// ErrorQuery differs from the other operations here: a driver failure is reported only through the
// last status. It still releases the busy flag and empties the text, and it does not send a device
// clear.
TEST_F(DriverInstrumentTest, AFailedErrorQueryDoesNotThrow)
{
    driver.errorQueryStatus = kSomeFailure;
    int code = 7;
    char text[256] = "old";
    EXPECT_NO_THROW(instrument->ErrorQuery(&code, text));
    EXPECT_EQ(instrument->GetLastStatus(), kSomeFailure);
    EXPECT_EQ(instrument->IsBusy(), 0);
    EXPECT_STREQ(text, "");
    EXPECT_THAT(driver.CallsOf("dcl"), IsEmpty());
}

TEST_F(DriverInstrumentTest, StatusByteAndOperationCompleteAreTheDriversValues)
{
    EXPECT_EQ(instrument->ReadStatusByte(), 0x44);
    EXPECT_EQ(instrument->QueryOpc(), 1);
    driver.statuses["opc_Q"] = kSomeFailure;
    EXPECT_THROW(instrument->QueryOpc(), CUserException);
}

TEST_F(DriverInstrumentTest, GetReservedValueIs15000) { EXPECT_EQ(instrument->GetReservedValue(), 15000); }

// Phase lock.
TEST_F(DriverInstrumentTest, PhaseLockStateWithoutTheOptionSendsOneQuery)
{
    driver.stringReplies["*OPT?"] = "0";
    char text[16] = "old";
    instrument->GetPhaseLockState(text);
    EXPECT_STREQ(text, "Not Installed");
    EXPECT_THAT(driver.calls, ElementsAre(DriverCall{"cmdString_Q", "*OPT?", 0, 15, FakeDriver::kSession}));
}

// Only the bit with mask 0x40 decides. 0x41 also has bit 0 set and still means Unlocked, while
// 0x3F has all six lower bits set and means Locked, so neither an equality test nor a nonzero test
// would pass.
TEST_F(DriverInstrumentTest, PhaseLockStateFollowsBit40OfTheCondition)
{
    struct Case {
        ViInt16 condition;
        const char* state;
    };
    for (const Case c : {Case{0x40, "Unlocked"}, Case{0, "Locked"}, Case{0x41, "Unlocked"}, Case{0x3F, "Locked"}}) {
        // Empties the record on each pass, so that the query list below holds this case's two
        // queries only.
        driver.calls.clear();
        // The option comes second in this reply, so it has to be found anywhere in the text and
        // not just at the start.
        driver.stringReplies["*OPT?"] = "0,1:PLL";
        driver.int16Replies["STAT:QUES:COND?"] = c.condition;
        char text[16];
        instrument->GetPhaseLockState(text);
        EXPECT_STREQ(text, c.state) << c.condition;
        EXPECT_THAT(driver.Queries(), ElementsAre("*OPT?", "STAT:QUES:COND?"));
    }
}

// The comparison is case sensitive: a lower-case pll counts as not installed.
TEST_F(DriverInstrumentTest, PhaseLockOptionIsMatchedExactly)
{
    driver.stringReplies["*OPT?"] = "1:pll";
    char text[16];
    instrument->GetPhaseLockState(text);
    EXPECT_STREQ(text, "Not Installed");
}

TEST_F(DriverInstrumentTest, AFailedPhaseLockQueryThrowsWithAnEmptyText)
{
    // The option has to be present, otherwise the condition query would not be sent and its
    // failure status would never come into play.
    driver.stringReplies["*OPT?"] = "1:PLL";
    driver.statuses["STAT:QUES:COND?"] = kSomeFailure;
    char text[16] = "old";
    EXPECT_THROW(instrument->GetPhaseLockState(text), CUserException);
    EXPECT_STREQ(text, "");
}

} // namespace
