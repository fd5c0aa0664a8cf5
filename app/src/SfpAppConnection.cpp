// The application's side of the connection step: it runs the step and keeps
// what the step came to.
#include <utility>

#include "app/SfpApp.h"
#include "connection/ConnectionServices.h"
#include "connection/ConnectionStep.h"

void CSfpApp::ConnectInstrument()
{
    if (m_pInstrument != nullptr)
        return;
    KeepConnection(RunConnectionStep(m_lpCmdLine, SystemConnectionServices(m_pMainWnd)));
}

void CSfpApp::KeepConnection(ConnectionResult result)
{
    m_pInstrument = result.instrument.release();
    m_crLiveColor = result.crLiveColor;
    if (!result.chosen)
        return;
    const ChosenResource& chosen = *result.chosen;
    m_strResourceName = chosen.resourceName;
    m_nSlot = chosen.slot;
    m_nLogicalAddress = chosen.logicalAddress;
    // An interface type that could not be read leaves the recorded one as it was.
    if (chosen.interfaceType)
        m_nInterfaceType = *chosen.interfaceType;
}
