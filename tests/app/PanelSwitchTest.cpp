// Switching between the seven panels through the Panels menu.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/Panel.h"
#include "classlib/Resources.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "widgets/PanelDialog.h"

namespace {

struct PanelRow {
    UINT command;
    UINT nameId;
    const char* className;
};

const PanelRow kPanels[] = {
    {ID_PANELS_MAIN, IDS_MAIN_PANEL, "CPan1Obj"}, {ID_PANELS_STATUS, IDS_STATUS_PANEL, "CStatObj"},
    {ID_PANELS_AM, IDS_AM_PANEL, "CAmplObj"},     {ID_PANELS_BURST, IDS_BURST_PANEL, "CBurstObj"},
    {ID_PANELS_FM, IDS_FM_PANEL, "CFreqObj"},     {ID_PANELS_SWEEP, IDS_SWEEP_PANEL, "CSweepObj"},
    {ID_PANELS_FSK, IDS_FSK_PANEL, "CFskObj"},
};

class PanelSwitch : public ShellFixture {
protected:
    std::vector<UINT> CheckedItems() const
    {
        std::vector<UINT> checked;
        for (const PanelRow& row : kPanels) {
            if (driver.IsMenuChecked(row.command)) {
                checked.push_back(row.command);
            }
        }
        return checked;
    }

    // The current panel's dialog window, or null when no panel is shown.
    HWND CurrentDialog() const
    {
        CPanelDialog* dialog = app->m_pCurrentPanel != nullptr ? app->m_pCurrentPanel->GetDialog() : nullptr;
        return dialog != nullptr ? dialog->m_hWnd : nullptr;
    }
};

TEST_F(PanelSwitch, EveryPanelsItemShowsItsPanelWithOneCheckMark)
{
    Start();
    for (const PanelRow& row : kPanels) {
        SCOPED_TRACE(row.className);
        driver.ChooseMenu(row.command);
        ASSERT_NE(app->m_pCurrentPanel, nullptr);
        EXPECT_STREQ(app->m_pCurrentPanel->GetRuntimeClass()->m_lpszClassName, row.className);
        EXPECT_EQ(app->m_pCurrentPanel->GetName(), LoadResourceString(row.nameId));
        EXPECT_EQ(CheckedItems(), std::vector<UINT>{row.command});
        EXPECT_TRUE(driver.MessageBoxes().empty());
        const HWND dialog = CurrentDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(driver.IsVisible(dialog));
        // Only one panel dialog at a time: every other panel object is not shown.
        for (CPanel* panel : app->m_panelList) {
            if (panel != app->m_pCurrentPanel) {
                EXPECT_EQ(panel->GetDialog(), nullptr);
            }
        }
        // The main window takes the panel's size and keeps its corner.
        const CRect outer = driver.WindowRect(MainHwnd());
        const CRect client = driver.ClientRect(MainHwnd());
        const CRect panel = driver.ClientRect(dialog);
        EXPECT_EQ(outer.Width(), panel.Width());
        EXPECT_EQ(client.Height(), panel.Height());
        EXPECT_EQ(outer.TopLeft(), CPoint(311, 182));
    }
}

TEST_F(PanelSwitch, ChoosingTheShownPanelAgainRecreatesIt)
{
    Start();
    driver.ChooseMenu(ID_PANELS_AM);
    CPanel* am = app->m_pCurrentPanel;
    const std::string name = am->GetName();
    // Escape hides a panel without destroying it; choosing it again gives a new one.
    driver.PressKey(VK_ESCAPE);
    const HWND hidden = CurrentDialog();
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(driver.IsVisible(hidden));
    driver.ChooseMenu(ID_PANELS_AM);
    EXPECT_EQ(app->m_pCurrentPanel, am);
    EXPECT_EQ(am->GetName(), name);
    ASSERT_NE(CurrentDialog(), nullptr);
    EXPECT_TRUE(driver.IsVisible(CurrentDialog()));
    EXPECT_EQ(CheckedItems(), std::vector<UINT>{ID_PANELS_AM});
}

TEST_F(PanelSwitch, BusyInstrumentRefusesTheSwitchAndLeavesThePanel)
{
    Start();
    CPanel* before = app->m_pCurrentPanel;
    const HWND dialogBefore = CurrentDialog();
    instrument->busy = 1;
    driver.ChooseMenu(ID_PANELS_FSK);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, "I/O requests too fast.");
    EXPECT_EQ(driver.MessageBoxes()[0].caption, "Corvane R7320 SFP");
    EXPECT_EQ(driver.MessageBoxes()[0].type, MB_OK);
    EXPECT_EQ(app->m_pCurrentPanel, before);
    EXPECT_EQ(CurrentDialog(), dialogBefore);
    EXPECT_EQ(CheckedItems(), std::vector<UINT>{ID_PANELS_MAIN});
    ASSERT_NE(dialogBefore, nullptr);
    EXPECT_TRUE(driver.IsVisible(dialogBefore));
}

TEST_F(PanelSwitch, ResetAndSyncRefillTheShownPanel)
{
    Start();
    const HWND frequency = driver.FindControl(IDC_MAIN_FREQUENCY_EDIT);
    ASSERT_NE(frequency, nullptr);
    instrument->SetFrequency(2.2e6);
    driver.ChooseMenu(ID_SYSTEM_SYNC);
    EXPECT_EQ(driver.WindowText(frequency), "2.2 MHz");
    driver.ChooseMenu(ID_SYSTEM_RESET);
    EXPECT_EQ(driver.WindowText(frequency), "1 kHz");
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// A day of use: the class library must not keep what panel switches and error
// boxes leave behind.
TEST_F(PanelSwitch, WindowRecordsStayFlatOverThousandsOfSwitchesAndBoxes)
{
    Start();
    instrument->failSync = true; // each Sync shows "API failure."
    // Whole rounds of the seven panels, so that both counts are taken on the same one.
    constexpr int kRounds = 286; // 2002 switches
    constexpr int kFirstRounds = 15; // the first 105
    constexpr int kSwitchesPerBox = 10;
    std::size_t afterFirstRounds = 0;
    int switches = 0;
    for (int round = 1; round <= kRounds; ++round) {
        for (const PanelRow& row : kPanels) {
            driver.ChooseMenu(row.command);
            if (++switches % kSwitchesPerBox == 0) {
                driver.ChooseMenu(ID_SYSTEM_SYNC);
            }
        }
        if (round == kFirstRounds) {
            afterFirstRounds = driver.WindowRecords();
        }
    }
    EXPECT_EQ(driver.MessageBoxes().size(), static_cast<std::size_t>(switches / kSwitchesPerBox));
    EXPECT_LE(driver.WindowRecords(), afterFirstRounds);
}

} // namespace
