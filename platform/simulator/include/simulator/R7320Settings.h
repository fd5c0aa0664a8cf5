// Every setting of the simulated R7320, with the values it has after "*RST".
#ifndef R7320SIM_R7320SETTINGS_H
#define R7320SIM_R7320SETTINGS_H

#include <array>
#include <string>

namespace r7320sim {

enum class Waveform { Sine, Square, Triangle, Ramp, Noise, User, Dc };
enum class AmSource { Both, External };
enum class SweepSpacing { Linear, Logarithmic };
enum class TriggerSource { Immediate, External, Bus, TtlTrigger };
enum class TriggerSlope { Positive, Negative };
enum class ModeSource { Internal, External }; // of the burst and FSK modes
enum class VoltageUnit { Vpp, Vrms, Dbm };
// The modulation modes; at most one is on at a time.
enum class Mode { Am, Fm, Sweep, Burst, Fsk };
constexpr int kModeCount = 5;

// Burst count standing for an infinite number of cycles.
constexpr int kInfiniteBurstCount = 0;

struct R7320Settings {
    Waveform function = Waveform::Sine;
    double frequency = 1000.0; // Hz
    double amplitudeVpp = 0.1; // kept in volts peak-to-peak whatever the unit
    double offset = 0.0; // V
    double dutyCycle = 50.0; // %
    VoltageUnit voltageUnit = VoltageUnit::Vpp;
    bool highImpedanceLoad = false; // false: 50 ohm, true: infinite
    std::string userWaveform = "SINC";

    Waveform amFunction = Waveform::Sine;
    AmSource amSource = AmSource::Both;
    double amDepth = 100.0; // %
    double amFrequency = 100.0; // Hz

    Waveform fmFunction = Waveform::Sine;
    double fmDeviation = 100.0; // Hz
    double fmFrequency = 100.0; // Hz

    double sweepTime = 1.0; // s
    double startFrequency = 100.0; // Hz
    double stopFrequency = 1000.0; // Hz
    SweepSpacing sweepSpacing = SweepSpacing::Linear;

    int burstCount = 1; // 1 to 50000, or kInfiniteBurstCount
    double burstPhase = 0.0; // degrees
    double burstRate = 100.0; // Hz
    ModeSource burstSource = ModeSource::Internal;

    double fskFrequency = 100.0; // Hz
    double fskRate = 10.0; // Hz
    ModeSource fskSource = ModeSource::Internal;

    TriggerSource triggerSource = TriggerSource::Immediate;
    int ttlTriggerLine = 0; // 0 to 7, for TriggerSource::TtlTrigger
    TriggerSlope triggerSlope = TriggerSlope::Positive;

    std::array<bool, kModeCount> modes{};

    bool IsOn(Mode mode) const { return modes[static_cast<int>(mode)]; }
};

} // namespace r7320sim

#endif
