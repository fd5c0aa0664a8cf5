// Numbers of the program's resources: string-table entries, dialog templates,
// the menu, bitmaps and the icon (the templates' controls: ControlIds.h).
#ifndef SFP_RESOURCES_RESOURCEIDS_H
#define SFP_RESOURCES_RESOURCEIDS_H

// String table.
constexpr unsigned IDS_SELF_TEST_PASSED = 3; // "Self Test Passed."
constexpr unsigned IDS_STATUS_PANEL = 6; // "Status Panel"
constexpr unsigned IDS_MAIN_PANEL = 7; // "Main Panel"
constexpr unsigned IDS_TIME_OUT = 8; // "Time Out !"
constexpr unsigned IDS_INSTRUMENT_ERROR = 9; // "Instrument reports error: %ld  %s"
constexpr unsigned IDS_API_FAILURE = 10; // "API failure."
constexpr unsigned IDS_ID_PREFIX = 12; // "CORVANE,R7320"
constexpr unsigned IDS_NO_DRIVER = 15;
constexpr unsigned IDS_NO_VISA = 16;
constexpr unsigned IDS_RM_FAILED = 17;
constexpr unsigned IDS_NO_INSTRUMENT = 18;
constexpr unsigned IDS_TOO_FAST = 24; // "I/O requests too fast."
constexpr unsigned IDS_LOAD_50_OHMS = 25; // "50 Ohms"
constexpr unsigned IDS_LOAD_INFINITY = 26; // "Infinity"
constexpr unsigned IDS_AM_PANEL = 27;
constexpr unsigned IDS_FM_PANEL = 28;
constexpr unsigned IDS_BURST_PANEL = 29;
constexpr unsigned IDS_SWEEP_PANEL = 30;
constexpr unsigned IDS_OFF = 31;
constexpr unsigned IDS_ON = 32;
constexpr unsigned IDS_SLOPE_INVERTED = 33;
constexpr unsigned IDS_SLOPE_NORMAL = 34;
constexpr unsigned IDS_FSK_PANEL = 35;
constexpr unsigned IDS_NO_HELP_FILE = 40; // help file missing or not openable; %s: where it was looked for
// Standard VISA errors shown in place of "API failure." (instrument/VisaStatusMessage).
constexpr unsigned IDS_VISA_CONN_LOST = 41;
constexpr unsigned IDS_VISA_RSRC_NFOUND = 42;
constexpr unsigned IDS_VISA_INV_RSRC_NAME = 43;
constexpr unsigned IDS_VISA_RSRC_LOCKED = 44;
constexpr unsigned IDS_VISA_RSRC_BUSY = 45;
constexpr unsigned IDS_VISA_IO = 46;
constexpr unsigned IDS_VISA_INV_SESSION = 47;
constexpr unsigned IDS_READ_FROM_INSTRUMENT = 48; // the context menu's item of a panel control
constexpr unsigned IDS_MAIN_WINDOW_TITLE = 32760; // "Corvane R7320A"
constexpr unsigned IDS_APP_TITLE = 57344; // "Corvane R7320 SFP"

// Dialog templates.
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDD_MAIN_PANEL = 103;
constexpr unsigned IDD_STATUS_PANEL = 106;
constexpr unsigned IDD_SELECT_INSTRUMENT = 107;
constexpr unsigned IDD_AM_PANEL = 116;
constexpr unsigned IDD_FM_PANEL = 117;
constexpr unsigned IDD_BURST_PANEL = 118;
constexpr unsigned IDD_SWEEP_PANEL = 119;
constexpr unsigned IDD_FSK_PANEL = 124;

// Menu, icon and bitmaps.
constexpr unsigned IDR_MAINFRAME = 102; // the main window's menu
constexpr unsigned IDI_APPICON = 128;
constexpr unsigned IDB_MAKER_LOGO = 104; // 128 x 39
constexpr unsigned IDB_STANDARD_LOGO = 105; // 77 x 41

// Menu commands.
constexpr unsigned ID_SYSTEM_SELFTEST = 32771;
constexpr unsigned ID_SYSTEM_SYNC = 32772;
constexpr unsigned ID_SYSTEM_EXIT = 32773;
constexpr unsigned ID_SYSTEM_RESET = 32774;
constexpr unsigned ID_HELP_CONTENTS = 32775;
constexpr unsigned ID_HELP_ABOUT = 32776;
constexpr unsigned ID_PANELS_MAIN = 32777;
constexpr unsigned ID_PANELS_STATUS = 32778;
constexpr unsigned ID_PANELS_AM = 32781;
constexpr unsigned ID_PANELS_BURST = 32782;
constexpr unsigned ID_PANELS_FM = 32783;
constexpr unsigned ID_PANELS_SWEEP = 32784;
constexpr unsigned ID_PANELS_FSK = 32785;

// The context menu of a panel control.
constexpr unsigned ID_READ_FROM_INSTRUMENT = 32786;

#endif
