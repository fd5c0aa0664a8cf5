/*
 * Describes the main window's menu bar as nested data, three popups with their commands, and files
 * it in the resource set under IDR_MAINFRAME. Each command carries the ID_ number that identifies
 * it.
 */
#include "resources/ResourceIds.h"
#include "resources/SfpResources.h"

void AddMenus(ResourceSet& set)
{
    MenuTemplate mainMenu;
    // Popups have id 0, as they only open. The Help entry with empty text and `true` is the
    // separator line.
    mainMenu.popups = {
        {"&System",
         0,
         false,
         {
             {"&Reset", ID_SYSTEM_RESET, false, {}},
             {"&Sync", ID_SYSTEM_SYNC, false, {}},
             {"Self &Test", ID_SYSTEM_SELFTEST, false, {}},
             {"E&xit", ID_SYSTEM_EXIT, false, {}},
         }},
        {"&Panels",
         0,
         false,
         {
             {"&Main Panel", ID_PANELS_MAIN, false, {}},
             {"&AM Panel", ID_PANELS_AM, false, {}},
             {"&BM Panel", ID_PANELS_BURST, false, {}},
             {"&FM Panel", ID_PANELS_FM, false, {}},
             {"F&SK Panel", ID_PANELS_FSK, false, {}},
             {"S&weep Panel", ID_PANELS_SWEEP, false, {}},
             {"&Status ", ID_PANELS_STATUS, false, {}},
         }},
        {"&Help",
         0,
         false,
         {
             {"&Help Contents", ID_HELP_CONTENTS, false, {}},
             {"", 0, true, {}},
             {"&About...", ID_HELP_ABOUT, false, {}},
         }},
    };
    set.menus[IDR_MAINFRAME] = mainMenu;
}
