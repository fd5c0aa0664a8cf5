/*
 * Holds a table that pairs each panel's controls with the cached instrument getter, unit and query
 * they stand for, and turns values into the text expected in a field. A lookup by dialog template
 * yields a panel's row. From there a value comes either from the row's `cached` function or from a
 * live reply through ValueOfReply, and ExpectedFieldText formats it.
 */
#include "PanelViews.h"

#include <cstdlib>

#include "instrument/Instrument.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "widgets/EngineeringText.h"

namespace {

using Kind = ShownValue::Kind;

// Taking the getter as a template argument makes a separate plain function for each one, which
// fits the `cached` function pointer without any captured state. Integer codes and real values
// alike come back as double.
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

// Leaves `plain` false, so the text is formatted with unit prefixes; the burst count needs `plain`
// and is therefore written out in full in the table.
ShownValue Field(UINT id, double (*cached)(CInstrument&), const char* unit, const char* query)
{
    return {Kind::Field, id, cached, unit, false, nullptr, query};
}

// Without a `codeToIndex` the cached code is itself the index of the entry.
ShownValue List(UINT id, double (*cached)(CInstrument&), int (*codeToIndex)(int) = nullptr)
{
    return {Kind::List, id, cached, "", false, codeToIndex, nullptr};
}

// The cached value is the button's state as a number; there is no text or query to compare.
ShownValue Toggle(UINT id, double (*cached)(CInstrument&))
{
    return {Kind::Toggle, id, cached, "", false, nullptr, nullptr};
}

// `cached` is null here, so callers must look at `kind` before calling it.
ShownValue Name(UINT id) { return {Kind::Name, id, nullptr, "", false, nullptr, nullptr}; }

using I = CInstrument;

} // namespace

