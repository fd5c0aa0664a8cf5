// The stand-in VISA library as a program sees it: loaded by path, called by name.
#include "SimServerProcess.h"
#include "VisaLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Six resources of every kind; the SOCKET one is never opened here.
const char* const kResources = R"({"resources": [
  {"resource": "GPIB-VXI0::24::INSTR",
   "attributes": {"interfaceType": 3, "manufacturerId": 4095, "modelCode": 580, "slot": 3, "logicalAddress": 24}},
  {"resource": "VXI0::8::INSTR",
   "attributes": {"manufacturerId": 4095, "modelCode": 4676, "slot": null, "logicalAddress": 8},
   "instrument": {"type": "r7320", "pll": "unlocked", "serial": "SN2"}},
  {"resource": "GPIB0::9::3::INSTR", "attributes": {"gpibPrimaryAddress": 9, "gpibSecondaryAddress": 3},
   "instrument": {"type": "idn", "idn": "OTHER,DMM,1,1.0"}},
  {"resource": "GPIB0::11::INSTR", "openStatus": "VI_SUCCESS_DEV_NPRESENT", "attributes": {"slot": -1},
   "instrument": {"type": "none"}},
  {"resource": "ASRL1::INSTR", "openStatus": "VI_ERROR_RSRC_BUSY", "attributes": {"interfaceType": null}},
  {"resource": "TCPIP0::127.0.0.1::5999::SOCKET"}
]})";

// Gives each test a resource manager of its own on a configuration of its own. A test names the
// log if it wants one, calls OpenWith, then opens sessions; TearDown closes the manager, and with
// it the sessions still open. The environment belongs to the process, so settings made by one test
// are still there for the next unless they are replaced or unset.
class SimVisaTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_visa = VisaLibrary::Get();
        ASSERT_NE(m_visa, nullptr) << "cannot load " << SIMVISA_LIBRARY_PATH;
        // A test that started a log leaves the variable set; without this the next test would go
        // on logging to that file.
        unsetenv("SIMVISA_LOG");
    }

    void TearDown() override
    {
        // Zero means the manager was never opened, was refused, or was closed by the test itself,
        // which must then reset the handle.
        if (m_rm)
            m_visa->viClose(m_rm);
    }

    // A file of the test's own, so that the library reads it afresh.
    std::string TestFile(const char* extension) const
    {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterized tests have slashes in both names, which would be taken for directories.
        // FindResources with its first row gives "simvisa-SimVisa-FindResources-InFileOrder-0" and
        // the extension.
        for (char& c : name) {
            if (c == '/')
                c = '-';
        }
        return testing::TempDir() + "simvisa-" + name + extension;
    }

    static std::string FileText(const std::string& path)
    {
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The log, to a file of the test's own; its path.
    std::string StartLog() const
    {
        const std::string log = TestFile(".log");
        // The log of an earlier run is removed first, since the tests compare the text of the file
        // as a whole or search it.
        std::remove(log.c_str());
        setenv("SIMVISA_LOG", log.c_str(), 1);
        return log;
    }

    static std::string SocketTo(const SimServerProcess& server)
    {
        return "TCPIP0::127.0.0.1::" + std::to_string(server.Port()) + "::SOCKET";
    }

    // Writes the configuration, points the library to it and opens the resource manager, in that
    // order. The status is returned unchecked because some tests expect a refusal.
    ViStatus OpenWith(const std::string& configuration)
    {
        const std::string path = TestFile(".json");
        // The stream is a temporary, closed at the end of this statement, so the text is in the
        // file before the library reads it.
        std::ofstream(path) << configuration;
        setenv("SIMVISA_CONFIG", path.c_str(), 1);
        return m_visa->viOpenDefaultRM(&m_rm);
    }

    // Demands exactly VI_SUCCESS. A resource that opens with a warning, such as GPIB0::11::INSTR,
    // must be opened with viOpen directly. The check does not stop the test, so a failed open
    // hands VI_NULL to the caller.
    ViSession OpenResource(const char* name)
    {
        ViSession session = VI_NULL;
        EXPECT_EQ(m_visa->viOpen(m_rm, name, VI_NO_LOCK, 0, &session), VI_SUCCESS) << name;
        return session;
    }

    // Sends the message as it stands, with no line feed added, so a test chooses whether the
    // message ends in one. The count is checked only for a write that succeeded; a failed one
    // makes no promise here about it.
    ViStatus Write(ViSession session, const std::string& message)
    {
        ViUInt32 written = 0;
        const ViStatus status = m_visa->viWrite(session, reinterpret_cast<ViConstBuf>(message.data()),
                                                static_cast<ViUInt32>(message.size()), &written);
        if (status >= 0) {
            EXPECT_EQ(written, message.size());
        }
        return status;
    }

    ViStatus Read(ViSession session, std::string& reply, ViUInt32 count = 256)
    {
        // One spare byte keeps the buffer from being empty when count is 0; the library is told
        // only count.
        std::vector<ViByte> buffer(count + 1, 0);
        ViUInt32 read = 0;
        const ViStatus status = m_visa->viRead(session, buffer.data(), count, &read);
        // The reply is cut to the reported length and keeps its line feed. After a read that
        // reports no bytes it is empty, not the text of the read before.
        reply.assign(reinterpret_cast<const char*>(buffer.data()), read);
        return status;
    }

    // Expects the whole reply in one read: VI_SUCCESS_TERM_CHAR says that the read ended at the
    // line feed. A reply longer than Read's 256 bytes would end with VI_SUCCESS_MAX_CNT and fail
    // here.
    std::string Query(ViSession session, const std::string& message)
    {
        EXPECT_EQ(Write(session, message), VI_SUCCESS);
        std::string reply;
        EXPECT_EQ(Read(session, reply), VI_SUCCESS_TERM_CHAR);
        return reply;
    }

    const VisaLibrary* m_visa = nullptr;
    ViSession m_rm = VI_NULL;
};

