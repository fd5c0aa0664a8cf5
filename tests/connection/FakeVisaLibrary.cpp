// A VISA library of the tests' own that only exports the functions the connection
// step looks up (built once without viRead, as an incomplete library). Nothing
// calls them.
#include <visa/visa.h>

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

FAKE_EXPORT ViStatus viOpenDefaultRM(ViSession*) { return VI_ERROR_NSUP_OPER; }
FAKE_EXPORT ViStatus viFindRsrc(ViSession, ViConstString, ViFindList*, ViUInt32*, ViChar[])
{
    return VI_ERROR_NSUP_OPER;
}
FAKE_EXPORT ViStatus viFindNext(ViFindList, ViChar[]) { return VI_ERROR_NSUP_OPER; }
FAKE_EXPORT ViStatus viOpen(ViSession, ViConstRsrc, ViAccessMode, ViUInt32, ViSession*) { return VI_ERROR_NSUP_OPER; }
FAKE_EXPORT ViStatus viClose(ViObject) { return VI_ERROR_NSUP_OPER; }
FAKE_EXPORT ViStatus viGetAttribute(ViObject, ViAttr, void*) { return VI_ERROR_NSUP_OPER; }
FAKE_EXPORT ViStatus viWrite(ViSession, ViConstBuf, ViUInt32, ViUInt32*) { return VI_ERROR_NSUP_OPER; }
#ifndef FAKE_VISA_WITHOUT_READ
FAKE_EXPORT ViStatus viRead(ViSession, ViBuf, ViUInt32, ViUInt32*) { return VI_ERROR_NSUP_OPER; }
#endif
