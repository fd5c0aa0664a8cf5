// The program's dialog templates: the About box, the Select Instrument box and
// the seven panels. Controls are listed in template order (the tab order);
// rectangles are x, y, width, height in dialog units.
#include <string>
#include <utility>
#include <vector>

#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "resources/SfpResources.h"

namespace {

using Item = DialogItemTemplate;
using Lines = std::vector<std::string>;

// One maker per kind of control, so that each template below reads like its table.

Item MakeItem(int id, const char* className, DWORD style, std::string text, int x, int y, int cx, int cy,
              Lines listData = {})
{
    // The style is stored exactly as passed, with neither WS_CHILD nor WS_VISIBLE added here. Text
    // and list data come in by value and are moved on, so a maker's strings are not copied again.
    Item item;
    item.id = id;
    item.className = className;
    item.style = style;
    item.text = std::move(text);
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.listData = std::move(listData);
    return item;
}

// Label of an input: left-aligned static that starts a group.
Item Label(std::string text, int x, int y, int cx, int cy)
{
    // The id -1 is shared by the labels, so no single one can be looked up by id. WS_GROUP ends
    // the group of the controls listed before it, which limits how far the arrow keys move the
    // focus.
    return MakeItem(-1, "Static", SS_LEFT | WS_GROUP, std::move(text), x, y, cx, cy);
}

// Plain label without a group (Status panel, About box).
Item Text(std::string text, int x, int y, int cx, int cy)
{
    return MakeItem(-1, "Static", SS_LEFT, std::move(text), x, y, cx, cy);
}

// Centred caption with the shared id -1. `extra` lets a caller start a group: the Main panel's
// "Active" passes WS_GROUP, while the Status panel's "Error" stays in the running group.
Item CentredText(std::string text, int x, int y, int cx, int cy, DWORD extra = 0)
{
    return MakeItem(-1, "Static", SS_CENTER | extra, std::move(text), x, y, cx, cy);
}

// Black-frame static that a panel widget paints over (banner, frame, read-out, picture).
Item Frame(int id, int x, int y, int cx, int cy, DWORD extra = 0)
{
    // Statics are not tab stops unless `extra` says so. The text is empty, so what the control
    // shows has to come from its widget at run time.
    return MakeItem(id, "Static", SS_BLACKFRAME | extra, "", x, y, cx, cy);
}

// Entry box of the setting panels: scrolls its text horizontally.
Item Entry(int id, int x, int y, int cx, int cy)
{
    return MakeItem(id, "Edit", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, "", x, y, cx, cy);
}

// Entry box of the Main panel: takes no more text than fits.
Item FixedEntry(int id, int x, int y, int cx, int cy)
{
    // Without ES_AUTOHSCROLL an edit control refuses characters beyond its width, so here `cx`
    // also limits the input. Narrowing such a box shortens what the user can type.
    return MakeItem(id, "Edit", WS_BORDER | WS_TABSTOP, "", x, y, cx, cy);
}

// Vertical scroll bar used as spin arrows.
Item Spin(int id, int x, int y, int cx, int cy) { return MakeItem(id, "ScrollBar", SBS_VERT, "", x, y, cx, cy); }

// Drop-down list filled from the template's data, not sorted.
Item List(int id, int x, int y, int cx, int cy, Lines entries)
{
    // For a combo box `cy` includes the dropped list, not just the closed field, which is why
    // these rectangles may overlap the rows below. With CBS_SORT absent, an entry's position in
    // `entries` is its selection index, so reordering a list changes what each index means.
    return MakeItem(id, "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, "", x, y, cx, cy, std::move(entries));
}

// Owner-drawn button (toggles, lamps, read-outs).
Item OwnerDrawn(int id, std::string text, int x, int y, int cx, int cy, DWORD extra = WS_TABSTOP)
{
    // With BS_OWNERDRAW Windows paints nothing itself, not even the text, but asks the parent
    // window to draw the button. A pure indicator passes 0 as `extra` to stay out of the tab
    // order, as the Main panel's lamp does.
    return MakeItem(id, "Button", BS_OWNERDRAW | extra, std::move(text), x, y, cx, cy);
}

Item Push(int id, std::string text, int x, int y, int cx, int cy, DWORD extra = WS_TABSTOP)
{
    return MakeItem(id, "Button", BS_PUSHBUTTON | extra, std::move(text), x, y, cx, cy);
}

// Button that the Enter key presses in a dialog. Its WS_GROUP starts a group that buttons listed
// after it join: in the Select Instrument box, OK and Cancel form one group, so the arrow keys
// move between them.
Item DefaultPush(int id, std::string text, int x, int y, int cx, int cy)
{
    return MakeItem(id, "Button", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, std::move(text), x, y, cx, cy);
}

// Template of a captionless child window, meant to sit inside a parent. The item order is kept as
// given, because it decides the tab order. DS_SETFONT says that the template carries a font, and
// dialog units scale with that font, so a font change resizes all the rectangles.
DialogTemplate Panel(int cx, int cy, std::vector<Item> items)
{
    DialogTemplate dlg;
    dlg.style = WS_CHILD | WS_VISIBLE | DS_SETFONT;
    dlg.cx = cx;
    dlg.cy = cy;
    // The braced lists at the callers already copy each item into the vector; moving the vector
    // avoids copying them all a second time.
    dlg.items = std::move(items);
    return dlg;
}

// Template of a captioned popup with a modal frame. `style` adds what differs between boxes: the
// About box passes WS_SYSMENU and so gets a close box in its caption, the Select Instrument box
// passes 0 and has none. WS_VISIBLE is not set, unlike in Panel.
DialogTemplate ModalBox(DWORD style, std::string caption, int cx, int cy, std::vector<Item> items)
{
    DialogTemplate dlg;
    dlg.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | style;
    dlg.caption = std::move(caption);
    dlg.cx = cx;
    dlg.cy = cy;
    dlg.items = std::move(items);
    return dlg;
}

// Shared by the Main, AM and FM panels, so a waveform has the same index in each: "Sinusoid" is 0
// and "User" is 5. These lists are built during static initialisation, so AddDialogTemplates must
// not be called from another file's static initialiser, where they could still be empty.
const Lines kWaveforms = {"Sinusoid", "Square", "Triangle", "Ramp", "Noise", "User"};
// Used by the Burst and Sweep panels. The TTL lines follow three other sources, so TTLTn has index
// 3 + n: TTLT0 is 3 and TTLT7 is 10. The FSK panel has a shorter list with other indices.
const Lines kTriggerSources = {"Immediate", "External", "BUS",   "TTLT0", "TTLT1", "TTLT2",
                               "TTLT3",     "TTLT4",    "TTLT5", "TTLT6", "TTLT7"};

// Works on a copy, so the AM and FM lists do not gain "DC". Appending it at the end gives it index
// 6 and leaves the waveforms at 0 to 5; inserting it earlier would shift them against the other
// panels.
Lines MainFunctions()
{
    Lines functions = kWaveforms;
    functions.push_back("DC");
    return functions;
}

// The text lines are 10 units apart, from y = 28 to 78, and the last ends at 86 of the 92 units of
// height, so one more line needs a taller box. The icon item names no picture, and the version
// lines are literals to be edited by hand.
DialogTemplate AboutBox()
{
    return ModalBox(WS_SYSMENU, "About Corvane R7320 SFP", 232, 92,
                    {
                        MakeItem(IDC_ABOUT_ICON, "Static", SS_ICON, "", 8, 6, 22, 20),
                        DefaultPush(IDOK, "OK", 174, 6, 50, 14),
                        Text("Corvane R7320 15 MHz Function Generator SFP", 8, 28, 216, 8),
                        Text("VERSION: A.01.02", 8, 38, 216, 8),
                        // "&&" shows one "&" (a single one would mark a mnemonic).
                        Text("VXIplug&&play Driver revision required: A.01.01 or greater", 8, 48, 216, 8),
                        Text("Inguard Firmware revision required:", 8, 58, 216, 8),
                        Text("R7320 A.01.00 or greater", 8, 68, 216, 8),
                        Text("VISA version required: 1.0 or greater", 8, 78, 216, 8),
                    });
}

// The list has no template data and so starts empty; its entries must be added at run time. Its
// height of 60 reaches past the top of the buttons at y = 66, but only the dropped part covers
// them.
DialogTemplate SelectInstrumentBox()
{
    return ModalBox(0, "Select Instrument", 186, 92,
                    {
                        MakeItem(IDC_SELECT_INSTRUMENT_LIST, "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, "",
                                 10, 12, 166, 60),
                        DefaultPush(IDOK, "OK", 30, 66, 50, 14),
                        Push(IDCANCEL, "Cancel", 106, 66, 50, 14),
                    });
}

// An entry starts at x = 65 and is 92 wide, so its spin arrows sit flush at 157 and end at 165, in
// line with the lists and the load button. A label lies 3 units below the top of its entry. The
// tab order is not the screen order: User Name is in the second row but comes last. The logo
// frames of 62 x 17 and 50 x 24 units match the visible sizes of 93 x 28 and 75 x 39 pixels in
// Images.cpp, so change both together.
DialogTemplate MainPanel()
{
    return Panel(177, 173,
                 {
                     Frame(IDC_MAIN_LOGO_FRAME, 4, 0, 168, 28),
                     Frame(IDC_MAIN_BODY_FRAME, 4, 30, 168, 138),
                     Frame(IDC_MAIN_LAMP_FRAME, 10, 32, 154, 18),
                     Frame(IDC_MAIN_MAKER_LOGO, 12, 5, 62, 17, WS_TABSTOP),
                     Frame(IDC_MAIN_STANDARD_LOGO, 117, 2, 50, 24),
                     Frame(IDC_MAIN_ADDRESS_BOX, 13, 35, 101, 12),
                     OwnerDrawn(IDC_MAIN_ACTIVE_LAMP, "", 140, 35, 16, 12, 0),
                     CentredText("Active", 115, 37, 24, 8, WS_GROUP),
                     List(IDC_MAIN_FUNCTION_LIST, 65, 55, 100, 72, MainFunctions()),
                     Label("Function", 10, 57, 47, 8),
                     FixedEntry(IDC_MAIN_FREQUENCY_EDIT, 65, 86, 92, 14),
                     Spin(IDC_MAIN_FREQUENCY_SPIN, 157, 86, 8, 14),
                     Label("Frequency", 10, 89, 47, 8),
                     Spin(IDC_MAIN_AMPLITUDE_SPIN, 157, 102, 8, 14),
                     FixedEntry(IDC_MAIN_AMPLITUDE_EDIT, 65, 102, 92, 14),
                     Label("Amplitude", 10, 105, 48, 8),
                     Spin(IDC_MAIN_OFFSET_SPIN, 157, 118, 8, 14),
                     FixedEntry(IDC_MAIN_OFFSET_EDIT, 65, 118, 92, 14),
                     Label("Offset", 10, 121, 50, 8),
                     OwnerDrawn(IDC_MAIN_LOAD_BUTTON, "load", 65, 151, 100, 14),
                     Label("Load", 10, 154, 45, 8),
                     FixedEntry(IDC_MAIN_DUTY_CYCLE_EDIT, 65, 134, 92, 14),
                     Spin(IDC_MAIN_DUTY_CYCLE_SPIN, 157, 134, 8, 14),
                     Label("Duty Cycle", 10, 137, 47, 8),
                     Label("User Name", 10, 73, 49, 8),
                     FixedEntry(IDC_MAIN_USER_NAME_EDIT, 65, 70, 92, 14),
                     Spin(IDC_MAIN_USER_NAME_SPIN, 157, 70, 8, 14),
                 });
}

// No item here sets WS_GROUP, so the whole panel is one group and the arrow keys can go through
// all its buttons. Tab visits Read Error Queue, Phase Lock, Status Byte, Clear Status and OPC?, in
// that order. The three large frames enclose the error, status and OPC rows, so moving a row means
// checking its frame as well.
DialogTemplate StatusPanel()
{
    return Panel(177, 177,
                 {
                     Frame(IDC_STATUS_TITLE, 8, 4, 160, 12),
                     Frame(IDC_STATUS_ERROR_FRAME, 8, 20, 160, 36),
                     Frame(IDC_STATUS_STATUS_FRAME, 8, 59, 160, 76),
                     Frame(IDC_STATUS_OPC_FRAME, 8, 140, 160, 32),
                     CentredText("Error", 12, 32, 28, 7),
                     // Every button is a tab stop, so that the keyboard reaches the panel;
                     // the first one has the focus when it opens.
                     Push(IDC_STATUS_READ_ERROR_QUEUE, "Read Error Queue", 44, 23, 63, 12),
                     Text("Number", 108, 26, 28, 8),
                     Frame(IDC_STATUS_ERROR_NUMBER, 136, 24, 28, 12),
                     Text("Message", 12, 42, 30, 8),
                     Frame(IDC_STATUS_ERROR_MESSAGE, 44, 40, 120, 12),
                     Text("Phase Lock", 15, 69, 50, 8),
                     OwnerDrawn(IDC_STATUS_PHASE_LOCK, "", 70, 66, 90, 14),
                     Text("Status Byte", 15, 95, 45, 9),
                     OwnerDrawn(IDC_STATUS_STATUS_BYTE, "", 70, 92, 90, 14),
                     Push(IDC_STATUS_CLEAR_STATUS, "Clear Status", 15, 115, 145, 14),
                     Push(IDC_STATUS_QUERY_OPC, "OPC?", 15, 150, 145, 14),
                 });
}

// The state button is listed first although it is the lowest row, so it is the first tab stop; the
// FM, Burst, Sweep and FSK panels do the same. Function also precedes Source in the tab order,
// though Source is above it on screen.
DialogTemplate AmPanel()
{
    return Panel(177, 177,
                 {
                     OwnerDrawn(IDC_AM_STATE_BUTTON, "Am State", 65, 110, 100, 14),
                     Frame(IDC_AM_TITLE, 8, 4, 160, 12),
                     Label("Function", 10, 43, 51, 8),
                     List(IDC_AM_FUNCTION_LIST, 65, 40, 100, 97, kWaveforms),
                     Label("Source", 10, 25, 47, 8),
                     List(IDC_AM_SOURCE_LIST, 65, 22, 100, 43, {"Both", "External"}),
                     Label("Depth", 10, 77, 45, 8),
                     Entry(IDC_AM_DEPTH_EDIT, 65, 74, 92, 14),
                     Spin(IDC_AM_DEPTH_SPIN, 157, 74, 8, 14),
                     Label("User Name", 10, 60, 42, 8),
                     Entry(IDC_AM_USER_NAME_EDIT, 65, 57, 92, 14),
                     Spin(IDC_AM_USER_NAME_SPIN, 157, 57, 8, 14),
                     Entry(IDC_AM_FREQUENCY_EDIT, 65, 90, 92, 14),
                     Spin(IDC_AM_FREQUENCY_SPIN, 157, 90, 8, 14),
                     Label("Frequency", 10, 93, 43, 8),
                     Label("State", 10, 113, 43, 8),
                 });
}

// Unlike the AM panel it has no source list. After the state button, Tab follows the rows
// downwards: Function, User Name, Deviation, Frequency.
DialogTemplate FmPanel()
{
    return Panel(177, 178,
                 {
                     OwnerDrawn(IDC_FM_STATE_BUTTON, "FM State", 65, 93, 100, 14),
                     Frame(IDC_FM_TITLE, 8, 4, 160, 12),
                     Label("Function", 10, 25, 49, 8),
                     List(IDC_FM_FUNCTION_LIST, 65, 23, 100, 76, kWaveforms),
                     Label("User Name", 10, 43, 46, 8),
                     Entry(IDC_FM_USER_NAME_EDIT, 65, 40, 92, 14),
                     Spin(IDC_FM_USER_NAME_SPIN, 157, 40, 8, 14),
                     Entry(IDC_FM_DEVIATION_EDIT, 65, 58, 92, 14),
                     Spin(IDC_FM_DEVIATION_SPIN, 157, 58, 8, 14),
                     Spin(IDC_FM_FREQUENCY_SPIN, 157, 75, 8, 14),
                     Label("Deviation", 10, 61, 51, 8),
                     Entry(IDC_FM_FREQUENCY_EDIT, 65, 75, 92, 14),
                     Label("Frequency", 10, 78, 48, 8),
                     Label("State", 10, 96, 49, 8),
                 });
}

// The three entries are listed after the trigger button, so Tab reaches Count, Phase and Rate last
// although they are in the upper half. Their labels stand apart from them in the list, which does
// no harm because no label has a mnemonic that would pass the focus to the next control.
DialogTemplate BurstPanel()
{
    return Panel(177, 178,
                 {
                     OwnerDrawn(IDC_BURST_STATE_BUTTON, "State", 65, 133, 100, 14),
                     Frame(IDC_BURST_TITLE, 8, 4, 160, 12),
                     List(IDC_BURST_SOURCE_LIST, 65, 25, 100, 48, {"Burst (Internal)", "Gated (External)"}),
                     Label("Mode (Source)", 10, 28, 49, 8),
                     Label("Count", 10, 45, 51, 8),
                     Label("Phase", 10, 63, 52, 8),
                     Label("Rate", 10, 80, 49, 8),
                     List(IDC_BURST_TRIGGER_SOURCE_LIST, 65, 95, 100, 96, kTriggerSources),
                     Label("Trigger Source", 10, 98, 54, 8),
                     OwnerDrawn(IDC_BURST_SLOPE_BUTTON, "Trig Slope", 65, 112, 100, 14),
                     Label("Trigger Slope", 10, 115, 51, 8),
                     Label("Burst State", 10, 135, 51, 8),
                     Push(IDC_BURST_TRIGGER_BUTTON, "Send BUS Trigger", 10, 157, 155, 14),
                     Entry(IDC_BURST_COUNT_EDIT, 65, 42, 92, 14),
                     Entry(IDC_BURST_PHASE_EDIT, 66, 59, 92, 14),
                     Entry(IDC_BURST_RATE_EDIT, 65, 77, 92, 14),
                     Spin(IDC_BURST_COUNT_SPIN, 157, 42, 8, 14),
                     Spin(IDC_BURST_RATE_SPIN, 157, 77, 8, 14),
                     Spin(IDC_BURST_PHASE_SPIN, 157, 59, 8, 14),
                 });
}

// Takes the same trigger list as the Burst panel, so a source index means the same in both. Tab
// goes from the state button down through Start, Stop, Time, Spacing, Trigger Source and Slope to
// the trigger button.
DialogTemplate SweepPanel()
{
    return Panel(177, 178,
                 {
                     OwnerDrawn(IDC_SWEEP_STATE_BUTTON, "Sweep State", 65, 129, 100, 14),
                     Frame(IDC_SWEEP_TITLE, 8, 4, 160, 12),
                     Entry(IDC_SWEEP_START_EDIT, 65, 25, 92, 14),
                     Label("Start Frequency", 10, 28, 56, 8),
                     Spin(IDC_SWEEP_START_SPIN, 157, 25, 8, 14),
                     Entry(IDC_SWEEP_STOP_EDIT, 65, 43, 92, 14),
                     Spin(IDC_SWEEP_STOP_SPIN, 157, 43, 8, 14),
                     Spin(IDC_SWEEP_TIME_SPIN, 157, 61, 8, 14),
                     Label("Stop Frequency", 10, 46, 55, 8),
                     Entry(IDC_SWEEP_TIME_EDIT, 65, 61, 92, 14),
                     Label("Sweep Time", 10, 64, 54, 8),
                     List(IDC_SWEEP_SPACING_LIST, 65, 79, 100, 30, {"Linear", "Log"}),
                     Label("Spacing", 10, 82, 51, 8),
                     Label("Trigger Source", 10, 99, 53, 8),
                     Label("State", 10, 133, 48, 8),
                     List(IDC_SWEEP_TRIGGER_SOURCE_LIST, 65, 95, 100, 96, kTriggerSources),
                     OwnerDrawn(IDC_SWEEP_SLOPE_BUTTON, "Trigger Slope", 65, 111, 100, 14),
                     Label("Trigger Slope", 10, 114, 53, 8),
                     Push(IDC_SWEEP_TRIGGER_BUTTON, "Send BUS Trigger", 10, 157, 155, 14),
                 });
}

// The trigger list leaves out "Immediate" and "BUS", so "External" is 0 and TTLTn is 1 + n: TTLT0
// is 1 here but 3 in kTriggerSources. An index must not be carried over between the two. There is
// no BUS trigger button either.
DialogTemplate FskPanel()
{
    return Panel(177, 178,
                 {
                     OwnerDrawn(IDC_FSK_STATE_BUTTON, "Fsk State", 66, 95, 100, 14),
                     Frame(IDC_FSK_TITLE, 8, 4, 160, 12),
                     Entry(IDC_FSK_HOP_FREQUENCY_EDIT, 65, 25, 92, 14),
                     Entry(IDC_FSK_HOP_RATE_EDIT, 65, 43, 92, 14),
                     Label("Hop Frequency", 10, 28, 55, 8),
                     Label("Hop Rate", 10, 46, 50, 8),
                     Spin(IDC_FSK_HOP_RATE_SPIN, 157, 43, 8, 14),
                     Spin(IDC_FSK_HOP_FREQUENCY_SPIN, 157, 25, 8, 14),
                     List(IDC_FSK_SOURCE_LIST, 65, 61, 100, 44, {"Internal", "Trigger Source"}),
                     Label("Fsk Source", 10, 64, 49, 8),
                     List(IDC_FSK_TRIGGER_SOURCE_LIST, 65, 78, 100, 96,
                          {"External", "TTLT0", "TTLT1", "TTLT2", "TTLT3", "TTLT4", "TTLT5", "TTLT6", "TTLT7"}),
                     Label("Trigger Source", 10, 82, 53, 8),
                     Label("State", 10, 98, 47, 8),
                 });
}

} // namespace

// Files each template under the number by which it is looked up. A new dialog needs its IDD_
// constant, a function above and a line here.
void AddDialogTemplates(ResourceSet& set)
{
    set.dialogs[IDD_ABOUTBOX] = AboutBox();
    set.dialogs[IDD_MAIN_PANEL] = MainPanel();
    set.dialogs[IDD_STATUS_PANEL] = StatusPanel();
    set.dialogs[IDD_SELECT_INSTRUMENT] = SelectInstrumentBox();
    set.dialogs[IDD_AM_PANEL] = AmPanel();
    set.dialogs[IDD_FM_PANEL] = FmPanel();
    set.dialogs[IDD_BURST_PANEL] = BurstPanel();
    set.dialogs[IDD_SWEEP_PANEL] = SweepPanel();
    set.dialogs[IDD_FSK_PANEL] = FskPanel();
}