// One search: the expression, the status viFindRsrc must return and the names it must find, in the
// order of the configuration. The list is empty for a search that fails.
struct FindRow {
    const char* expression;
    ViStatus status;
    std::vector<std::string> found;
};

// GoogleTest finds this by argument type and uses it to name the row in a failure instead of
// dumping the bytes of the struct.
void PrintTo(const FindRow& row, std::ostream* out) { *out << row.expression; }

class FindResources : public SimVisaTest, public testing::WithParamInterface<FindRow> {};

TEST_P(FindResources, InFileOrder)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    const FindRow& row = GetParam();
    // The list handle and the count start with values no search here yields, so a failing search
    // passes only if it really sets them to VI_NULL and 0.
    ViFindList list = 0xDEAD;
    ViUInt32 count = 99;
    ViChar description[VI_FIND_BUFLEN] = "";
    EXPECT_EQ(m_visa->viFindRsrc(m_rm, row.expression, &list, &count, description), row.status);
    ASSERT_EQ(count, row.found.size());
    if (row.found.empty()) {
        EXPECT_EQ(list, static_cast<ViFindList>(VI_NULL));
        return;
    }
    // viFindRsrc already delivers the first match, so viFindNext is due one time less than the
    // count. For "?*INSTR" that is four calls for five resources, and a fifth must report that
    // nothing is left.
    std::vector<std::string> found = {description};
    for (ViUInt32 i = 1; i < count; ++i) {
        EXPECT_EQ(m_visa->viFindNext(list, description), VI_SUCCESS);
        found.emplace_back(description);
    }
    EXPECT_EQ(found, row.found);
    EXPECT_EQ(m_visa->viFindNext(list, description), VI_ERROR_RSRC_NFOUND);
    EXPECT_EQ(m_visa->viClose(list), VI_SUCCESS);
}

// "?*" stands for a run of characters and case does not matter, so "gpib?*" also finds the
// GPIB-VXI resource. "GPIB[0-9]*::?*INSTR" does not, because a hyphen follows GPIB there. The busy
// ASRL1 is listed although it cannot be opened. An unclosed bracket and an attribute condition in
// braces are both refused as invalid expressions.
INSTANTIATE_TEST_SUITE_P(
    SimVisa, FindResources,
    testing::Values(FindRow{"?*INSTR",
                            VI_SUCCESS,
                            {"GPIB-VXI0::24::INSTR", "VXI0::8::INSTR", "GPIB0::9::3::INSTR", "GPIB0::11::INSTR",
                             "ASRL1::INSTR"}},
                    FindRow{"?*",
                            VI_SUCCESS,
                            {"GPIB-VXI0::24::INSTR", "VXI0::8::INSTR", "GPIB0::9::3::INSTR", "GPIB0::11::INSTR",
                             "ASRL1::INSTR", "TCPIP0::127.0.0.1::5999::SOCKET"}},
                    FindRow{"GPIB0::9::3::INSTR", VI_SUCCESS, {"GPIB0::9::3::INSTR"}},
                    FindRow{"gpib?*", VI_SUCCESS, {"GPIB-VXI0::24::INSTR", "GPIB0::9::3::INSTR", "GPIB0::11::INSTR"}},
                    FindRow{"GPIB[0-9]*::?*INSTR", VI_SUCCESS, {"GPIB0::9::3::INSTR", "GPIB0::11::INSTR"}},
                    FindRow{"VXI0::8::INSTR|ASRL?*", VI_SUCCESS, {"VXI0::8::INSTR", "ASRL1::INSTR"}},
                    FindRow{"?*SOCKET", VI_SUCCESS, {"TCPIP0::127.0.0.1::5999::SOCKET"}},
                    FindRow{"USB?*", VI_ERROR_RSRC_NFOUND, {}}, FindRow{"[GPIB", VI_ERROR_INV_EXPR, {}},
                    FindRow{"?*INSTR{VI_ATTR_SLOT==3}", VI_ERROR_INV_EXPR, {}}));

// One attribute of one resource. The signedness tells how the 16 bits are to be read; the value is
// looked at only when the status is VI_SUCCESS.
struct AttributeRow {
    const char* resource;
    ViAttr attribute;
    bool isSigned;
    ViStatus status;
    int value;
};

void PrintTo(const AttributeRow& row, std::ostream* out) { *out << row.resource << " " << std::hex << row.attribute; }

class ResourceAttributes : public SimVisaTest, public testing::WithParamInterface<AttributeRow> {};

TEST_P(ResourceAttributes, AsConfiguredInSixteenBits)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    const AttributeRow& row = GetParam();
    ViSession session = VI_NULL;
    // At least VI_SUCCESS, not equal to it: GPIB0::11::INSTR opens with a positive warning code
    // and still gives a usable session.
    ASSERT_GE(m_visa->viOpen(m_rm, row.resource, VI_NO_LOCK, 0, &session), VI_SUCCESS);
    unsigned char buffer[8];
    // The filler shows how far the library writes. If it stored a 3 as 32 bits, the third byte
    // would become 0 instead of staying 0xEE. That byte is checked for refused attributes too.
    std::memset(buffer, 0xEE, sizeof buffer);
    ASSERT_EQ(m_visa->viGetAttribute(session, row.attribute, buffer), row.status);
    EXPECT_EQ(buffer[2], 0xEE) << "wrote more than 16 bits";
    if (row.status != VI_SUCCESS)
        return;
    ViInt16 signedValue = 0;
    ViUInt16 unsignedValue = 0;
    std::memcpy(&signedValue, buffer, 2);
    std::memcpy(&unsignedValue, buffer, 2);
    // Both candidates widen to int before the comparison, so the sign survives: the bytes FF FF
    // give -1 for the slot, but would give 65535 for an unsigned attribute.
    EXPECT_EQ(row.isSigned ? signedValue : unsignedValue, row.value);
}

