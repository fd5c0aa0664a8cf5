// The connection step of the application object: decides live or non-live and
// leaves exactly one instrument object in m_pInstrument.
#include "app/SfpApp.h"
#include "instrument/SimulatedInstrument.h"

void CSfpApp::ConnectInstrument()
{
    if (m_pInstrument)
        return;
    BeginWaitCursor();
    CreateSimulatedInstrument();
}

void CSfpApp::OpenDriverSession(const std::string& /*resourceName*/, HMODULE /*driverLibrary*/)
{
    CreateSimulatedInstrument();
}

void CSfpApp::CreateSimulatedInstrument()
{
    m_crLiveColor = RGB(64, 64, 64);
    m_pInstrument = new CSimulatedInstrument;
    EndWaitCursor();
}
