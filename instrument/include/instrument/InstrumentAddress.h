// Where the live instrument was found: what the connection step read from VISA
// for the chosen resource. The live instrument answers its address operations
// from it; the defaults are what they answer when nothing is known.
#ifndef SFP_INSTRUMENT_INSTRUMENTADDRESS_H
#define SFP_INSTRUMENT_INSTRUMENTADDRESS_H

#include <string>

struct InstrumentAddress {
    std::string resourceName; // empty: none recorded ("Addr Unknown")
    int slot = -1; // VXI slot
    int logicalAddress = -1; // VXI logical address, or (primary + 100) * 100 + secondary for GPIB
    short interfaceType = 0; // VISA interface type
};

#endif
