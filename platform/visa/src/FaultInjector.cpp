/*
 * Runs each call past all configured faults and merges those that strike into one effect.
 */
#include "FaultInjector.h"

namespace simvisa {

FaultInjector::FaultInjector(std::vector<FaultConfig> faults)
    : m_faults(std::move(faults)), m_counts(m_faults.size(), 0)
{
}

FaultEffect FaultInjector::OnCall(VisaOperation operation, std::string_view text)
{
    FaultEffect effect;
    for (std::size_t i = 0; i < m_faults.size(); ++i) {
        const FaultConfig& fault = m_faults[i];
        if (fault.operation != operation || (fault.prefix && text.substr(0, fault.prefix->size()) != *fault.prefix))
            continue;
        // Every matching call is counted, even one that does not strike; firstCall could not be
        // reached otherwise.
        const std::uint64_t call = ++m_counts[i];
        // With firstCall 3 and times 2, calls 3 and 4 strike; times 0 strikes from firstCall on
        // without end. The sum is made in 64 bits so that it cannot wrap.
        const bool strikes =
            call >= fault.firstCall && (fault.times == 0 || call < std::uint64_t(fault.firstCall) + fault.times);
        if (!strikes)
            continue;
        if (!effect.status)
            effect.status = fault.status;
        effect.delayMs += fault.delayMs;
        effect.twice = effect.twice || fault.twice;
        effect.longer += fault.longer;
    }
    return effect;
}

} // namespace simvisa
