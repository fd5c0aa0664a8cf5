/*
 * Fills a command table with handlers that read and write one shared R7320Settings object, and
 * holds the rules between those settings. Plain settings go through the generic AddReal,
 * AddKeyword and AddMode, while those whose limits or meaning depend on other settings have their
 * own functions. The waveform limits the frequency, and the load decides the amplitude and offset
 * limits and whether dBm may be used. Amplitude is kept in volts peak to peak whatever unit is
 * selected, and is converted only when it is set or queried. Handlers return 0 or a SCPI error
 * number.
 */
#include "R7320SettingsCommands.h"

#include "ScpiErrors.h"
#include "ScpiFormat.h"
#include "ScpiMnemonic.h"

#include <algorithm>
#include <cmath>

namespace r7320sim {

namespace {

// SCPI's representation of infinity, used for the open load and the infinite burst count.
constexpr double kScpiInfinity = 9.9e37;

// The widest limits over all waveforms. MaxFrequency lowers the upper one for some of them, and
// SetFrequency needs both to choose its error.
constexpr double kMinFrequency = 0.0001;
constexpr double kMaxFrequency = 15e6;
constexpr int kMaxBurstCount = 50000;

// DC must stay last: the modulating waveforms are taken as the first six entries of this table. A
// waveform added after DC would be missing there, and one added before it would need a larger
// count.
constexpr ScpiKeyword kWaveforms[] = {
    {"SINusoid", static_cast<int>(Waveform::Sine)},
    {"SQUare", static_cast<int>(Waveform::Square)},
    {"TRIangle", static_cast<int>(Waveform::Triangle)},
    {"RAMP", static_cast<int>(Waveform::Ramp)},
    {"NOISe", static_cast<int>(Waveform::Noise)},
    {"USER", static_cast<int>(Waveform::User)},
    {"DC", static_cast<int>(Waveform::Dc)},
};
// The modulating waveforms: every output waveform but DC.
constexpr std::span<const ScpiKeyword> kModulationWaveforms(kWaveforms, 6);
constexpr ScpiKeyword kAmSources[] = {{"BOTH", static_cast<int>(AmSource::Both)},
                                      {"EXTernal", static_cast<int>(AmSource::External)}};
constexpr ScpiKeyword kSpacings[] = {{"LINear", static_cast<int>(SweepSpacing::Linear)},
                                     {"LOGarithmic", static_cast<int>(SweepSpacing::Logarithmic)}};
constexpr ScpiKeyword kModeSources[] = {{"INTernal", static_cast<int>(ModeSource::Internal)},
                                        {"EXTernal", static_cast<int>(ModeSource::External)}};
constexpr ScpiKeyword kSlopes[] = {{"POSitive", static_cast<int>(TriggerSlope::Positive)},
                                   {"NEGative", static_cast<int>(TriggerSlope::Negative)}};
constexpr ScpiKeyword kVoltageUnits[] = {{"VPP", static_cast<int>(VoltageUnit::Vpp)},
                                         {"VRMS", static_cast<int>(VoltageUnit::Vrms)},
                                         {"DBM", static_cast<int>(VoltageUnit::Dbm)}};
constexpr ScpiKeyword kTriggerSources[] = {{"IMMediate", static_cast<int>(TriggerSource::Immediate)},
                                           {"EXTernal", static_cast<int>(TriggerSource::External)},
                                           {"BUS", static_cast<int>(TriggerSource::Bus)}};

// Matched as whole names without regard to case; there are no short forms. The spelling here is
// the one that queries return.
constexpr const char* kUserWaveforms[] = {"SINC", "NEG_RAMP", "EXP_RISE", "EXP_FALL", "CARDIAC"};

// Amplitude units convert as for a sine wave; dBm refer to the 50 ohm load.
const double kPeakToPeakPerRms = 2.0 * std::sqrt(2.0);
// Also the only finite load that OUTPut:LOAD accepts, and the value its query gives for it.
constexpr double kLoadOhms = 50.0;

// 1 Vpp is 0.3536 Vrms, which puts 2.5 mW into 50 ohm, or 3.98 dBm. The value must be above zero
// for the logarithm; the amplitude limits see to that.
double VppToUnit(double vpp, VoltageUnit unit)
{
    const double vrms = vpp / kPeakToPeakPerRms;
    switch (unit) {
    case VoltageUnit::Vrms: return vrms;
    case VoltageUnit::Dbm: return 10.0 * std::log10(vrms * vrms / kLoadOhms / 1e-3);
    case VoltageUnit::Vpp: break;
    }
    return vpp;
}

// The inverse of VppToUnit: 0 dBm is 1 mW, so 0.2236 Vrms and 0.6325 Vpp. A very large dBm value
// overflows to infinity, which the caller has to catch.
double UnitToVpp(double value, VoltageUnit unit)
{
    switch (unit) {
    case VoltageUnit::Vrms: return value * kPeakToPeakPerRms;
    case VoltageUnit::Dbm: return std::sqrt(kLoadOhms * 1e-3 * std::pow(10.0, value / 10.0)) * kPeakToPeakPerRms;
    case VoltageUnit::Vpp: break;
    }
    return value;
}

struct AmplitudeSuffix {
    const char* name;
    bool inSelectedUnit; // "V" and "MV" take the unit that VOLT:UNIT selected
    // Not used when inSelectedUnit is true.
    VoltageUnit unit;
    // Applied to the number before it is converted to Vpp: 500 MVRMS is 0.5 Vrms, and so 1.414
    // Vpp.
    double multiplier;
};

constexpr AmplitudeSuffix kAmplitudeSuffixes[] = {
    {"V", true, VoltageUnit::Vpp, 1.0},      {"MV", true, VoltageUnit::Vpp, 1e-3},
    {"VPP", false, VoltageUnit::Vpp, 1.0},   {"MVPP", false, VoltageUnit::Vpp, 1e-3},
    {"VRMS", false, VoltageUnit::Vrms, 1.0}, {"MVRMS", false, VoltageUnit::Vrms, 1e-3},
    {"DBM", false, VoltageUnit::Dbm, 1.0},
};

std::string StateReply(bool on) { return on ? "1" : "0"; }

// A real setting's query: its value, or the limit that MINimum, MAXimum or DEFault names.
int RealReply(const ScpiParameters& parameters, const ScpiRange& range, double current, std::string& reply)
{
    double value = 0.0;
    // Without a parameter the value is current; with a limit name it comes from range, so callers
    // must pass the limits that hold at the time of the query.
    if (int error = ReadQueryLimit(parameters, range, current, value))
        return error;
    reply = FormatReal(value);
    return 0;
}

// Keyword settings have no limits to ask for, so any parameter is an error here, unlike in
// RealReply.
int KeywordQueryReply(const ScpiParameters& parameters, std::span<const ScpiKeyword> keywords, int current,
                      std::string& reply)
{
    if (int error = ExpectParameterCount(parameters, 0))
        return error;
    reply = KeywordReply(keywords, current);
    return 0;
}

} // namespace

// Triangle shares the limit of Ramp by falling through. The waveforms not named here may use the
// full range.
double R7320SettingsCommands::MaxFrequency(Waveform function)
{
    switch (function) {
    case Waveform::Triangle:
    case Waveform::Ramp: return 100e3;
    case Waveform::User: return 5e6;
    default: return kMaxFrequency;
    }
}

// Worked out anew on each call, since the upper limit moves with the selected waveform.
ScpiRange R7320SettingsCommands::FrequencyRange() const
{
    return {kMinFrequency, MaxFrequency(m_settings.function), 1000.0};
}

// The limits are in Vpp, and those for a high impedance load are twice those for 50 ohm, except
// for the default, which is 0.1 in both cases.
ScpiRange R7320SettingsCommands::AmplitudeRangeVpp() const
{
    return m_settings.highImpedanceLoad ? ScpiRange{0.1, 20.0, 0.1} : ScpiRange{0.05, 10.0, 0.1};
}

// Twice as wide for a high impedance load, like the amplitude. Because both ranges double, values
// that SetOutputLoad scales remain inside their new limits.
ScpiRange R7320SettingsCommands::OffsetRange() const
{
    return m_settings.highImpedanceLoad ? ScpiRange{-10.0, 10.0, 0.0} : ScpiRange{-5.0, 5.0, 0.0};
}

// The range is copied into the handlers at registration and never changes afterwards, so this
// suits only settings whose limits do not depend on others. The member pointer names the field,
// which is looked up in the current settings at each call.
void R7320SettingsCommands::AddReal(ScpiCommandTable& table, const char* pattern, double R7320Settings::*field,
                                    ScpiRange range, ScpiUnits units)
{
    table.Add(
        pattern,
        [this, field, range, units](const ScpiParameters& parameters) {
            if (int error = ExpectParameterCount(parameters, 1))
                return error;
            return ReadReal(parameters[0], range, units, m_settings.*field);
        },
        [this, field, range](const ScpiParameters& parameters, std::string& reply) {
            return RealReply(parameters, range, m_settings.*field, reply);
        });
}

// The handlers keep the span and not a copy of the keywords, so the table behind it must outlive
// them; the ones used here are constants at namespace scope. Its values must come from Enum, as
// they are cast back to it without a check.
template <typename Enum>
void R7320SettingsCommands::AddKeyword(ScpiCommandTable& table, const char* pattern, Enum R7320Settings::*field,
                                       std::span<const ScpiKeyword> keywords)
{
    table.Add(
        pattern,
        [this, field, keywords](const ScpiParameters& parameters) {
            if (int error = ExpectParameterCount(parameters, 1))
                return error;
            // The keyword is read into a local first, so a refused parameter leaves the setting as
            // it was.
            int value = 0;
            if (int error = ReadKeyword(parameters[0], keywords, value))
                return error;
            m_settings.*field = static_cast<Enum>(value);
            return 0;
        },
        [this, field, keywords](const ScpiParameters& parameters, std::string& reply) {
            return KeywordQueryReply(parameters, keywords, static_cast<int>(m_settings.*field), reply);
        });
}

// The modes share one array of flags, indexed by the value of the enum. Each mode has its own
// command, but switching one on affects the rest.
void R7320SettingsCommands::AddMode(ScpiCommandTable& table, const char* pattern, Mode mode)
{
    const int index = static_cast<int>(mode);
    table.Add(
        pattern,
        [this, index](const ScpiParameters& parameters) {
            if (int error = ExpectParameterCount(parameters, 1))
                return error;
            bool on = false;
            if (int error = ReadBoolean(parameters[0], on))
                return error;
            // The array is cleared before the new flag is written, or the new mode would be wiped
            // too. Switching off touches only its own flag: with AM on, "FM:STAT OFF" leaves AM
            // running.
            if (on)
                m_settings.modes.fill(false); // the modes exclude each other
            m_settings.modes[index] = on;
            return 0;
        },
        [this, index](const ScpiParameters& parameters, std::string& reply) {
            if (int error = ExpectParameterCount(parameters, 0))
                return error;
            reply = StateReply(m_settings.modes[index]);
            return 0;
        });
}

// The handlers capture this object, so it must stay at its address for as long as the table is in
// use. Patterns show the short form of a word in capitals and optional words in brackets.
void R7320SettingsCommands::Register(ScpiCommandTable& table)
{
    using S = R7320Settings;
    // Not registered through AddReal because the upper limit follows the waveform: "FREQ? MAX"
    // gives 100 kHz for a ramp and 15 MHz for a sine.
    table.Add(
        "[SOURce]:FREQuency", [this](const ScpiParameters& p) { return SetFrequency(p); },
        [this](const ScpiParameters& p, std::string& reply) {
            return RealReply(p, FrequencyRange(), m_settings.frequency, reply);
        });
    // The sweep limits are fixed, so the selected waveform plays no part when these two are set.
    AddReal(table, "[SOURce]:FREQuency:STARt", &S::startFrequency, {0.01, kMaxFrequency, 100.0}, ScpiUnits::Hertz);
    AddReal(table, "[SOURce]:FREQuency:STOP", &S::stopFrequency, {0.01, kMaxFrequency, 1000.0}, ScpiUnits::Hertz);
    table.Add(
        "[SOURce]:FUNCtion:[SHAPe]", [this](const ScpiParameters& p) { return SetFunction(p); },
        [this](const ScpiParameters& p, std::string& reply) {
            return KeywordQueryReply(p, kWaveforms, static_cast<int>(m_settings.function), reply);
        });
    table.Add(
        "[SOURce]:FUNCtion:USER", [this](const ScpiParameters& p) { return SetUserWaveform(p); },
        [this](const ScpiParameters& p, std::string& reply) {
            if (int error = ExpectParameterCount(p, 0))
                return error;
            reply = m_settings.userWaveform;
            return 0;
        });
    table.Add(
        "[SOURce]:VOLTage:[AMPLitude]", [this](const ScpiParameters& p) { return SetAmplitude(p); },
        [this](const ScpiParameters& p, std::string& reply) { return QueryAmplitude(p, reply); });
    // The limits depend on the load, so both handlers ask for them at each call instead of keeping
    // them from registration.
    table.Add(
        "[SOURce]:VOLTage:OFFSet",
        [this](const ScpiParameters& p) {
            if (int error = ExpectParameterCount(p, 1))
                return error;
            return ReadReal(p[0], OffsetRange(), ScpiUnits::Volts, m_settings.offset);
        },
        [this](const ScpiParameters& p, std::string& reply) {
            return RealReply(p, OffsetRange(), m_settings.offset, reply);
        });
    table.Add(
        "[SOURce]:VOLTage:UNIT", [this](const ScpiParameters& p) { return SetVoltageUnit(p); },
        [this](const ScpiParameters& p, std::string& reply) {
            return KeywordQueryReply(p, kVoltageUnits, static_cast<int>(m_settings.voltageUnit), reply);
        });
    AddReal(table, "[SOURce]:PULSe:DCYCle", &S::dutyCycle, {20.0, 80.0, 50.0}, ScpiUnits::Percent);
    // A high impedance load is reported as 9.9e37, which SetOutputLoad accepts back as infinite. A
    // query for MAXimum gives the same number, and one for MINimum or DEFault gives 50.
    table.Add(
        "OUTPut:LOAD", [this](const ScpiParameters& p) { return SetOutputLoad(p); },
        [this](const ScpiParameters& p, std::string& reply) {
            const double current = m_settings.highImpedanceLoad ? kScpiInfinity : kLoadOhms;
            return RealReply(p, {kLoadOhms, kScpiInfinity, kLoadOhms}, current, reply);
        });

    AddMode(table, "[SOURce]:AM:STATe", Mode::Am);
    AddReal(table, "[SOURce]:AM:DEPTh", &S::amDepth, {0.0, 120.0, 100.0}, ScpiUnits::Percent);
    AddReal(table, "[SOURce]:AM:INTernal:FREQuency", &S::amFrequency, {0.01, 20000.0, 100.0}, ScpiUnits::Hertz);
    // The shorter waveform list makes DC an illegal value here, though it is allowed as the output
    // waveform.
    AddKeyword(table, "[SOURce]:AM:INTernal:FUNCtion", &S::amFunction, kModulationWaveforms);
    AddKeyword(table, "[SOURce]:AM:SOURce", &S::amSource, std::span<const ScpiKeyword>(kAmSources));

    AddMode(table, "[SOURce]:FM:STATe", Mode::Fm);
    AddReal(table, "[SOURce]:FM:DEViation", &S::fmDeviation, {0.01, 7.5e6, 100.0}, ScpiUnits::Hertz);
    AddReal(table, "[SOURce]:FM:INTernal:FREQuency", &S::fmFrequency, {0.01, 10000.0, 100.0}, ScpiUnits::Hertz);
    AddKeyword(table, "[SOURce]:FM:INTernal:FUNCtion", &S::fmFunction, kModulationWaveforms);

    AddMode(table, "[SOURce]:SWEep:STATe", Mode::Sweep);
    AddReal(table, "[SOURce]:SWEep:TIME", &S::sweepTime, {0.001, 500.0, 1.0}, ScpiUnits::Seconds);
    AddKeyword(table, "[SOURce]:SWEep:SPACing", &S::sweepSpacing, std::span<const ScpiKeyword>(kSpacings));

    AddMode(table, "[SOURce]:BM:STATe", Mode::Burst);
    // The count is an integer with a special value for infinity, which the generic real handlers
    // cannot express.
    table.Add(
        "[SOURce]:BM:NCYCles", [this](const ScpiParameters& p) { return SetBurstCount(p); },
        [this](const ScpiParameters& p, std::string& reply) { return QueryBurstCount(p, reply); });
    AddReal(table, "[SOURce]:BM:PHASe", &S::burstPhase, {-360.0, 360.0, 0.0}, ScpiUnits::Degrees);
    AddReal(table, "[SOURce]:BM:INTernal:RATE", &S::burstRate, {0.01, 50000.0, 100.0}, ScpiUnits::Hertz);
    AddKeyword(table, "[SOURce]:BM:SOURce", &S::burstSource, std::span<const ScpiKeyword>(kModeSources));

    AddMode(table, "[SOURce]:FSKey:STATe", Mode::Fsk);
    AddReal(table, "[SOURce]:FSKey:FREQuency", &S::fskFrequency, {0.01, kMaxFrequency, 100.0}, ScpiUnits::Hertz);
    AddReal(table, "[SOURce]:FSKey:INTernal:RATE", &S::fskRate, {0.01, 50000.0, 10.0}, ScpiUnits::Hertz);
    AddKeyword(table, "[SOURce]:FSKey:SOURce", &S::fskSource, std::span<const ScpiKeyword>(kModeSources));

    table.Add(
        "TRIGger:SOURce", [this](const ScpiParameters& p) { return SetTriggerSource(p); },
        [this](const ScpiParameters& p, std::string& reply) {
            if (int error = ExpectParameterCount(p, 0))
                return error;
            return QueryTriggerSource(reply);
        });
    AddKeyword(table, "TRIGger:SLOPe", &S::triggerSlope, std::span<const ScpiKeyword>(kSlopes));
}

// A number faces two limits with different errors. With a triangle selected, 1 MHz is within the
// instrument's 15 MHz but above the waveform's 100 kHz, a settings conflict; 20 MHz is out of
// range for any waveform. In both cases the old frequency stays.
int R7320SettingsCommands::SetFrequency(const ScpiParameters& parameters)
{
    if (int error = ExpectParameterCount(parameters, 1))
        return error;
    const ScpiRange range = FrequencyRange();
    // MINimum, MAXimum and DEFault are resolved against the waveform's own range, so they cannot
    // cause the conflict: MAXimum with a ramp simply sets 100 kHz.
    if (parameters[0].type != ScpiParameter::Type::Numeric)
        return ReadReal(parameters[0], range, ScpiUnits::Hertz, m_settings.frequency);
    double value = 0.0;
    if (int error = ReadPlainReal(parameters[0], ScpiUnits::Hertz, value))
        return error;
    if (!IsInRange(value, kMinFrequency, kMaxFrequency))
        return kScpiDataOutOfRange;
    if (!IsInRange(value, range.min, range.max))
        return kScpiSettingsConflict; // too high for the waveform
    // Keeps the stored value within the limits even if IsInRange allows a small margin at the
    // ends.
    m_settings.frequency = std::clamp(value, range.min, range.max);
    return 0;
}

// A nonzero result does not mean here that nothing changed. From a 1 MHz sine, RAMP selects the
// ramp, sets 100 kHz and returns a settings conflict. A refused keyword does leave everything
// alone.
int R7320SettingsCommands::SetFunction(const ScpiParameters& parameters)
{
    if (int error = ExpectParameterCount(parameters, 1))
        return error;
    int value = 0;
    if (int error = ReadKeyword(parameters[0], kWaveforms, value))
        return error;
    m_settings.function = static_cast<Waveform>(value);
    // As on the instrument, the waveform is taken and a frequency it cannot reach is
    // brought down to its limit, with a settings conflict to say so.
    const double max = MaxFrequency(m_settings.function);
    if (m_settings.frequency > max) {
        m_settings.frequency = max;
        return kScpiSettingsConflict;
    }
    return 0;
}

// Sets the amplitude from a number with an optional unit suffix, or from a limit name. The number
// is scaled, converted to Vpp and only then compared with the limits, so one pair of limits serves
// all units.
int R7320SettingsCommands::SetAmplitude(const ScpiParameters& parameters)
{
    if (int error = ExpectParameterCount(parameters, 1))
        return error;
    const ScpiParameter& parameter = parameters[0];
    const ScpiRange range = AmplitudeRangeVpp();
    // Limit names need no unit, since the range is already in the Vpp that the field holds.
    if (parameter.type != ScpiParameter::Type::Numeric)
        return ReadReal(parameter, range, ScpiUnits::None, m_settings.amplitudeVpp);

    // Used when there is no suffix or only a "V" or "MV". With VRMS selected, "500 MV" is 0.5 Vrms
    // and is stored as 1.414 Vpp, while "500 MVPP" is stored as 0.5. A suffix applies to this one
    // command and does not change the selected unit.
    VoltageUnit unit = m_settings.voltageUnit;
    double multiplier = 1.0;
    if (!parameter.text.empty()) {
        const AmplitudeSuffix* found = nullptr;
        for (const AmplitudeSuffix& suffix : kAmplitudeSuffixes) {
            if (EqualsIgnoringCase(parameter.text, suffix.name))
                found = &suffix;
        }
        // With dBm selected, a plain "V" says neither peak to peak nor rms, so it is refused along
        // with unknown suffixes.
        if (!found || (found->inSelectedUnit && unit == VoltageUnit::Dbm))
            return kScpiInvalidSuffix;
        if (!found->inSelectedUnit)
            unit = found->unit;
        multiplier = found->multiplier;
    }
    // Tests the unit in effect for this number, not the selected one, because a DBM suffix can ask
    // for it while volts are selected.
    if (unit == VoltageUnit::Dbm && m_settings.highImpedanceLoad)
        return kScpiSettingsConflict; // dBm need a known load
    const double vpp = UnitToVpp(parameter.number * multiplier, unit);
    // Into 50 ohm, 1 VRMS is 2.828 Vpp and is accepted, while 4 VRMS is 11.31 Vpp and over the
    // limit of 10. The finite test stops dBm values whose power of ten overflows, such as 4000.
    if (!std::isfinite(vpp) || !IsInRange(vpp, range.min, range.max))
        return kScpiDataOutOfRange;
    m_settings.amplitudeVpp = std::clamp(vpp, range.min, range.max);
    return 0;
}

// The limits named in a query are converted like the value itself: with VRMS selected and a 50 ohm
// load, MINimum gives 0.05 Vpp as 0.01768.
int R7320SettingsCommands::QueryAmplitude(const ScpiParameters& parameters, std::string& reply) const
{
    const ScpiRange range = AmplitudeRangeVpp();
    double vpp = 0.0;
    if (int error = ReadQueryLimit(parameters, range, m_settings.amplitudeVpp, vpp))
        return error;
    reply = FormatReal(VppToUnit(vpp, m_settings.voltageUnit));
    return 0;
}

// Changes only how amplitudes are read and reported. The stored Vpp stays, so an amplitude of 1
// Vpp is reported as 0.3536 after a change to VRMS.
int R7320SettingsCommands::SetVoltageUnit(const ScpiParameters& parameters)
{
    if (int error = ExpectParameterCount(parameters, 1))
        return error;
    int value = 0;
    if (int error = ReadKeyword(parameters[0], kVoltageUnits, value))
        return error;
    // Keeps dBm from being selected with a high impedance load. SetOutputLoad guards the same rule
    // from the other side.
    if (static_cast<VoltageUnit>(value) == VoltageUnit::Dbm && m_settings.highImpedanceLoad)
        return kScpiSettingsConflict;
    m_settings.voltageUnit = static_cast<VoltageUnit>(value);
    return 0;
}

// The load is stored as a single flag, high impedance or 50 ohm. The parameter is first reduced to
// that choice, and the settings are changed only after it has been accepted.
int R7320SettingsCommands::SetOutputLoad(const ScpiParameters& parameters)
{
    if (int error = ExpectParameterCount(parameters, 1))
        return error;
    const ScpiParameter& parameter = parameters[0];
    bool highImpedance = false;
    if (parameter.type == ScpiParameter::Type::Numeric) {
        // No suffix is taken here, not even one for ohms.
        if (!parameter.text.empty())
            return kScpiSuffixNotAllowed;
        // Numbers from 9.9e37 up mean infinite. Others must be less than half an ohm away from 50:
        // 50.4 is taken as 50, and 49.5 is refused. The exact number is not kept, so the query
        // still gives 50.
        if (parameter.number >= kScpiInfinity)
            highImpedance = true;
        else if (std::fabs(parameter.number - kLoadOhms) >= 0.5)
            return kScpiIllegalParameterValue; // the load is 50 ohm or infinite, nothing between
    } else if (IsCharacter(parameter, "INFinity") || IsCharacter(parameter, "MAXimum")) {
        highImpedance = true;
    } else if (!IsCharacter(parameter, "MINimum") && !IsCharacter(parameter, "DEFault")) {
        // An unknown word is an illegal value, while any other kind of parameter, such as a
        // string, is the wrong type.
        return parameter.type == ScpiParameter::Type::Character ? kScpiIllegalParameterValue : kScpiDataTypeError;
    }
    // Scaling happens only on a real change. Without this test, sending INFinity twice would
    // double the amplitude and the offset twice.
    if (highImpedance != m_settings.highImpedanceLoad) {
        // The output stays the same; what it shows across the assumed load doubles or halves.
        const double factor = highImpedance ? 2.0 : 0.5;
        // An amplitude of 1 Vpp into 50 ohm becomes 2 Vpp into an open load. The factors are
        // powers of two, so switching there and back restores the exact values.
        m_settings.amplitudeVpp *= factor;
        m_settings.offset *= factor;
        m_settings.highImpedanceLoad = highImpedance;
        // dBm cannot be worked out without a known load, so the unit falls back to Vpp. A later
        // return to 50 ohm does not bring dBm back.
        if (highImpedance && m_settings.voltageUnit == VoltageUnit::Dbm)
            m_settings.voltageUnit = VoltageUnit::Vpp;
    }
    return 0;
}

// Tries the fixed keywords first and then the numbered trigger lines, which carry a digit and so
// cannot be entries of the keyword table.
int R7320SettingsCommands::SetTriggerSource(const ScpiParameters& parameters)
{
    if (int error = ExpectParameterCount(parameters, 1))
        return error;
    const ScpiParameter& parameter = parameters[0];
    int value = 0;
    const int error = ReadKeyword(parameter, kTriggerSources, value);
    if (error == 0) {
        m_settings.triggerSource = static_cast<TriggerSource>(value);
        return 0;
    }
    // Only a word that matched no keyword goes on to the trigger lines; other errors, such as a
    // wrong type, are final.
    if (error != kScpiIllegalParameterValue)
        return error;
    // "TTLTrg<n>", the VXI trigger lines 0 to 7.
    const std::string& text = parameter.text;
    // Walks back over the trailing digits to split the word. For "TTLT3" it stops at index 4,
    // leaving "TTLT" as the name and "3" as the line.
    std::size_t digitsAt = text.size();
    while (digitsAt > 0 && text[digitsAt - 1] >= '0' && text[digitsAt - 1] <= '9')
        --digitsAt;
    // Exactly one digit is accepted, so "TTLT" and "TTLT12" are both refused, and the name may be
    // in its short or long form.
    if (digitsAt == text.size() || text.size() - digitsAt != 1 || !MatchesMnemonic(text.substr(0, digitsAt), "TTLTrg"))
        return kScpiIllegalParameterValue;
    const int line = text.back() - '0';
    if (line > 7)
        return kScpiIllegalParameterValue;
    // The line number has meaning only with this source. Choosing BUS later leaves it in place,
    // unused by the query.
    m_settings.triggerSource = TriggerSource::TtlTrigger;
    m_settings.ttlTriggerLine = line;
    return 0;
}

// TtlTrigger has no entry in the keyword table, so it must be handled apart. The reply, for
// example "TTLT3", is in a form that SetTriggerSource accepts.
int R7320SettingsCommands::QueryTriggerSource(std::string& reply) const
{
    if (m_settings.triggerSource == TriggerSource::TtlTrigger)
        reply = "TTLT" + std::to_string(m_settings.ttlTriggerLine);
    else
        reply = KeywordReply(kTriggerSources, static_cast<int>(m_settings.triggerSource));
    return 0;
}

// Chooses the stored waveform but does not switch the output to it; that takes the function USER.
int R7320SettingsCommands::SetUserWaveform(const ScpiParameters& parameters)
{
    if (int error = ExpectParameterCount(parameters, 1))
        return error;
    const ScpiParameter& parameter = parameters[0];
    if (parameter.type == ScpiParameter::Type::Numeric)
        return kScpiDataTypeError;
    for (const char* name : kUserWaveforms) {
        // The table's spelling is stored, not the sender's, so "neg_ramp" is reported as NEG_RAMP.
        if (EqualsIgnoringCase(parameter.text, name)) {
            m_settings.userWaveform = name;
            return 0;
        }
    }
    return kScpiIllegalParameterValue; // no waveform of that name in memory
}

// Accepts words and numbers, and leaves the count unchanged on any error. Infinity may come as a
// word or as a number and is stored as a special value, since 9.9e37 does not fit an int.
int R7320SettingsCommands::SetBurstCount(const ScpiParameters& parameters)
{
    if (int error = ExpectParameterCount(parameters, 1))
        return error;
    const ScpiParameter& parameter = parameters[0];
    if (IsCharacter(parameter, "INFinity")) {
        m_settings.burstCount = kInfiniteBurstCount;
        return 0;
    }
    if (IsCharacter(parameter, "MINimum") || IsCharacter(parameter, "DEFault")) {
        m_settings.burstCount = 1;
        return 0;
    }
    // The largest finite count, not infinity, unlike MAXimum for the load.
    if (IsCharacter(parameter, "MAXimum")) {
        m_settings.burstCount = kMaxBurstCount;
        return 0;
    }
    if (parameter.type == ScpiParameter::Type::Character)
        return kScpiIllegalParameterValue;
    double value = 0.0;
    if (int error = ReadPlainReal(parameter, ScpiUnits::None, value))
        return error;
    // Has to come before the range check, which would refuse 9.9e37 as too large.
    if (value >= kScpiInfinity) {
        m_settings.burstCount = kInfiniteBurstCount;
        return 0;
    }
    // The limits agree with the rounding below: 0.5 becomes 1 and 50000.4 becomes 50000, while 0.4
    // and 50000.5 are refused.
    if (value < 0.5 || value >= kMaxBurstCount + 0.5)
        return kScpiDataOutOfRange;
    m_settings.burstCount = static_cast<int>(std::lround(value));
    return 0;
}

int R7320SettingsCommands::QueryBurstCount(const ScpiParameters& parameters, std::string& reply) const
{
    // An infinite count is reported as 9.9e37, which SetBurstCount takes back as infinite. A query
    // for MAXimum gives 50000 even then.
    const double current = (m_settings.burstCount == kInfiniteBurstCount) ? kScpiInfinity : m_settings.burstCount;
    return RealReply(parameters, {1.0, kMaxBurstCount, 1.0}, current, reply);
}

} // namespace r7320sim
