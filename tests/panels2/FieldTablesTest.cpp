// The numeric fields of the Burst, FSK and Sweep panels, by table: Enter's
// limits on both sides, the spin steps and their limits, and the read-back that
// follows each commit. The burst count has rules of its own (BurstCountTest).
#include "TriggerPanelFixture.h"

namespace {

// Each row names a panel, an edit control, the text typed into it, the calls expected once Enter
// is pressed and the text left in the control. The three instantiations below share this one
// suite, so a new field needs only a new row.
class FieldEnterTest : public PanelCaseTest<EnterCase> {};

// The expected calls are an ordered pair: the limited value is set first, then the same quantity
// is queried. The final text is checked as well, so a row fails if the value is limited on the
// wire but the control keeps what was typed.
TEST_P(FieldEnterTest, EnterLimitsSendsAndShowsTheReadBack) { RunCase(*this, GetParam()); }

// Phase is held to -360..360 and rate to 0.01..50000. "60 k" is read as 60 * 1000 = 60000, goes
// out as 50000 and shows as "50 kHz". "-360" lies on the limit and passes unchanged. Text with no
// number counts as 0, which is a valid phase, so "abc" sends 0 and not a limit.
INSTANTIATE_TEST_SUITE_P(
    Burst, FieldEnterTest,
    ::testing::Values(
        EnterCase{Panel::Burst, IDC_BURST_PHASE_EDIT, "400", {"SetBurstPhase(360)", "GetBurstPhase(1)"}, "360 Deg"},
        EnterCase{Panel::Burst, IDC_BURST_PHASE_EDIT, "-400", {"SetBurstPhase(-360)", "GetBurstPhase(1)"}, "-360 Deg"},
        EnterCase{Panel::Burst, IDC_BURST_PHASE_EDIT, "-360", {"SetBurstPhase(-360)", "GetBurstPhase(1)"}, "-360 Deg"},
        EnterCase{Panel::Burst, IDC_BURST_PHASE_EDIT, "abc", {"SetBurstPhase(0)", "GetBurstPhase(1)"}, "0 Deg"},
        EnterCase{Panel::Burst, IDC_BURST_RATE_EDIT, "60 k", {"SetBurstRate(50000)", "GetBurstRate(1)"}, "50 kHz"},
        EnterCase{Panel::Burst, IDC_BURST_RATE_EDIT, "0", {"SetBurstRate(0.01)", "GetBurstRate(1)"}, "10 mHz"},
        EnterCase{Panel::Burst, IDC_BURST_RATE_EDIT, "2.5 k", {"SetBurstRate(2500)", "GetBurstRate(1)"}, "2.5 kHz"}));

// The hop frequency runs from 0.01 to 1.5e7 and the hop rate from 0.01 to 50000. Here "abc" ends
// as 0.01, because the 0 it is read as lies below the lower limit. Expected calls are compared as
// text, so 15000000 has to be written "1.5e+07", just as the recorder prints it.
INSTANTIATE_TEST_SUITE_P(
    Fsk, FieldEnterTest,
    ::testing::Values(
        EnterCase{Panel::Fsk,
                  IDC_FSK_HOP_FREQUENCY_EDIT,
                  "20 M",
                  {"SetFskFrequency(1.5e+07)", "GetFskFrequency(1)"},
                  "15 MHz"},
        EnterCase{
            Panel::Fsk, IDC_FSK_HOP_FREQUENCY_EDIT, "0", {"SetFskFrequency(0.01)", "GetFskFrequency(1)"}, "10 mHz"},
        EnterCase{Panel::Fsk,
                  IDC_FSK_HOP_FREQUENCY_EDIT,
                  "1.5 k",
                  {"SetFskFrequency(1500)", "GetFskFrequency(1)"},
                  "1.5 kHz"},
        EnterCase{Panel::Fsk, IDC_FSK_HOP_RATE_EDIT, "60 k", {"SetFskRate(50000)", "GetFskRate(1)"}, "50 kHz"},
        EnterCase{Panel::Fsk, IDC_FSK_HOP_RATE_EDIT, "50 k", {"SetFskRate(50000)", "GetFskRate(1)"}, "50 kHz"},
        EnterCase{Panel::Fsk, IDC_FSK_HOP_RATE_EDIT, "abc", {"SetFskRate(0.01)", "GetFskRate(1)"}, "10 mHz"}));

// Both frequencies share the range 0.01 to 1.5e7, and the sweep time runs from 0.001 to 500. A
// negative entry is raised like a zero: "-1" goes out as 0.01 and shows as "10 mHz". A time of
// "0.0001" becomes 0.001 and shows as "1 mS"; the unit is a capital S, and the comparison depends
// on that.
INSTANTIATE_TEST_SUITE_P(
    Sweep, FieldEnterTest,
    ::testing::Values(
        EnterCase{Panel::Sweep,
                  IDC_SWEEP_START_EDIT,
                  "20 M",
                  {"SetStartFrequency(1.5e+07)", "GetStartFrequency(1)"},
                  "15 MHz"},
        EnterCase{
            Panel::Sweep, IDC_SWEEP_START_EDIT, "0", {"SetStartFrequency(0.01)", "GetStartFrequency(1)"}, "10 mHz"},
        // Start and stop are limited each on its own: a start above the stop goes as it is.
        EnterCase{
            Panel::Sweep, IDC_SWEEP_START_EDIT, "5 k", {"SetStartFrequency(5000)", "GetStartFrequency(1)"}, "5 kHz"},
        EnterCase{
            Panel::Sweep, IDC_SWEEP_STOP_EDIT, "16 M", {"SetStopFrequency(1.5e+07)", "GetStopFrequency(1)"}, "15 MHz"},
        EnterCase{Panel::Sweep, IDC_SWEEP_STOP_EDIT, "-1", {"SetStopFrequency(0.01)", "GetStopFrequency(1)"}, "10 mHz"},
        EnterCase{Panel::Sweep, IDC_SWEEP_TIME_EDIT, "1000", {"SetSweepTime(500)", "GetSweepTime(1)"}, "500 S"},
        EnterCase{Panel::Sweep, IDC_SWEEP_TIME_EDIT, "0.0001", {"SetSweepTime(0.001)", "GetSweepTime(1)"}, "1 mS"},
        EnterCase{Panel::Sweep, IDC_SWEEP_TIME_EDIT, "abc", {"SetSweepTime(0.001)", "GetSweepTime(1)"}, "1 mS"}));

// A row holds the edit, its spin control, the starting text, the direction (true steps up), the
// text expected after each step and the calls expected after release. The number of texts is also
// the number of steps the row describes.
class FieldSpinTest : public PanelCaseTest<SpinCase> {};

// Texts change step by step while the call list holds a single set and its query, so a row with
// three steps would fail if each step sent its own value.
TEST_P(FieldSpinTest, HoldingAnArrowStepsWithinTheLimitsAndSendsOnceOnRelease) { RunCase(*this, GetParam()); }

// Phase moves by 1: 358, 359, 360, then stays. Rate moves by one unit of its leading digit: 30000
// + 10000 = 40000, then 50000, then stays. Going down, 0.02 - 0.01 = 0.01, which is the lower
// limit. The repeated last text in each row shows that a further step at the limit changes
// nothing.
INSTANTIATE_TEST_SUITE_P(Burst, FieldSpinTest,
                         ::testing::Values(SpinCase{Panel::Burst,
                                                    IDC_BURST_PHASE_EDIT,
                                                    IDC_BURST_PHASE_SPIN,
                                                    "358",
                                                    true,
                                                    {"359 Deg", "360 Deg", "360 Deg"},
                                                    {"SetBurstPhase(360)", "GetBurstPhase(1)"}},
                                           SpinCase{Panel::Burst,
                                                    IDC_BURST_PHASE_EDIT,
                                                    IDC_BURST_PHASE_SPIN,
                                                    "-359",
                                                    false,
                                                    {"-360 Deg", "-360 Deg"},
                                                    {"SetBurstPhase(-360)", "GetBurstPhase(1)"}},
                                           SpinCase{Panel::Burst,
                                                    IDC_BURST_RATE_EDIT,
                                                    IDC_BURST_RATE_SPIN,
                                                    "30 k",
                                                    true,
                                                    {"40 kHz", "50 kHz", "50 kHz"},
                                                    {"SetBurstRate(50000)", "GetBurstRate(1)"}},
                                           SpinCase{Panel::Burst,
                                                    IDC_BURST_RATE_EDIT,
                                                    IDC_BURST_RATE_SPIN,
                                                    "0.02",
                                                    false,
                                                    {"10 mHz", "10 mHz"},
                                                    {"SetBurstRate(0.01)", "GetBurstRate(1)"}}));

// The step follows the size of the current value. From 9 MHz it is 1 MHz, giving 10 MHz; there it
// becomes 10 MHz, and 20 MHz is cut to 15 MHz. Going down from exactly 100 the step is 10, not
// 100, so the result is 90 and not 0. The "0.01" row starts on the limit, so even its first step
// leaves the value alone.
INSTANTIATE_TEST_SUITE_P(Fsk, FieldSpinTest,
                         ::testing::Values(SpinCase{Panel::Fsk,
                                                    IDC_FSK_HOP_RATE_EDIT,
                                                    IDC_FSK_HOP_RATE_SPIN,
                                                    "40000",
                                                    true,
                                                    {"50 kHz", "50 kHz"},
                                                    {"SetFskRate(50000)", "GetFskRate(1)"}},
                                           SpinCase{Panel::Fsk,
                                                    IDC_FSK_HOP_RATE_EDIT,
                                                    IDC_FSK_HOP_RATE_SPIN,
                                                    "0.01",
                                                    false,
                                                    {"10 mHz", "10 mHz"},
                                                    {"SetFskRate(0.01)", "GetFskRate(1)"}},
                                           SpinCase{Panel::Fsk,
                                                    IDC_FSK_HOP_FREQUENCY_EDIT,
                                                    IDC_FSK_HOP_FREQUENCY_SPIN,
                                                    "9 M",
                                                    true,
                                                    {"10 MHz", "15 MHz", "15 MHz"},
                                                    {"SetFskFrequency(1.5e+07)", "GetFskFrequency(1)"}},
                                           SpinCase{Panel::Fsk,
                                                    IDC_FSK_HOP_FREQUENCY_EDIT,
                                                    IDC_FSK_HOP_FREQUENCY_SPIN,
                                                    "300",
                                                    false,
                                                    {"200 Hz", "100 Hz", "90 Hz"},
                                                    {"SetFskFrequency(90)", "GetFskFrequency(1)"}}));

// The case of the prefix matters in the starting text: "9 M" is 9000000, while "20 m" is 0.02, one
// step of 0.01 above the lower limit. Time steps the same way as the frequencies: 0.002 - 0.001 =
// 0.001, and 300 goes to 400, then 500, then stays.
INSTANTIATE_TEST_SUITE_P(Sweep, FieldSpinTest,
                         ::testing::Values(SpinCase{Panel::Sweep,
                                                    IDC_SWEEP_STOP_EDIT,
                                                    IDC_SWEEP_STOP_SPIN,
                                                    "9 M",
                                                    true,
                                                    {"10 MHz", "15 MHz", "15 MHz"},
                                                    {"SetStopFrequency(1.5e+07)", "GetStopFrequency(1)"}},
                                           SpinCase{Panel::Sweep,
                                                    IDC_SWEEP_START_EDIT,
                                                    IDC_SWEEP_START_SPIN,
                                                    "20 m",
                                                    false,
                                                    {"10 mHz", "10 mHz"},
                                                    {"SetStartFrequency(0.01)", "GetStartFrequency(1)"}},
                                           SpinCase{Panel::Sweep,
                                                    IDC_SWEEP_TIME_EDIT,
                                                    IDC_SWEEP_TIME_SPIN,
                                                    "0.002",
                                                    false,
                                                    {"1 mS", "1 mS"},
                                                    {"SetSweepTime(0.001)", "GetSweepTime(1)"}},
                                           SpinCase{Panel::Sweep,
                                                    IDC_SWEEP_TIME_EDIT,
                                                    IDC_SWEEP_TIME_SPIN,
                                                    "300",
                                                    true,
                                                    {"400 S", "500 S", "500 S"},
                                                    {"SetSweepTime(500)", "GetSweepTime(1)"}}));

// Only Enter limits: a released arrow commits the text as it stands.
TEST_F(TriggerPanelTest, ReleasingAnArrowSendsTheShownValueWithoutLimitingIt)
{
    OpenPanel(Panel::Fsk);
    // 90000 is above the 50000 that Enter would allow. No Enter follows, so the text stays in the
    // control as typed and the arrow starts from it.
    Type(IDC_FSK_HOP_RATE_EDIT, "90 k");
    driver.SpinPress(Item(IDC_FSK_HOP_RATE_SPIN), false); // a step down is limited only below
    // The step at 90000 is 10000, so 80000 is shown. It is still over the upper limit, which a
    // downward step does not apply.
    EXPECT_EQ(Text(IDC_FSK_HOP_RATE_EDIT), "80 kHz");
    driver.SpinRelease(Item(IDC_FSK_HOP_RATE_SPIN));
    // The release sends 80000 where Enter would have sent 50000, and the query follows all the
    // same. The list holds nothing else, so neither the typing nor the press sent a call.
    EXPECT_EQ(Traffic(), (Calls{"SetFskRate(80000)", "GetFskRate(1)"}));
}

// A row's function puts values into the instrument object; the tables after it give the edit
// texts, list selections and button states the panel must then show, and last comes the control
// that must hold the focus.
class RefillTest : public PanelCaseTest<RefillCase> {};

TEST_P(RefillTest, ShowsTheCacheSendsNothingAndParksTheFocusOnTheTitle) { RunCase(*this, GetParam()); }

// Within a row the numeric fields get different values, so a panel that filled one field from
// another's value would show the wrong text.
INSTANTIATE_TEST_SUITE_P(
    Panels, RefillTest,
    ::testing::Values(
        RefillCase{
            Panel::Burst,
            [](CRecordingInstrument& i) {
                i.SetBurstSource(1);
                // The Burst list shows code 6 at index 6, with no shift between code and index.
                i.SetTriggerSource(6);
                i.SetBurstCount(12);
                i.SetBurstPhase(-45);
                // Display picks the prefix from the size of the value: 2500 becomes "2.5 kHz".
                i.SetBurstRate(2500);
                i.SetBurstState(1);
                i.SetTriggerSlope(0);
            },
            {{IDC_BURST_COUNT_EDIT, "12 Cycles"}, {IDC_BURST_PHASE_EDIT, "-45 Deg"}, {IDC_BURST_RATE_EDIT, "2.5 kHz"}},
            {{IDC_BURST_SOURCE_LIST, 1}, {IDC_BURST_TRIGGER_SOURCE_LIST, 6}},
            {{IDC_BURST_STATE_BUTTON, 1}, {IDC_BURST_SLOPE_BUTTON, 0}},
            IDC_BURST_TITLE},
        RefillCase{Panel::Fsk,
                   [](CRecordingInstrument& i) {
                       i.SetFskSource(1);
                       // The FSK list has fewer entries, so code 10 appears at index 10 - 2 = 8,
                       // unlike the Burst and Sweep lists, where code and index agree.
                       i.SetTriggerSource(10);
                       i.SetFskFrequency(2.5e6);
                       i.SetFskRate(300);
                       i.SetFskState(1);
                   },
                   {{IDC_FSK_HOP_FREQUENCY_EDIT, "2.5 MHz"}, {IDC_FSK_HOP_RATE_EDIT, "300 Hz"}},
                   {{IDC_FSK_SOURCE_LIST, 1}, {IDC_FSK_TRIGGER_SOURCE_LIST, 8}},
                   {{IDC_FSK_STATE_BUTTON, 1}},
                   IDC_FSK_TITLE},
        RefillCase{Panel::Sweep,
                   [](CRecordingInstrument& i) {
                       i.SetSweepSpacing(1);
                       // Code 2 has an entry of its own here, at index 2; the FSK list would show
                       // the same code at index 0.
                       i.SetTriggerSource(2);
                       i.SetStartFrequency(20);
                       i.SetStopFrequency(2e6);
                       // A value below 1 is shown with a smaller unit: 0.5 becomes "500 mS", while
                       // the start frequency of 20 needs no prefix.
                       i.SetSweepTime(0.5);
                       i.SetSweepState(1);
                       i.SetTriggerSlope(0);
                   },
                   {{IDC_SWEEP_START_EDIT, "20 Hz"}, {IDC_SWEEP_STOP_EDIT, "2 MHz"}, {IDC_SWEEP_TIME_EDIT, "500 mS"}},
                   {{IDC_SWEEP_SPACING_LIST, 1}, {IDC_SWEEP_TRIGGER_SOURCE_LIST, 2}},
                   {{IDC_SWEEP_STATE_BUTTON, 1}, {IDC_SWEEP_SLOPE_BUTTON, 0}},
                   IDC_SWEEP_TITLE}));

} // namespace
