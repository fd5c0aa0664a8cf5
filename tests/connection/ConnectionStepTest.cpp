// The connection step against a VISA of the tests' own and a fake driver library:
// which message is shown, whether the Select Instrument dialog is asked and with
// what, which instrument is created, what address is recorded, and that the wait
// cursor is ended exactly once.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "classlib/CCmdTarget.h"
#include "classlib/Library.h"
#include "classlib/testing/TestDriver.h"
#include "connection/ConnectionStep.h"
#include "connection/DriverLibrary.h"
#include "instrument/DriverInstrument.h"
#include "instrument/SimulatedInstrument.h"
#include "resources/SfpResources.h"

#include "FakeDriverLibrary.h"
#include "FakeVisa.h"

namespace {

// The first two names are builds of the same fake source, the second without one entry point. The
// third must name no library that can be found.
constexpr const char* kFakeDriver = "libfakecvr7320.so";
constexpr const char* kIncompleteDriver = "libfakecvr7320_incomplete.so";
constexpr const char* kAbsentDriver = "libcvr7320_absent.so";

// These texts are compared character for character with the message box, so they must be spelled
// just as the step shows them.
constexpr const char* kNoVisa = "Could not find the VISA32 dll.  Creating non-live SFP.";
constexpr const char* kNoDriver = "Could not find the instrument driver dll.  Creating non-live SFP.";
constexpr const char* kRmFailed = "Open of default RM failed.  Creating non-live SFP.";
constexpr const char* kNoInstrument = "Did not find an instrument.  Creating non-lve SFP.";

// Negative, so it can never be mistaken for an index into the candidates.
constexpr int kCancel = -1;
// A negative status, which is how VISA marks errors. The fakes treat zero and positive statuses as
// calls that went through.
constexpr ViStatus kFailure = VI_ERROR_SYSTEM_ERROR;

// The address the application records from the step's result (its initial
// values when no resource was chosen; an interface type that could not be read
// stays 0).
struct Address {
    std::string resource{};
    int slot = 0;
    int logicalAddress = 0;
    short interfaceType = 0;

