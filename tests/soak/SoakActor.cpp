/*
 * Drives the application with weighted random input through the test driver and describes each act
 * in a string. Act resets the per-act flags and lists, chooses one kind of input and lets pending
 * events run. Boxes, dialogs and menus that open meanwhile call back into this object, which may
 * act again before answering, so the handlers run nested inside the act's own driver call. They
 * share the held spin arrow, the box depth and the list of problems with it.
 */
#include "SoakActor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "PanelViews.h"
#include "app/Panel.h"
#include "app/SfpApp.h"
#include "classlib/CWnd.h"
#include "classlib/Resources.h"
#include "classlib/testing/TestDriver.h"
#include "instrument/Instrument.h"
#include "resources/ResourceIds.h"
#include "widgets/PanelDialog.h"

using classlib::testing::MessageBoxRecord;
using classlib::testing::TestDriver;

namespace {

// Bounds the recursion of acts inside boxes that open further boxes: the first and second box are
// acted in, a third is only answered.
constexpr int kMaxBoxDepth = 2;

// Keys of the keyboard acts: digits, letters, editing and dialog keys.
const std::vector<int> kKeys = {
    '0',
    '1',
    '5',
    '9',
    'A',
    'K',
    'M',
    'S',
    'X',
    VK_SPACE,
    VK_RETURN,
    VK_RETURN,
    VK_ESCAPE,
    VK_TAB,
    0x08 /* backspace */,
    0x25,
    0x26,
    0x27,
    0x28 /* arrows */,
    0x24,
    0x23 /* home, end */,
    0x2E /* delete */,
    VK_F5,
    VK_APPS,
};

// Two hex digits, so Enter gives "key 0x0D" and the digit 0 gives "key 0x30".
std::string KeyName(int virtualKey)
{
    char text[16];
    std::snprintf(text, sizeof text, "key 0x%02X", virtualKey);
    return text;
}

// Three of the 19 entries are empty, so plain numbers come up more often. "e3" and "E-2" extend
// the number itself: 2.5 becomes 2.5e3, but 1e+06 becomes the malformed 1e+06e3.
const std::vector<std::string> kSuffixes = {"",   "",     "",  " ",  "k", " k", "M",   " M",   "m", "u",
                                            "Hz", " kHz", "V", "mV", "%", "e3", "E-2", " Deg", "S"};

// Edges of number parsing: nothing at all, a lone sign, an exponent without digits, a decimal
// comma, hexadecimal, infinities, and 1e999, which is beyond the range of a double.
const std::vector<std::string> kOddEntries = {"",    "-",    ".",   "abc", "INF", "inf", "-INF",   "1e999", "-1e999",
                                              "nan", "0x10", "--5", "1,5", "+",   "1e",  "9.9e37", "0",     "-0"};

const std::vector<std::string> kNames = {
    "SINC", "NEG_RAMP", "EXP_RISE", "EXP_FALL", "CARDIAC", "sinc", "USER1", "A;B", "NAME_TOO_LONG_FOR_IT",
    "",     "CARDIAC2", " SINC"};

const std::vector<std::pair<UINT, const char*>> kPanelCommands = {
    {ID_PANELS_MAIN, "Panels > Main"}, {ID_PANELS_STATUS, "Panels > Status"}, {ID_PANELS_AM, "Panels > AM"},
    {ID_PANELS_BURST, "Panels > BM"},  {ID_PANELS_FM, "Panels > FM"},         {ID_PANELS_SWEEP, "Panels > Sweep"},
    {ID_PANELS_FSK, "Panels > FSK"},
};

// Every command of the menu, for the acts that the main window refuses.
const std::vector<std::pair<UINT, const char*>> kAllCommands = [] {
    // Copies kPanelCommands, which must stay defined above: within one source file such objects
    // are initialised in the order of their definitions.
    auto all = kPanelCommands;
    all.insert(all.end(), {{ID_SYSTEM_RESET, "System > Reset"},
                           {ID_SYSTEM_SYNC, "System > Sync"},
                           {ID_SYSTEM_SELFTEST, "System > Self Test"},
                           {ID_SYSTEM_EXIT, "System > Exit"},
                           {ID_HELP_CONTENTS, "Help > Help Contents"},
                           {ID_HELP_ABOUT, "Help > About"}});
    return all;
}();

} // namespace

