#include "PanelViews.h"

#include <cstdlib>

#include "instrument/Instrument.h"
#include "resources/ResourceIds.h"
#include "widgets/EngineeringText.h"

namespace {

using Kind = ShownValue::Kind;

template <auto Getter>
double Cached(CInstrument& instrument)
{
    return static_cast<double>((instrument.*Getter)(0));
}

// A count of 0 (or any other count below 1) is infinite.
double BurstCount(CInstrument& instrument)
{
    const int count = instrument.GetBurstCount(0);
    return count >= 1 ? count : kInfiniteCount;
}

// The FSK panel's trigger list: "External" for the three codes below TTLT0.
int FskTriggerIndex(int code) { return code < 3 ? 0 : code - 2; }

ShownValue Field(UINT id, double (*cached)(CInstrument&), const char* unit, const char* query)
{
    return {Kind::Field, id, cached, unit, false, nullptr, query};
}

ShownValue List(UINT id, double (*cached)(CInstrument&), int (*codeToIndex)(int) = nullptr)
{
    return {Kind::List, id, cached, "", false, codeToIndex, nullptr};
}

ShownValue Toggle(UINT id, double (*cached)(CInstrument&))
{
    return {Kind::Toggle, id, cached, "", false, nullptr, nullptr};
}

ShownValue Name(UINT id) { return {Kind::Name, id, nullptr, "", false, nullptr, nullptr}; }

using I = CInstrument;

} // namespace

const std::vector<PanelView>& PanelViews()
{
    static const std::vector<PanelView> views = {
        {IDD_MAIN_PANEL,
         ID_PANELS_MAIN,
         {
             List(1056, Cached<&I::GetFunction>),
             Field(1057, Cached<&I::GetFrequency>, "Hz", "FREQ?"),
             Field(1060, Cached<&I::GetAmplitude>, "Vpp", "VOLT:UNIT VPP;:VOLT?"),
             Field(1062, Cached<&I::GetOffset>, "V", "VOLT:OFFS?"),
             Field(1064, Cached<&I::GetDutyCycle>, "%", "PULS:DCYC?"),
             Toggle(1063, Cached<&I::GetOutputLoad>),
             Name(1066),
         }},
        {IDD_STATUS_PANEL, ID_PANELS_STATUS, {}},
        {IDD_AM_PANEL,
         ID_PANELS_AM,
         {
             List(1068, Cached<&I::GetAmFunction>),
             List(1069, Cached<&I::GetAmSource>),
             Field(1074, Cached<&I::GetAmFrequency>, "Hz", "AM:INT:FREQ?"),
             Field(1070, Cached<&I::GetAmDepth>, "%", "AM:DEPT?"),
             Toggle(1076, Cached<&I::GetAmState>),
             Name(1072),
         }},
        {IDD_FM_PANEL,
         ID_PANELS_FM,
         {
             List(1077, Cached<&I::GetFmFunction>),
             Field(1083, Cached<&I::GetFmFrequency>, "Hz", "FM:INT:FREQ?"),
             Field(1080, Cached<&I::GetFmDeviation>, "Hz", "FM:DEV?"),
             Toggle(1084, Cached<&I::GetFmState>),
             Name(1078),
         }},
        {IDD_BURST_PANEL,
         ID_PANELS_BURST,
         {
             List(1094, Cached<&I::GetBurstSource>),
             List(1092, Cached<&I::GetTriggerSource>),
             {Kind::Field, 1101, BurstCount, "Cycles", true, nullptr, "BM:NCYC?"},
             Field(1102, Cached<&I::GetBurstPhase>, "Deg", "BM:PHAS?"),
             Field(1103, Cached<&I::GetBurstRate>, "Hz", "BM:INT:RATE?"),
             Toggle(1099, Cached<&I::GetBurstState>),
             Toggle(1098, Cached<&I::GetTriggerSlope>),
         }},
        {IDD_SWEEP_PANEL,
         ID_PANELS_SWEEP,
         {
             List(1091, Cached<&I::GetSweepSpacing>),
             List(1094, Cached<&I::GetTriggerSource>),
             Field(1085, Cached<&I::GetStartFrequency>, "Hz", "FREQ:STAR?"),
             Field(1087, Cached<&I::GetStopFrequency>, "Hz", "FREQ:STOP?"),
             Field(1090, Cached<&I::GetSweepTime>, "S", "SWE:TIME?"),
             Toggle(1093, Cached<&I::GetSweepState>),
             Toggle(1113, Cached<&I::GetTriggerSlope>),
         }},
        {IDD_FSK_PANEL,
         ID_PANELS_FSK,
         {
             List(1110, Cached<&I::GetFskSource>),
             List(1111, Cached<&I::GetTriggerSource>, FskTriggerIndex),
             Field(1106, Cached<&I::GetFskFrequency>, "Hz", "FSK:FREQ?"),
             Field(1107, Cached<&I::GetFskRate>, "Hz", "FSK:INT:RATE?"),
             Toggle(1112, Cached<&I::GetFskState>),
         }},
    };
    return views;
}

const PanelView* FindPanelView(UINT templateId)
{
    for (const PanelView& view : PanelViews()) {
        if (view.templateId == templateId) {
            return &view;
        }
    }
    return nullptr;
}

std::string ExpectedFieldText(const ShownValue& shown, double value)
{
    return shown.plain ? FormatPlain(value, "%1.0f", shown.unit, true) : FormatPrefixed(value, "%g", shown.unit, false);
}

double ValueOfReply(const ShownValue& shown, const std::string& reply)
{
    const double value = std::strtod(reply.c_str(), nullptr);
    if (!shown.plain) {
        return value;
    }
    // The live instrument keeps a count above 50001 as infinite, else its whole part.
    const int count = value > 50001.0 ? 0 : static_cast<int>(value);
    return count >= 1 ? count : kInfiniteCount;
}
