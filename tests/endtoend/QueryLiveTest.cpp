// The queries without Alt end to end: "Read from instrument" in a control's
// context menu (by the right button, Shift+F10 or the Menu key) and F5 on the
// focused control send, through the driver and the stand-in VISA, exactly what
// the Alt gesture sends, the control's query, and nothing that sets; a query
// that times out is reported as the Alt gesture's is.
#include <functional>
#include <string>
#include <vector>

#include "LiveProgramFixture.h"

namespace {

class QueryLiveTest : public LiveProgramFixture {
public:
    // Live, each context menu answered with its first item.
    void StartAnsweringMenus(const std::string& faults = "")
    {
        ASSERT_NO_FATAL_FAILURE(StartLive(faults));
        driver.OnPopupMenu([](const classlib::testing::PopupMenuRecord& menu) { return menu.items.front().first; });
    }

    // What the act sent and read, with the focus on the panel's focus-park frame
    // before it.
    Lines Exchange(const std::function<void()>& act)
    {
        driver.FocusControl(Item(IDC_MAIN_BODY_FRAME));
        MarkLog();
        act();
        return LogSinceMark();
    }
};

// A control of the Main panel, the Alt gesture that queries it, and what that
// query sends and reads.
struct ControlCase {
    const char* what;
    int id;
    std::function<void(classlib::testing::TestDriver&, HWND)> altGesture;
    Lines query;
};

// The ways without Alt.
struct WayCase {
    const char* how;
    std::function<void(classlib::testing::TestDriver&, HWND)> act;
};

const WayCase kWays[] = {
    {"the right button's menu", [](classlib::testing::TestDriver& d, HWND h) { d.RightClick(h); }},
    {"Shift+F10's menu",
     [](classlib::testing::TestDriver& d, HWND h) {
         d.FocusControl(h);
         d.PressShiftedKey(VK_F10);
     }},
    {"the Menu key's menu",
     [](classlib::testing::TestDriver& d, HWND h) {
         d.FocusControl(h);
         d.PressKey(VK_APPS);
     }},
    {"F5",
     [](classlib::testing::TestDriver& d, HWND h) {
         d.FocusControl(h);
         d.PressKey(VK_F5);
     }},
};

TEST_F(QueryLiveTest, AFieldAListAndAToggleAreAskedExactlyAsByTheAltGesture)
{
    ASSERT_NO_FATAL_FAILURE(StartAnsweringMenus());
    const ControlCase controls[] = {
        {"the frequency field",
         IDC_MAIN_FREQUENCY_EDIT,
         [](classlib::testing::TestDriver& d, HWND h) { d.FocusControl(h, true); },
         {Sent("FREQ?"), Read("+1.00000000000000E+03"), Read("[stb 0]")}},
        {"the function list",
         IDC_MAIN_FUNCTION_LIST,
         [](classlib::testing::TestDriver& d, HWND h) { d.OpenList(h, true); },
         {Sent("FUNC?"), Read("SIN"), Read("[stb 0]")}},
        {"the load toggle",
         IDC_MAIN_LOAD_BUTTON,
         [](classlib::testing::TestDriver& d, HWND h) { d.Click(h, true); },
         {Sent("OUTP:LOAD?"), Read("+5.00000000000000E+01"), Read("[stb 0]")}},
    };
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Exchange([&] { c.altGesture(driver, Item(c.id)); }), c.query) << "with Alt";
        for (const WayCase& way : kWays) {
            EXPECT_EQ(Exchange([&] { way.act(driver, Item(c.id)); }), c.query) << "by " << way.how;
        }
    }
    EXPECT_TRUE(driver.MessageBoxes().empty());
    EXPECT_EQ(driver.PopupMenus().size(), 9u);
    EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
    EXPECT_EQ(LoadToggleState(), 1);
}

TEST_F(QueryLiveTest, AQueryThatTimesOutIsReportedAsTheAltGesturesIs)
{
    // Every frequency query after the start-up's times out.
    ASSERT_NO_FATAL_FAILURE(
        StartAnsweringMenus(R"([{"function": "viRead", "prefix": "FREQ?", "call": 2, "times": 0, "timeout": true}])"));
    const HWND field = Item(IDC_MAIN_FREQUENCY_EDIT);
    const Lines timedOut = {Sent("FREQ?"), Sent("[clear]")};
    EXPECT_EQ(Exchange([&] { driver.FocusControl(field, true); }), timedOut) << "with Alt";
    EXPECT_EQ(BoxTexts(), Lines{"Time Out !"}) << "with Alt";
    for (const WayCase& way : kWays) {
        driver.ClearMessageBoxes();
        EXPECT_EQ(Exchange([&] { way.act(driver, field); }), timedOut) << "by " << way.how;
        EXPECT_EQ(BoxTexts(), Lines{"Time Out !"}) << "by " << way.how;
        EXPECT_EQ(Text(IDC_MAIN_FREQUENCY_EDIT), "1 kHz");
        EXPECT_EQ(driver.WaitCursorDepth(), 0);
    }
}

} // namespace
