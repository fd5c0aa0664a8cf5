// The FSK panel's trigger-source list offers "External" and TTLT0..TTLT7 only:
// its index maps to the instrument's trigger-source code and back.
#include "TriggerPanelFixture.h"

namespace {

// Opens the FSK panel before each test, so the bodies can go straight to its trigger-source list.
class FskTriggerSourceTest : public TriggerPanelTest {
protected:
    void SetUp() override
    {
        // Overriding hides the base version, so it must be called here, and before the panel is
        // opened.
        TriggerPanelTest::SetUp();
        OpenPanel(Panel::Fsk);
    }
};

TEST_F(FskTriggerSourceTest, ListTextsAreTheNineTheFskPanelOffers)
{
    EXPECT_EQ(
        driver.ListEntries(Item(IDC_FSK_TRIGGER_SOURCE_LIST)),
        (std::vector<std::string>{"External", "TTLT0", "TTLT1", "TTLT2", "TTLT3", "TTLT4", "TTLT5", "TTLT6", "TTLT7"}));
}

TEST_F(FskTriggerSourceTest, ACodeShowsAsItsEntryAndImmediateOrBusAsExternal)
{
    // Codes 0, 1 and 2 all land on index 0; from 3 up the index is code - 2, so 6 gives 4.
    const std::pair<short, int> cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {6, 4}, {10, 8}};
    for (const auto& [code, index] : cases) {
        SCOPED_TRACE(code);
        Cache([code = code](CRecordingInstrument& i) { i.SetTriggerSource(code); });
        EXPECT_EQ(driver.ListSelection(Item(IDC_FSK_TRIGGER_SOURCE_LIST)), index);
    }
}

TEST_F(FskTriggerSourceTest, AnEntrySendsItsCodeAndIsNotReadBack)
{
    // The way back is index + 2, except that index 0 sends 1, the one code chosen out of the three
    // it stands for. Starting with 4 makes the later choice of 0 a real change.
    const std::pair<int, const char*> cases[] = {{4, "SetTriggerSource(6)"},
                                                 {0, "SetTriggerSource(1)"},
                                                 {1, "SetTriggerSource(3)"},
                                                 {8, "SetTriggerSource(10)"}};
    for (const auto& [index, sent] : cases) {
        SCOPED_TRACE(sent);
        // Drops the previous round's call, so the list compared below holds this choice alone.
        instrument->ClearCalls();
        driver.ChooseListEntry(Item(IDC_FSK_TRIGGER_SOURCE_LIST), index);
        EXPECT_EQ(Traffic(), (Calls{sent}));
        EXPECT_EQ(driver.ListSelection(Item(IDC_FSK_TRIGGER_SOURCE_LIST)), index);
    }
}

TEST_F(FskTriggerSourceTest, WithAltTheInstrumentsCodeIsMappedBackAndNothingIsSent)
{
    instrument->Answer("GetTriggerSource", 2); // bus
    // Entry 5 would stand for code 7, but the answered 2 wins and selects index 0.
    driver.ChooseListEntry(Item(IDC_FSK_TRIGGER_SOURCE_LIST), 5, true); // asked on dropping down and on the choice
    EXPECT_EQ(Traffic(), (Calls{"GetTriggerSource(1)", "GetTriggerSource(1)"}));
    EXPECT_EQ(driver.ListSelection(Item(IDC_FSK_TRIGGER_SOURCE_LIST)), 0);
    EXPECT_EQ(driver.Focus(), Item(IDC_FSK_TITLE));

    instrument->ClearCalls();
    instrument->Answer("GetTriggerSource", 10);
    // Dropping the list down without choosing asks just once, and 10 - 2 = 8 is selected.
    driver.OpenList(Item(IDC_FSK_TRIGGER_SOURCE_LIST), true);
    EXPECT_EQ(Traffic(), (Calls{"GetTriggerSource(1)"}));
    EXPECT_EQ(driver.ListSelection(Item(IDC_FSK_TRIGGER_SOURCE_LIST)), 8);
}

} // namespace
