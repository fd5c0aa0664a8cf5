// What a screen reader is told each panel control is called: the label of its
// row, which is tied to it, whatever the rounding of dialog units does to the
// label's end (the Sweep panel's start frequency label runs into its edit).
#include <ostream>

#include "PanelFixture.h"
#include "panels/StatusPanelDlg.h"
#include "resources/ControlIds.h"

namespace {

struct NameCase {
    const char* label; // names the row
    Panel panel;
    int control;
    const char* role;
};

std::ostream& operator<<(std::ostream& os, const NameCase& c) { return os << PanelName(c.panel) << " " << c.label; }

class PanelNamesTest : public PanelFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PanelNamesTest, EachInputIsNamedByTheLabelOfItsRowAndTiedToIt)
{
    const NameCase& c = GetParam();
    OpenPanel(c.panel);
    EXPECT_EQ(driver.AccessibleName(Item(c.control)), c.label);
    EXPECT_EQ(driver.AccessibleLabel(Item(c.control)), c.label);
    EXPECT_EQ(driver.AccessibleRole(Item(c.control)), c.role);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PanelNamesTest,
    ::testing::Values(NameCase{"Function", Panel::Main, IDC_MAIN_FUNCTION_LIST, "list"},
                      NameCase{"Frequency", Panel::Main, IDC_MAIN_FREQUENCY_EDIT, "edit"},
                      NameCase{"Frequency", Panel::Main, IDC_MAIN_FREQUENCY_SPIN, "scroll bar"},
                      NameCase{"Load", Panel::Main, IDC_MAIN_LOAD_BUTTON, "toggle button"},
                      NameCase{"Source", Panel::Am, IDC_AM_SOURCE_LIST, "list"},
                      NameCase{"Deviation", Panel::Fm, IDC_FM_DEVIATION_EDIT, "edit"},
                      NameCase{"Phase", Panel::Burst, IDC_BURST_PHASE_EDIT, "edit"}, // starts a unit further right
                      NameCase{"Burst State", Panel::Burst, IDC_BURST_STATE_BUTTON, "toggle button"},
                      NameCase{"Start Frequency", Panel::Sweep, IDC_SWEEP_START_EDIT, "edit"},
                      NameCase{"Trigger Slope", Panel::Sweep, IDC_SWEEP_SLOPE_BUTTON, "toggle button"},
                      NameCase{"Fsk Source", Panel::Fsk, IDC_FSK_SOURCE_LIST, "list"}));

class StatusNamesTest : public PanelFixture {};

// The read-outs are named by their labels and show their text as their value;
// a push button with a caption of its own is named by it, not by the label
// beside it.
TEST_F(StatusNamesTest, ReadoutsAreNamedByTheirLabelsAndButtonsByTheirCaptions)
{
    Open<CStatusPanelDlg>();
    struct Readout {
        int id;
        const char* name;
        const char* shown;
    };
    for (const Readout& r :
         {Readout{IDC_STATUS_ERROR_NUMBER, "Number", "-"}, Readout{IDC_STATUS_ERROR_MESSAGE, "Message", "*"},
          Readout{IDC_STATUS_PHASE_LOCK, "Phase Lock", "*"}, Readout{IDC_STATUS_STATUS_BYTE, "Status Byte", "*"}}) {
        EXPECT_EQ(driver.AccessibleName(Item(r.id)), r.name);
        EXPECT_EQ(driver.AccessibleLabel(Item(r.id)), r.name);
        EXPECT_EQ(driver.AccessibleValue(Item(r.id)), r.shown) << r.name;
    }
    EXPECT_EQ(driver.AccessibleName(Item(IDC_STATUS_READ_ERROR_QUEUE)), "Read Error Queue");

    EXPECT_TRUE(driver.PressAccessibly(Item(IDC_STATUS_PHASE_LOCK)));
    EXPECT_EQ(driver.AccessibleValue(Item(IDC_STATUS_PHASE_LOCK)), "Unlocked");
    driver.Click(Item(IDC_STATUS_READ_ERROR_QUEUE));
    EXPECT_EQ(driver.AccessibleValue(Item(IDC_STATUS_ERROR_NUMBER)), "0");
    EXPECT_EQ(driver.AccessibleValue(Item(IDC_STATUS_ERROR_MESSAGE)), "None");
}

} // namespace
