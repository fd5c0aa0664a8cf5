// The Select Instrument dialog, run modally and answered from inside its loop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "classlib/testing/TestDriver.h"
#include "connection/SelectInstrumentDlg.h"
#include "resources/ControlIds.h"
#include "resources/SfpResources.h"

namespace {

using classlib::testing::TestDriver;

const std::vector<std::string> kCandidates = {"GPIB-VXI0::24::INSTR", "VXI0::40::INSTR", "GPIB-VXI0::32::INSTR"};

// One way of answering the dialog and what it must leave behind: the entry to choose, the act that
// closes the dialog, DoModal's result and the text in m_strSelected.
struct DialogCase {
    const char* title;
    int chooseEntry; // -1: leave the preselection
    std::function<void(TestDriver&, HWND)> close; // acts on the dialog
    INT_PTR expectedResult;
    std::string expectedSelection;
};

void PressOk(TestDriver& driver, HWND dialog) { driver.Click(driver.FindControl(IDOK, dialog)); }
void PressCancel(TestDriver& driver, HWND dialog) { driver.Click(driver.FindControl(IDCANCEL, dialog)); }
// Takes the dialog only to fit DialogCase::close; the key press names no window or control.
void PressEnter(TestDriver& driver, HWND) { driver.PressKey(VK_RETURN); }
void PressEscape(TestDriver& driver, HWND) { driver.PressKey(VK_ESCAPE); }

void PrintTo(const DialogCase& row, std::ostream* os) { *os << row.title; }

// The Cancel and Escape rows choose entry 1 first, so their empty selection shows that a choice
// already made is dropped.
const DialogCase kCases[] = {
    {"OkTakesTheChosenEntry", 2, PressOk, IDOK, "GPIB-VXI0::32::INSTR"},
    {"EnterTakesThePreselectedFirst", -1, PressEnter, IDOK, "GPIB-VXI0::24::INSTR"},
    {"CancelLeavesItEmpty", 1, PressCancel, IDCANCEL, ""},
    {"EscapeLeavesItEmpty", 1, PressEscape, IDCANCEL, ""},
};

class SelectInstrumentDlgTest : public ::testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override { InstallSfpResources(); }
    TestDriver driver;
};

TEST_P(SelectInstrumentDlgTest, ListsTheCandidatesAndReturnsTheChoice)
{
    const DialogCase& row = GetParam();
    std::vector<std::string> entries;
    // No list index, so the check for 0 below fails if the handler never ran.
    int preselected = -2;
    // Registered before DoModal, which blocks until the dialog closes; the handler therefore has
    // to close it as well as look at it.
    driver.OnModalDialog([&](HWND dialog) {
        HWND list = driver.FindControl(IDC_SELECT_INSTRUMENT_LIST, dialog);
        ASSERT_NE(list, nullptr);
        entries = driver.ListEntries(list);
        // Read before an entry is chosen, since choosing replaces the preselection.
        preselected = driver.ListSelection(list);
        if (row.chooseEntry >= 0)
            driver.ChooseListEntry(list, row.chooseEntry);
        row.close(driver, dialog);
    });

    CSelectInstrumentDlg dialog(nullptr, kCandidates);
    INT_PTR result = dialog.DoModal();

    ASSERT_EQ(driver.ModalDialogs().size(), 1u);
    // The template and caption show that the dialog answered was this one.
    EXPECT_EQ(driver.ModalDialogs().front().templateId, 107u);
    EXPECT_EQ(driver.ModalDialogs().front().caption, "Select Instrument");
    EXPECT_EQ(entries, kCandidates);
    EXPECT_EQ(preselected, 0);
    EXPECT_EQ(result, row.expectedResult);
    EXPECT_EQ(dialog.m_strSelected, row.expectedSelection);
}

INSTANTIATE_TEST_SUITE_P(Answers, SelectInstrumentDlgTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.title); });

} // namespace