// An attribute that is null or absent in the configuration is reported as unsupported, as the slot
// of VXI0::8 and the manufacturer of GPIB0::11 are. The interface type is the exception: VXI0::8
// and GPIB0::9::3 configure none and still answer 2 and 1. A configured slot of -1 is a value, not
// a missing one.
INSTANTIATE_TEST_SUITE_P(
    SimVisa, ResourceAttributes,
    testing::Values(AttributeRow{"GPIB-VXI0::24::INSTR", VI_ATTR_INTF_TYPE, false, VI_SUCCESS, 3},
                    AttributeRow{"GPIB-VXI0::24::INSTR", VI_ATTR_MANF_ID, false, VI_SUCCESS, 4095},
                    AttributeRow{"GPIB-VXI0::24::INSTR", VI_ATTR_MODEL_CODE, false, VI_SUCCESS, 580},
                    AttributeRow{"GPIB-VXI0::24::INSTR", VI_ATTR_SLOT, true, VI_SUCCESS, 3},
                    AttributeRow{"GPIB-VXI0::24::INSTR", VI_ATTR_VXI_LA, true, VI_SUCCESS, 24},
                    AttributeRow{"GPIB-VXI0::24::INSTR", VI_ATTR_GPIB_PRIMARY_ADDR, false, VI_ERROR_NSUP_ATTR, 0},
                    AttributeRow{"VXI0::8::INSTR", VI_ATTR_INTF_TYPE, false, VI_SUCCESS, 2},
                    AttributeRow{"VXI0::8::INSTR", VI_ATTR_MODEL_CODE, false, VI_SUCCESS, 0x1244},
                    AttributeRow{"VXI0::8::INSTR", VI_ATTR_SLOT, true, VI_ERROR_NSUP_ATTR, 0},
                    AttributeRow{"GPIB0::9::3::INSTR", VI_ATTR_INTF_TYPE, false, VI_SUCCESS, 1},
                    AttributeRow{"GPIB0::9::3::INSTR", VI_ATTR_VXI_LA, true, VI_ERROR_NSUP_ATTR, 0},
                    AttributeRow{"GPIB0::9::3::INSTR", VI_ATTR_GPIB_PRIMARY_ADDR, false, VI_SUCCESS, 9},
                    AttributeRow{"GPIB0::9::3::INSTR", VI_ATTR_GPIB_SECONDARY_ADDR, false, VI_SUCCESS, 3},
                    AttributeRow{"GPIB0::11::INSTR", VI_ATTR_SLOT, true, VI_SUCCESS, -1},
                    AttributeRow{"GPIB0::11::INSTR", VI_ATTR_MANF_ID, false, VI_ERROR_NSUP_ATTR, 0}));

TEST_F(SimVisaTest, SessionAttributes)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    // Lower case and a missing board number still lead to the configured resource, and the name
    // attribute below returns the configured spelling, not the one used to open it.
    const ViSession session = OpenResource("gpib-vxi::24::instr");
    ViChar name[VI_FIND_BUFLEN] = "";
    EXPECT_EQ(m_visa->viGetAttribute(session, VI_ATTR_RSRC_NAME, name), VI_SUCCESS);
    EXPECT_STREQ(name, "GPIB-VXI0::24::INSTR");
    EXPECT_EQ(m_visa->viGetAttribute(session, VI_ATTR_RSRC_CLASS, name), VI_SUCCESS);
    EXPECT_STREQ(name, "INSTR");
    EXPECT_EQ(m_visa->viSetAttribute(session, VI_ATTR_TMO_VALUE, 5000), VI_SUCCESS);
    ViUInt32 timeout = 0;
    EXPECT_EQ(m_visa->viGetAttribute(session, VI_ATTR_TMO_VALUE, &timeout), VI_SUCCESS);
    EXPECT_EQ(timeout, 5000u);
    // The time-out belongs to the session and can be set; the slot describes the resource and
    // cannot, even though this resource has one.
    EXPECT_EQ(m_visa->viSetAttribute(session, VI_ATTR_SLOT, 4), VI_ERROR_ATTR_READONLY);
    EXPECT_EQ(m_visa->viGetAttribute(session, 0x3FFF0999, &timeout), VI_ERROR_NSUP_ATTR);
}

// One open: the name, the status it must return and whether a session handle must come with it.
struct OpenRow {
    const char* resource;
    ViStatus status;
    bool session;
};

void PrintTo(const OpenRow& row, std::ostream* out) { *out << '"' << row.resource << '"'; }

class OpenResources : public SimVisaTest, public testing::WithParamInterface<OpenRow> {};

TEST_P(OpenResources, StatusAndSession)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    // Starts non-zero so that a refused open passes only if the library resets the handle to
    // VI_NULL.
    ViSession session = 0xDEAD;
    EXPECT_EQ(m_visa->viOpen(m_rm, GetParam().resource, VI_NO_LOCK, 0, &session), GetParam().status);
    EXPECT_EQ(session != VI_NULL, GetParam().session);
}

// "GPIB-VXI::24" shows that board number and class may be left out. A warning still yields a
// session, an error does not. A well-formed name that is not configured is "not found", while an
// empty name or an unknown bus is an invalid name.
INSTANTIATE_TEST_SUITE_P(SimVisa, OpenResources,
                         testing::Values(OpenRow{"GPIB-VXI0::24::INSTR", VI_SUCCESS, true},
                                         OpenRow{"GPIB-VXI::24", VI_SUCCESS, true},
                                         OpenRow{"GPIB0::11::INSTR", VI_SUCCESS_DEV_NPRESENT, true},
                                         OpenRow{"ASRL1::INSTR", VI_ERROR_RSRC_BUSY, false},
                                         OpenRow{"GPIB0::12::INSTR", VI_ERROR_RSRC_NFOUND, false},
                                         OpenRow{"", VI_ERROR_INV_RSRC_NAME, false},
                                         OpenRow{"NOTABUS0::1::INSTR", VI_ERROR_INV_RSRC_NAME, false}));

