// The rows a panel dialog states itself in: which controls it has, which
// instrument operation each one shows and changes, its limits and spin steps,
// and what is read back after each kind of change. The panel frame
// (CPanelDialog) does the rest by looking a control id up in these tables.
//
// A panel writes its tables once, as static data, between SFP_BEGIN_TABLES and
// SFP_END_TABLES:
//
//   SFP_BEGIN_TABLES
//   const CPanelTables kTables = {.fields = {{
//       .editId = IDC_MAIN_FREQUENCY_EDIT, .spinId = IDC_MAIN_FREQUENCY_SPIN,
//       .unit = "Hz", .placeholder = 1000,
//       .access = Access<&CInstrument::GetFrequency, &CInstrument::SetFrequency>(),
//       .limits = {0.0001, 15000000},
//       .afterEnter = {ReadBack(IDC_MAIN_FREQUENCY_EDIT), ReadBack(IDC_MAIN_DUTY_CYCLE_EDIT)},
//       .afterSpin = {ReadBack(IDC_MAIN_FREQUENCY_EDIT), ReadBack(IDC_MAIN_DUTY_CYCLE_EDIT)},
//   }}, ...};
//   SFP_END_TABLES
#ifndef SFP_WIDGETS_PANELTABLES_H
#define SFP_WIDGETS_PANELTABLES_H

#include <vector>

#include "classlib/Types.h"
#include "widgets/StepValue.h"

class CInstrument;
class CPanelDialog;

// Rows name only the members they need and leave the rest to their defaults;
// g++ 12 warns about every member a designated initializer leaves out.
#define SFP_BEGIN_TABLES \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmissing-field-initializers\"")
#define SFP_END_TABLES _Pragma("GCC diagnostic pop")

// How a control's value is read from and written to the instrument. The value
// travels as a double: numbers as they are, list codes, states and counts as
// whole numbers. `get` takes the getters' `fromInstrument` (0: the cache).
struct CValueAccess {
    double (*get)(CInstrument& instrument, short fromInstrument) = nullptr;
    void (*set)(CInstrument& instrument, double value) = nullptr;
};

// The access of a getter/setter pair of CInstrument, of any number type. (A
// count that may be infinite needs an access of its own: 9.9e37 fits no int.)
template <auto Getter, auto Setter>
constexpr CValueAccess Access()
{
    return {
        [](CInstrument& instrument, short fromInstrument) {
            return static_cast<double>((instrument.*Getter)(fromInstrument));
        },
        [](CInstrument& instrument, double value) {
            using Value = decltype((instrument.*Getter)(0));
            (instrument.*Setter)(static_cast<Value>(value));
        },
    };
}

// One step of a read-back: the frame runs the steps of one list in order, in one
// exchange; a failing step ends the exchange and skips the steps after it.
struct CReadBack {
    enum Kind {
        Read, // ask the instrument for control `controlId`'s value and show it
        Cached, // show control `controlId`'s cached value
        Call, // run `call` on the instrument; nothing is shown
    };
    Kind kind = Read;
    UINT controlId = 0;
    void (*call)(CInstrument& instrument) = nullptr;
};
using CReadBackList = std::vector<CReadBack>;

constexpr CReadBack ReadBack(UINT controlId) { return {CReadBack::Read, controlId, nullptr}; }
constexpr CReadBack ShowCached(UINT controlId) { return {CReadBack::Cached, controlId, nullptr}; }
constexpr CReadBack CallInstrument(void (*call)(CInstrument&)) { return {CReadBack::Call, 0, call}; }
// Re-reads the function, the frequency and the five mode states.
CReadBack SyncModesStep();
// Asks the instrument for the output frequency so that its cache is current.
CReadBack RefreshFrequencyStep();

// The range of a numeric field. Enter limits a value to it (above `upper` gives
// `upper`, not at least `lower` gives `lower`); a spin step is limited on the side
// it moved towards.
struct CLimits {
    double lower = 0;
    double upper = 0;
};

