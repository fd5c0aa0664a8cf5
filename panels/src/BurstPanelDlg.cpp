#include "panels/BurstPanelDlg.h"

#include <limits>

#include "instrument/Instrument.h"
#include "resources/ResourceIds.h"
#include "widgets/EngineeringText.h"

namespace {

// Controls of template 118.
constexpr UINT kTitle = 1067;
constexpr UINT kTriggerSourceList = 1092;
constexpr UINT kSourceList = 1094;
constexpr UINT kSlopeButton = 1098;
constexpr UINT kStateButton = 1099;
constexpr UINT kTriggerButton = 1100;
constexpr UINT kCountEdit = 1101;
constexpr UINT kPhaseEdit = 1102;
constexpr UINT kRateEdit = 1103;
constexpr UINT kCountSpin = 1104;
constexpr UINT kRateSpin = 1105;
constexpr UINT kPhaseSpin = 1106;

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
                    .editId = kRateEdit,
                    .spinId = kRateSpin,
                    .unit = "Hz",
                    .access = Access<&CInstrument::GetBurstRate, &CInstrument::SetBurstRate>(),
                    .limits = {0.01, 50000},
                    .afterEnter = {ReadBack(kRateEdit)},
                    .afterSpin = {ReadBack(kRateEdit)},
                },
                {
                    .editId = kPhaseEdit,
                    .spinId = kPhaseSpin,
                    .unit = "Deg",
                    .access = Access<&CInstrument::GetBurstPhase, &CInstrument::SetBurstPhase>(),
                    .limits = {-360, 360},
                    .step = SpinStep::Unit,
                    .afterEnter = {ReadBack(kPhaseEdit)},
                    .afterSpin = {ReadBack(kPhaseEdit)},
                },
                {
                    .editId = kCountEdit,
                    .spinId = kCountSpin,
                    .unit = "Cycles",
                    .access = {GetCount, SetCount},
                    .limits = {0, kInfiniteCountSent},
                    .step = SpinStep::Custom,
                    .customStep = StepCount,
                    .afterEnter = {ReadBack(kCountEdit)},
                    .afterSpin = {ReadBack(kCountEdit)},
                    .afterFailedSend = {RefreshFrequencyStep()},
                    .showPlain = true,
                    .format = "%1.0f",
                    .allowInfinity = true,
                },
            },
        .lists =
            {
                {
                    .comboId = kSourceList,
                    .access = Access<&CInstrument::GetBurstSource, &CInstrument::SetBurstSource>(),
                    // The list always ends on the instrument's mode.
                    .afterSelect = {ReadBack(kSourceList)},
                    .afterFailedSend = {RefreshFrequencyStep()},
                },
                {
                    .comboId = kTriggerSourceList,
                    .access = Access<&CInstrument::GetTriggerSource, &CInstrument::SetTriggerSource>(),
                    .afterSelect = {ReadBack(kTriggerSourceList)},
                },
            },
        // A double-click is offered to the state toggle first, then to the slope.
        .toggles =
            {
                {
                    .buttonId = kStateButton,
                    .caption0 = IDS_OFF,
                    .caption1 = IDS_ON,
                    .access = Access<&CInstrument::GetBurstState, &CInstrument::SetBurstState>(),
                    // Switching burst on switches the other modes off.
                    .afterClick = {SyncModesStep(), ShowCached(kStateButton)},
                    .afterFailedSend = {RefreshFrequencyStep()},
                },
                {
                    .buttonId = kSlopeButton,
                    .caption0 = IDS_SLOPE_INVERTED,
                    .caption1 = IDS_SLOPE_NORMAL,
                    .access = Access<&CInstrument::GetTriggerSlope, &CInstrument::SetTriggerSlope>(),
                    .afterClick = {ReadBack(kSlopeButton)},
                },
            },
        .commands =
            {
                {.buttonId = kTriggerButton, .call = [](CInstrument& instrument) { instrument.Trigger(); }},
            },
        .refill = {ShowCached(kSourceList), ShowCached(kTriggerSourceList), ShowCached(kCountEdit),
                   ShowCached(kPhaseEdit), ShowCached(kRateEdit), ShowCached(kStateButton), ShowCached(kSlopeButton)},
        .focusParkId = kTitle,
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
    m_pTitle = CreateTitle(kTitle, IDS_BURST_PANEL);
    CreateTableWidgets();
    m_pRateField = Field(kRateEdit);
    m_pPhaseField = Field(kPhaseEdit);
    m_pCountField = Field(kCountEdit);
    m_pStateButton = Toggle(kStateButton);
    m_pSlopeButton = Toggle(kSlopeButton);
    Refill();
    return TRUE;
}

void CBurstPanelDlg::Refill() { RefillFromTables(); }
