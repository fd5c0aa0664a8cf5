// A resource with nothing behind it: writes vanish, reads and serial polls time out.
#ifndef SIMVISA_SILENTINSTRUMENT_H
#define SIMVISA_SILENTINSTRUMENT_H

#include "SimInstrument.h"

namespace simvisa {

class SilentInstrument : public SimInstrument {
public:
    ViStatus Write(std::string_view) override { return VI_SUCCESS; }
    ViStatus Read(std::size_t, ViUInt32, std::string&, bool&) override { return VI_ERROR_TMO; }
    ViStatus Clear() override { return VI_SUCCESS; }
    ViStatus ReadStatusByte(ViUInt32, ViUInt16&) override { return VI_ERROR_TMO; }
    ViStatus Trigger() override { return VI_SUCCESS; }
};

} // namespace simvisa

#endif
