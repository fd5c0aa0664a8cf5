/*
 * Turns the outcome of the instrument search into an instrument to work with: a driver session on
 * the chosen resource, or the simulated instrument when nothing was chosen or the session does not
 * open. Both ways fill a ConnectionResult, whose colour tells live from simulated.
 */
#include "connection/ConnectionStep.h"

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
    const ConnectionOutcome outcome = CInstrumentConnector(services, commandLine).Connect();
    if (outcome.messageId != 0)
        AfxMessageBox(outcome.messageId, MB_OK);
    if (!outcome.chosen)
        return CreateSimulatedInstrument();
    return OpenDriverSession(commandLine, *outcome.chosen, outcome.driverLibrary);
}

ConnectionResult OpenDriverSession(const std::string& commandLine, const ChosenResource& chosen, HMODULE driverLibrary)
{
    // Parsed anew from the full line; the parser blanks the /a resource, so a "-r" within its name
    // does not cause a reset.
    const bool reset = CCommandLineSwitches(commandLine).Has('r');
    std::optional<ViSession> session = CDriverLibrary::OpenSession(driverLibrary, chosen.resourceName, reset);
    ConnectionResult result;
    if (session) {
        result.crLiveColor = kLiveGreen;
        const InstrumentAddress address{chosen.resourceName, chosen.slot, chosen.logicalAddress,
                                        chosen.interfaceType.value_or(0)};
        result.instrument.reset(new CDriverInstrument(*session, driverLibrary, address));
    } else {
        result = CreateSimulatedInstrument();
    }
    // Set last because the fallback above replaces the whole result; the chosen resource is thus
    // recorded even when the instrument is simulated.
    result.chosen = chosen;
    return result;
}

ConnectionResult CreateSimulatedInstrument()
{
    ConnectionResult result;
    result.crLiveColor = kNonLiveGrey;
    result.instrument = std::make_unique<CSimulatedInstrument>();
    return result;
}
