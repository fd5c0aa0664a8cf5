// The Burst, FSK and Sweep panels' tests run on the panel tests' shared fixture,
// control ids and table cases.
#ifndef SFP_TESTS_PANELS2_TRIGGERPANELFIXTURE_H
#define SFP_TESTS_PANELS2_TRIGGERPANELFIXTURE_H

#include "PanelCases.h"
#include "PanelControlIds.h"
#include "PanelFixture.h"

using TriggerPanelTest = PanelFixture;

#endif
