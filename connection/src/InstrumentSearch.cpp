/*
 * Walks the resources VISA lists, tries to open each in turn and keeps those that identify
 * themselves as an R7320. The test depends on the interface: a GPIB instrument is asked for its
 * identification text, a VXI one is recognised by its manufacturer and model attributes, with no
 * message sent. FindCandidates holds at most one instrument session open at a time, while the find
 * list stays open until the loop is over.
 */
#include "connection/InstrumentSearch.h"

#include <algorithm>
#include <string_view>

#include "classlib/Resources.h"
#include "connection/VisaAttributes.h"
#include "resources/ResourceIds.h"

namespace {

constexpr ViUInt16 kManufacturerId = 0xFFF; // 4095
constexpr ViUInt16 kModelCode = 0x244; // 580, in the low 12 bits
constexpr ViUInt16 kModelCodeMask = 0xFFF;
constexpr ViUInt32 kMaxReplyLength = 100;
constexpr std::size_t kCandidateGrowth = 10;

// Appends, growing the room by ten entries each time the list is full.
void AppendCandidate(std::vector<std::string>& candidates, std::string resource)
{
    if (candidates.size() == candidates.capacity())
        candidates.reserve(candidates.capacity() + kCandidateGrowth);
    candidates.push_back(std::move(resource));
}

} // namespace

CInstrumentSearch::CInstrumentSearch(const VisaFunctions& visa, ViSession resourceManager, bool acceptAll)
    : m_visa(visa), m_resourceManager(resourceManager), m_bAcceptAll(acceptAll)
{
}

std::vector<std::string> CInstrumentSearch::FindCandidates() const
{
    std::vector<std::string> candidates;
    candidates.reserve(kCandidateGrowth);

    // The buffer is cleared before every call, so a call that delivers nothing
    // leaves an empty name (which does not open) rather than the previous one.
    ViChar description[VI_FIND_BUFLEN] = {};
    ViFindList findList = VI_NULL;
    ViUInt32 count = 0;
    // VISA reports a search without matches as an error too, so a system with no instruments also
    // returns here.
    if (m_visa.findRsrc(m_resourceManager, "?*INSTR", &findList, &count, description) < VI_SUCCESS)
        return candidates;

    ViSession session = VI_NULL;
    bool sessionOpen = false;
    for (ViUInt32 index = 0; index < count; ++index) {
        // viFindRsrc has already delivered the first name, so with a count of 3 viFindNext runs
        // only twice.
        if (index > 0) {
            std::fill(std::begin(description), std::end(description), '\0');
            m_visa.findNext(findList, description);
        }
        // Ends the text even if the library filled the whole buffer; viOpen and the copy into the
        // list read up to the zero.
        description[VI_FIND_BUFLEN - 1] = '\0';

        if (sessionOpen) {
            m_visa.close(session);
            sessionOpen = false;
        }
        ViStatus status = m_visa.open(m_resourceManager, description, VI_NO_LOCK, VI_TMO_IMMEDIATE, &session);
        // A warning or completion code still opens a session, which must be closed,
        // but only plain success makes the resource a candidate.
        sessionOpen = status >= VI_SUCCESS;
        if (status == VI_SUCCESS && Accepts(session))
            AppendCandidate(candidates, description);
    }
    if (sessionOpen)
        m_visa.close(session);
    m_visa.close(findList);
    return candidates;
}

bool CInstrumentSearch::Accepts(ViSession session) const
{
    ViUInt16 interfaceType = 0;
    if (GetAttribute16(m_visa, session, VI_ATTR_INTF_TYPE, interfaceType) != VI_SUCCESS)
        return false;
    if (m_bAcceptAll)
        return true;
    switch (interfaceType) {
    case VI_INTF_GPIB: return RepliesAsR7320(session);
    case VI_INTF_VXI:
    case VI_INTF_GPIB_VXI: return ReportsR7320Ids(session);
    default: return false;
    }
}

bool CInstrumentSearch::RepliesAsR7320(ViSession session) const
{
    static constexpr char kQuery[] = "*IDN?";
    ViUInt32 written = 0;
    // 5 is the query's length without its terminating zero.
    if (m_visa.write(session, reinterpret_cast<ViConstBuf>(kQuery), 5, &written) < VI_SUCCESS)
        return false;

    ViByte reply[kMaxReplyLength + 1] = {};
    ViUInt32 received = 0;
    // A reply longer than 100 bytes ends with a positive completion code, which passes here; the
    // prefix is then compared with the first 100 bytes.
    if (m_visa.read(session, reply, kMaxReplyLength, &received) < VI_SUCCESS)
        return false;
    std::string_view text(reinterpret_cast<const char*>(reply), std::min(received, kMaxReplyLength));
    return text.starts_with(LoadResourceString(IDS_ID_PREFIX));
}

bool CInstrumentSearch::ReportsR7320Ids(ViSession session) const
{
    ViUInt16 manufacturer = 0;
    ViUInt16 model = 0;
    if (GetAttribute16(m_visa, session, VI_ATTR_MANF_ID, manufacturer) != VI_SUCCESS)
        return false;
    if (GetAttribute16(m_visa, session, VI_ATTR_MODEL_CODE, model) != VI_SUCCESS)
        return false;
    // The manufacturer must match in full, the model only in its low 12 bits: 0xF244 & 0xFFF =
    // 0x244 is accepted, 0x0245 is not.
    return manufacturer == kManufacturerId && (model & kModelCodeMask) == kModelCode;
}
