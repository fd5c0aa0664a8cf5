// A simulated instrument that counts what the shell asks of it, can be made busy
// or failing, and counts its own deletion.
#ifndef SFP_TESTS_APP_INSTRUMENTDOUBLE_H
#define SFP_TESTS_APP_INSTRUMENTDOUBLE_H

#include "classlib/CUserException.h"
#include "instrument/SimulatedInstrument.h"

class CInstrumentDouble : public CSimulatedInstrument {
public:
    // The counter is held by reference and must outlive the double; the fixture declares it before
    // the application, so it is destroyed later.
    explicit CInstrumentDouble(int& deletions) : m_deletions(deletions) {}
    ~CInstrumentDouble() override { ++m_deletions; }

    void Reset() override
    {
        // Counted before the possible throw, so a failed request counts too. The base class is
        // reset only when no failure is set.
        ++resets;
        Fail(failReset);
        CSimulatedInstrument::Reset();
    }
    void SyncAll() override
    {
        ++syncs;
        // The base class is not called, so a sync leaves the simulated settings as they are.
        Fail(failSync);
    }
    void SelfTest(char* text) override
    {
        Fail(failSelfTest);
        CSimulatedInstrument::SelfTest(text);
    }
    short IsBusy() override { return busy; }
    void SetLive(int live) { m_bLive = live; }
    int GetLastStatus() override { return lastStatus; }

    int resets = 0;
    int syncs = 0;
    bool failReset = false;
    bool failSync = false;
    bool failSelfTest = false;
    short busy = 0;
    int lastStatus = 0;

private:
    void Fail(bool fail) const
    {
        if (fail) {
            // Leaves the calling method at once, so nothing after Fail runs there.
            AfxThrowUserException();
        }
    }
    int& m_deletions;
};

#endif
