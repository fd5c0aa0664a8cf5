/*
 * Plays the part of an instrument from cached settings alone: construction and reset load the
 * shared defaults, and the self-test answers with a resource string.
 */
#include "instrument/SimulatedInstrument.h"

#include <cstdio>

#include "classlib/Resources.h"
#include "resources/ResourceIds.h"

namespace {
// Smallest self-test buffer a caller passes.
constexpr std::size_t kSelfTestTextSize = 264;
} // namespace

CSimulatedInstrument::CSimulatedInstrument()
{
    m_bLive = 0;
    m_nBusy = 0;
    m_strUserWaveform.clear();
    ApplyDefaults();
}

CSimulatedInstrument::~CSimulatedInstrument() = default;

void CSimulatedInstrument::Reset()
{
    ApplyDefaults();
    m_nBusy = 0;
}

void CSimulatedInstrument::SelfTest(char* text)
{
    // The "%s" keeps percent signs in the resource text from being read as formats.
    std::snprintf(text, kSelfTestTextSize, "%s", LoadResourceString(IDS_SELF_TEST_PASSED).c_str());
}
