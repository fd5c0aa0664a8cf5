// Decides, call by call, which configured faults strike a resource. Each fault counts
// the calls it matches (its function, and its prefix if it has one) from 1, across all
// sessions of the resource, since the configuration was loaded.
#ifndef SIMVISA_FAULTINJECTOR_H
#define SIMVISA_FAULTINJECTOR_H

#include "SimVisaConfig.h"

#include <optional>
#include <string_view>
#include <vector>

namespace simvisa {

struct FaultEffect {
    std::optional<ViStatus> status; // the call answers this instead of its own status
    std::uint32_t delayMs = 0; // the call waits this long first
    bool twice = false; // a read: a copy of the reply waits behind it
    std::uint32_t longer = 0; // a read: the reply comes this many characters longer
};

class FaultInjector {
public:
    explicit FaultInjector(std::vector<FaultConfig> faults);

    // The text is the message for viWrite and the last message written for viRead.
    // When several faults strike one call, the first in the file gives its status and
    // their delays and lengthenings add up.
    FaultEffect OnCall(VisaOperation operation, std::string_view text);

private:
    std::vector<FaultConfig> m_faults;
    std::vector<std::uint64_t> m_counts;
};

} // namespace simvisa

#endif
