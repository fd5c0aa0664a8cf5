// The driver with no VISA library on the library path.
#include "CDriverLibrary.h"

#include <gtest/gtest.h>

namespace {

TEST(DriverWithoutVisa, InitReportsMissingVisaEveryTime)
{
    const CDriverLibrary& api = CDriverLibrary::Get();
    // The second round shows that the failure is reported anew and not just on the first call.
    for (int nAttempt = 0; nAttempt < 2; ++nAttempt) {
        // Starts non-null, so the check below proves that init wrote VI_NULL.
        ViSession vi = 12345;
        EXPECT_EQ(api.init("GPIB0::9::INSTR", VI_FALSE, VI_FALSE, &vi), CVR7320_ERROR_NO_VISA);
        EXPECT_EQ(vi, static_cast<ViSession>(VI_NULL));
    }
}

TEST(DriverWithoutVisa, OtherCallsSeeNoSession)
{
    const CDriverLibrary& api = CDriverLibrary::Get();
    ViInt16 value = 0;
    // No init succeeded, so 1 is no session the driver knows, and that is reported instead of the
    // missing VISA.
    EXPECT_EQ(api.cmd(1, "*CLS"), CVR7320_ERROR_INV_SESSION);
    EXPECT_EQ(api.readStatusByte_Q(1, &value), CVR7320_ERROR_INV_SESSION);
    EXPECT_EQ(api.dcl(1), CVR7320_ERROR_INV_SESSION);
    EXPECT_EQ(api.close(1), CVR7320_ERROR_INV_SESSION);
}

} // namespace
