// Control ids of the dialog templates (DialogTemplates.cpp), one group a
// template: IDC_<template>_<control>. Ids are unique within a template only;
// templates reuse each other's numbers (1064 is the Main panel's duty cycle and
// the FM panel's title). Statics without an id of their own (labels) are -1 in
// the templates and have no name here.
#ifndef SFP_RESOURCES_CONTROLIDS_H
#define SFP_RESOURCES_CONTROLIDS_H

// About box, template 100 (besides IDOK).
constexpr int IDC_ABOUT_ICON = 1003; // the application icon

// Select Instrument box, template 107 (besides IDOK and IDCANCEL).
constexpr int IDC_SELECT_INSTRUMENT_LIST = 1042; // the candidate resources

// Main panel, template 103.
constexpr int IDC_MAIN_LOGO_FRAME = 1000; // banner behind the two logos
constexpr int IDC_MAIN_STANDARD_LOGO = 1001;
constexpr int IDC_MAIN_MAKER_LOGO = 1002;
constexpr int IDC_MAIN_ACTIVE_LAMP = 1004; // the "Active" lamp
constexpr int IDC_MAIN_LAMP_FRAME = 1006; // box around the address and the lamp
constexpr int IDC_MAIN_ADDRESS_BOX = 1011; // the instrument's address
constexpr int IDC_MAIN_BODY_FRAME = 1012; // box around the settings; parks the focus
constexpr int IDC_MAIN_FUNCTION_LIST = 1056;
constexpr int IDC_MAIN_FREQUENCY_EDIT = 1057;
constexpr int IDC_MAIN_FREQUENCY_SPIN = 1058;
constexpr int IDC_MAIN_AMPLITUDE_SPIN = 1059;
constexpr int IDC_MAIN_AMPLITUDE_EDIT = 1060;
constexpr int IDC_MAIN_OFFSET_SPIN = 1061;
constexpr int IDC_MAIN_OFFSET_EDIT = 1062;
constexpr int IDC_MAIN_LOAD_BUTTON = 1063;
constexpr int IDC_MAIN_DUTY_CYCLE_EDIT = 1064;
constexpr int IDC_MAIN_DUTY_CYCLE_SPIN = 1065;
constexpr int IDC_MAIN_USER_NAME_EDIT = 1066;
constexpr int IDC_MAIN_USER_NAME_SPIN = 1067;

// Status panel, template 106.
constexpr int IDC_STATUS_READ_ERROR_QUEUE = 1015; // push button
constexpr int IDC_STATUS_ERROR_NUMBER = 1016;
constexpr int IDC_STATUS_ERROR_MESSAGE = 1017;
constexpr int IDC_STATUS_TITLE = 1018;
constexpr int IDC_STATUS_STATUS_BYTE = 1022; // read-out button
constexpr int IDC_STATUS_QUERY_OPC = 1023; // push button "OPC?"
constexpr int IDC_STATUS_STATUS_FRAME = 1024; // box around phase lock, status byte and Clear Status
constexpr int IDC_STATUS_CLEAR_STATUS = 1025; // push button
constexpr int IDC_STATUS_ERROR_FRAME = 1026; // box around the error queue's controls
constexpr int IDC_STATUS_PHASE_LOCK = 1027; // read-out button
constexpr int IDC_STATUS_OPC_FRAME = 1049; // box around "OPC?"

// AM panel, template 116.
constexpr int IDC_AM_TITLE = 1066;
constexpr int IDC_AM_FUNCTION_LIST = 1068;
constexpr int IDC_AM_SOURCE_LIST = 1069;
constexpr int IDC_AM_DEPTH_EDIT = 1070;
constexpr int IDC_AM_DEPTH_SPIN = 1071;
constexpr int IDC_AM_USER_NAME_EDIT = 1072;
constexpr int IDC_AM_USER_NAME_SPIN = 1073;
constexpr int IDC_AM_FREQUENCY_EDIT = 1074;
constexpr int IDC_AM_FREQUENCY_SPIN = 1075;
constexpr int IDC_AM_STATE_BUTTON = 1076;

// FM panel, template 117.
constexpr int IDC_FM_TITLE = 1064;
constexpr int IDC_FM_FUNCTION_LIST = 1077;
constexpr int IDC_FM_USER_NAME_EDIT = 1078;
constexpr int IDC_FM_USER_NAME_SPIN = 1079;
constexpr int IDC_FM_DEVIATION_EDIT = 1080;
constexpr int IDC_FM_DEVIATION_SPIN = 1081;
constexpr int IDC_FM_FREQUENCY_SPIN = 1082;
constexpr int IDC_FM_FREQUENCY_EDIT = 1083;
constexpr int IDC_FM_STATE_BUTTON = 1084;

// Burst panel, template 118.
constexpr int IDC_BURST_TITLE = 1067;
constexpr int IDC_BURST_TRIGGER_SOURCE_LIST = 1092;
constexpr int IDC_BURST_SOURCE_LIST = 1094; // the mode: internal burst or external gate
constexpr int IDC_BURST_SLOPE_BUTTON = 1098;
constexpr int IDC_BURST_STATE_BUTTON = 1099;
constexpr int IDC_BURST_TRIGGER_BUTTON = 1100; // "Send BUS Trigger"
constexpr int IDC_BURST_COUNT_EDIT = 1101;
constexpr int IDC_BURST_PHASE_EDIT = 1102;
constexpr int IDC_BURST_RATE_EDIT = 1103;
constexpr int IDC_BURST_COUNT_SPIN = 1104;
constexpr int IDC_BURST_RATE_SPIN = 1105;
constexpr int IDC_BURST_PHASE_SPIN = 1106;

// Sweep panel, template 119.
constexpr int IDC_SWEEP_TITLE = 1065;
constexpr int IDC_SWEEP_START_EDIT = 1085;
constexpr int IDC_SWEEP_START_SPIN = 1086;
constexpr int IDC_SWEEP_STOP_EDIT = 1087;
constexpr int IDC_SWEEP_STOP_SPIN = 1088;
constexpr int IDC_SWEEP_TIME_SPIN = 1089;
constexpr int IDC_SWEEP_TIME_EDIT = 1090;
constexpr int IDC_SWEEP_SPACING_LIST = 1091;
constexpr int IDC_SWEEP_STATE_BUTTON = 1093;
constexpr int IDC_SWEEP_TRIGGER_SOURCE_LIST = 1094;
constexpr int IDC_SWEEP_SLOPE_BUTTON = 1113;
constexpr int IDC_SWEEP_TRIGGER_BUTTON = 1114; // "Send BUS Trigger"

// FSK panel, template 124.
constexpr int IDC_FSK_TITLE = 1105;
constexpr int IDC_FSK_HOP_FREQUENCY_EDIT = 1106;
constexpr int IDC_FSK_HOP_RATE_EDIT = 1107;
constexpr int IDC_FSK_HOP_RATE_SPIN = 1108;
constexpr int IDC_FSK_HOP_FREQUENCY_SPIN = 1109;
constexpr int IDC_FSK_SOURCE_LIST = 1110; // internal rate or a trigger source
constexpr int IDC_FSK_TRIGGER_SOURCE_LIST = 1111;
constexpr int IDC_FSK_STATE_BUTTON = 1112;

#endif
