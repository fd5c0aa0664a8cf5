// Resources: the string table, dialog templates, menus and bitmaps, registered by
// the program (or a test) as data and looked up by number.
#ifndef CLASSLIB_RESOURCES_H
#define CLASSLIB_RESOURCES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "classlib/Types.h"

// One control of a dialog template, in template order.
struct DialogItemTemplate {
    int id = -1; // control id; -1 for statics without an id
    std::string className; // "Button", "Edit", "Static", "ComboBox", "ScrollBar"
    DWORD style = 0; // WS_*, BS_*, ES_*, SS_*, CBS_*, SBS_* (WS_CHILD | WS_VISIBLE implied)
    std::string text; // caption or initial text
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::vector<std::string> listData; // initial entries of a combo box, in order
};

struct DialogTemplate {
    DWORD style = 0; // WS_CHILD/WS_POPUP, WS_CAPTION, WS_SYSMENU, DS_SETFONT, ...
    std::string caption;
    std::string fontName = "MS Sans Serif";
    int pointSize = 8;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::vector<DialogItemTemplate> items;
};

// One item of a menu resource. A popup has children; a separator has none and id 0.
struct MenuItemTemplate {
    std::string text; // with '&' before the mnemonic; empty for a separator
    UINT id = 0;
    bool separator = false;
    std::vector<MenuItemTemplate> children; // non-empty for a popup
};

struct MenuTemplate {
    std::vector<MenuItemTemplate> popups;
};

// A device-independent bitmap: width × height pixels, row-major from the top,
// one COLORREF per pixel.
struct BitmapResource {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;
};

// An icon: an image of the program's own, same layout as a bitmap.
using IconResource = BitmapResource;

struct ResourceSet {
    std::map<UINT, std::string> strings;
    std::map<UINT, DialogTemplate> dialogs;
    std::map<UINT, MenuTemplate> menus;
    std::map<UINT, BitmapResource> bitmaps;
    std::map<UINT, IconResource> icons;
};

// Makes `resources` the set that every look-up below uses (it must outlive its use).
void AfxSetResourceSet(const ResourceSet* resources);
const ResourceSet* AfxGetResourceSet();

// String table entry `id`, or an empty string when there is none.
std::string LoadResourceString(UINT id);
const DialogTemplate* FindDialogTemplate(UINT id);
const MenuTemplate* FindMenuTemplate(UINT id);
const BitmapResource* FindBitmap(UINT id);
const IconResource* FindIcon(UINT id);

#endif
