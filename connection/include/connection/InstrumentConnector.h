// Decides which instrument the program opens: loads the VISA and driver
// libraries, searches and identifies R7320s (or takes the resource named on the
// command line), lets the user choose among several, and reads the chosen
// resource's address. It opens no driver session and creates no instrument: the
// outcome says what to show and what to open.
#ifndef SFP_CONNECTION_INSTRUMENTCONNECTOR_H
#define SFP_CONNECTION_INSTRUMENTCONNECTOR_H

#include <optional>
#include <string>
#include <vector>

#include "connection/CommandLineSwitches.h"
#include "connection/ConnectionOutcome.h"
#include "connection/ConnectionServices.h"

class CInstrumentConnector {
public:
    // `commandLine`: the program's command line (any case).
    CInstrumentConnector(const ConnectionServices& services, const std::string& commandLine);

    ConnectionOutcome Connect() const;

private:
    std::optional<std::string> ChooseFrom(const std::vector<std::string>& candidates) const;
    ChosenResource ReadAddress(const VisaFunctions& visa, ViSession resourceManager,
                               const std::string& resourceName) const;

    const ConnectionServices& m_services;
    CCommandLineSwitches m_switches;
};

#endif
