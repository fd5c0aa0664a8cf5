/*
 * Opens the panel a table row names, performs the row's action and compares the recorded calls and
 * the controls with what the row expects. The type of the row selects the RunCase overload, and
 * the matching PrintTo names the row when it fails. Opening comes first in each routine, so
 * failures and cache changes set up afterwards do not touch the creation of the panel.
 */
#include "PanelCases.h"

#include <ostream>

void PrintTo(const EnterCase& c, std::ostream* os)
{
    *os << PanelName(c.panel) << ' ' << c.edit << " \"" << c.typed << '"';
}

void PrintTo(const SpinCase& c, std::ostream* os)
{
    *os << PanelName(c.panel) << ' ' << c.edit << " from " << c.start << (c.up ? " up" : " down");
}

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << PanelName(c.panel) << ' ' << c.what; }

void PrintTo(const FailureCase& c, std::ostream* os) { *os << PanelName(c.panel) << ' ' << c.what; }

void PrintTo(const RefillCase& c, std::ostream* os) { *os << PanelName(c.panel); }

void RunCase(PanelFixture& test, const EnterCase& c)
{
    test.OpenPanel(c.panel);
    test.Commit(c.edit, c.typed);
    EXPECT_EQ(test.Traffic(), c.traffic);
    EXPECT_EQ(test.Text(c.edit), c.shown);
    EXPECT_EQ(test.driver.Focus(), test.Item(c.edit));
    EXPECT_TRUE(test.driver.MessageBoxes().empty());
}

void RunCase(PanelFixture& test, const SpinCase& c)
{
    test.OpenPanel(c.panel);
    test.Type(c.edit, c.start);
    const HWND spin = test.Item(c.spin);
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
        if (i == 0) {
            test.driver.SpinPress(spin, c.up);
        } else {
            test.driver.SpinRepeat(spin, 1);
        }
        EXPECT_EQ(test.Text(c.edit), c.shown[i]) << "step " << i;
    }
    // Must come before the release, which is what sends.
    EXPECT_TRUE(test.Traffic().empty());
    test.driver.SpinRelease(spin);
    EXPECT_EQ(test.Traffic(), c.traffic);
    EXPECT_EQ(test.driver.WaitCursorDepth(), 0);
}

void RunCase(PanelFixture& test, const ChangeCase& c)
{
    test.OpenPanel(c.panel);
    c.act(test);
    EXPECT_EQ(test.Traffic(), c.traffic);
    if (c.control != 0) {
        EXPECT_EQ(test.Shown(c.control), c.shown);
    }
    EXPECT_TRUE(test.driver.MessageBoxes().empty());
    EXPECT_EQ(test.driver.WaitCursorDepth(), 0);
}

void RunCase(PanelFixture& test, const FailureCase& c)
{
    test.OpenPanel(c.panel);
    // Planted after opening, so that creating the panel cannot use up a failure meant for the
    // action.
    for (const char* operation : c.failing) {
        test.instrument->Fail(operation, kApiFailureStatus);
    }
    c.act(test);
    EXPECT_EQ(test.Traffic(), c.traffic);
    // Builds as many copies of the text as the row counts; 0 gives an empty list and so demands
    // that no box appeared.
    EXPECT_EQ(test.BoxTexts(), std::vector<std::string>(c.reports, "API failure."));
    if (c.control != 0) {
        EXPECT_EQ(test.Shown(c.control), c.shown);
    }
    EXPECT_EQ(test.driver.WaitCursorDepth(), 0);
}

void RunCase(PanelFixture& test, const RefillCase& c)
{
    test.OpenPanel(c.panel);
    // Puts the focus in a field, so that finding it on the title later proves the refill moved it.
    // The row needs at least one text for this.
    test.driver.FocusControl(test.Item(c.texts.front().first));
    c.cache(*test.instrument);
    // Drops the calls made while changing the cache.
    test.instrument->ClearCalls();
    test.panel->Refill();
    for (const auto& [id, text] : c.texts) {
        EXPECT_EQ(test.Text(id), text) << id;
    }
    for (const auto& [id, index] : c.selections) {
        EXPECT_EQ(test.driver.ListSelection(test.Item(id)), index) << id;
    }
    for (const auto& [id, state] : c.toggles) {
        EXPECT_EQ(test.panel->ToggleState(id), state) << id;
    }
    EXPECT_EQ(test.driver.Focus(), test.Item(c.title));
    EXPECT_TRUE(test.Traffic().empty());
}