TEST_F(SimVisaTest, IdentificationRoundTrip)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    const ViSession r7320 = OpenResource("GPIB-VXI0::24::INSTR");
    EXPECT_EQ(Query(r7320, "*IDN?"), "CORVANE,R7320,0,A.01.00\n");
    std::string reply;
    EXPECT_EQ(Read(r7320, reply), VI_ERROR_TMO) << "no reply is waiting";

    // A short buffer takes the reply in pieces.
    ASSERT_EQ(Write(r7320, "*IDN?\n"), VI_SUCCESS);
    // The first 7 bytes fill the buffer before the line feed is reached, hence VI_SUCCESS_MAX_CNT.
    // The rest stays waiting and the next read continues where this one stopped, up to the line
    // feed.
    EXPECT_EQ(Read(r7320, reply, 7), VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(reply, "CORVANE");
    EXPECT_EQ(Read(r7320, reply, 100), VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(reply, ",R7320,0,A.01.00\n");

    const ViSession other = OpenResource("VXI0::8::INSTR");
    // Three queries in one message give one line with the answers joined by semicolons. The serial
    // number SN2 and the condition 64 come from this resource's configuration, which has its PLL
    // unlocked; the default resource answers 0.
    EXPECT_EQ(Query(other, "*IDN?;*OPT?;:STAT:QUES:COND?"), "CORVANE,R7320,SN2,A.01.00;1:PLL;64\n");
    const ViSession dmm = OpenResource("GPIB0::9::3::INSTR");
    EXPECT_EQ(Query(dmm, "*IDN?"), "OTHER,DMM,1,1.0\n");
    // An instrument of type "idn" accepts other messages but has no answer to them, so the write
    // succeeds and only the read times out.
    ASSERT_EQ(Write(dmm, "FREQ?"), VI_SUCCESS);
    EXPECT_EQ(Read(dmm, reply), VI_ERROR_TMO);
}

TEST_F(SimVisaTest, NothingBehindTimesOutAtOnce)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    ViSession session = VI_NULL;
    // Opened directly because OpenResource would reject the warning.
    ASSERT_EQ(m_visa->viOpen(m_rm, "GPIB0::11::INSTR", VI_NO_LOCK, 0, &session), VI_SUCCESS_DEV_NPRESENT);
    // The write is taken although no instrument is behind the resource. Its absence shows only
    // when something is expected back, in the read and in the status byte.
    EXPECT_EQ(Write(session, "*IDN?"), VI_SUCCESS);
    std::string reply;
    EXPECT_EQ(Read(session, reply), VI_ERROR_TMO);
    ViUInt16 status = 0;
    EXPECT_EQ(m_visa->viReadSTB(session, &status), VI_ERROR_TMO);
}

TEST_F(SimVisaTest, InstrumentOutlivesItsSessions)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    ViSession session = OpenResource("GPIB-VXI0::24::INSTR");
    // The frequency is set in one session and asked in the next while the resource manager stays
    // open, so 2500 can come back only if the state hangs on the resource and not on the session.
    ASSERT_EQ(Write(session, "FREQ 2500"), VI_SUCCESS);
    ASSERT_EQ(m_visa->viClose(session), VI_SUCCESS);
    session = OpenResource("GPIB-VXI0::24::INSTR");
    EXPECT_EQ(Query(session, "FREQ?"), "+2.50000000000000E+03\n");
}

TEST_F(SimVisaTest, StatusByteTriggerAndClear)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    const ViSession session = OpenResource("GPIB-VXI0::24::INSTR");
    // All 16 bits are set beforehand, so the comparison with 0x10 also proves that the high byte
    // was written.
    ViUInt16 status = 0xFFFF;
    ASSERT_EQ(Write(session, "FREQ?"), VI_SUCCESS);
    // Polling the status byte does not take the reply away: bit 4 reports it as waiting, and it
    // stays until the clear drops it.
    EXPECT_EQ(m_visa->viReadSTB(session, &status), VI_SUCCESS);
    EXPECT_EQ(status, 0x10) << "message available";
    EXPECT_EQ(m_visa->viClear(session), VI_SUCCESS);
    std::string reply;
    EXPECT_EQ(Read(session, reply), VI_ERROR_TMO) << "the clear dropped the reply";
    // The call itself succeeds; the complaint is left in the instrument's error queue. The status
    // byte then has bit 2 set and no longer bit 4, and SYST:ERR? reads the entry.
    EXPECT_EQ(m_visa->viAssertTrigger(session, VI_TRIG_PROT_DEFAULT), VI_SUCCESS);
    EXPECT_EQ(m_visa->viReadSTB(session, &status), VI_SUCCESS);
    EXPECT_EQ(status, 0x04) << "the trigger with source IMM left an error";
    EXPECT_EQ(Query(session, "SYST:ERR?"), "-211,\"Trigger ignored\"\n");
}

