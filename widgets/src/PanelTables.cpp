/*
 * Provides two steps that each run one instrument call through CallInstrument and return its
 * CReadBack, and the rule that turns a spin step into a new value.
 */
#include "widgets/PanelTables.h"

#include "instrument/Instrument.h"

CReadBack SyncModesStep()
{
    return CallInstrument([](CInstrument& instrument) { instrument.SyncModes(); });
}

CReadBack RefreshFrequencyStep()
{
    return CallInstrument([](CInstrument& instrument) { instrument.GetFrequency(1); });
}

double SpinStepValue(const CNumericFieldRow& row, double value, StepDirection direction, const CLimits& limits)
{
    switch (row.step) {
    case SpinStep::Ladder: return LimitStep(StepValue(value, direction), direction, limits);
    // A value of 5 becomes 6 or 4 before LimitStep sees it.
    case SpinStep::Unit: return LimitStep(direction == StepDirection::Up ? value + 1 : value - 1, direction, limits);
    // Without a custom function the value comes back unchanged, with no limits applied.
    case SpinStep::Custom: return row.customStep != nullptr ? row.customStep(value, direction, limits) : value;
    }
    return value;
}
