// One resource of the configuration, with its fault counters and, for a simulated
// instrument, the instrument itself: every session on the resource talks to the same
// one, so that its settings outlive a session.
#ifndef SIMVISA_SIMRESOURCE_H
#define SIMVISA_SIMRESOURCE_H

#include "FaultInjector.h"
#include "SimInstrument.h"
#include "SimVisaConfig.h"

#include <memory>
#include <string>

namespace simvisa {

class SimResource {
public:
    SimResource(ResourceConfig config, bool listed);

    const ResourceConfig& Config() const { return m_config; }
    const std::string& Name() const { return m_config.name; }
    // Listed in the configuration, and so found by viFindRsrc.
    bool IsListed() const { return m_listed; }
    FaultInjector& Faults() { return m_faults; }

    // What a new session talks to: the shared simulated instrument, or a new connection
    // for a socket resource.
    ViStatus Connect(std::shared_ptr<SimInstrument>& instrument);

    const std::string& LastWritten() const { return m_lastWritten; }
    void SetLastWritten(std::string message) { m_lastWritten = std::move(message); }

private:
    ResourceConfig m_config;
    bool m_listed;
    FaultInjector m_faults;
    std::shared_ptr<SimInstrument> m_simulated;
    std::string m_lastWritten;
};

} // namespace simvisa

#endif
