// The R7320's settings commands (frequency, amplitude, function, the modulation modes,
// triggering ...) with their limits, registered on a command table.
#ifndef R7320SIM_R7320SETTINGSCOMMANDS_H
#define R7320SIM_R7320SETTINGSCOMMANDS_H

#include "ScpiCommandTable.h"
#include "ScpiParameterReader.h"
#include "simulator/R7320Settings.h"

#include <span>

namespace r7320sim {

// Ties a settings object to the header patterns of a command table. Register takes the table, and
// the private Add helpers take a pattern with the field or mode it stands for. Setters get the
// parsed parameters and return an int, queries are const and put their text in reply.
class R7320SettingsCommands {
public:
    explicit R7320SettingsCommands(R7320Settings& settings) : m_settings(settings) {}

    void Register(ScpiCommandTable& table);

    // The highest output frequency of a waveform.
    static double MaxFrequency(Waveform function);

private:
    // The pointer to member lets one helper serve any double setting; range comes by value, so
    // limits given here are fixed at the call.
    void AddReal(ScpiCommandTable& table, const char* pattern, double R7320Settings::*field, ScpiRange range,
                 ScpiUnits units);
    template <typename Enum>
    void AddKeyword(ScpiCommandTable& table, const char* pattern, Enum R7320Settings::*field,
                    std::span<const ScpiKeyword> keywords);
    void AddMode(ScpiCommandTable& table, const char* pattern, Mode mode);

    // Non-static, unlike MaxFrequency, so the limits can depend on the current settings.
    ScpiRange FrequencyRange() const;
    ScpiRange AmplitudeRangeVpp() const;
    ScpiRange OffsetRange() const;

    int SetFrequency(const ScpiParameters& parameters);
    int SetFunction(const ScpiParameters& parameters);
    int SetAmplitude(const ScpiParameters& parameters);
    int QueryAmplitude(const ScpiParameters& parameters, std::string& reply) const;
    int SetVoltageUnit(const ScpiParameters& parameters);
    int SetOutputLoad(const ScpiParameters& parameters);
    int SetTriggerSource(const ScpiParameters& parameters);
    int QueryTriggerSource(std::string& reply) const;
    int SetUserWaveform(const ScpiParameters& parameters);
    int SetBurstCount(const ScpiParameters& parameters);
    int QueryBurstCount(const ScpiParameters& parameters, std::string& reply) const;

    // Not owned: the settings must outlive this object.
    R7320Settings& m_settings;
};

} // namespace r7320sim

#endif
