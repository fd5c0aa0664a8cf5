// What distinguishes one simulated R7320 from another.
#ifndef R7320SIM_R7320OPTIONS_H
#define R7320SIM_R7320OPTIONS_H

#include <string>

namespace r7320sim {

struct R7320Options {
    bool pllInstalled = true; // "*OPT?" answers "1:PLL", else "0"
    bool pllUnlocked = false; // sets bit 0x40 of the questionable condition (only with the PLL)
    std::string serialNumber = "0";
    std::string firmwareRevision = "A.01.00";
};

} // namespace r7320sim

#endif
