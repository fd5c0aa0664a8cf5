// The application object's connection members; the work is done by the
// connection step and the driver library.
#include "app/SfpApp.h"
#include "connection/CommandLineSwitches.h"
#include "connection/ConnectionStep.h"
#include "connection/DriverLibrary.h"
#include "instrument/DriverInstrument.h"
#include "instrument/SimulatedInstrument.h"

void CSfpApp::ConnectInstrument() { RunConnectionStep(*this, SystemConnectionServices(m_pMainWnd)); }

void CSfpApp::OpenDriverSession(const std::string& resourceName, HMODULE driverLibrary)
{
    const bool reset = CCommandLineSwitches(m_lpCmdLine).Has('r');
    std::optional<ViSession> session = CDriverLibrary::OpenSession(driverLibrary, resourceName, reset);
    if (!session) {
        CreateSimulatedInstrument();
        return;
    }
    m_crLiveColor = RGB(0, 255, 0);
    m_pInstrument = new CDriverInstrument(*session, driverLibrary);
    EndWaitCursor();
}

void CSfpApp::CreateSimulatedInstrument()
{
    m_crLiveColor = RGB(64, 64, 64);
    m_pInstrument = new CSimulatedInstrument;
    EndWaitCursor();
}