    // Compares all four fields, so a single EXPECT_EQ covers the whole address.
    bool operator==(const Address&) const = default;
};

// With no resource chosen the result is an empty name and three zeros. A chosen resource whose
// slot cannot be read gives -1 instead, so a slot of 0 and a slot of -1 tell the two situations
// apart.
Address Recorded(const ConnectionResult& result)
{
    if (!result.chosen)
        return {};
    const ChosenResource& chosen = *result.chosen;
    return {chosen.resourceName, chosen.slot, chosen.logicalAddress, chosen.interfaceType.value_or(0)};
}

// Lets a failed EXPECT_EQ print both addresses in readable form.
std::ostream& operator<<(std::ostream& os, const Address& address)
{
    return os << '"' << address.resource << "\" slot " << address.slot << " la " << address.logicalAddress << " type "
              << address.interfaceType;
}

// The defaults describe a set-up where both libraries load and each call succeeds, but no resource
// exists. A row therefore names only what differs. Designated initializers must follow the order
// of declaration, so moving a field here breaks the rows that name it.
struct ConnectionCase {
    const char* title = "";
    // Set-up.
    std::string commandLine{};
    std::vector<FakeResource> resources{};
    bool visaPresent = true;
    const char* driverLibrary = kFakeDriver;
    ViStatus openDefaultRMStatus = VI_SUCCESS;
    ViStatus findStatus = VI_SUCCESS;
    // When set, it replaces the count that the search reports, without changing the resources.
    // SearchCountsZero uses this to report 0 while one resource is there.
    std::optional<ViUInt32> reportedCount{};
    ViStatus initStatus = VI_SUCCESS;
    int dialogAnswer = kCancel; // index chosen, or kCancel
    // Expected.
    const char* message = nullptr; // the one message box, or none
    std::optional<std::vector<std::string>> dialogEntries{}; // none: no dialog
    bool live = false;
    Address address{};
    bool searched = true;
    bool reset = false;
};

// Makes googletest print the row's title in its messages instead of the raw bytes of the struct.
void PrintTo(const ConnectionCase& row, std::ostream* os) { *os << row.title; }

// Takes the resource by value, so a shared constant such as kVxi stays as it is. The value reaches
// the caller only if the status is zero or positive; with kFailure the 0 is never delivered.
FakeResource With(FakeResource resource, ViAttr attribute, ViStatus status, int value = 0)
{
    resource.attributes[attribute] = {status, value};
    return resource;
}

// An attribute missing from the map is answered with VI_ERROR_NSUP_ATTR, as if the resource did
// not know it at all.
FakeResource Without(FakeResource resource, ViAttr attribute)
{
    resource.attributes.erase(attribute);
    return resource;
}

// A negative status yields no session. A positive one such as VI_SUCCESS_DEV_NPRESENT still yields
// a session, which the step has to close even though it turns the resource down.
FakeResource OpeningWith(FakeResource resource, ViStatus status)
{
    resource.openStatus = status;
    return resource;
}

// A resource that opens and tells its interface type, and nothing more.
FakeResource Bare(std::string name, int interfaceType)
{
    FakeResource resource;
    resource.name = std::move(name);
    resource.attributes[VI_ATTR_INTF_TYPE] = {VI_SUCCESS, interfaceType};
    return resource;
}

FakeResource GpibReplying(std::string reply) { return GpibResource("GPIB0::9::3::INSTR", std::move(reply)); }

// The rows of kCases copy these constants during start-up. Objects of one source file are
// initialized from top to bottom, so these must stay above the table.
const FakeResource kVxi = VxiResource("VXI0::24::INSTR");
const FakeResource kGpibVxi24 = VxiResource("GPIB-VXI0::24::INSTR", 0xFFF, 0x244, 4, 24, 3);
const FakeResource kGpibVxi32 = VxiResource("GPIB-VXI0::32::INSTR", 0xFFF, 0x244, 5, 32, 3);
const FakeResource kVxi40 = VxiResource("VXI0::40::INSTR", 0xFFF, 0x244, 6, 40);
const FakeResource kGpib = GpibResource("GPIB0::9::3::INSTR");

const Address kVxiAddress{"VXI0::24::INSTR", 2, 24, 2};
// A GPIB resource has no slot attribute, hence slot -1. The logical address field holds the GPIB
// address code here, and it becomes -1 when the secondary address cannot be read.
const Address kGpibAddress{"GPIB0::9::3::INSTR", -1, 10903, 1};

// The names end in 0 to count - 1. With 23 resources, the dialog answer 22 picks the last one,
// whose name ends in 22. They tell only their interface type, so they serve the rows that accept
// every resource.
std::vector<FakeResource> ManyUnidentified(int count)
{
    std::vector<FakeResource> resources;
    for (int i = 0; i < count; ++i)
        resources.push_back(Bare("TCPIP0::10.0.0." + std::to_string(i) + "::INSTR", 6));
    return resources;
}

// Keeps the order of the resources, because the dialog's entries are compared in order.
std::vector<std::string> NamesOf(const std::vector<FakeResource>& resources)
{
    std::vector<std::string> names;
    for (const FakeResource& r : resources)
        names.push_back(r.name);
    return names;
}

// Warnings count differently by purpose: a manufacturer read with VI_WARN_NSUP_ATTR_STATE rejects
// the resource although the value 0xFFF is right, while a slot read with the same warning is kept
// as 7. The model code 0x1244 passes for 0x244, but 0x245 does not. One GPIB-VXI resource wins
// over a plain VXI one without asking, while two of them bring up the dialog with every accepted
// resource, plain VXI included.
const std::vector<ConnectionCase> kCases = {
    // Libraries and the resource manager.
    {.title = "NoVisaLibrary", .resources = {kVxi}, .visaPresent = false, .message = kNoVisa, .searched = false},
    {.title = "NoDriverLibrary",
     .resources = {kVxi},
     .driverLibrary = kAbsentDriver,
     .message = kNoDriver,
     .searched = false},
    {.title = "DriverLibraryLacksAnEntryPoint",
     .resources = {kVxi},
     .driverLibrary = kIncompleteDriver,
     .message = kNoDriver,
     .searched = false},
    {.title = "DefaultRmFails",
     .resources = {kVxi},
     .openDefaultRMStatus = kFailure,
     .message = kRmFailed,
     .searched = false},
    // The search.
    {.title = "SearchFails", .resources = {kVxi}, .findStatus = kFailure, .message = kNoInstrument},
    {.title = "SearchFindsNothing", .message = kNoInstrument},
    {.title = "SearchCountsZero", .resources = {kVxi}, .reportedCount = 0, .message = kNoInstrument},
    // Identification on VXI.
    {.title = "VxiR7320", .resources = {kVxi}, .live = true, .address = kVxiAddress},
    {.title = "ModelCodeHighBitsDoNotCount",
     .resources = {VxiResource("VXI0::24::INSTR", 0xFFF, 0x1244)},
     .live = true,
     .address = kVxiAddress},
    {.title = "ModelCodeOtherInstrument",
     .resources = {VxiResource("VXI0::24::INSTR", 0xFFF, 0x245)},
     .message = kNoInstrument},
    {.title = "OtherManufacturer", .resources = {VxiResource("VXI0::24::INSTR", 0xFFE)}, .message = kNoInstrument},
    {.title = "ModelCodeUnreadable", .resources = {With(kVxi, VI_ATTR_MODEL_CODE, kFailure)}, .message = kNoInstrument},
    {.title = "ManufacturerReadOnlyWarns",
     .resources = {With(kVxi, VI_ATTR_MANF_ID, VI_WARN_NSUP_ATTR_STATE, 0xFFF)},
     .message = kNoInstrument},
    {.title = "OpenGivesCompletionCode",
     .resources = {OpeningWith(kVxi, VI_SUCCESS_DEV_NPRESENT)},
     .message = kNoInstrument},
    {.title = "OpenFails", .resources = {OpeningWith(kVxi, VI_ERROR_RSRC_NFOUND)}, .message = kNoInstrument},
    {.title = "InterfaceTypeUnreadable", .resources = {Without(kVxi, VI_ATTR_INTF_TYPE)}, .message = kNoInstrument},
    {.title = "OtherInterfaceType",
     .resources = {With(kVxi, VI_ATTR_INTF_TYPE, VI_SUCCESS, 4)},
     .message = kNoInstrument},
    // Identification on GPIB, and the GPIB address code.
    {.title = "GpibR7320", .resources = {kGpib}, .live = true, .address = kGpibAddress},
    {.title = "GpibReplyIsExactlyThePrefix",
     .resources = {GpibReplying("CORVANE,R7320")},
     .live = true,
     .address = kGpibAddress},
    {.title = "GpibReplyInOtherCase", .resources = {GpibReplying("Corvane,R7320,0,1.0")}, .message = kNoInstrument},
    {.title = "GpibReplyOtherModel", .resources = {GpibReplying("CORVANE,R7321,0,1.0")}, .message = kNoInstrument},
    {.title = "GpibReplyShorterThanPrefix", .resources = {GpibReplying("CORVANE,R732")}, .message = kNoInstrument},
    {.title = "GpibWriteFails",
     .resources = {[] {
         // Works on a copy, so kGpib still writes normally in the other rows.
         FakeResource r = kGpib;
         r.writeStatus = VI_ERROR_IO;
         return r;
     }()},
     .message = kNoInstrument},
    {.title = "GpibReadTimesOut",
     .resources = {[] {
         // Here the query is written successfully and only the reply fails, so this row reaches
         // one step further than GpibWriteFails.
         FakeResource r = kGpib;
         r.readStatus = VI_ERROR_TMO;
         return r;
     }()},
     .message = kNoInstrument},
    {.title = "GpibSecondaryAddressUnreadable",
     .resources = {Without(kGpib, VI_ATTR_GPIB_SECONDARY_ADDR)},
     .live = true,
     .address = {"GPIB0::9::3::INSTR", -1, -1, 1}},
    {.title = "SlotUnreadableButLogicalAddressKnown",
     .resources = {With(kVxi, VI_ATTR_SLOT, kFailure)},
     .live = true,
     .address = {"VXI0::24::INSTR", -1, 24, 2}},
    {.title = "SlotReadWithWarningCounts",
     .resources = {With(kVxi, VI_ATTR_SLOT, VI_WARN_NSUP_ATTR_STATE, 7)},
     .live = true,
     .address = {"VXI0::24::INSTR", 7, 24, 2}},
    // Choosing among several.
    {.title = "OneGpibVxiIsPreferred",
     .resources = {kVxi, kGpibVxi32},
     .live = true,
     .address = {"GPIB-VXI0::32::INSTR", 5, 32, 3}},
    {.title = "TwoGpibVxiAskTheUser",
     .resources = {kGpibVxi24, kVxi40, kGpibVxi32},
     .dialogAnswer = 2,
     .dialogEntries = std::vector<std::string>{"GPIB-VXI0::24::INSTR", "VXI0::40::INSTR", "GPIB-VXI0::32::INSTR"},
     .live = true,
     .address = {"GPIB-VXI0::32::INSTR", 5, 32, 3}},
    {.title = "TwoGpibVxiCancelled",
     .resources = {kGpibVxi24, kGpibVxi32},
     .dialogAnswer = kCancel,
     .dialogEntries = std::vector<std::string>{"GPIB-VXI0::24::INSTR", "GPIB-VXI0::32::INSTR"}},
    {.title = "TwoOnVxiAskTheUser",
     .resources = {kVxi, kVxi40},
     .dialogAnswer = 0,
     .dialogEntries = std::vector<std::string>{"VXI0::24::INSTR", "VXI0::40::INSTR"},
     .live = true,
     .address = kVxiAddress},
    {.title = "RejectedResourcesAreNotListed",
     .resources = {kGpibVxi24, VxiResource("VXI0::8::INSTR", 0xFFF, 0x245), kGpibVxi32},
     .dialogAnswer = 0,
     .dialogEntries = std::vector<std::string>{"GPIB-VXI0::24::INSTR", "GPIB-VXI0::32::INSTR"},
     .live = true,
     .address = {"GPIB-VXI0::24::INSTR", 4, 24, 3}},
    // "/n": every resource that opens, and always the dialog.
    {.title = "AcceptAllAsksEvenForOne",
     .commandLine = "/n",
     .resources = {Bare("ASRL1::INSTR", 4)},
     .dialogAnswer = 0,
     .dialogEntries = std::vector<std::string>{"ASRL1::INSTR"},
     .live = true,
     .address = {"ASRL1::INSTR", -1, -1, 4}},
    {.title = "AcceptAllUpperCaseDashForm",
     .commandLine = "-N",
     .resources = {kGpibVxi24, Bare("ASRL1::INSTR", 4)},
     .dialogAnswer = 1,
     .dialogEntries = std::vector<std::string>{"GPIB-VXI0::24::INSTR", "ASRL1::INSTR"},
     .live = true,
     .address = {"ASRL1::INSTR", -1, -1, 4}},
    {.title = "AcceptAllStillNeedsTheOpen",
     .commandLine = "/n",
     .resources = {OpeningWith(kVxi, VI_SUCCESS_DEV_NPRESENT), Without(kVxi40, VI_ATTR_INTF_TYPE), kGpib},
     .dialogAnswer = 0,
     .dialogEntries = std::vector<std::string>{"GPIB0::9::3::INSTR"},
     .live = true,
     .address = kGpibAddress},
    {.title = "AcceptAllListsMoreThanTen",
     .commandLine = "/n",
     .resources = ManyUnidentified(23),
     .dialogAnswer = 22,
     .dialogEntries = NamesOf(ManyUnidentified(23)),
     .live = true,
     .address = {"TCPIP0::10.0.0.22::INSTR", -1, -1, 6}},
    {.title = "AcceptAllCancelled",
     .commandLine = "/n",
     .resources = {kVxi},
     .dialogAnswer = kCancel,
     .dialogEntries = std::vector<std::string>{"VXI0::24::INSTR"}},
    // "/a": that resource, no search, no identification.
    {.title = "ExplicitResourceInUpperCase",
     .commandLine = "/a vxi0::24::instr",
     .resources = {VxiResource("VXI0::24::INSTR", 0x123, 0x456)},
     .live = true,
     .address = kVxiAddress,
     .searched = false},
    {.title = "ExplicitResourceDashFormOutranksAcceptAll",
     .commandLine = "/n -A   Gpib0::9::3::Instr  more",
     .resources = {kGpib, kVxi},
     .live = true,
     .address = kGpibAddress,
     .searched = false},
    {.title = "ExplicitResourceAtTheEndIsEmpty",
     .commandLine = "/n /A",
     .resources = {kVxi},
     .address = {"", -1, -1, 0},
     .searched = false},
    {.title = "ExplicitResourceThatDoesNotOpen",
     .commandLine = "/a vxi0::99::instr",
     .resources = {kVxi},
     .live = true,
     .address = {"VXI0::99::INSTR", -1, -1, 0},
     .searched = false},
    // The driver session.
    {.title = "ResetSwitch",
     .commandLine = "/r",
     .resources = {kVxi},
     .live = true,
     .address = kVxiAddress,
     .reset = true},
    {.title = "ResetSwitchUpperCaseDashForm",
     .commandLine = "x -R",
     .resources = {kVxi},
     .live = true,
     .address = kVxiAddress,
     .reset = true},
    // The resource string that "/a" takes is a name, not switches: a host called
    // bench-r7 resets nothing; "-R" outside it still does.
    {.title = "DashRInsideTheResourceStringIsNoSwitch",
     .commandLine = "/a TCPIP0::bench-r7::inst0::INSTR",
     .live = true,
     .address = {"TCPIP0::BENCH-R7::INST0::INSTR", -1, -1, 0},
     .searched = false},
    {.title = "ResetAfterTheResourceString",
     .commandLine = "/a TCPIP0::bench-r7::inst0::INSTR -R",
     .live = true,
     .address = {"TCPIP0::BENCH-R7::INST0::INSTR", -1, -1, 0},
     .searched = false,
     .reset = true},
    {.title = "DriverInitFails", .resources = {kVxi}, .initStatus = VI_ERROR_RSRC_NFOUND, .address = kVxiAddress},
    {.title = "DriverInitOnlyWarns",
     .resources = {kVxi},
     .initStatus = VI_SUCCESS_DEV_NPRESENT,
     .address = kVxiAddress},
};

// Gives the state inside the loaded library, so that the test and the step's driver calls work on
// the same record. The library is never freed here, which keeps the reference valid for all tests
// of the run.
FakeDriverState& FakeDriver()
{
    // Runs once. A failed lookup is remembered as null, and each later call then throws again
    // without another attempt to load.
    static FakeDriverState* state = [] {
        HMODULE library = LoadLibrary(kFakeDriver);
        auto get = reinterpret_cast<FakeDriverState* (*)()>(GetProcAddress(library, "fakedriver_state"));
        return get != nullptr ? get() : nullptr;
    }();
    if (state == nullptr)
        throw std::runtime_error("the fake driver library cannot be loaded");
    return *state;
}

// googletest builds a new fixture for every row, so the fake VISA, the counters and the recorded
// dialogs start fresh. Only the driver's state outlives a test.
class ConnectionStepTest : public ::testing::TestWithParam<ConnectionCase> {
protected:
    void SetUp() override
    {
        InstallSfpResources();
        // The library stays loaded between tests, so its counters would carry over from the row
        // before. This also puts initStatus back to success, which is why the test sets its own
        // value only afterwards.
        FakeDriver() = FakeDriverState{};
    }