// Enter's limiting rule.
constexpr double ApplyLimits(double value, const CLimits& limits)
{
    if (value > limits.upper) {
        return limits.upper;
    }
    if (!(value >= limits.lower)) {
        return limits.lower;
    }
    return value;
}

// A spin step's limit: only on the side the step moved towards.
constexpr double LimitStep(double value, StepDirection direction, const CLimits& limits)
{
    if (direction == StepDirection::Up) {
        return value > limits.upper ? limits.upper : value;
    }
    return value < limits.lower ? limits.lower : value;
}

enum class SpinStep {
    Ladder, // StepValue
    Unit, // plus or minus 1
    Custom, // the row's customStep, which also does its own limiting
};

struct CNumericFieldRow;

// What one press of a field's spin arrow makes of `value`, by the row's kind of
// step, limited on the side it moved towards.
double SpinStepValue(const CNumericFieldRow& row, double value, StepDirection direction, const CLimits& limits);

// A numeric field: an edit box (CNumericField) with its spin bar.
struct CNumericFieldRow {
    UINT editId = 0;
    UINT spinId = 0; // 0: no spin bar
    const char* unit = "";
    double placeholder = 0; // shown plain right after creation
    CValueAccess access;
    CLimits limits;
    // Limits that depend on what the panel shows (for example a toggle's state);
    // when set, they replace `limits`.
    CLimits (*dynamicLimits)(CPanelDialog& dialog) = nullptr;
    SpinStep step = SpinStep::Ladder;
    double (*customStep)(double value, StepDirection direction, const CLimits& limits) = nullptr;
    CReadBackList afterEnter; // the read-back exchange after Enter
    CReadBackList afterSpin; // the read-back exchange after the arrow is released
    CReadBackList afterFailedSend; // an exchange of its own after a failed send's report
    bool showPlain = false; // values shown without prefix scaling (ShowPlain)
    const char* format = nullptr; // the field's number format; null keeps "%g"
    bool allowInfinity = false; // the field shows and reads "INF"
};

// A drop-down list whose index stands for an instrument code.
struct CListRow {
    UINT comboId = 0;
    CValueAccess access;
    int (*codeToIndex)(int code) = nullptr; // null: the index is the code
    int (*indexToCode)(int index) = nullptr;
    CReadBackList afterSelect; // the read-back exchange after a new selection is sent
    CReadBackList afterFailedSend;
};

// A two-state toggle button (CToggleButton).
struct CToggleRow {
    UINT buttonId = 0;
    UINT caption0 = 0; // string-table ids of the state-0 and state-1 captions
    UINT caption1 = 0;
    CValueAccess access;
    CReadBackList afterClick; // the read-back exchange after the new state is sent
    CReadBackList afterFailedSend;
};

// The edit box of the user waveform's name, with the spin bar that cycles the
// five built-in names.
struct CNameEditRow {
    UINT editId = 0;
    UINT spinId = 0;
};

// A push button that runs one operation in one exchange ("Send BUS Trigger").
struct CCommandRow {
    UINT buttonId = 0;
    void (*call)(CInstrument& instrument) = nullptr;
};

// Everything a panel states about its controls.
struct CPanelTables {
    std::vector<CNumericFieldRow> fields; // created in this order
    std::vector<CListRow> lists;
    std::vector<CToggleRow> toggles; // created, and tested on a double-click, in this order
    std::vector<CNameEditRow> nameEdits; // at most one in practice
    std::vector<CCommandRow> commands;
    // Refill: every step shows a cached value (or runs a Call), in this order.
    CReadBackList refill;
    // Where the focus goes when no entry field is to hold it; 0: nowhere.
    UINT focusParkId = 0;
    bool refillParksFocus = false; // refill moves the focus to the focus-park control
    bool paintsDarkBackground = false;
};

#endif
