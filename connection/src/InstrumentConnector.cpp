/*
 * Connect works through a chain of conditions and stops at the first that fails, with the message
 * for it: VISA, driver library, resource manager, then at least one instrument. A resource named
 * on the command line skips the search and the choice; otherwise the search's candidates go to
 * ChooseFrom. ReadAddress then opens the resource briefly to read where it sits, and the outcome
 * carries this and the driver library's handle.
 */
#include "connection/InstrumentConnector.h"

#include <algorithm>

#include "connection/InstrumentSearch.h"
#include "connection/VisaAttributes.h"
#include "resources/ResourceIds.h"

namespace {

// Resources of this kind are preferred when there are several candidates.
constexpr const char* kPreferredInterface = "GPIB-VXI";

// Closes the default resource manager when the step is over; nothing uses it
// afterwards (the driver opens its own).
class CResourceManagerSession {
public:
    CResourceManagerSession(const VisaFunctions& visa, ViSession session) : m_visa(visa), m_session(session) {}
    ~CResourceManagerSession() { m_visa.close(m_session); }
    CResourceManagerSession(const CResourceManagerSession&) = delete;
    CResourceManagerSession& operator=(const CResourceManagerSession&) = delete;

private:
    const VisaFunctions& m_visa;
    ViSession m_session;
};

// The outcome's chosen stays empty, which RunConnectionStep answers with the simulated instrument;
// id 0 shows no message.
ConnectionOutcome NonLive(UINT messageId)
{
    ConnectionOutcome outcome;
    outcome.messageId = messageId;
    return outcome;
}

} // namespace

CInstrumentConnector::CInstrumentConnector(const ConnectionServices& services, const std::string& commandLine)
    : m_services(services), m_switches(commandLine)
{
}

ConnectionOutcome CInstrumentConnector::Connect() const
{
    std::optional<VisaFunctions> visa = m_services.loadVisa();
    if (!visa)
        return NonLive(IDS_NO_VISA);
    HMODULE driverLibrary = m_services.loadDriver();
    if (driverLibrary == nullptr)
        return NonLive(IDS_NO_DRIVER);

    ViSession resourceManager = VI_NULL;
    if (visa->openDefaultRM(&resourceManager) < VI_SUCCESS)
        return NonLive(IDS_RM_FAILED);
    // Declared after visa, so it is destroyed first on every return below, while the function
    // table it refers to still exists.
    CResourceManagerSession closeAtEnd(*visa, resourceManager);

    std::optional<std::string> resourceName = m_switches.ExplicitResource();
    if (!resourceName) {
        bool acceptAll = m_switches.Has('n');
        std::vector<std::string> candidates = CInstrumentSearch(*visa, resourceManager, acceptAll).FindCandidates();
        if (candidates.empty())
            return NonLive(IDS_NO_INSTRUMENT);
        resourceName = ChooseFrom(candidates);
        if (!resourceName)
            return NonLive(0); // cancelled: no message
    }

    ConnectionOutcome outcome;
    outcome.chosen = ReadAddress(*visa, resourceManager, *resourceName);
    outcome.driverLibrary = driverLibrary;
    return outcome;
}

std::optional<std::string> CInstrumentConnector::ChooseFrom(const std::vector<std::string>& candidates) const
{
    // With "/n" the user always chooses, even among one.
    if (!m_switches.Has('n')) {
        if (candidates.size() == 1)
            return candidates.front();
        auto preferred = [](const std::string& name) { return name.find(kPreferredInterface) != std::string::npos; };
        // For GPIB0::10::INSTR and GPIB-VXI0::9::INSTR the count is 1 and the second is taken
        // without asking; with no such name, or two, the user chooses.
        if (std::count_if(candidates.begin(), candidates.end(), preferred) == 1)
            return *std::find_if(candidates.begin(), candidates.end(), preferred);
    }
    return m_services.chooseInstrument(candidates);
}

ChosenResource CInstrumentConnector::ReadAddress(const VisaFunctions& visa, ViSession resourceManager,
                                                 const std::string& resourceName) const
{
    ChosenResource chosen;
    chosen.resourceName = resourceName;

    ViSession session = VI_NULL;
    if (visa.open(resourceManager, resourceName.c_str(), VI_NO_LOCK, VI_TMO_IMMEDIATE, &session) < VI_SUCCESS)
        return chosen; // no address known; the driver still gets its try

    ViInt16 slot = -1;
    ViInt16 logicalAddress = -1;
    // GetAttribute16 writes its target even when the call fails, so the status check, not the
    // initial -1, keeps an unread value out of chosen.
    if (GetAttribute16(visa, session, VI_ATTR_SLOT, slot) >= VI_SUCCESS)
        chosen.slot = slot;
    if (GetAttribute16(visa, session, VI_ATTR_VXI_LA, logicalAddress) >= VI_SUCCESS)
        chosen.logicalAddress = logicalAddress;

    if (chosen.slot == -1 && chosen.logicalAddress == -1) {
        // A GPIB instrument: its primary and secondary address as one code.
        ViUInt16 primary = 0;
        ViUInt16 secondary = 0;
        // Primary 9 and secondary 5 give (9 + 100) * 100 + 5 = 10905. Both reads must return plain
        // success, otherwise logicalAddress stays -1.
        if (GetAttribute16(visa, session, VI_ATTR_GPIB_PRIMARY_ADDR, primary) == VI_SUCCESS &&
            GetAttribute16(visa, session, VI_ATTR_GPIB_SECONDARY_ADDR, secondary) == VI_SUCCESS)
            chosen.logicalAddress = (primary + 100) * 100 + secondary;
    }

    ViUInt16 interfaceType = 0;
    // Left unset when the type cannot be read; OpenDriverSession then passes 0 on.
    if (GetAttribute16(visa, session, VI_ATTR_INTF_TYPE, interfaceType) == VI_SUCCESS)
        chosen.interfaceType = static_cast<short>(interfaceType);

    visa.close(session);
    return chosen;
}
