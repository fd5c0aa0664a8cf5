// The parts of the live instrument that need the class library: the time-out
// box, and resolving the entry points from a loaded library.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DriverInstrumentFixture.h"
#include "classlib/Library.h"
#include "classlib/testing/TestDriver.h"
#include "resources/SfpResources.h"

namespace {

using classlib::testing::TestDriver;

// The recording driver and the instrument are base members, so testDriver is built after them and
// destroyed before them.
class DriverInstrumentPlatformTest : public DriverInstrumentTest {
protected:
    void SetUp() override
    {
        // The resources go in first, so they are already there when the base SetUp builds the
        // instrument.
        InstallSfpResources();
        DriverInstrumentTest::SetUp();
    }
    TestDriver testDriver;
};

TEST_F(DriverInstrumentPlatformTest, ErrorQueryTimeOutClearsTheDeviceAndSaysSoOnce)
{
    driver.errorQueryStatus = SFP_STATUS_TIMEOUT;
    int code = 0;
    char text[256];
    EXPECT_NO_THROW(instrument->ErrorQuery(&code, text));
    EXPECT_EQ(instrument->GetLastStatus(), SFP_STATUS_TIMEOUT);
    // Unlike the getters, which throw on a time-out, ErrorQuery reports it with one box and
    // returns normally.
    ASSERT_EQ(testDriver.MessageBoxes().size(), 1u);
    EXPECT_EQ(testDriver.MessageBoxes()[0].text, "Time Out !");
    ASSERT_EQ(driver.calls.size(), 2u);
    EXPECT_EQ(driver.calls[0].entryPoint, "error_query");
    // The base SetUp dropped the construction calls, so index 0 is the failed query and index 1
    // the clear that follows it.
    EXPECT_EQ(driver.calls[1].entryPoint, "dcl");
    EXPECT_EQ(instrument->IsBusy(), 0);
}

TEST(DriverEntryPoints, ALibraryMustExportAllEighteenEntryPoints)
{
    TestDriver testDriver;
    EXPECT_FALSE(DriverLibraryIsComplete(nullptr));
    HMODULE complete = LoadLibrary("libinstrument_test_driver_complete.so");
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(DriverLibraryIsComplete(complete));
    DriverEntryPoints entryPoints;
    EXPECT_TRUE(ResolveDriverEntryPoints(complete, entryPoints));
    EXPECT_NE(entryPoints.cmdInt16Query, nullptr);

    for (const char* name : {"libinstrument_test_driver_no_detect.so", "libinstrument_test_driver_no_int16q.so"}) {
        HMODULE partial = LoadLibrary(name);
        ASSERT_NE(partial, nullptr) << name;
        EXPECT_FALSE(DriverLibraryIsComplete(partial)) << name;
        FreeLibrary(partial);
    }
    HMODULE noInt16 = LoadLibrary("libinstrument_test_driver_no_int16q.so");
    EXPECT_FALSE(ResolveDriverEntryPoints(noInt16, entryPoints));
    // The struct still held the complete library's pointers, so null here proves that a failed
    // resolve overwrites the missing entry rather than leaving the old one.
    EXPECT_EQ(entryPoints.cmdInt16Query, nullptr);
    EXPECT_NE(entryPoints.cmdStringQuery, nullptr);
    FreeLibrary(noInt16);
    FreeLibrary(complete);
}

TEST(DriverEntryPoints, TheLiveInstrumentCallsTheLibrarysEntryPoints)
{
    TestDriver testDriver;
    HMODULE library = LoadLibrary("libinstrument_test_driver_complete.so");
    ASSERT_NE(library, nullptr);
    {
        CDriverInstrument instrument(1, library, InstrumentAddress{});
        EXPECT_EQ(instrument.GetLastStatus(), 0);
        EXPECT_THROW(instrument.SetFrequency(1.0), CUserException);
        EXPECT_EQ(instrument.GetLastStatus(), CVR7320_ERROR_INV_SESSION);
        // The refused 1.0 never reached the cache, and the amplitude set that follows shows that
        // one failure does not block later calls.
        EXPECT_EQ(instrument.GetFrequency(0), 1000.0);
        instrument.SetAmplitude(2.0);
        EXPECT_EQ(instrument.GetAmplitude(0), 2.0);
    }
    FreeLibrary(library);
}

} // namespace
