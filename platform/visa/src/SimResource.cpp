/*
 * Decides what a session talks to: a socket name gets a connection of its own on every call, any
 * other name the one instrument kept here.
 */
#include "SimResource.h"

#include "IdnInstrument.h"
#include "ModelInstrument.h"
#include "ResourceName.h"
#include "SilentInstrument.h"
#include "SocketInstrument.h"

namespace simvisa {

namespace {

constexpr ViUInt32 kConnectTimeoutMs = 2000;

}

SimResource::SimResource(ResourceConfig config, bool listed)
    : m_config(std::move(config)), m_listed(listed), m_faults(m_config.faults)
{
}

ViStatus SimResource::Connect(std::shared_ptr<SimInstrument>& instrument)
{
    SocketAddress address;
    if (ParseSocketResource(m_config.name, address)) {
        std::unique_ptr<SocketInstrument> connection;
        const ViStatus status = SocketInstrument::Connect(address, kConnectTimeoutMs, connection);
        instrument = std::move(connection);
        return status;
    }
    // Built at the first connection and then kept, so closing the last session does not reset the
    // instrument.
    if (!m_simulated) {
        switch (m_config.instrument) {
        case InstrumentKind::R7320: m_simulated = std::make_shared<ModelInstrument>(m_config.r7320); break;
        case InstrumentKind::Idn: m_simulated = std::make_shared<IdnInstrument>(m_config.idn); break;
        case InstrumentKind::None: m_simulated = std::make_shared<SilentInstrument>(); break;
        }
    }
    instrument = m_simulated;
    return VI_SUCCESS;
}

} // namespace simvisa
