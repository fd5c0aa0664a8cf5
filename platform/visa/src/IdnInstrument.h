// Some other instrument: it answers "*IDN?" with its identification and ignores
// everything else (a new message drops a reply that was not read).
#ifndef SIMVISA_IDNINSTRUMENT_H
#define SIMVISA_IDNINSTRUMENT_H

#include "SimInstrument.h"

namespace simvisa {

class IdnInstrument : public SimInstrument {
public:
    explicit IdnInstrument(std::string identification) : m_identification(std::move(identification)) {}

    ViStatus Write(std::string_view message) override;
    ViStatus Read(std::size_t maxCount, ViUInt32 timeoutMs, std::string& piece, bool& complete) override;
    ViStatus Clear() override;
    ViStatus ReadStatusByte(ViUInt32 timeoutMs, ViUInt16& status) override;
    ViStatus Trigger() override { return VI_SUCCESS; }

private:
    std::string m_identification;
    std::string m_output;
};

} // namespace simvisa

#endif