const std::vector<PanelView>& PanelViews()
{
    // Built on the first call and kept until the program ends, so pointers to its entries stay
    // valid. The status panel has an empty list: it can be found but has nothing to compare. Three
    // panels show the same trigger source, and only the FSK one maps its code to a shorter list.
    // The amplitude query selects Vpp first, so that the reply is in the unit the field shows.
    static const std::vector<PanelView> views = {
        {IDD_MAIN_PANEL,
         ID_PANELS_MAIN,
         {
             List(IDC_MAIN_FUNCTION_LIST, Cached<&I::GetFunction>),
             Field(IDC_MAIN_FREQUENCY_EDIT, Cached<&I::GetFrequency>, "Hz", "FREQ?"),
             Field(IDC_MAIN_AMPLITUDE_EDIT, Cached<&I::GetAmplitude>, "Vpp", "VOLT:UNIT VPP;:VOLT?"),
             Field(IDC_MAIN_OFFSET_EDIT, Cached<&I::GetOffset>, "V", "VOLT:OFFS?"),
             Field(IDC_MAIN_DUTY_CYCLE_EDIT, Cached<&I::GetDutyCycle>, "%", "PULS:DCYC?"),
             Toggle(IDC_MAIN_LOAD_BUTTON, Cached<&I::GetOutputLoad>),
             Name(IDC_MAIN_USER_NAME_EDIT),
         }},
        {IDD_STATUS_PANEL, ID_PANELS_STATUS, {}},
        {IDD_AM_PANEL,
         ID_PANELS_AM,
         {
             List(IDC_AM_FUNCTION_LIST, Cached<&I::GetAmFunction>),
             List(IDC_AM_SOURCE_LIST, Cached<&I::GetAmSource>),
             Field(IDC_AM_FREQUENCY_EDIT, Cached<&I::GetAmFrequency>, "Hz", "AM:INT:FREQ?"),
             Field(IDC_AM_DEPTH_EDIT, Cached<&I::GetAmDepth>, "%", "AM:DEPT?"),
             Toggle(IDC_AM_STATE_BUTTON, Cached<&I::GetAmState>),
             Name(IDC_AM_USER_NAME_EDIT),
         }},
        {IDD_FM_PANEL,
         ID_PANELS_FM,
         {
             List(IDC_FM_FUNCTION_LIST, Cached<&I::GetFmFunction>),
             Field(IDC_FM_FREQUENCY_EDIT, Cached<&I::GetFmFrequency>, "Hz", "FM:INT:FREQ?"),
             Field(IDC_FM_DEVIATION_EDIT, Cached<&I::GetFmDeviation>, "Hz", "FM:DEV?"),
             Toggle(IDC_FM_STATE_BUTTON, Cached<&I::GetFmState>),
             Name(IDC_FM_USER_NAME_EDIT),
         }},
        {IDD_BURST_PANEL,
         ID_PANELS_BURST,
         {
             List(IDC_BURST_SOURCE_LIST, Cached<&I::GetBurstSource>),
             List(IDC_BURST_TRIGGER_SOURCE_LIST, Cached<&I::GetTriggerSource>),
             {Kind::Field, IDC_BURST_COUNT_EDIT, BurstCount, "Cycles", true, nullptr, "BM:NCYC?"},
             Field(IDC_BURST_PHASE_EDIT, Cached<&I::GetBurstPhase>, "Deg", "BM:PHAS?"),
             Field(IDC_BURST_RATE_EDIT, Cached<&I::GetBurstRate>, "Hz", "BM:INT:RATE?"),
             Toggle(IDC_BURST_STATE_BUTTON, Cached<&I::GetBurstState>),
             Toggle(IDC_BURST_SLOPE_BUTTON, Cached<&I::GetTriggerSlope>),
         }},
        {IDD_SWEEP_PANEL,
         ID_PANELS_SWEEP,
         {
             List(IDC_SWEEP_SPACING_LIST, Cached<&I::GetSweepSpacing>),
             List(IDC_SWEEP_TRIGGER_SOURCE_LIST, Cached<&I::GetTriggerSource>),
             Field(IDC_SWEEP_START_EDIT, Cached<&I::GetStartFrequency>, "Hz", "FREQ:STAR?"),
             Field(IDC_SWEEP_STOP_EDIT, Cached<&I::GetStopFrequency>, "Hz", "FREQ:STOP?"),
             Field(IDC_SWEEP_TIME_EDIT, Cached<&I::GetSweepTime>, "S", "SWE:TIME?"),
             Toggle(IDC_SWEEP_STATE_BUTTON, Cached<&I::GetSweepState>),
             Toggle(IDC_SWEEP_SLOPE_BUTTON, Cached<&I::GetTriggerSlope>),
         }},
        {IDD_FSK_PANEL,
         ID_PANELS_FSK,
         {
             List(IDC_FSK_SOURCE_LIST, Cached<&I::GetFskSource>),
             List(IDC_FSK_TRIGGER_SOURCE_LIST, Cached<&I::GetTriggerSource>, FskTriggerIndex),
             Field(IDC_FSK_HOP_FREQUENCY_EDIT, Cached<&I::GetFskFrequency>, "Hz", "FSK:FREQ?"),
             Field(IDC_FSK_HOP_RATE_EDIT, Cached<&I::GetFskRate>, "Hz", "FSK:INT:RATE?"),
             Toggle(IDC_FSK_STATE_BUTTON, Cached<&I::GetFskState>),
         }},
    };
    return views;
}

// Gives null for a template that is not in the table, which callers must test for.
const PanelView* FindPanelView(UINT templateId)
{
    for (const PanelView& view : PanelViews()) {
        if (view.templateId == templateId) {
            return &view;
        }
    }
    return nullptr;
}

// The value is passed in rather than read from the instrument, so the same formatting serves
// cached values and live replies.
std::string ExpectedFieldText(const ShownValue& shown, double value)
{
    return shown.plain ? FormatPlain(value, "%1.0f", shown.unit, true) : FormatPrefixed(value, "%g", shown.unit, false);
}

double ValueOfReply(const ShownValue& shown, const std::string& reply)
{
    // strtod reads the leading number and gives 0 if there is none: "+2.5E+03" becomes 2500.
    const double value = std::strtod(reply.c_str(), nullptr);
    if (!shown.plain) {
        return value;
    }
    // The live instrument keeps a count above 50001 as infinite, else its whole part.
    const int count = value > 50001.0 ? 0 : static_cast<int>(value);
    // A reply of 3.7 gives 3, while 9.9E37 is first turned into 0 and so gives kInfiniteCount, as
    // BurstCount does. The limit is tested before the cast because such a large value does not fit
    // an int.
    return count >= 1 ? count : kInfiniteCount;
}