TEST_F(SimVisaTest, LogLinesExactly)
{
    // Compares the whole log, so an additional or missing line fails the test as well as a wrong
    // one.
    const std::string log = StartLog();
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    const ViSession session = OpenResource("GPIB-VXI0::24::INSTR");
    Query(session, "*IDN?");
    ASSERT_EQ(Write(session, "FREQ 2000\n"), VI_SUCCESS);
    ASSERT_EQ(Write(session, "FREQ?"), VI_SUCCESS);
    std::string reply;
    // Five bytes take "+2.00" and leave the other zeros and the exponent for the next read. Each
    // read has a log line of its own, so this one reply appears as two lines.
    ASSERT_EQ(Read(session, reply, 5), VI_SUCCESS_MAX_CNT);
    ASSERT_EQ(Read(session, reply), VI_SUCCESS_TERM_CHAR);
    ViUInt16 status = 0;
    m_visa->viClear(session);
    // The first poll follows the clear and gives 0, the second follows the refused trigger and
    // gives 4. Both are logged as markers in brackets, because no message text passes for them.
    m_visa->viReadSTB(session, &status);
    m_visa->viAssertTrigger(session, VI_TRIG_PROT_DEFAULT);
    m_visa->viReadSTB(session, &status);

    // The line feed of a message is not logged as part of it: "*IDN?" was sent without one and
    // "FREQ 2000" with one, and both take a single line.
    EXPECT_EQ(FileText(log), "GPIB-VXI0::24::INSTR > *IDN?\n"
                             "GPIB-VXI0::24::INSTR < CORVANE,R7320,0,A.01.00\n"
                             "GPIB-VXI0::24::INSTR > FREQ 2000\n"
                             "GPIB-VXI0::24::INSTR > FREQ?\n"
                             "GPIB-VXI0::24::INSTR < +2.00\n"
                             "GPIB-VXI0::24::INSTR < 000000000000E+03\n"
                             "GPIB-VXI0::24::INSTR > [clear]\n"
                             "GPIB-VXI0::24::INSTR < [stb 0]\n"
                             "GPIB-VXI0::24::INSTR > [trigger]\n"
                             "GPIB-VXI0::24::INSTR < [stb 4]\n");
}

TEST_F(SimVisaTest, FaultsByCallAndPrefix)
{
    // A fault picks its calls by number, counted from 1 for each function, or by the start of the
    // message. Without a number it applies to each matching call; "times" stretches a numbered one
    // over several. A status may be a decimal number, a name or a hexadecimal string: -1073807343
    // is VI_ERROR_RSRC_NFOUND and 0xBFFF0015 is VI_ERROR_TMO.
    ASSERT_EQ(OpenWith(R"({"resources": [{"resource": "GPIB-VXI0::24::INSTR", "faults": [
        {"function": "viOpen", "call": 2, "status": -1073807343},
        {"function": "viRead", "call": 2, "status": "VI_ERROR_IO"},
        {"function": "viWrite", "prefix": "FREQ ", "status": "0xBFFF0015"},
        {"function": "viRead", "prefix": "SYST:ERR?", "timeout": true},
        {"function": "viClear", "call": 1, "times": 2, "status": "VI_ERROR_IO"},
        {"function": "viReadSTB", "call": 2, "status": "VI_ERROR_TMO"}]}]})"),
              VI_SUCCESS);
    const ViSession session = OpenResource("GPIB-VXI0::24::INSTR");
    ViSession refused = 0xDEAD;
    // The count of opens goes on across sessions: the one above was the first, this is the second
    // and fails, and the third succeeds again.
    EXPECT_EQ(m_visa->viOpen(m_rm, "GPIB-VXI0::24::INSTR", VI_NO_LOCK, 0, &refused), VI_ERROR_RSRC_NFOUND);
    EXPECT_EQ(refused, static_cast<ViSession>(VI_NULL));
    OpenResource("GPIB-VXI0::24::INSTR");

    std::string reply;
    // This query uses up the first read, so the fault meets the second. That read fails without
    // consuming anything, and the third read gets the reply.
    EXPECT_EQ(Query(session, "*IDN?"), "CORVANE,R7320,0,A.01.00\n");
    ASSERT_EQ(Write(session, "*IDN?"), VI_SUCCESS);
    EXPECT_EQ(Read(session, reply), VI_ERROR_IO) << "second read";
    EXPECT_EQ(Read(session, reply), VI_SUCCESS_TERM_CHAR) << "the reply waited";

    // The prefix ends in a blank, so it matches the setting and not the query "FREQ?". The query
    // can therefore show that the frequency is still 1000 and not 2000.
    EXPECT_EQ(Write(session, "FREQ 2000"), VI_ERROR_TMO);
    EXPECT_EQ(Query(session, "FREQ?"), "+1.00000000000000E+03\n") << "the failed write never arrived";

    ASSERT_EQ(Write(session, "SYST:ERR?"), VI_SUCCESS);
    // A read has no text of its own; the prefix is matched against the message it answers. The
    // fault has no call number, so the repeated read times out too.
    EXPECT_EQ(Read(session, reply), VI_ERROR_TMO);
    EXPECT_EQ(Read(session, reply), VI_ERROR_TMO);

    // Calls 1 and 2 fail because of "times": 2, and the third is the first to get through. The
    // poll below has a fault on call 2 alone, so it succeeds, fails and succeeds.
    EXPECT_EQ(m_visa->viClear(session), VI_ERROR_IO);
    EXPECT_EQ(m_visa->viClear(session), VI_ERROR_IO);
    EXPECT_EQ(m_visa->viClear(session), VI_SUCCESS);
    ViUInt16 status = 0;
    EXPECT_EQ(m_visa->viReadSTB(session, &status), VI_SUCCESS);
    EXPECT_EQ(m_visa->viReadSTB(session, &status), VI_ERROR_TMO);
    EXPECT_EQ(m_visa->viReadSTB(session, &status), VI_SUCCESS);
}

TEST_F(SimVisaTest, DelayBeyondTimeOutTimesOut)
{
    // The first resource delays only the answer to "FREQ?", by ten minutes; the second delays each
    // reply by 1 ms, which is within the time-out it is opened with.
    ASSERT_EQ(OpenWith(R"({"resources": [
        {"resource": "GPIB-VXI0::24::INSTR", "faults": [{"function": "viRead", "prefix": "FREQ?", "delayMs": 600000}]},
        {"resource": "GPIB-VXI0::25::INSTR", "replyDelayMs": 1}]})"),
              VI_SUCCESS);
    const ViSession slow = OpenResource("GPIB-VXI0::24::INSTR");
    // With a time-out of 1 ms against a delay of 600000 ms the read must give up, and the test
    // would hang for ten minutes if the delay were slept through first.
    ASSERT_EQ(m_visa->viSetAttribute(slow, VI_ATTR_TMO_VALUE, 1), VI_SUCCESS);
    ASSERT_EQ(Write(slow, "FREQ?"), VI_SUCCESS);
    std::string reply;
    EXPECT_EQ(Read(slow, reply), VI_ERROR_TMO);
    // The reply that came too late must not stand in front of this one; the next query gets its
    // own answer.
    EXPECT_EQ(Query(slow, "*IDN?"), "CORVANE,R7320,0,A.01.00\n");
    const ViSession delayed = OpenResource("GPIB-VXI0::25::INSTR");
    EXPECT_EQ(Query(delayed, "*IDN?"), "CORVANE,R7320,0,A.01.00\n");
}

