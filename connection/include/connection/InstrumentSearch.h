// The search for R7320 instruments among the VISA resources.
#ifndef SFP_CONNECTION_INSTRUMENTSEARCH_H
#define SFP_CONNECTION_INSTRUMENTSEARCH_H

#include <string>
#include <vector>

#include "connection/VisaFunctions.h"

class CInstrumentSearch {
public:
    // `acceptAll`: accept every resource that opens and tells its interface type,
    // without identifying it.
    CInstrumentSearch(const VisaFunctions& visa, ViSession resourceManager, bool acceptAll);

    // Searches "?*INSTR" and returns the accepted resource strings in the order
    // VISA delivered them; empty when the search fails or nothing is accepted.
    // Every session it opened is closed again, and so is the find list.
    std::vector<std::string> FindCandidates() const;

private:
    bool Accepts(ViSession session) const;
    bool RepliesAsR7320(ViSession session) const;
    bool ReportsR7320Ids(ViSession session) const;

    const VisaFunctions& m_visa;
    ViSession m_resourceManager;
    bool m_bAcceptAll;
};

#endif
