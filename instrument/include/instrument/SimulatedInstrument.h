// The instrument of a non-live program: remembers what it is given, with the
// rule that switching one modulation mode on switches the other four off.
#ifndef SFP_INSTRUMENT_SIMULATEDINSTRUMENT_H
#define SFP_INSTRUMENT_SIMULATEDINSTRUMENT_H

#include "instrument/Instrument.h"

class CSimulatedInstrument : public CInstrument {
public:
    CSimulatedInstrument();
    ~CSimulatedInstrument() override;

    // Every setting back to its default.
    void Reset() override;
    // Writes "Self Test Passed." (string 3).
    void SelfTest(char* text) override;
};

#endif