// Keeps references to all four objects, so they must outlive the actor. The handlers capture
// `this` and are called from within driver calls made by the actor itself.
SoakActor::SoakActor(TestDriver& driver, CSfpApp& app, std::mt19937& random, SoakTally& tally)
    : m_driver(driver), m_app(app), m_random(random), m_tally(tally)
{
    m_driver.OnMessageBox([this](const MessageBoxRecord& box) { return AnswerBox(box); });
    m_driver.OnModalDialog([this](HWND dialog) { AnswerDialog(dialog); });
    m_driver.OnPopupMenu([this](const classlib::testing::PopupMenuRecord& menu) { return AnswerMenu(menu); });
}

// Takes the handlers away, since the driver would otherwise call into a destroyed actor.
SoakActor::~SoakActor()
{
    m_driver.OnMessageBox(nullptr);
    m_driver.OnModalDialog(nullptr);
    m_driver.OnPopupMenu(nullptr);
}

// Both ends are included, and `low` must not exceed `high`.
int SoakActor::Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

bool SoakActor::Chance(int percent) { return Between(1, 100) <= percent; }

// Null while the application has no current panel or the panel has no dialog, as during start-up.
HWND SoakActor::PanelWindow() const
{
    CPanel* panel = m_app.m_pCurrentPanel;
    CPanelDialog* dialog = panel != nullptr ? panel->GetDialog() : nullptr;
    return dialog != nullptr ? dialog->m_hWnd : nullptr;
}

// Finds the template by asking the driver for the dialog of each known one and comparing it with
// the current panel's window; 0 when none matches.
UINT SoakActor::PanelTemplate() const
{
    HWND panel = PanelWindow();
    for (const PanelView& view : PanelViews()) {
        if (panel != nullptr && m_driver.FindDialog(view.templateId) == panel) {
            return view.templateId;
        }
    }
    return 0;
}

// Reads the dialog template, not the live window, so the result does not depend on a control's
// present state. Items without a positive id are left out. Without a template the list is empty,
// and the callers then fall back to another act.
std::vector<int> SoakActor::ControlsOf(const char* className) const
{
    std::vector<int> ids;
    if (const DialogTemplate* dialog = FindDialogTemplate(PanelTemplate())) {
        for (const DialogItemTemplate& item : dialog->items) {
            if (item.id > 0 && item.className == className) {
                ids.push_back(item.id);
            }
        }
    }
    return ids;
}

bool SoakActor::IsNameEdit(int editId) const
{
    if (const PanelView* view = FindPanelView(PanelTemplate())) {
        for (const ShownValue& shown : view->values) {
            if (shown.kind == ShownValue::Name && static_cast<int>(shown.controlId) == editId) {
                return true;
            }
        }
    }
    return false;
}

