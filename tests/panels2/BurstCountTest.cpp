// The burst count: a whole number from 1 to 50000, or infinite, which the
// instrument reports as 0 and the field shows as "INF Cycles"; Enter, the spin
// arrows and every showing of a count follow rules of their own.
#include <string>
#include <vector>

#include "TriggerPanelFixture.h"

namespace {

class BurstCountTest : public TriggerPanelTest {
protected:
    void SetUp() override
    {
        TriggerPanelTest::SetUp();
        OpenPanel(Panel::Burst);
    }

    void UseCount(int count)
    {
        Cache([&](CRecordingInstrument& i) { i.SetBurstCount(count); });
    }
};

struct CountEnterCase {
    const char* typed;
    const char* sent;
    const char* shown; // the simulated instrument keeps the number it is given
};

void PrintTo(const CountEnterCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class CountEnterTest : public BurstCountTest, public ::testing::WithParamInterface<CountEnterCase> {};

TEST_P(CountEnterTest, EnterSendsTheWholePartWithinZeroTo50001AndShowsTheReadBack)
{
    const CountEnterCase& c = GetParam();
    Commit(IDC_BURST_COUNT_EDIT, c.typed);
    EXPECT_EQ(Traffic(), (Calls{std::string("SetBurstCount(") + c.sent + ")", "GetBurstCount(1)"}));
    EXPECT_EQ(Text(IDC_BURST_COUNT_EDIT), c.shown);
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Typed, CountEnterTest,
    ::testing::Values(CountEnterCase{"INF", "50001", "50001 Cycles"}, CountEnterCase{"   inf", "50001", "50001 Cycles"},
                      CountEnterCase{"60000", "50001", "50001 Cycles"},
                      CountEnterCase{"50000", "50000", "50000 Cycles"}, CountEnterCase{"2.9", "2", "2 Cycles"},
                      CountEnterCase{"1", "1", "1 Cycles"}, CountEnterCase{"0", "0", "INF Cycles"},
                      CountEnterCase{"-5", "0", "INF Cycles"}, CountEnterCase{"abc", "0", "INF Cycles"}));

TEST_F(BurstCountTest, AnInstrumentThatReportsInfiniteAs0ShowsInf)
{
    instrument->Answer("GetBurstCount", 0);
    Commit(IDC_BURST_COUNT_EDIT, "INF");
    EXPECT_EQ(Traffic(), (Calls{"SetBurstCount(50001)", "GetBurstCount(1)"}));
    EXPECT_EQ(Text(IDC_BURST_COUNT_EDIT), "INF Cycles");
}

struct CountSpinCase {
    const char* what;
    int cached; // shown by a refill first
    const char* typed; // then typed over it, if not null
    bool up;
    std::vector<std::string> shown; // after the press, then after each repeat
    const char* sent; // on release
    const char* shownAfter; // the read-back
};

void PrintTo(const CountSpinCase& c, std::ostream* os) { *os << c.what; }

class CountSpinTest : public BurstCountTest, public ::testing::WithParamInterface<CountSpinCase> {};

TEST_P(CountSpinTest, ArrowsStepByOneBetween1AndInfAndTheReleaseSendsTheWholeCount)
{
    const CountSpinCase& c = GetParam();
    UseCount(c.cached);
    if (c.typed != nullptr) {
        Type(IDC_BURST_COUNT_EDIT, c.typed);
    }
    const HWND spin = Item(IDC_BURST_COUNT_SPIN);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
        if (i == 0) {
            driver.SpinPress(spin, c.up);
        } else {
            driver.SpinRepeat(spin, 1);
        }
        EXPECT_EQ(Text(IDC_BURST_COUNT_EDIT), c.shown[i]) << "step " << i;
    }
    EXPECT_TRUE(Traffic().empty());
    driver.SpinRelease(spin);
    EXPECT_EQ(Traffic(), (Calls{std::string("SetBurstCount(") + c.sent + ")", "GetBurstCount(1)"}));
    EXPECT_EQ(Text(IDC_BURST_COUNT_EDIT), c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, CountSpinTest,
    ::testing::Values(
        // Up past 50000 reaches infinite and stays; releasing on infinite sends 0.
        CountSpinCase{"up at 50000", 50000, nullptr, true, {"INF Cycles", "INF Cycles"}, "0", "INF Cycles"},
        CountSpinCase{"up at 49999", 49999, nullptr, true, {"50000 Cycles", "INF Cycles"}, "0", "INF Cycles"},
        CountSpinCase{"down on INF", 0, nullptr, false, {"50000 Cycles", "49999 Cycles"}, "49999", "49999 Cycles"},
        CountSpinCase{"down at 2", 2, nullptr, false, {"1 Cycles", "1 Cycles"}, "1", "1 Cycles"},
        CountSpinCase{"up at 7", 7, nullptr, true, {"8 Cycles", "9 Cycles"}, "9", "9 Cycles"},
        // A typed count above 50001 counts as infinite for the arrows.
        CountSpinCase{"up from a typed 70000", 1, "70000", true, {"INF Cycles"}, "0", "INF Cycles"},
        CountSpinCase{"down from a typed 70000", 1, "70000", false, {"50000 Cycles"}, "50000", "50000 Cycles"},
        CountSpinCase{"down from a typed 50001", 1, "50001", false, {"50000 Cycles"}, "50000", "50000 Cycles"}));

// The release commits the shown text without Enter's limits. A count far below
// any int is infinite to the instrument as well, and goes as 0.
TEST_F(BurstCountTest, ACountNoWholeNumberHoldsIsReleasedAs0)
{
    Type(IDC_BURST_COUNT_EDIT, "-1e300");
    driver.SpinPress(Item(IDC_BURST_COUNT_SPIN), true); // -1e300 + 1 is still -1e300
    driver.SpinRelease(Item(IDC_BURST_COUNT_SPIN));
    EXPECT_EQ(Traffic(), (Calls{"SetBurstCount(0)", "GetBurstCount(1)"}));
    EXPECT_EQ(Text(IDC_BURST_COUNT_EDIT), "INF Cycles");
}

TEST_F(BurstCountTest, EveryShowingOfACountBelow1ShowsInf)
{
    struct Case {
        int cached;
        const char* shown;
    };
    const Case cases[] = {{0, "INF Cycles"}, {-3, "INF Cycles"}, {1, "1 Cycles"}, {50001, "50001 Cycles"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cached);
        UseCount(c.cached);
        EXPECT_EQ(Text(IDC_BURST_COUNT_EDIT), c.shown); // refill
        Type(IDC_BURST_COUNT_EDIT, "12");
        driver.Tab();
        EXPECT_EQ(Text(IDC_BURST_COUNT_EDIT), c.shown); // the typing dropped on leaving
        EXPECT_TRUE(Traffic().empty());
    }
}

TEST_F(BurstCountTest, EnteringTheFieldWithAltAsksTheInstrumentAndParksTheFocus)
{
    instrument->Answer("GetBurstCount", 0);
    driver.FocusControl(Item(IDC_BURST_COUNT_EDIT), true);
    EXPECT_EQ(Traffic(), (Calls{"GetBurstCount(1)"}));
    EXPECT_EQ(Text(IDC_BURST_COUNT_EDIT), "INF Cycles");
    EXPECT_EQ(driver.Focus(), Item(IDC_BURST_TITLE));
}

} // namespace