TEST_F(SimVisaTest, DefaultResourceWithoutConfiguration)
{
    // Earlier tests in the same process may have left the variable set, and the built-in resource
    // appears only without it.
    unsetenv("SIMVISA_CONFIG");
    ASSERT_EQ(m_visa->viOpenDefaultRM(&m_rm), VI_SUCCESS);
    ViFindList list = VI_NULL;
    ViUInt32 count = 0;
    ViChar description[VI_FIND_BUFLEN] = "";
    ASSERT_EQ(m_visa->viFindRsrc(m_rm, "?*INSTR", &list, &count, description), VI_SUCCESS);
    EXPECT_EQ(count, 1u);
    EXPECT_STREQ(description, "GPIB-VXI0::24::INSTR");
    const ViSession session = OpenResource(description);
    // The same identity that the first resource of the list above spells out in decimal: 0xFFF is
    // 4095 and 0x244 is 580.
    const std::pair<ViAttr, ViUInt16> expected[] = {{VI_ATTR_INTF_TYPE, 3},
                                                    {VI_ATTR_SLOT, 3},
                                                    {VI_ATTR_VXI_LA, 24},
                                                    {VI_ATTR_MANF_ID, 0xFFF},
                                                    {VI_ATTR_MODEL_CODE, 0x244}};
    for (const auto& [attribute, value] : expected) {
        ViUInt16 read = 0;
        EXPECT_EQ(m_visa->viGetAttribute(session, attribute, &read), VI_SUCCESS);
        EXPECT_EQ(read, value) << std::hex << attribute;
    }
    EXPECT_EQ(Query(session, "*OPT?;:STAT:QUES:COND?"), "1:PLL;0\n");
}

// Each parameter is a configuration that must be refused as a whole.
class InvalidConfiguration : public SimVisaTest, public testing::WithParamInterface<const char*> {};

TEST_P(InvalidConfiguration, RefusesTheResourceManager)
{
    EXPECT_EQ(OpenWith(GetParam()), VI_ERROR_SYSTEM_ERROR);
    // The handle stays null, so TearDown has nothing to close after the refusal.
    EXPECT_EQ(m_rm, static_cast<ViSession>(VI_NULL));
}

// Among the rows are a text cut off in the middle, a slot outside "attributes", an unknown status
// name, a prefix on viClear, which carries no message, and an "idn" instrument without its text.
// "GPIB0::1::INSTR" and "gpib::1" name the same resource twice. A slot of 40000 does not fit into
// a signed 16-bit value, whose limit is 32767.
INSTANTIATE_TEST_SUITE_P(
    SimVisa, InvalidConfiguration,
    testing::Values(
        R"({"resources": [)", R"({"resources": [{"resource": "GPIB0::1::INSTR", "slot": 3}]})",
        R"({"resources": [{"resource": "GPIB0::1::INSTR", "openStatus": "VI_ERROR_NONSENSE"}]})",
        R"({"resources": [{"resource": "GPIB0::1::INSTR", "faults": [{"function": "viClear", "prefix": "X", "status": 0}]}]})",
        R"({"resources": [{"resource": "GPIB0::1::INSTR", "faults": [{"function": "viRead"}]}]})",
        R"({"resources": [{"resource": "GPIB0::1::INSTR"}, {"resource": "gpib::1"}]})",
        R"({"resources": [{"resource": "GPIB0::1::INSTR", "instrument": {"type": "idn"}}]})",
        R"({"resources": [{"resource": "GPIB0::1::INSTR", "attributes": {"slot": 40000}}]})",
        R"({"resources": [{"resource": "GPIB0::1::INSTR", "faults": [{"function": "viRead", "twice": true}]}]})",
        R"({"resources": [{"resource": "TCPIP0::127.0.0.1::5999::SOCKET", "faults": [{"function": "viWrite", "longer": 3}]}]})"));

TEST_F(SimVisaTest, ResourceManagerStatusFromConfiguration)
{
    // The configuration itself is valid here; the status it asks for is returned in place of
    // success, and no handle comes with it.
    ViStatus status = OpenWith(R"({"defaultRMStatus": "VI_ERROR_ALLOC", "resources": []})");
    EXPECT_EQ(status, VI_ERROR_ALLOC);
    EXPECT_EQ(m_rm, static_cast<ViSession>(VI_NULL));
}

TEST_F(SimVisaTest, ClosingTheResourceManagerClosesItsSessions)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    const ViSession session = OpenResource("GPIB-VXI0::24::INSTR");
    ASSERT_EQ(m_visa->viClose(m_rm), VI_SUCCESS);
    // Without this TearDown would close the handle a second time.
    m_rm = VI_NULL;
    // The session was never closed by the test, yet its handle is dead: both using it and closing
    // it report an invalid object.
    EXPECT_EQ(Write(session, "*IDN?"), VI_ERROR_INV_OBJECT);
    EXPECT_EQ(m_visa->viClose(session), VI_ERROR_INV_OBJECT);
}