std::string SoakActor::RandomEntry()
{
    char text[64];
    // Half the entries are scaled numbers with a suffix, two in ten whole numbers, one in ten a
    // long run of digits and two in ten odd texts.
    switch (Between(0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: {
        const double mantissa = std::uniform_real_distribution<double>(1, 10)(m_random);
        // Magnitudes run from 1e-5 to just under 1e9. The "%.4f" form can round the small ones
        // away: 0.00002 is typed as 0.0000.
        const double value = (Chance(15) ? -1 : 1) * mantissa * std::pow(10.0, Between(-5, 8));
        std::snprintf(text, sizeof text, Chance(50) ? "%g" : "%.4f", value);
        return text + Pick(kSuffixes);
    }
    case 5:
    case 6: return std::to_string(Between(-60000, 60000));
    // Far more digits than an int holds, yet even 300 nines, about 1e300, still fit a double.
    case 7: return std::string(static_cast<std::size_t>(Between(20, 300)), Chance(50) ? '9' : '1');
    default: return Pick(kOddEntries);
    }
}

std::string SoakActor::RandomName() { return Pick(kNames); }

std::string SoakActor::Act()
{
    // Cleared before any input, because the handlers add to these while the act is still running.
    m_actBoxes.clear();
    m_problems.clear();
    m_refresh = false;
    m_sync = false;
    m_mayExit = false;
    m_closeAsked = false;
    ++m_tally.acts;
    // Out of 100: menu 16, edit 22, spin 20, list 14, button 14, key 8, background 4 and timers 2.
    // An act that finds no fitting control passes on to buttons or keys, so those occur more often
    // than their share.
    const int kind = Between(1, 100);
    std::string done;
    if (kind <= 16) {
        done = ActOnMenu();
    } else if (kind <= 38) {
        done = ActOnEdit();
    } else if (kind <= 58) {
        done = ActOnSpin();
    } else if (kind <= 72) {
        done = ActOnList();
    } else if (kind <= 86) {
        done = ActOnButton();
    } else if (kind <= 94) {
        done = ActOnKey();
    } else if (kind <= 98) {
        done = ActOnBackground();
    } else {
        done = TickTimers();
    }
    // Pending events must run before the check below, since a close asked for inside a box is
    // expected to take effect only after that box has gone.
    m_driver.ProcessEvents();
    if (m_closeAsked && m_driver.MainWindow() != nullptr) {
        m_problems.push_back("the main window's close, asked for while a box was up, was not carried out after it");
    }
    return done;
}

// A key goes to whatever has the focus, which may be a menu opened from the
// keyboard (Alt+S): keys can choose System > Exit.
void SoakActor::Key(int virtualKey, bool alt)
{
    // Set before the press, so that it already holds if the key closes the program during the
    // call.
    m_mayExit = true;
    m_driver.PressKey(virtualKey, alt);
}

std::string SoakActor::ActOnMenu()
{
    // Half are panel changes, then Sync 22, Reset 8, Self Test 8, About 5, Exit 1 and Help
    // Contents 6. Exit is thus drawn directly in about one act in 625 (16% of 1%).
    const int which = Between(1, 100);
    if (which <= 50) {
        const auto& [command, name] = Pick(kPanelCommands);
        m_driver.ChooseMenu(command);
        return std::string("menu ") + name;
    }
    if (which <= 72) {
        m_driver.ChooseMenu(ID_SYSTEM_SYNC);
        // Both flags are set once the command has returned; Reset sets only m_refresh.
        m_sync = true;
        m_refresh = true;
        return "menu System > Sync";
    }
    if (which <= 80) {
        m_driver.ChooseMenu(ID_SYSTEM_RESET);
        m_refresh = true;
        return "menu System > Reset";
    }
    if (which <= 88) {
        m_driver.ChooseMenu(ID_SYSTEM_SELFTEST);
        return "menu System > Self Test";
    }
    if (which <= 93) {
        m_driver.ChooseMenu(ID_HELP_ABOUT);
        return "menu Help > About";
    }
    if (which == 94) {
        m_mayExit = true;
        m_driver.ChooseMenu(ID_SYSTEM_EXIT);
        return "menu System > Exit";
    }
    m_driver.ChooseMenu(ID_HELP_CONTENTS);
    return "menu Help > Help Contents";
}

std::string SoakActor::ActOnEdit()
{
    const std::vector<int> edits = ControlsOf("Edit");
    // A panel without edit fields, or no panel at all, gives an empty list.
    if (edits.empty()) {
        return ActOnKey();
    }
    const int id = Pick(edits);
    HWND edit = m_driver.FindControl(id, PanelWindow());
    // Name fields get waveform names, the others get numeric or odd text. The text is drawn even
    // if the branch taken below does not use it.
    const std::string text = IsNameEdit(id) ? RandomName() : RandomEntry();
    const int how = Between(1, 100);
    if (how <= 15) {
        m_driver.FocusControl(edit, true);
        return "Alt+focus edit " + std::to_string(id);
    }
    if (how <= 20) {
        return AskWithoutAlt(edit, id);
    }
    if (how <= 25) {
        // No key follows, so the typed text stays in the field uncommitted and later acts meet it
        // there.
        m_driver.TypeText(edit, text);
        return "type into edit " + std::to_string(id) + " '" + text + "' (kept)";
    }
    m_driver.SetEditText(edit, text);
    std::string done = "set edit " + std::to_string(id) + " to '" + text + "'";
    // Six in ten entries are committed with Enter. One in ten each goes on to Tab, Esc or a click
    // on the panel, and the last tenth is left pending.
    const int then = Between(1, 100);
    if (then <= 60) {
        Key(VK_RETURN);
        return done + " + Enter";
    }
    if (then <= 70) {
        m_driver.Tab(Chance(30));
        return done + " + Tab";
    }
    if (then <= 80) {
        Key(VK_ESCAPE);
        return done + " + Esc";
    }
    if (then <= 90) {
        return done + " + " + ActOnBackground();
    }
    return done;
}

std::string SoakActor::ActOnSpin()
{
    const std::vector<int> spins = ControlsOf("ScrollBar");
    if (spins.empty()) {
        return ActOnButton();
    }
    const int id = Pick(spins);
    HWND spin = m_driver.FindControl(id, PanelWindow());
    const bool up = Chance(50);
    std::string done = "spin " + std::to_string(id) + (up ? " up" : " down");
    m_driver.SpinPress(spin, up);
    // From here on a box's handler may repeat or release this arrow, and it clears the member when
    // it releases it.
    m_heldSpin = spin;
    int repeats = Chance(30) ? 0 : Between(1, 40);
    done += " held " + std::to_string(repeats);
    // Sometimes a key while the arrow is held: Enter commits the focused field,
    // whose report may open a box while the arrow keeps repeating.
    if (Chance(15)) {
        Key(VK_RETURN);
        done += " + Enter while held";
    }
    // Repeating in chunks of at most 10 lets the loop notice between chunks that a box has
    // released the arrow. For example, 25 repeats may go as 10, 8 and 7, or stop after the first.
    while (repeats > 0 && m_heldSpin != nullptr) {
        const int chunk = std::min(repeats, Between(1, 10));
        m_driver.SpinRepeat(spin, chunk);
        repeats -= chunk;
    }
    if (m_heldSpin != nullptr) {
        // Cleared before the release, so that a box opened by the release itself cannot release
        // the arrow a second time.
        m_heldSpin = nullptr;
        m_driver.SpinRelease(spin);
        done += ", released";
    } else {
        done += ", released inside a box";
    }
    return done;
}

std::string SoakActor::ActOnList()
{
    const std::vector<int> lists = ControlsOf("ComboBox");
    if (lists.empty()) {
        return ActOnButton();
    }
    const int id = Pick(lists);
    HWND list = m_driver.FindControl(id, PanelWindow());
    if (Chance(10)) {
        return AskWithoutAlt(list, id);
    }
    const bool alt = Chance(20);
    if (Chance(20)) {
        m_driver.OpenList(list, alt);
        return std::string(alt ? "Alt+" : "") + "open list " + std::to_string(id);
    }
    const int entries = static_cast<int>(m_driver.ListEntries(list).size());
    // An empty list still gives index 0, because the upper bound is kept from falling below the
    // lower one.
    const int index = Between(0, std::max(0, entries - 1));
    m_driver.ChooseListEntry(list, index, alt);
    return std::string(alt ? "Alt+" : "") + "choose entry " + std::to_string(index) + " of list " + std::to_string(id);
}

std::string SoakActor::ActOnButton()
{
    const std::vector<int> buttons = ControlsOf("Button");
    if (buttons.empty()) {
        return ActOnKey();
    }
    const int id = Pick(buttons);
    HWND button = m_driver.FindControl(id, PanelWindow());
    // One in ten presses becomes a request without Alt; of the rest, one in five is a double
    // click.
    if (Chance(10)) {
        return AskWithoutAlt(button, id);
    }
    const bool alt = Chance(20);
    if (Chance(20)) {
        m_driver.DoubleClick(button, alt);
        return std::string(alt ? "Alt+" : "") + "double-click button " + std::to_string(id);
    }
    m_driver.Click(button, alt);
    return std::string(alt ? "Alt+" : "") + "click button " + std::to_string(id);
}

std::string SoakActor::AskWithoutAlt(HWND control, int id)
{
    const std::string which = std::to_string(id);
    // Four equally likely ways to ask about a control. The keyboard ones focus it first, because a
    // key goes to whatever has the focus.
    switch (Between(0, 3)) {
    case 0: m_driver.RightClick(control); return "right-click " + which;
    case 1:
        m_driver.FocusControl(control);
        m_driver.PressShiftedKey(VK_F10);
        return "Shift+F10 on " + which;
    case 2:
        m_driver.FocusControl(control);
        Key(VK_APPS);
        return "Menu key on " + which;
    default:
        m_driver.FocusControl(control);
        Key(VK_F5);
        return "F5 on " + which;
    }
}

std::string SoakActor::ActOnKey()
{
    const int key = Pick(kKeys);
    const bool alt = Chance(25);
    Key(key, alt);
    return std::string(alt ? "Alt+" : "") + KeyName(key);
}

std::string SoakActor::ActOnBackground()
{
    HWND panel = PanelWindow();
    if (panel == nullptr) {
        return "no panel to click";
    }
    const RECT client = m_driver.ClientRect(panel);
    // The right and bottom edges lie outside the client area, so a width of 300 gives x from 0 to
    // 299. An empty area gives 0 rather than an inverted range.
    const POINT at{Between(0, std::max(0, static_cast<int>(client.right) - 1)),
                   Between(0, std::max(0, static_cast<int>(client.bottom) - 1))};
    const bool alt = Chance(15);
    m_driver.ClickAt(panel, at, alt);
    return std::string(alt ? "Alt+" : "") + "click panel at " + std::to_string(at.x) + "," + std::to_string(at.y);
}

std::string SoakActor::TickTimers()
{
    std::string done = "timer ticks:";
    // Fires each running timer once without waiting for its interval; also used while a box or
    // menu is open.
    for (const auto& timer : m_driver.RunningTimers()) {
        m_driver.FireTimer(timer.window, timer.id);
        done += " " + std::to_string(timer.id);
    }
    return done;
}

// Sorts the box by its exact text, or by its beginning for instrument errors, then acts inside it
// and finally answers OK. A nested-call refusal is both tallied and reported as a problem.
int SoakActor::AnswerBox(const MessageBoxRecord& box)
{
    ++m_tally.boxes;
    m_actBoxes.push_back(box.text);
    if (box.text == "Time Out !") {
        ++m_tally.timeOuts;
    } else if (box.text.rfind("Instrument reports error: ", 0) == 0) {
        ++m_tally.instrumentErrors;
    } else if (box.text == LoadResourceString(IDS_API_FAILURE)) {
        ++m_tally.apiFailures;
    } else if (box.text == LoadResourceString(IDS_TOO_FAST)) {
        ++m_tally.tooFast;
        m_problems.push_back("a driver call was refused as nested (\"" + box.text + "\")");
    } else {
        ++m_tally.otherBoxes;
    }
    // No box may open while a driver call is in progress: input from its loop
    // could then nest a second one.
    if (m_app.m_pInstrument != nullptr && m_app.m_pInstrument->IsBusy() != 0) {
        m_problems.push_back("a box opened while a driver call was in progress: \"" + box.text + "\"");
    }
    ActInsideBox();
    return IDOK;
}

// A context menu is chosen from, or closed; the timer may tick while it is open.
UINT SoakActor::AnswerMenu(const classlib::testing::PopupMenuRecord& menu)
{
    ++m_tally.contextMenus;
    if (Chance(20)) {
        TickTimers();
    }
    // Three times in four the first item is chosen; otherwise, or when the menu has no items, 0 is
    // returned for no choice.
    return Chance(75) && !menu.items.empty() ? menu.items.front().first : 0;
}

void SoakActor::AnswerDialog(HWND dialog)
{
    ++m_tally.modalDialogs;
    // The acts come first, while the dialog is still up; one of four ways of closing it follows.
    ActInsideBox();
    switch (Between(0, 3)) {
    case 0: m_driver.PressKey(VK_ESCAPE); break;
    case 1: m_driver.PressKey(VK_RETURN); break;
    case 2: m_driver.Click(m_driver.FindControl(IDOK, dialog)); break;
    default: m_driver.CloseWindow(dialog); break;
    }
}

void SoakActor::ActInsideBox()
{
    if (m_boxDepth >= kMaxBoxDepth) {
        return;
    }
    ++m_boxDepth;
    // Each step is drawn separately, so one box may see several. The held arrow is tested again
    // before the release, because the repeats may have opened a nested box that already let it go.
    if (m_heldSpin != nullptr && Chance(60)) {
        ++m_tally.actsInsideBoxes;
        m_driver.SpinRepeat(m_heldSpin, Between(1, 5));
    }
    if (m_heldSpin != nullptr && Chance(30)) {
        ++m_tally.actsInsideBoxes;
        HWND spin = m_heldSpin;
        // Cleared first, for the same reason as in ActOnSpin, whose loop also ends on seeing the
        // null.
        m_heldSpin = nullptr;
        m_driver.SpinRelease(spin);
    }
    if (Chance(30) && !m_driver.RunningTimers().empty()) {
        ++m_tally.actsInsideBoxes;
        TickTimers();
    }
    if (Chance(40)) {
        ActOnOwnerInsideBox();
    }
    --m_boxDepth;
}

void SoakActor::ActOnOwnerInsideBox()
{
    CWnd* main = m_driver.MainWindow();
    const HWND panel = PanelWindow();
    if (main == nullptr || panel == nullptr) {
        return; // start-up: the window has no panel yet
    }
    ++m_tally.actsInsideBoxes;
    // At most one close is asked for in an act. The window must still exist right after the
    // request, and Act checks at its end that it has gone.
    if (!m_closeAsked && Chance(5)) {
        m_closeAsked = true;
        m_mayExit = true;
        m_driver.CloseWindow(main->m_hWnd);
        if (m_driver.MainWindow() == nullptr) {
            m_problems.push_back("the main window closed while a box was up");
        }
        return;
    }
    // Read before the act, so it is the state the input meets. Both the window itself and its Exit
    // item, as shown to assistive tools, must be disabled.
    const bool shownInsensitive =
        !m_driver.IsEnabled(main->m_hWnd) && !m_driver.IsMenuItemAccessiblyEnabled(ID_SYSTEM_EXIT);
    const std::string done = RefusedAct();
    if (!shownInsensitive) {
        m_problems.push_back("the main window was shown sensitive while a box was up");
    }
    // A changed main window or panel shows that the input got through, for example a panel command
    // that replaced the panel.
    if (m_driver.MainWindow() != main || PanelWindow() != panel) {
        m_problems.push_back("while a box was up, " + done + " reached the main window");
    }
}

// Input aimed at the main window and its panel, which it must refuse while a
// box is up.
std::string SoakActor::RefusedAct()
{
    const std::vector<int> buttons = ControlsOf("Button");
    const std::vector<int> lists = ControlsOf("ComboBox");
    // Without buttons the third case falls through to the lists, and without lists to a key, so
    // some input is sent in every case.
    switch (Between(0, 4)) {
    case 0: {
        const auto& [command, name] = Pick(kAllCommands);
        m_driver.ChooseMenu(command);
        return std::string("menu ") + name;
    }
    case 1: {
        const auto& [command, name] = Pick(kAllCommands);
        m_driver.PressMenuItemAccessibly(command);
        return std::string("a screen reader's press on ") + name;
    }
    case 2:
        if (!buttons.empty()) {
            const int id = Pick(buttons);
            m_driver.PressAccessibly(m_driver.FindControl(id, PanelWindow()));
            return "a screen reader's press on button " + std::to_string(id);
        }
        [[fallthrough]];
    case 3:
        if (!lists.empty()) {
            const int id = Pick(lists);
            m_driver.ChooseListEntry(m_driver.FindControl(id, PanelWindow()), 0);
            return "a choice in list " + std::to_string(id);
        }
        [[fallthrough]];
    default: {
        const int key = Pick(kKeys);
        const bool alt = Chance(50);
        // Pressed directly and not through Key, so m_mayExit stays as it was: a key inside a box
        // is not expected to end the program.
        m_driver.PressKey(key, alt);
        return std::string(alt ? "Alt+" : "") + KeyName(key);
    }
    }
}
