// The Burst, FSK and Sweep panels' tests run on the panel tests' shared fixture
// and table cases.
#ifndef SFP_TESTS_PANELS2_TRIGGERPANELFIXTURE_H
#define SFP_TESTS_PANELS2_TRIGGERPANELFIXTURE_H

#include "PanelCases.h"
#include "PanelFixture.h"
#include "resources/ControlIds.h"

using TriggerPanelTest = PanelFixture;

#endif
