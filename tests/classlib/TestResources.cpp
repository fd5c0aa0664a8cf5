/*
 * Builds in code the resources that the class-library tests look up by number: strings, two
 * dialogs, a menu and a small bitmap. Build fills one ResourceSet, using Item to make each dialog
 * control, and Resources hands out that set. Tests install its address with AfxSetResourceSet
 * before they create windows. Several tests repeat numbers from here, such as sizes, positions and
 * item counts, so a change here has to be made there too.
 */
#include "TestResources.h"

namespace testres {

namespace {

// Positions and sizes are in dialog units, not pixels. Labels share the id -1, so they cannot be
// told apart by id. The list is for combo boxes and stays empty for other controls.
DialogItemTemplate Item(int id, const char* cls, DWORD style, const char* text, int x, int y, int cx, int cy,
                        std::vector<std::string> list = {})
{
    DialogItemTemplate t;
    t.id = id;
    t.className = cls;
    t.style = style;
    t.text = text;
    t.x = x;
    t.y = y;
    t.cx = cx;
    t.cy = cy;
    t.listData = std::move(list);
    return t;
}

ResourceSet Build()
{
    ResourceSet set;
    set.strings[AFX_IDS_APP_TITLE] = "Test Application";
    set.strings[7] = "Seven";

    DialogTemplate panel;
    panel.style = WS_CHILD | WS_VISIBLE | DS_SETFONT;
    panel.cx = 177;
    panel.cy = 120;
    panel.items = {
        Item(kFrame, "Static", SS_BLACKFRAME, "", 4, 2, 168, 20),
        Item(-1, "Static", SS_LEFT | WS_GROUP, "Value", 10, 33, 47, 8),
        Item(kEdit, "Edit", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, "", 65, 30, 92, 14),
        Item(kSpin, "ScrollBar", SBS_VERT, "", 157, 30, 8, 14),
        Item(kApply, "Button", BS_PUSHBUTTON | WS_TABSTOP, "&Apply", 10, 50, 50, 14),
        Item(-1, "Static", SS_LEFT | WS_GROUP, "Load", 10, 73, 45, 8),
        Item(kToggle, "Button", BS_OWNERDRAW | WS_TABSTOP, "toggle", 65, 70, 100, 14),
        Item(-1, "Static", SS_LEFT | WS_GROUP, "Function", 10, 91, 47, 8),
        Item(kList, "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, "", 65, 88, 100, 60,
             {"Sinusoid", "Square", "Triangle"}),
        Item(kEdit2, "Edit", WS_BORDER | WS_TABSTOP, "", 65, 105, 40, 14),
    };
    set.dialogs[kPanel] = panel;

    DialogTemplate modal;
    modal.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;
    modal.caption = "Select Instrument";
    modal.cx = 186;
    modal.cy = 92;
    modal.items = {
        Item(kModalList, "ComboBox", CBS_DROPDOWNLIST | WS_TABSTOP, "", 10, 10, 160, 60, {"A", "B"}),
        Item(IDOK, "Button", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 20, 60, 50, 14),
        Item(IDCANCEL, "Button", BS_PUSHBUTTON | WS_TABSTOP, "Cancel", 100, 60, 50, 14),
    };
    set.dialogs[kModal] = modal;

    MenuTemplate menu;
    MenuItemTemplate file;
    file.text = "&File";
    // Each entry gives text, command id, separator flag and children. The one with empty text and
    // id 0 is the separator.
    file.children = {{"&First", kCmdFirst, false, {}},
                     {"", 0, true, {}},
                     {"Se&cond", kCmdSecond, false, {}},
                     {"E&xit", kCmdExit, false, {}}};
    menu.popups = {file};
    set.menus[kMenu] = menu;

    BitmapResource bitmap;
    bitmap.width = 3;
    bitmap.height = 2;
    // Six pixels for 3 x 2, each of a different colour, so a swapped row or column would show.
    bitmap.pixels = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)};
    set.bitmaps[50] = bitmap;
    return set;
}

} // namespace

const ResourceSet& Resources()
{
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid between tests.
    static const ResourceSet set = Build();
    return set;
}

} // namespace testres
