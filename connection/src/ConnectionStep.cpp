#include "connection/ConnectionStep.h"

#include "app/SfpApp.h"
#include "classlib/MessageBox.h"
#include "connection/InstrumentConnector.h"

void RunConnectionStep(CSfpApp& app, const ConnectionServices& services)
{
    if (app.m_pInstrument != nullptr)
        return;
    app.BeginWaitCursor();

    ConnectionOutcome outcome = CInstrumentConnector(services, app.m_lpCmdLine).Connect();
    if (outcome.messageId != 0)
        AfxMessageBox(outcome.messageId, MB_OK);
    if (!outcome.chosen) {
        app.CreateSimulatedInstrument();
        return;
    }

    const ChosenResource& chosen = *outcome.chosen;
    app.m_strResourceName = chosen.resourceName;
    app.m_nSlot = chosen.slot;
    app.m_nLogicalAddress = chosen.logicalAddress;
    if (chosen.interfaceType)
        app.m_nInterfaceType = *chosen.interfaceType;
    app.OpenDriverSession(chosen.resourceName, outcome.driverLibrary);
}
