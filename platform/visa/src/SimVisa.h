// The state of the stand-in VISA library: resource-manager, instrument and find-list
// sessions over the simulated resources. Every call runs under one mutex, so calls
// from several threads are served one after another (a slow read holds up the rest).
#ifndef SIMVISA_SIMVISA_H
#define SIMVISA_SIMVISA_H

#include "ResourceRegistry.h"
#include "VisaLog.h"

#include <functional>
#include <map>
#include <mutex>

namespace simvisa {

class SimVisa {
public:
    static SimVisa& Instance();

    ViStatus OpenDefaultRM(ViSession* vi);
    ViStatus FindRsrc(ViSession rm, ViConstString expression, ViFindList* list, ViUInt32* count, ViChar desc[]);
    ViStatus FindNext(ViFindList list, ViChar desc[]);
    ViStatus Open(ViSession rm, ViConstRsrc name, ViAccessMode mode, ViSession* vi);
    ViStatus Close(ViObject vi);
    ViStatus GetAttribute(ViObject vi, ViAttr attribute, void* value);
    ViStatus SetAttribute(ViObject vi, ViAttr attribute, ViAttrState value);
    ViStatus Write(ViSession vi, ViConstBuf buffer, ViUInt32 count, ViUInt32* written);
    ViStatus Read(ViSession vi, ViBuf buffer, ViUInt32 count, ViUInt32* read);
    ViStatus Clear(ViSession vi);
    ViStatus ReadStb(ViSession vi, ViUInt16* status);
    ViStatus AssertTrigger(ViSession vi);
    ViStatus Flush(ViSession vi, ViUInt16 mask);
    ViStatus Lock(ViSession vi, ViAccessMode type, ViConstString requestedKey, ViChar accessKey[]);
    ViStatus Unlock(ViSession vi);
    ViStatus ParseRsrc(ViSession rm, ViConstRsrc name, ViUInt16* type, ViUInt16* number, ViChar resourceClass[],
                       ViChar expandedName[], ViChar alias[]);

private:
    struct Session {
        enum class Kind { ResourceManager, Instrument, FindList };
        Kind kind = Kind::ResourceManager;
        ViSession owner = VI_NULL; // the resource manager that opened it
        // Instrument sessions.
        SimResource* resource = nullptr;
        std::shared_ptr<SimInstrument> instrument;
        ViUInt32 timeoutMs = 2000;
        ViUInt8 termChar = '\n';
        bool termCharEnabled = false;
        bool sendEndEnabled = true;
        int locks = 0;
        // Find lists.
        std::vector<std::string> matches;
        std::size_t next = 0;
    };

    Session* FindSession(ViObject vi, Session::Kind kind);
    bool HasResourceManager() const;
    ViSession AddSession(Session session);
    void LogClosed(const Session& session);
    // The fault's delay, with a read's time-out; false when the read timed out.
    static bool WaitFor(std::uint64_t delayMs, const Session* readSession);
    // A clear, serial poll or trigger behind the resource's faults: an injected error
    // comes before the instrument is asked, an injected warning replaces its success.
    static ViStatus RunWithFault(Session& session, VisaOperation operation, const std::function<ViStatus()>& run);

    std::mutex m_mutex;
    ResourceRegistry m_registry;
    VisaLog m_log;
    std::map<ViSession, Session> m_sessions;
    ViSession m_nextSession = 1;
};

} // namespace simvisa

#endif
