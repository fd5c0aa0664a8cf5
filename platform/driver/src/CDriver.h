// The driver behind the exported entry points: the loaded VISA library, the driver's
// own resource-manager session and the table of open instrument sessions. One
// instance serves the whole process; every call holds its lock, so calls never
// interleave on the bus.
#ifndef SFP_DRIVER_CDRIVER_H
#define SFP_DRIVER_CDRIVER_H

#include "CInstrumentChannel.h"
#include "CSessionTable.h"
#include "CVisaLibrary.h"

#include <mutex>
#include <string_view>

class CDriver {
public:
    static CDriver& Instance();

    ViStatus Init(ViConstRsrc pszResource, bool bIdQuery, bool bReset, ViSession* pVi);
    ViStatus Close(ViSession vi);
    ViStatus SetTimeout(ViSession vi, ViInt32 nMilliseconds);
    ViStatus SetErrorQueryDetect(ViSession vi, bool bDetect);

    ViStatus Command(ViSession vi, ViConstString pszCommand);
    ViStatus CommandReal(ViSession vi, ViConstString pszHeader, ViReal64 value);
    ViStatus CommandInt(ViSession vi, ViConstString pszHeader, ViInt32 value);
    ViStatus QueryString(ViSession vi, ViConstString pszQuery, ViInt32 nMaxLength, ViChar* pszResult);
    ViStatus QueryReal(ViSession vi, ViConstString pszQuery, ViReal64* pResult);
    ViStatus QueryInt16(ViSession vi, ViConstString pszQuery, ViInt16* pResult);

    ViStatus Reset(ViSession vi);
    ViStatus SelfTest(ViSession vi, ViInt16* pResult, ViChar* pszMessage);
    ViStatus ErrorQuery(ViSession vi, ViInt32* pCode, ViChar* pszMessage);
    ViStatus ReadStatusByte(ViSession vi, ViInt16* pStatusByte);
    ViStatus QueryOpc(ViSession vi, ViInt16* pOpc);
    ViStatus Trigger(ViSession vi);
    ViStatus DeviceClear(ViSession vi);
    ViStatus ClearStatus(ViSession vi);

private:
    CDriver() = default;

    // Runs the operation on a session of the table, under the lock.
    template <typename Operation>
    ViStatus OnSession(ViSession vi, Operation operation);
    // Writes the query and reads the reply; then the error check, when the session
    // asks for it and bDetectErrors allows it; once that has passed, hands the reply,
    // terminator removed, to the parser, which stores the result and returns the
    // call's status (CCheckedExchange::Query).
    template <typename Parser>
    ViStatus QueryValue(ViSession vi, std::string_view query, bool bDetectErrors, Parser parser);
    // Sends the command, then the error check when the session asks for it.
    ViStatus CheckedCommand(ViSession vi, std::string_view command);
    // Closes the resource manager once no instrument session is left.
    void ReleaseResourceManagerIfIdle();

    std::mutex m_mutex;
    CVisaLibrary m_visa;
    ViSession m_resourceManager = VI_NULL;
    CSessionTable m_sessions;
};

#endif
