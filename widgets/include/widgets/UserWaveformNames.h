// The five user waveforms the instrument has built in, and the spin arrows'
// cycle through them in the user-waveform name edit.
#ifndef SFP_WIDGETS_USERWAVEFORMNAMES_H
#define SFP_WIDGETS_USERWAVEFORMNAMES_H

#include <string>

#include "widgets/StepValue.h"

// The name after (Down) or before (Up) the one `text` holds, wrapping round
// "SINC", "NEG_RAMP", "EXP_RISE", "EXP_FALL", "CARDIAC". The current name is the
// first of the five, in the order the direction tests them, that `text`
// contains (case-sensitive); a text with none of them goes to "SINC" (Down) or
// "CARDIAC" (Up).
std::string NextUserWaveformName(const std::string& text, StepDirection direction);

#endif
