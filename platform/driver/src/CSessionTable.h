// The driver's state of each session that cvr7320_init opened, keyed by the VISA
// session it returned.
#ifndef SFP_DRIVER_CSESSIONTABLE_H
#define SFP_DRIVER_CSESSIONTABLE_H

#include <visa/visa.h>

#include <map>

struct SSessionState {
    bool bErrorQueryDetect = false; // poll the status byte for queued errors after each call
    bool bStream = false; // a serial line or raw socket (CInstrumentChannel)
};

class CSessionTable {
public:
    void Add(ViSession vi, const SSessionState& state) { m_sessions[vi] = state; }
    void Remove(ViSession vi) { m_sessions.erase(vi); }
    // Null for a session the table does not hold.
    SSessionState* Find(ViSession vi);
    bool IsEmpty() const { return m_sessions.empty(); }

private:
    std::map<ViSession, SSessionState> m_sessions;
};

#endif
