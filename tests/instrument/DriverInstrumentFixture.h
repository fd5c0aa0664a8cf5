// A live instrument on the recording driver, with the construction calls forgotten.
#ifndef SFP_TESTS_INSTRUMENT_DRIVERINSTRUMENTFIXTURE_H
#define SFP_TESTS_INSTRUMENT_DRIVERINSTRUMENTFIXTURE_H

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FakeDriver.h"
#include "classlib/CUserException.h"
#include "instrument/DriverInstrument.h"
#include "instrument/InstrumentStatus.h"

// Some failure status that has no meaning of its own.
constexpr ViStatus kSomeFailure = static_cast<ViStatus>(0xBFFF0000u);

// The user waveform name the instrument keeps, read into a buffer that does not
// start out empty.
inline std::string CachedUserWaveform(CInstrument& instrument)
{
    char name[32] = "garbage";
    instrument.GetUserWaveform(name, 0);
    return name;
}

class DriverInstrumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        instrument =
            std::make_unique<CDriverInstrument>(FakeDriver::kSession, FakeDriver::EntryPoints(), InstrumentAddress{});
        driver.calls.clear();
    }

    // Runs `nested` once, inside the next driver call that `outer` makes.
    template <typename Outer, typename Nested>
    void DuringCall(Outer outer, Nested nested)
    {
        bool ran = false;
        driver.duringCall = [&](const DriverCall&) {
            if (!ran) {
                ran = true;
                nested();
            }
        };
        outer();
        driver.duringCall = nullptr;
        ASSERT_TRUE(ran);
    }

    FakeDriver driver; // declared first: outlives the instrument
    std::unique_ptr<CDriverInstrument> instrument;
};

#endif
