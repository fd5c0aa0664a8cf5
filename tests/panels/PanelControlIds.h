// The control ids of the panels' dialog templates, one namespace a panel, as
// the tests reach the controls (the program's sources keep them in the panels'
// tables).
#ifndef SFP_TESTS_PANELS_PANELCONTROLIDS_H
#define SFP_TESTS_PANELS_PANELCONTROLIDS_H

// Main, template 103.
namespace mainpanel {
constexpr int kActiveLamp = 1004;
constexpr int kAddressBox = 1011;
constexpr int kBodyFrame = 1012;
constexpr int kFunctionList = 1056;
constexpr int kFrequency = 1057;
constexpr int kFrequencySpin = 1058;
constexpr int kAmplitudeSpin = 1059;
constexpr int kAmplitude = 1060;
constexpr int kOffsetSpin = 1061;
constexpr int kOffset = 1062;
constexpr int kLoad = 1063;
constexpr int kDuty = 1064;
constexpr int kDutySpin = 1065;
constexpr int kName = 1066;
constexpr int kNameSpin = 1067;
constexpr int kRampIndex = 3; // "Ramp" in the function list
} // namespace mainpanel

// Status, template 106.
namespace statuspanel {
constexpr int kReadErrorQueue = 1015;
constexpr int kErrorNumber = 1016;
constexpr int kErrorMessage = 1017;
constexpr int kStatusByte = 1022;
constexpr int kQueryOpc = 1023;
constexpr int kClearStatus = 1025;
constexpr int kPhaseLock = 1027;
} // namespace statuspanel

// AM, template 116.
namespace am {
constexpr int kTitle = 1066;
constexpr int kFunctionList = 1068;
constexpr int kSourceList = 1069;
constexpr int kDepth = 1070;
constexpr int kDepthSpin = 1071;
constexpr int kName = 1072;
constexpr int kNameSpin = 1073;
constexpr int kFrequency = 1074;
constexpr int kFrequencySpin = 1075;
constexpr int kState = 1076;
} // namespace am

// FM, template 117.
namespace fm {
constexpr int kTitle = 1064;
constexpr int kFunctionList = 1077;
constexpr int kName = 1078;
constexpr int kNameSpin = 1079;
constexpr int kDeviation = 1080;
constexpr int kDeviationSpin = 1081;
constexpr int kFrequencySpin = 1082;
constexpr int kFrequency = 1083;
constexpr int kState = 1084;
} // namespace fm

// Burst, template 118.
namespace burst {
constexpr int kTitle = 1067;
constexpr int kTriggerSourceList = 1092;
constexpr int kSourceList = 1094;
constexpr int kSlope = 1098;
constexpr int kState = 1099;
constexpr int kTrigger = 1100;
constexpr int kCount = 1101;
constexpr int kPhase = 1102;
constexpr int kRate = 1103;
constexpr int kCountSpin = 1104;
constexpr int kRateSpin = 1105;
constexpr int kPhaseSpin = 1106;
} // namespace burst

// FSK, template 124.
namespace fsk {
constexpr int kTitle = 1105;
constexpr int kHopFrequency = 1106;
constexpr int kHopRate = 1107;
constexpr int kHopRateSpin = 1108;
constexpr int kHopFrequencySpin = 1109;
constexpr int kSourceList = 1110;
constexpr int kTriggerSourceList = 1111;
constexpr int kState = 1112;
} // namespace fsk

// Sweep, template 119.
namespace sweep {
constexpr int kTitle = 1065;
constexpr int kStart = 1085;
constexpr int kStartSpin = 1086;
constexpr int kStop = 1087;
constexpr int kStopSpin = 1088;
constexpr int kTimeSpin = 1089;
constexpr int kTime = 1090;
constexpr int kSpacingList = 1091;
constexpr int kState = 1093;
constexpr int kTriggerSourceList = 1094;
constexpr int kSlope = 1113;
constexpr int kTrigger = 1114;
} // namespace sweep

#endif