    // The callbacks keep references to the fixture and to the row, so both must outlive the
    // returned services. Each one records its call before it answers, and so a failing attempt is
    // counted too.
    ConnectionServices ServicesFor(const ConnectionCase& row)
    {
        ConnectionServices services;
        services.loadVisa = [this, &row]() -> std::optional<VisaFunctions> {
            ++visaLoads;
            if (!row.visaPresent)
                return std::nullopt;
            return visa.Functions();
        };
        services.loadDriver = [this, &row] {
            ++driverLoads;
            return CDriverLibrary::Load(row.driverLibrary);
        };
        services.chooseInstrument = [this, &row](const std::vector<std::string>& candidates) {
            // Recorded before the answer, so a cancelled dialog still shows what it was offered.
            dialogs.push_back(candidates);
            std::optional<std::string> choice;
            // The answer is an index into the candidates that the step offers, not into the row's
            // resources, from which rejected ones are missing. If the step offers too few, at()
            // throws and the test fails.
            if (row.dialogAnswer != kCancel)
                choice = candidates.at(static_cast<std::size_t>(row.dialogAnswer));
            return choice;
        };
        return services;
    }

    classlib::testing::TestDriver driver;
    FakeVisa visa;
    int visaLoads = 0;
    int driverLoads = 0;
    std::vector<std::vector<std::string>> dialogs;
};

TEST_P(ConnectionStepTest, EndsWithOneInstrument)
{
    const ConnectionCase& row = GetParam();
    visa.resources = row.resources;
    visa.openDefaultRMStatus = row.openDefaultRMStatus;
    visa.findStatus = row.findStatus;
    visa.reportedCount = row.reportedCount;
    // Must follow SetUp, which resets the driver's state, and precede the step, which calls the
    // driver's init.
    FakeDriver().initStatus = row.initStatus;

    // Declared outside the block so that the instrument is still there for the checks after the
    // outer cursor has ended.
    ConnectionResult result;
    {
        // An outer wait cursor: the step must end its own exactly once, no more.
        CWaitCursor outer;
        ASSERT_EQ(AfxGetWaitCursorDepth(), 1);
        result = RunConnectionStep(row.commandLine, ServicesFor(row));
        // One end too few would leave 2 here, one too many 0.
        EXPECT_EQ(AfxGetWaitCursorDepth(), 1) << "wait cursor not ended exactly once";
        // Shows that the step did start a wait cursor of its own. The check above would also pass
        // for a step that never touched the cursor.
        EXPECT_GE(driver.MaxWaitCursorDepthSeen(), 2);
    }
    EXPECT_EQ(AfxGetWaitCursorDepth(), 0);

    // The message.
    const auto& boxes = driver.MessageBoxes();
    if (row.message == nullptr) {
        // The streamed text is evaluated only when the check fails, and then there is a box for
        // front() to return.
        EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    } else {
        // An assertion that stops the test, because front() on an empty list is undefined.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.front().text, row.message);
        EXPECT_EQ(boxes.front().caption, "Corvane R7320 SFP");
        EXPECT_EQ(boxes.front().type, MB_OK);
    }

    // The libraries and the search.
    EXPECT_EQ(visaLoads, 1);
    // The driver library is asked for only once VISA is present, but before the resource manager's
    // outcome matters: DefaultRmFails still expects one load.
    EXPECT_EQ(driverLoads, row.visaPresent ? 1 : 0);
    // Tells only whether a search took place, not how often. The rows with "/a" expect none.
    EXPECT_EQ(visa.findCalls > 0, row.searched);
    // Passes as well when nothing was written, as with VXI resources, which are identified by
    // their attributes.
    for (const std::string& written : visa.writes)
        EXPECT_EQ(written, "*IDN?");
    // Resource manager, find list and sessions all count as objects here, so each must be closed
    // on every path. The next check catches closing one twice or closing a handle that was never
    // given out.
    EXPECT_TRUE(visa.openObjects.empty()) << visa.openObjects.size() << " VISA objects left open";
    EXPECT_EQ(visa.invalidCloses, 0);

    // The dialog.
    if (row.dialogEntries) {
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(dialogs.front(), *row.dialogEntries);
    } else {
        EXPECT_TRUE(dialogs.empty());
    }

    // The address.
    EXPECT_EQ(Recorded(result), row.address);

    // The driver session and the instrument.
    const FakeDriverState& fake = FakeDriver();
    // A resource is chosen unless a message ends the step or the user cancels.
    bool chosen = row.message == nullptr && !(row.dialogEntries && row.dialogAnswer == kCancel);
    // Init is also expected once where it then fails, as in DriverInitFails.
    // ExplicitResourceAtTheEndIsEmpty likewise counts as chosen: init gets an empty name and
    // refuses it.
    EXPECT_EQ(fake.initCalls, chosen ? 1 : 0);
    if (chosen) {
        // The driver must get the same name that is recorded. For "/a vxi0::24::instr" that is the
        // upper-case form.
        EXPECT_EQ(std::string(fake.initResource), row.address.resource);
        EXPECT_EQ(fake.initIdQuery, VI_FALSE);
        EXPECT_EQ(fake.initReset, row.reset ? VI_TRUE : VI_FALSE);
    }
    // Every outcome yields an instrument, live or simulated. The test stops here if there is none,
    // since the checks below dereference it.
    ASSERT_NE(result.instrument, nullptr);
    if (row.live) {
        // Checks the class itself as well as the instrument's own answer about being live.
        EXPECT_NE(dynamic_cast<CDriverInstrument*>(result.instrument.get()), nullptr);
        EXPECT_EQ(result.instrument->IsLive(), 1);
        EXPECT_EQ(result.crLiveColor, RGB(0, 255, 0));
        EXPECT_EQ(fake.timeOutCalls, 1);
        EXPECT_EQ(fake.timeOut, 5000);
        EXPECT_EQ(fake.errorQueryDetectCalls, 1);
        EXPECT_EQ(fake.errorQueryDetect, VI_TRUE);
        // The fake's init does not set lastSession, so a match proves that a later call used the
        // session init handed out.
        EXPECT_EQ(fake.lastSession, kFakeDriverSession);
        // The live instrument answers the recorded address itself.
        EXPECT_EQ(result.instrument->GetResourceName(), row.address.resource);
        EXPECT_EQ(result.instrument->GetSlot(), row.address.slot);
        EXPECT_EQ(result.instrument->GetLogicalAddress(), row.address.logicalAddress);
        EXPECT_EQ(result.instrument->GetInterfaceType(), row.address.interfaceType);
    } else {
        // This branch also covers DriverInitOnlyWarns: a positive init status is not enough for a
        // live instrument, yet the chosen address stays recorded.
        EXPECT_NE(dynamic_cast<CSimulatedInstrument*>(result.instrument.get()), nullptr);
        EXPECT_EQ(result.crLiveColor, RGB(64, 64, 64));
        // No session may be configured after a failed init or without a chosen resource.
        EXPECT_EQ(fake.timeOutCalls, 0);
        EXPECT_EQ(fake.errorQueryDetectCalls, 0);
    }
}

// The title becomes part of the test's name, so it must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, ConnectionStepTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace
