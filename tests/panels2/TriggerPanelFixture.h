// The Burst, FSK and Sweep panels' control ids, and a fixture that opens one of
// them on the panel tests' recording instrument.
#ifndef SFP_TESTS_PANELS2_TRIGGERPANELFIXTURE_H
#define SFP_TESTS_PANELS2_TRIGGERPANELFIXTURE_H

#include <ostream>

#include "PanelFixture.h"
#include "panels/BurstPanelDlg.h"
#include "panels/FskPanelDlg.h"
#include "panels/SweepPanelDlg.h"

enum class Panel { Burst, Fsk, Sweep };

inline const char* PanelName(Panel panel)
{
    switch (panel) {
    case Panel::Burst:
        return "Burst";
    case Panel::Fsk:
        return "FSK";
    case Panel::Sweep:
        return "Sweep";
    }
    return "?";
}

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

class TriggerPanelTest : public PanelFixture {
public:
    void OpenPanel(Panel which)
    {
        switch (which) {
        case Panel::Burst:
            Open<CBurstPanelDlg>();
            break;
        case Panel::Fsk:
            Open<CFskPanelDlg>();
            break;
        case Panel::Sweep:
            Open<CSweepPanelDlg>();
            break;
        }
    }

    // Puts new values in the instrument's cache and shows them, as the main
    // window's Sync would; then forgets the calls.
    template <class Change>
    void Cache(Change&& change)
    {
        change(*instrument);
        panel->Refill();
        instrument->ClearCalls();
    }
};

#endif