TEST_F(SimVisaTest, ParseAndDescribe)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    ViUInt16 type = 0;
    ViUInt16 number = 0;
    // Parsing only takes the name apart, so neither the host nor an entry in the configuration is
    // needed. The interface number is the digit behind TCPIP.
    EXPECT_EQ(m_visa->viParseRsrc(m_rm, "TCPIP1::host::5025::SOCKET", &type, &number), VI_SUCCESS);
    EXPECT_EQ(type, VI_INTF_TCPIP);
    EXPECT_EQ(number, 1);
    ViChar text[VI_FIND_BUFLEN] = "";
    EXPECT_EQ(m_visa->viStatusDesc(m_rm, VI_ERROR_TMO, text), VI_SUCCESS);
    EXPECT_STREQ(text, "Timeout expired before operation completed.");
    // An unknown code is answered with a warning and not an error, so the call still counts as
    // successful for a caller that tests for negative values.
    EXPECT_EQ(m_visa->viStatusDesc(m_rm, static_cast<ViStatus>(0xBFFF0999), text), VI_WARN_UNKNOWN_STATUS);
    EXPECT_EQ(m_visa->viEnableEvent(m_rm, 0, 0, 0), VI_ERROR_NSUP_OPER);
}

TEST_F(SimVisaTest, SocketResourceAgainstSimulatorServer)
{
    SimServerProcess server(R7320_SIM_PROGRAM);
    ASSERT_GT(server.Port(), 0);
    const std::string listed = SocketTo(server);
    const std::string log = StartLog();
    // The port is chosen when the server starts, so the resource name is spliced into the JSON
    // between two raw strings.
    ASSERT_EQ(OpenWith(R"({"resources": [{"resource": ")" + listed + R"("}]})"), VI_SUCCESS);

    ViFindList list = VI_NULL;
    ViUInt32 count = 0;
    ViChar description[VI_FIND_BUFLEN] = "";
    ASSERT_EQ(m_visa->viFindRsrc(m_rm, "?*SOCKET", &list, &count, description), VI_SUCCESS);
    EXPECT_EQ(listed, description);
    ViUInt16 type = 0;
    const ViSession session = OpenResource(listed.c_str());
    EXPECT_EQ(m_visa->viGetAttribute(session, VI_ATTR_INTF_TYPE, &type), VI_SUCCESS);
    EXPECT_EQ(type, VI_INTF_TCPIP);
    EXPECT_EQ(Query(session, "*IDN?"), "CORVANE,R7320,0,A.01.00\n");
    // The first half is carried out and the second is an error: the frequency is 3000 afterwards
    // and the status byte has bit 2 set.
    ASSERT_EQ(Write(session, "FREQ 3000;FOO"), VI_SUCCESS);
    ViUInt16 status = 0;
    EXPECT_EQ(m_visa->viReadSTB(session, &status), VI_SUCCESS);
    EXPECT_EQ(status, 0x04);
    // Nothing was asked, so the read below can only time out; 20 ms keeps the wait short.
    ASSERT_EQ(m_visa->viSetAttribute(session, VI_ATTR_TMO_VALUE, 20), VI_SUCCESS);
    std::string reply;
    EXPECT_EQ(Read(session, reply), VI_ERROR_TMO);

    // A socket string that no configuration lists is opened all the same.
    const std::string unlisted = "TCPIP::localhost::" + std::to_string(server.Port()) + "::SOCKET";
    const ViSession direct = OpenResource(unlisted.c_str());
    // A second connection under another name reads the 3000 set over the first, so the state is
    // held by the server and not by the connection.
    EXPECT_EQ(Query(direct, "FREQ?"), "+3.00000000000000E+03\n");

    // The status poll is logged as "[stb 4]" without a written "*STB?", the timed-out read leaves
    // no line, and the unlisted resource is logged under the name it was opened with.
    EXPECT_EQ(FileText(log), listed + " > *IDN?\n" + listed + " < CORVANE,R7320,0,A.01.00\n" + listed +
                                 " > FREQ 3000;FOO\n" + listed + " < [stb 4]\n" + unlisted + " > FREQ?\n" + unlisted +
                                 " < +3.00000000000000E+03\n");

    server.Stop();
    ViSession refused = VI_NULL;
    // The name is still well formed, but with no server listening the open reports the resource as
    // not found and not as a lost connection.
    EXPECT_EQ(m_visa->viOpen(m_rm, unlisted.c_str(), VI_NO_LOCK, 0, &refused), VI_ERROR_RSRC_NFOUND);
}

