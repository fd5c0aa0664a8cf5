// A simulated R7320 behind a resource. Nothing answers later than at once: with no
// reply waiting, a read times out immediately.
#ifndef SIMVISA_MODELINSTRUMENT_H
#define SIMVISA_MODELINSTRUMENT_H

#include "SimInstrument.h"
#include "simulator/R7320Model.h"

namespace simvisa {

class ModelInstrument : public SimInstrument {
public:
    explicit ModelInstrument(const r7320sim::R7320Options& options) : m_model(options) {}

    ViStatus Write(std::string_view message) override;
    ViStatus Read(std::size_t maxCount, ViUInt32 timeoutMs, std::string& piece, bool& complete) override;
    ViStatus Clear() override;
    ViStatus ReadStatusByte(ViUInt32 timeoutMs, ViUInt16& status) override;
    ViStatus Trigger() override;

private:
    r7320sim::R7320Model m_model;
};

} // namespace simvisa

#endif
