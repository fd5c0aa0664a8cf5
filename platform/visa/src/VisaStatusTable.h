// The VISA status codes this library knows: their standard names (for the
// configuration file) and descriptions (for viStatusDesc).
#ifndef SIMVISA_VISASTATUSTABLE_H
#define SIMVISA_VISASTATUSTABLE_H

#include "visa/visa.h"

#include <string_view>

namespace simvisa {

struct VisaStatusInfo {
    ViStatus code;
    const char* name;
    const char* description;
};

// Null for a code outside the table.
const VisaStatusInfo* FindStatus(ViStatus code);
// "VI_ERROR_TMO" gives its code; false for an unknown name.
bool StatusFromName(std::string_view name, ViStatus& code);

} // namespace simvisa

#endif
