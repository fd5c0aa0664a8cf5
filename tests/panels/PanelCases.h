// The kinds of table row the panel tests share, each with the routine that
// checks one row on a freshly opened panel: a value typed and committed with
// Enter, a spin arrow held and released, a change by a list, a toggle or a
// button, a send that fails, and a refill from the cache. A suite keeps only its
// rows and hands each to RunCase.
#ifndef SFP_TESTS_PANELS_PANELCASES_H
#define SFP_TESTS_PANELS_PANELCASES_H

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PanelFixture.h"

// Enter limits the typed value, sends it and shows the read-back; the focus
// stays in the field and nothing is reported.
struct EnterCase {
    Panel panel;
    int edit;
    const char* typed;
    Calls traffic;
    const char* shown;
};

// An arrow held from `start` steps within the limits without traffic, and the
// release sends once.
struct SpinCase {
    Panel panel;
    int edit;
    int spin;
    const char* start;
    bool up;
    std::vector<std::string> shown; // after the press, then after each repeat
    Calls traffic; // on release
};

// A change sends and reads back as its panel says, reporting nothing.
struct ChangeCase {
    const char* what;
    Panel panel;
    void (*act)(PanelFixture& test);
    Calls traffic;
    int control = 0; // the list or toggle that shows the result, 0: none
    int shown = 0; // its selection or state afterwards
};

// A send that fails is reported and followed by its panel's read-backs.
struct FailureCase {
    const char* what;
    Panel panel;
    std::vector<const char*> failing; // operations that fail once each
    void (*act)(PanelFixture& test);
    Calls traffic;
    int reports; // "API failure." boxes
    int control; // what shows the instrument's value afterwards, 0: nothing to check
    int shown;
};

// A refill shows the cache, sends nothing and parks the focus on the title.
struct RefillCase {
    Panel panel;
    void (*cache)(CRecordingInstrument& instrument);
    std::vector<std::pair<int, const char*>> texts; // the first is focused before the refill
    std::vector<std::pair<int, int>> selections;
    std::vector<std::pair<int, int>> toggles;
    int title;
};

void PrintTo(const EnterCase& c, std::ostream* os);
void PrintTo(const SpinCase& c, std::ostream* os);
void PrintTo(const ChangeCase& c, std::ostream* os);
void PrintTo(const FailureCase& c, std::ostream* os);
void PrintTo(const RefillCase& c, std::ostream* os);

void RunCase(PanelFixture& test, const EnterCase& c);
void RunCase(PanelFixture& test, const SpinCase& c);
void RunCase(PanelFixture& test, const ChangeCase& c);
void RunCase(PanelFixture& test, const FailureCase& c);
void RunCase(PanelFixture& test, const RefillCase& c);

// The fixture of a table of one kind of row.
template <class Case>
class PanelCaseTest : public PanelFixture, public ::testing::WithParamInterface<Case> {
};

#endif
