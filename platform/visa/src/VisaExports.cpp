// The exported VISA functions, with C linkage and the standard signatures.
#include "SimVisa.h"
#include "VisaStatusTable.h"

#include <cstdio>
#include <cstring>

using simvisa::SimVisa;

extern "C" {

// Like the other session calls here, this only forwards to the one SimVisa instance, so sessions
// opened by different callers in a process live in the same object.
ViStatus viOpenDefaultRM(ViSession* vi) { return SimVisa::Instance().OpenDefaultRM(vi); }

// The first match goes to `desc`, and the find list in `vi` is what viFindNext takes to walk
// through the others.
ViStatus viFindRsrc(ViSession sesn, ViConstString expr, ViFindList* vi, ViUInt32* retCnt, ViChar desc[])
{
    return SimVisa::Instance().FindRsrc(sesn, expr, vi, retCnt, desc);
}

ViStatus viFindNext(ViFindList vi, ViChar desc[]) { return SimVisa::Instance().FindNext(vi, desc); }

// The unnamed parameter is the open time-out, which is not passed on, so a caller's value has no
// influence on how long the open may take.
ViStatus viOpen(ViSession sesn, ViConstRsrc name, ViAccessMode mode, ViUInt32, ViSession* vi)
{
    return SimVisa::Instance().Open(sesn, name, mode, vi);
}

ViStatus viClose(ViObject vi) { return SimVisa::Instance().Close(vi); }

// The width of what `attrValue` points to depends on the attribute, as usual in VISA; the void
// pointer means the compiler cannot check that the caller's variable fits.
ViStatus viGetAttribute(ViObject vi, ViAttr attrName, void* attrValue)
{
    return SimVisa::Instance().GetAttribute(vi, attrName, attrValue);
}

ViStatus viSetAttribute(ViObject vi, ViAttr attrName, ViAttrState attrValue)
{
    return SimVisa::Instance().SetAttribute(vi, attrName, attrValue);
}

// Answered from the status table alone, so the object is ignored and the call works even when no
// session could be opened.
ViStatus viStatusDesc(ViObject, ViStatus status, ViChar desc[])
{
    if (!desc)
        return VI_ERROR_USER_BUF;
    const simvisa::VisaStatusInfo* info = simvisa::FindStatus(status);
    if (info) {
        // The caller's buffer must hold VI_FIND_BUFLEN characters; snprintf cuts longer text and
        // still terminates it.
        std::snprintf(desc, VI_FIND_BUFLEN, "%s", info->description);
        return VI_SUCCESS;
    }
    // The cast shows a negative error code as its bit pattern: -1 prints as 0xFFFFFFFF. The buffer
    // is filled here too, although the result is a warning.
    std::snprintf(desc, VI_FIND_BUFLEN, "Unknown status code 0x%08X.", static_cast<unsigned>(status));
    return VI_WARN_UNKNOWN_STATUS;
}

ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViUInt32* retCnt)
{
    return SimVisa::Instance().Write(vi, buf, cnt, retCnt);
}

ViStatus viRead(ViSession vi, ViBuf buf, ViUInt32 cnt, ViUInt32* retCnt)
{
    return SimVisa::Instance().Read(vi, buf, cnt, retCnt);
}

ViStatus viClear(ViSession vi) { return SimVisa::Instance().Clear(vi); }

ViStatus viReadSTB(ViSession vi, ViUInt16* status) { return SimVisa::Instance().ReadStb(vi, status); }

// The trigger protocol argument is dropped, so every protocol value leads to the same trigger.
ViStatus viAssertTrigger(ViSession vi, ViUInt16) { return SimVisa::Instance().AssertTrigger(vi); }

ViStatus viFlush(ViSession vi, ViUInt16 mask) { return SimVisa::Instance().Flush(vi, mask); }

// The lock time-out is not forwarded; SimVisa decides from the session, the lock type and the key
// alone.
ViStatus viLock(ViSession vi, ViAccessMode lockType, ViUInt32, ViConstString requestedKey, ViChar accessKey[])
{
    return SimVisa::Instance().Lock(vi, lockType, requestedKey, accessKey);
}

ViStatus viUnlock(ViSession vi) { return SimVisa::Instance().Unlock(vi); }

// Shares ParseRsrc with viParseRsrcEx; the three null pointers stand for the text results this
// shorter form has no parameters for.
ViStatus viParseRsrc(ViSession rmSesn, ViConstRsrc rsrcName, ViUInt16* intfType, ViUInt16* intfNum)
{
    return SimVisa::Instance().ParseRsrc(rmSesn, rsrcName, intfType, intfNum, nullptr, nullptr, nullptr);
}

ViStatus viParseRsrcEx(ViSession rmSesn, ViConstRsrc rsrcName, ViUInt16* intfType, ViUInt16* intfNum,
                       ViChar rsrcClass[], ViChar expandedUnaliasedName[], ViChar aliasIfExists[])
{
    return SimVisa::Instance().ParseRsrc(rmSesn, rsrcName, intfType, intfNum, rsrcClass, expandedUnaliasedName,
                                         aliasIfExists);
}

// Not simulated.
ViStatus viEnableEvent(ViSession, ViEventType, ViUInt16, ViEventFilter) { return VI_ERROR_NSUP_OPER; }
// These stubs look at no argument: an invalid session gets the same VI_ERROR_NSUP_OPER as a valid
// one, and output parameters keep their old values.
ViStatus viDisableEvent(ViSession, ViEventType, ViUInt16) { return VI_ERROR_NSUP_OPER; }
ViStatus viDiscardEvents(ViSession, ViEventType, ViUInt16) { return VI_ERROR_NSUP_OPER; }
ViStatus viWaitOnEvent(ViSession, ViEventType, ViUInt32, ViEventType*, ViEvent*) { return VI_ERROR_NSUP_OPER; }
ViStatus viInstallHandler(ViSession, ViEventType, ViHndlr, ViAddr) { return VI_ERROR_NSUP_OPER; }
ViStatus viUninstallHandler(ViSession, ViEventType, ViHndlr, ViAddr) { return VI_ERROR_NSUP_OPER; }
// No job id is written, so after this error the caller has nothing to wait for or terminate.
ViStatus viReadAsync(ViSession, ViBuf, ViUInt32, ViJobId*) { return VI_ERROR_NSUP_OPER; }
ViStatus viWriteAsync(ViSession, ViConstBuf, ViUInt32, ViJobId*) { return VI_ERROR_NSUP_OPER; }
ViStatus viTerminate(ViObject, ViUInt16, ViJobId) { return VI_ERROR_NSUP_OPER; }
ViStatus viSetBuf(ViSession, ViUInt16, ViUInt32) { return VI_ERROR_NSUP_OPER; }
ViStatus viBufWrite(ViSession, ViConstBuf, ViUInt32, ViUInt32*) { return VI_ERROR_NSUP_OPER; }
ViStatus viBufRead(ViSession, ViBuf, ViUInt32, ViUInt32*) { return VI_ERROR_NSUP_OPER; }
ViStatus viReadToFile(ViSession, ViConstString, ViUInt32, ViUInt32*) { return VI_ERROR_NSUP_OPER; }
ViStatus viWriteFromFile(ViSession, ViConstString, ViUInt32, ViUInt32*) { return VI_ERROR_NSUP_OPER; }
ViStatus viGpibControlREN(ViSession, ViUInt16) { return VI_ERROR_NSUP_OPER; }
ViStatus viVxiCommandQuery(ViSession, ViUInt16, ViUInt32, ViUInt32*) { return VI_ERROR_NSUP_OPER; }
}
