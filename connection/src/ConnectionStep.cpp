#include "connection/ConnectionStep.h"

#include <utility>

#include "classlib/CCmdTarget.h"
#include "classlib/MessageBox.h"
#include "connection/CommandLineSwitches.h"
#include "connection/DriverLibrary.h"
#include "connection/InstrumentConnector.h"
#include "instrument/DriverInstrument.h"
#include "instrument/SimulatedInstrument.h"

namespace {

constexpr COLORREF kLiveGreen = RGB(0, 255, 0);
constexpr COLORREF kNonLiveGrey = RGB(64, 64, 64);

} // namespace

ConnectionResult RunConnectionStep(const std::string& commandLine, const ConnectionServices& services)
{
    CWaitCursor wait; // ended once, whichever way the step ends
    ConnectionOutcome outcome = CInstrumentConnector(services, commandLine).Connect();
    if (outcome.messageId != 0)
        AfxMessageBox(outcome.messageId, MB_OK);
    if (!outcome.chosen)
        return CreateSimulatedInstrument();

    ConnectionResult result = OpenDriverSession(commandLine, outcome.chosen->resourceName, outcome.driverLibrary);
    result.chosen = std::move(outcome.chosen);
    return result;
}

ConnectionResult OpenDriverSession(const std::string& commandLine, const std::string& resourceName,
                                   HMODULE driverLibrary)
{
    const bool reset = CCommandLineSwitches(commandLine).Has('r');
    std::optional<ViSession> session = CDriverLibrary::OpenSession(driverLibrary, resourceName, reset);
    if (!session)
        return CreateSimulatedInstrument();
    ConnectionResult result;
    result.crLiveColor = kLiveGreen;
    result.instrument.reset(new CDriverInstrument(*session, driverLibrary));
    return result;
}

ConnectionResult CreateSimulatedInstrument()
{
    ConnectionResult result;
    result.crLiveColor = kNonLiveGrey;
    result.instrument = std::make_unique<CSimulatedInstrument>();
    return result;
}
