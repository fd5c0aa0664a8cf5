#include "panels/BurstPanelDlg.h"

#include <limits>

#include "instrument/Instrument.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "widgets/EngineeringText.h"

namespace {

// The largest finite count; the instrument takes 0 and anything above it as infinite.
constexpr double kMaxCount = 50000;
constexpr double kInfiniteCountSent = kMaxCount + 1;

// A count below 1 is how the instrument reports an infinite count.
double CountToShow(int count) { return count >= 1 ? count : kInfiniteCount; }

double GetCount(CInstrument& instrument, short fromInstrument)
{
    return CountToShow(instrument.GetBurstCount(fromInstrument));
}

// Sends the whole part (truncated toward zero). Enter has already limited the
// value to 0..50001; a released spin sends the value shown, where INF (anything
// beyond 50001) goes as 0, the other name of infinite. A value no int holds is
// below 1, which the instrument takes as infinite too: it also goes as 0.
void SetCount(CInstrument& instrument, double value)
{
    const bool wholeCount = value <= kInfiniteCountSent && value > std::numeric_limits<int>::min();
    instrument.SetBurstCount(wholeCount ? static_cast<int>(value) : 0);
}

// Up past 50000 reaches infinite and stays there; down from infinite gives
// 50000 and stops at 1.
double StepCount(double value, StepDirection direction, const CLimits& /*limits: the count's own*/)
{
    if (direction == StepDirection::Up) {
        const double next = (value > kInfiniteCountSent ? kMaxCount : value) + 1;
        return next > kMaxCount ? kInfiniteCount : next;
    }
    const double next = (value > kInfiniteCountSent ? kInfiniteCountSent : value) - 1;
    return next < 1 ? 1 : next;
}

SFP_BEGIN_TABLES
    const CPanelTables kBurstTables = {
        .fields =
            {
                {
                    .editId = IDC_BURST_RATE_EDIT,
                    .spinId = IDC_BURST_RATE_SPIN,
                    .unit = "Hz",
                    .access = Access<&CInstrument::GetBurstRate, &CInstrument::SetBurstRate>(),
                    .limits = {0.01, 50000},
                    .afterEnter = {ReadBack(IDC_BURST_RATE_EDIT)},
                    .afterSpin = {ReadBack(IDC_BURST_RATE_EDIT)},
                },
                {
                    .editId = IDC_BURST_PHASE_EDIT,
                    .spinId = IDC_BURST_PHASE_SPIN,
                    .unit = "Deg",
                    .access = Access<&CInstrument::GetBurstPhase, &CInstrument::SetBurstPhase>(),
                    .limits = {-360, 360},
                    .step = SpinStep::Unit,
                    .afterEnter = {ReadBack(IDC_BURST_PHASE_EDIT)},
                    .afterSpin = {ReadBack(IDC_BURST_PHASE_EDIT)},
                },
                {
                    .editId = IDC_BURST_COUNT_EDIT,
                    .spinId = IDC_BURST_COUNT_SPIN,
                    .unit = "Cycles",
                    .access = {GetCount, SetCount},
                    .limits = {0, kInfiniteCountSent},
                    .step = SpinStep::Custom,
                    .customStep = StepCount,
                    .afterEnter = {ReadBack(IDC_BURST_COUNT_EDIT)},
                    .afterSpin = {ReadBack(IDC_BURST_COUNT_EDIT)},
                    .afterFailedSend = {RefreshFrequencyStep()},
                    .showPlain = true,
                    .format = "%1.0f",
                    .allowInfinity = true,
                },
            },
        .lists =
            {
                {
                    .comboId = IDC_BURST_SOURCE_LIST,
                    .access = Access<&CInstrument::GetBurstSource, &CInstrument::SetBurstSource>(),
                    // The list always ends on the instrument's mode.
                    .afterSelect = {ReadBack(IDC_BURST_SOURCE_LIST)},
                    .afterFailedSend = {RefreshFrequencyStep()},
                },
                {
                    .comboId = IDC_BURST_TRIGGER_SOURCE_LIST,
                    .access = Access<&CInstrument::GetTriggerSource, &CInstrument::SetTriggerSource>(),
                    .afterSelect = {ReadBack(IDC_BURST_TRIGGER_SOURCE_LIST)},
                },
            },
        // A double-click is offered to the state toggle first, then to the slope.
        .toggles =
            {
                {
                    .buttonId = IDC_BURST_STATE_BUTTON,
                    .caption0 = IDS_OFF,
                    .caption1 = IDS_ON,
                    .access = Access<&CInstrument::GetBurstState, &CInstrument::SetBurstState>(),
                    // Switching burst on switches the other modes off.
                    .afterClick = {SyncModesStep(), ShowCached(IDC_BURST_STATE_BUTTON)},
                    .afterFailedSend = {RefreshFrequencyStep()},
                },
                {
                    .buttonId = IDC_BURST_SLOPE_BUTTON,
                    .caption0 = IDS_SLOPE_INVERTED,
                    .caption1 = IDS_SLOPE_NORMAL,
                    .access = Access<&CInstrument::GetTriggerSlope, &CInstrument::SetTriggerSlope>(),
                    .afterClick = {ReadBack(IDC_BURST_SLOPE_BUTTON)},
                },
            },
        .commands =
            {
                {.buttonId = IDC_BURST_TRIGGER_BUTTON, .call = [](CInstrument& instrument) { instrument.Trigger(); }},
            },
        .refill = {ShowCached(IDC_BURST_SOURCE_LIST), ShowCached(IDC_BURST_TRIGGER_SOURCE_LIST),
                   ShowCached(IDC_BURST_COUNT_EDIT), ShowCached(IDC_BURST_PHASE_EDIT), ShowCached(IDC_BURST_RATE_EDIT),
                   ShowCached(IDC_BURST_STATE_BUTTON), ShowCached(IDC_BURST_SLOPE_BUTTON)},
        .focusParkId = IDC_BURST_TITLE,
        .refillParksFocus = true,
    };
SFP_END_TABLES

} // namespace

CBurstPanelDlg::CBurstPanelDlg(CWnd* pParent, CBurstObj* pPanelObj, const CPanelContext& context)
    : CPanelDialog(IDD_BURST_PANEL, pParent, context), m_pPanelObj(pPanelObj)
{
    CreatePanel(kBurstTables);
}

BOOL CBurstPanelDlg::OnInitDialog()
{
    CPanelDialog::OnInitDialog();
    m_pTitle = CreateTitle(IDC_BURST_TITLE, IDS_BURST_PANEL);
    CreateTableWidgets();
    m_pRateField = Field(IDC_BURST_RATE_EDIT);
    m_pPhaseField = Field(IDC_BURST_PHASE_EDIT);
    m_pCountField = Field(IDC_BURST_COUNT_EDIT);
    m_pStateButton = Toggle(IDC_BURST_STATE_BUTTON);
    m_pSlopeButton = Toggle(IDC_BURST_SLOPE_BUTTON);
    Refill();
    return TRUE;
}

void CBurstPanelDlg::Refill() { RefillFromTables(); }
