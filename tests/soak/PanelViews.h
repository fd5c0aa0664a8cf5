// What each panel shows after a refill, told independently of the panels' own
// tables: for every control, the instrument's cached value it stands for and how
// that value is written in it. The soak compares the panel with this after every
// Sync and Reset.
#ifndef SFP_TESTS_SOAK_PANELVIEWS_H
#define SFP_TESTS_SOAK_PANELVIEWS_H

#include <string>
#include <vector>

#include "classlib/Types.h"

class CInstrument;

struct ShownValue {
    enum Kind { Field, List, Toggle, Name };
    Kind kind = Field;
    UINT controlId = 0;
    double (*cached)(CInstrument& instrument) = nullptr; // unused for a name
    // Fields: the text of a value.
    const char* unit = "";
    bool plain = false; // FormatPlain with "%1.0f" and INF (the burst count)
    // Lists: the entry of a code (null: the entry's index is the code).
    int (*codeToIndex)(int code) = nullptr;
    // Real-valued fields: the query whose reply the field shows (the live check).
    const char* query = nullptr;
};

struct PanelView {
    UINT templateId = 0;
    UINT commandId = 0; // its item in the Panels menu
    std::vector<ShownValue> values;
};

const std::vector<PanelView>& PanelViews();
const PanelView* FindPanelView(UINT templateId);

// The text a field shows for `value`.
std::string ExpectedFieldText(const ShownValue& shown, double value);
// The value a field shows for the instrument's reply to its query (the burst
// count's reply gives the count the live instrument keeps).
double ValueOfReply(const ShownValue& shown, const std::string& reply);

#endif