// Two flags for one buffer, no flag or an unknown one are refused; flushing the
// output buffers, which the stand-in never fills, does nothing.
TEST_F(SimVisaTest, FlushMasks)
{
    ASSERT_EQ(OpenWith(kResources), VI_SUCCESS);
    const ViSession session = OpenResource("GPIB-VXI0::24::INSTR");
    // Each pair combines the plain and the discarding flag of the same buffer, which contradict
    // each other.
    for (const ViUInt16 mask : {0, 0x100, VI_READ_BUF | VI_READ_BUF_DISCARD, VI_IO_IN_BUF | VI_IO_IN_BUF_DISCARD,
                                VI_WRITE_BUF | VI_WRITE_BUF_DISCARD, VI_IO_OUT_BUF | VI_IO_OUT_BUF_DISCARD})
        EXPECT_EQ(m_visa->viFlush(session, mask), VI_ERROR_INV_MASK) << mask;
    // One flag for each of two different buffers is a valid mask, even though one of them discards
    // and the other does not.
    EXPECT_EQ(m_visa->viFlush(session, VI_WRITE_BUF | VI_IO_OUT_BUF_DISCARD), VI_SUCCESS);
    // A simulated instrument keeps its reply: VISA holds no input of its own for it.
    ASSERT_EQ(Write(session, "*OPC?"), VI_SUCCESS);
    // Discarding input succeeds, but the answer to "*OPC?" is still with the instrument and is
    // read in full below.
    EXPECT_EQ(m_visa->viFlush(session, VI_READ_BUF_DISCARD | VI_IO_IN_BUF_DISCARD), VI_SUCCESS);
    std::string reply;
    EXPECT_EQ(Read(session, reply), VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(m_visa->viFlush(VI_NULL, VI_READ_BUF_DISCARD), VI_ERROR_INV_OBJECT);
}

// Over a socket a reply that comes late, twice or too long leaves input waiting;
// viFlush with an input flag drops it, both what the stand-in holds and what is on
// the connection, so that the next query reads its own reply.
TEST_F(SimVisaTest, SocketFaultsLeaveInputThatFlushDiscards)
{
    SimServerProcess server(R7320_SIM_PROGRAM);
    ASSERT_GT(server.Port(), 0);
    const std::string socket = SocketTo(server);
    const std::string log = StartLog();
    // Three of the faults are limited to the first matching read, so the same query can be
    // repeated later to prove that the session is in step again. The one on "*IDN?" has no such
    // limit and doubles each reply.
    ASSERT_EQ(OpenWith(R"({"resources": [{"resource": ")" + socket + R"(", "faults": [
        {"function": "viRead", "prefix": "FREQ?", "call": 1, "timeout": true},
        {"function": "viRead", "prefix": "*OPT?", "call": 1, "twice": true},
        {"function": "viRead", "prefix": "*IDN?", "twice": true},
        {"function": "viRead", "prefix": "*OPC?", "call": 1, "longer": 2000}]}]})"),
              VI_SUCCESS);
    const ViSession session = OpenResource(socket.c_str());
    ViChar resourceClass[VI_FIND_BUFLEN] = "";
    EXPECT_EQ(m_visa->viGetAttribute(session, VI_ATTR_RSRC_CLASS, resourceClass), VI_SUCCESS);
    EXPECT_STREQ(resourceClass, "SOCKET");
    const ViUInt16 discard = VI_READ_BUF_DISCARD;
    std::string reply;

    // Late: the read gives up, and the reply is there after it.
    ASSERT_EQ(Write(session, "FREQ?"), VI_SUCCESS);
    EXPECT_EQ(Read(session, reply), VI_ERROR_TMO);
    // Drops the 22 bytes of the late reply: 21 characters and the line feed. Without the flush the
    // repeated query would read the old reply and stay one behind from then on.
    EXPECT_EQ(m_visa->viFlush(session, discard), VI_SUCCESS);
    EXPECT_EQ(Query(session, "FREQ?"), "+1.00000000000000E+03\n");

    // Twice: the copy would be read as the status byte, which "1:PLL" is not.
    EXPECT_EQ(Query(session, "*OPT?"), "1:PLL\n");
    ViUInt16 status = 0;
    // Over a socket the status byte is asked for with "*STB?" and read as a line. The waiting copy
    // "1:PLL" is taken for it and fails as a number, and the real answer stays behind for the read
    // that follows.
    EXPECT_EQ(m_visa->viReadSTB(session, &status), VI_ERROR_IO);
    EXPECT_EQ(Read(session, reply), VI_SUCCESS_TERM_CHAR) << "the reply to *STB?";
    EXPECT_EQ(Query(session, "*IDN?"), "CORVANE,R7320,0,A.01.00\n");
    // Here the other input flag is used, with the same effect: the 24 bytes of the copied
    // identification are gone and the poll below reads its own answer, 0.
    EXPECT_EQ(m_visa->viFlush(session, VI_IO_IN_BUF_DISCARD), VI_SUCCESS);
    EXPECT_EQ(m_visa->viReadSTB(session, &status), VI_SUCCESS);
    EXPECT_EQ(status, 0);

    // Too long: the reply with 2000 blanks before its line feed, read in part.
    ASSERT_EQ(Write(session, "*OPC?"), VI_SUCCESS);
    // The reply is 2002 bytes long: the digit, 2000 blanks and the line feed. This read takes 256
    // of them, the "1" and 255 blanks, and leaves 1746 for the flush.
    EXPECT_EQ(Read(session, reply, 256), VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(reply, "1" + std::string(255, ' '));
    EXPECT_EQ(m_visa->viFlush(session, discard), VI_SUCCESS);
    EXPECT_EQ(Query(session, "*OPC?"), "1\n");

    const std::string text = FileText(log);
    // The first search spans two lines to prove the order: the discard is logged before the query
    // that relies on it. The counts are the 22, 24 and 1746 bytes left over above.
    EXPECT_NE(text.find(socket + " < [discarded 22]\n" + socket + " > FREQ?\n"), std::string::npos) << text;
    EXPECT_NE(text.find(socket + " < [discarded 24]\n"), std::string::npos) << text;
    EXPECT_NE(text.find(socket + " < [discarded 1746]\n"), std::string::npos) << text;
}

// Once the server has closed the connection every call says so.
TEST_F(SimVisaTest, SocketClosedByThePeerIsALostConnection)
{
    SimServerProcess server(R7320_SIM_PROGRAM);
    ASSERT_GT(server.Port(), 0);
    const std::string socket = SocketTo(server);
    ASSERT_EQ(OpenWith(R"({"resources": []})"), VI_SUCCESS);
    const ViSession session = OpenResource(socket.c_str());
    // Proves that the connection worked before the server goes away, so the errors below cannot
    // come from a failed open.
    EXPECT_EQ(Query(session, "*OPC?"), "1\n");
    server.Stop();

    // The flush comes first, so it has to notice the closed connection by itself and cannot repeat
    // an error that a write or read has met before.
    EXPECT_EQ(m_visa->viFlush(session, VI_READ_BUF_DISCARD), VI_ERROR_CONN_LOST);
    EXPECT_EQ(Write(session, "*OPC?"), VI_ERROR_CONN_LOST);
    std::string reply;
    EXPECT_EQ(Read(session, reply), VI_ERROR_CONN_LOST);
    ViUInt16 status = 0;
    EXPECT_EQ(m_visa->viReadSTB(session, &status), VI_ERROR_CONN_LOST);
}

} // namespace
