// Declarations of the VISA C interface (VXIplug&play VPP-4.3), written from the
// published names and values of the standard. Both the stand-in VISA library and
// the code that loads a VISA library by name use these.
#ifndef SFP_VISA_VISA_H
#define SFP_VISA_VISA_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Gives C and C++ callers one set of fixed-width types, status codes, attribute numbers and
// function signatures for talking to instruments. A caller opens a resource manager session, finds
// or names a resource, opens a session on it, then writes, reads and polls through that session
// and closes it. The functions report through a ViStatus return and hand their results back
// through pointers. The typedefs and values are a binary contract with a library that may be
// loaded at run time, so changing a width or a number breaks calls without a compile error.
typedef uint32_t ViUInt32;
typedef int32_t ViInt32;
typedef uint16_t ViUInt16;
typedef int16_t ViInt16;
typedef uint8_t ViUInt8;
typedef char ViChar;
typedef ViChar* ViString;
typedef const ViChar* ViConstString;
typedef ViString ViRsrc;
typedef ViConstString ViConstRsrc;
typedef unsigned char ViByte;
typedef ViByte* ViBuf;
typedef const ViByte* ViConstBuf;
typedef ViUInt16 ViBoolean;
typedef double ViReal64;
// Signed on purpose: error codes have the top bit set and so come out negative, while successes
// and warnings are zero or positive. Test for failure with `status < 0`, since comparing with
// VI_SUCCESS alone would also reject a read that merely filled its buffer.
typedef ViInt32 ViStatus;
// Sessions, find lists and events are all this one 32-bit handle type, so the compiler does not
// notice when one is passed in place of another.
typedef ViUInt32 ViObject;
typedef ViObject ViSession;
typedef ViObject ViFindList;
typedef ViUInt32 ViAttr;
// Wide enough to carry a pointer as well as a number on a 64-bit platform. viSetAttribute takes it
// by value, so its width is part of the calling convention.
typedef uint64_t ViAttrState; /* 64-bit platforms */
typedef ViUInt32 ViAccessMode;
// As a parameter this array decays to a plain pointer, so its 256 characters are not enforced by
// the compiler.
typedef ViChar ViRsrcDesc[256];
typedef ViUInt32 ViEventType;
typedef ViUInt32 ViEventFilter;
typedef ViObject ViEvent;
typedef void* ViAddr;
typedef ViUInt32 ViJobId;
typedef ViStatus (*ViHndlr)(ViSession vi, ViEventType eventType, ViEvent event, ViAddr userHandle);

#define VI_NULL 0
#define VI_TRUE 1
#define VI_FALSE 0
#define VI_FIND_BUFLEN 256
#define VI_NO_LOCK 0
#define VI_TMO_IMMEDIATE 0
// The largest ViUInt32 value. Adding a margin to it in 32 bits wraps round: infinite plus 1 is 0,
// which is VI_TMO_IMMEDIATE.
#define VI_TMO_INFINITE 0xFFFFFFFFUL
#define VI_EXCLUSIVE_LOCK 1
#define VI_SHARED_LOCK 2
// These masks are separate bits and can be joined with OR; for example VI_READ_BUF | VI_WRITE_BUF
// is 3 and names both buffers.
#define VI_READ_BUF 1
#define VI_WRITE_BUF 2
#define VI_READ_BUF_DISCARD 4
#define VI_WRITE_BUF_DISCARD 8
#define VI_IO_IN_BUF 16
#define VI_IO_OUT_BUF 32
#define VI_IO_IN_BUF_DISCARD 64
#define VI_IO_OUT_BUF_DISCARD 128

/* Completion codes */
#define VI_SUCCESS ((ViStatus)0)
// The nonzero completion codes are positive: 0x3FFF0005 is 1073676293, so they pass a `status < 0`
// test as successes.
#define VI_SUCCESS_TERM_CHAR ((ViStatus)0x3FFF0005L)
#define VI_SUCCESS_MAX_CNT ((ViStatus)0x3FFF0006L)
#define VI_SUCCESS_DEV_NPRESENT ((ViStatus)0x3FFF007DL)
#define VI_WARN_NULL_OBJECT ((ViStatus)0x3FFF0082L)
#define VI_WARN_NSUP_ATTR_STATE ((ViStatus)0x3FFF0084L)
#define VI_WARN_UNKNOWN_STATUS ((ViStatus)0x3FFF0085L)

/* Error codes */
#define VI_ERROR_SYSTEM_ERROR ((ViStatus)0xBFFF0000L)
// The cast turns the top bit into a sign: 0xBFFF000E becomes -1073807346. Without it the constant
// would be a positive number and would not compare equal to a returned ViStatus where long has 64
// bits.
#define VI_ERROR_INV_OBJECT ((ViStatus)0xBFFF000EL)
// The same value under a second name, so the two cannot both be case labels in one switch.
#define VI_ERROR_INV_SESSION VI_ERROR_INV_OBJECT
#define VI_ERROR_RSRC_LOCKED ((ViStatus)0xBFFF000FL)
#define VI_ERROR_RSRC_NFOUND ((ViStatus)0xBFFF0011L)
#define VI_ERROR_INV_RSRC_NAME ((ViStatus)0xBFFF0012L)
#define VI_ERROR_INV_ACC_MODE ((ViStatus)0xBFFF0013L)
#define VI_ERROR_TMO ((ViStatus)0xBFFF0015L)
#define VI_ERROR_NSUP_ATTR ((ViStatus)0xBFFF001DL)
#define VI_ERROR_NSUP_ATTR_STATE ((ViStatus)0xBFFF001EL)
#define VI_ERROR_ATTR_READONLY ((ViStatus)0xBFFF001FL)
#define VI_ERROR_INV_SETUP ((ViStatus)0xBFFF003AL)
#define VI_ERROR_ALLOC ((ViStatus)0xBFFF003CL)
#define VI_ERROR_INV_MASK ((ViStatus)0xBFFF003DL)
#define VI_ERROR_IO ((ViStatus)0xBFFF003EL)
#define VI_ERROR_INV_EXPR ((ViStatus)0xBFFF0010L)
#define VI_ERROR_NSUP_OPER ((ViStatus)0xBFFF0067L)
#define VI_ERROR_CONN_LOST ((ViStatus)0xBFFF00A6L)
#define VI_ERROR_USER_BUF ((ViStatus)0xBFFF0071L)
#define VI_ERROR_RSRC_BUSY ((ViStatus)0xBFFF0072L)
#define VI_ERROR_SESN_NLOCKED ((ViStatus)0xBFFF009CL)

/* Attributes */
#define VI_ATTR_RSRC_CLASS ((ViAttr)0xBFFF0001UL)
// The class and the name are text attributes, so viGetAttribute fills a character buffer for them,
// where the numeric attributes fill an integer.
#define VI_ATTR_RSRC_NAME ((ViAttr)0xBFFF0002UL)
#define VI_ATTR_SEND_END_EN ((ViAttr)0x3FFF0016UL)
#define VI_ATTR_TERMCHAR ((ViAttr)0x3FFF0018UL)
#define VI_ATTR_TMO_VALUE ((ViAttr)0x3FFF001AUL)
#define VI_ATTR_TERMCHAR_EN ((ViAttr)0x3FFF0038UL)
#define VI_ATTR_VXI_LA ((ViAttr)0x3FFF00D5UL)
#define VI_ATTR_MANF_ID ((ViAttr)0x3FFF00D9UL)
#define VI_ATTR_MODEL_CODE ((ViAttr)0x3FFF00DFUL)
#define VI_ATTR_SLOT ((ViAttr)0x3FFF00E8UL)
#define VI_ATTR_INTF_TYPE ((ViAttr)0x3FFF0171UL)
#define VI_ATTR_GPIB_PRIMARY_ADDR ((ViAttr)0x3FFF0172UL)
#define VI_ATTR_GPIB_SECONDARY_ADDR ((ViAttr)0x3FFF0173UL)

/* Interface types */
#define VI_INTF_GPIB 1
#define VI_INTF_VXI 2
#define VI_INTF_GPIB_VXI 3
#define VI_INTF_ASRL 4
#define VI_INTF_TCPIP 6
#define VI_INTF_USB 7

/* The functions, with the standard's signatures. */
ViStatus viOpenDefaultRM(ViSession* vi);
// The first match is written to `desc` and the others come from viFindNext, so a count of 3 means
// two further calls. The find list is an object of its own and is released with viClose.
ViStatus viFindRsrc(ViSession sesn, ViConstString expr, ViFindList* vi, ViUInt32* retCnt, ViChar desc[]);
ViStatus viFindNext(ViFindList vi, ViChar desc[]);
ViStatus viOpen(ViSession sesn, ViConstRsrc name, ViAccessMode mode, ViUInt32 timeout, ViSession* vi);
ViStatus viClose(ViObject vi);
// The untyped pointer must point to a variable of exactly the attribute's width: a ViUInt16 passed
// for the 32-bit VI_ATTR_TMO_VALUE would have its neighbouring memory overwritten.
ViStatus viGetAttribute(ViObject vi, ViAttr attrName, void* attrValue);
ViStatus viSetAttribute(ViObject vi, ViAttr attrName, ViAttrState attrValue);
ViStatus viStatusDesc(ViObject vi, ViStatus status, ViChar desc[]);
ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViUInt32* retCnt);
// `buf` receives raw bytes without a terminating zero, so only the first `*retCnt` of them are
// valid. VI_SUCCESS_MAX_CNT means that `cnt` was reached and more of the reply may be waiting.
ViStatus viRead(ViSession vi, ViBuf buf, ViUInt32 cnt, ViUInt32* retCnt);
ViStatus viClear(ViSession vi);
// The status byte comes back in a 16-bit variable; its value is in the low eight bits.
ViStatus viReadSTB(ViSession vi, ViUInt16* status);
ViStatus viAssertTrigger(ViSession vi, ViUInt16 protocol);
ViStatus viFlush(ViSession vi, ViUInt16 mask);
ViStatus viLock(ViSession vi, ViAccessMode lockType, ViUInt32 timeout, ViConstString requestedKey, ViChar accessKey[]);
ViStatus viUnlock(ViSession vi);
ViStatus viParseRsrc(ViSession rmSesn, ViConstRsrc rsrcName, ViUInt16* intfType, ViUInt16* intfNum);
ViStatus viParseRsrcEx(ViSession rmSesn, ViConstRsrc rsrcName, ViUInt16* intfType, ViUInt16* intfNum,
                       ViChar rsrcClass[], ViChar expandedUnaliasedName[], ViChar aliasIfExists[]);
/* Events, asynchronous and buffered I/O: the stand-in VISA answers VI_ERROR_NSUP_OPER. */
ViStatus viEnableEvent(ViSession vi, ViEventType eventType, ViUInt16 mechanism, ViEventFilter context);
ViStatus viDisableEvent(ViSession vi, ViEventType eventType, ViUInt16 mechanism);
ViStatus viDiscardEvents(ViSession vi, ViEventType eventType, ViUInt16 mechanism);
ViStatus viWaitOnEvent(ViSession vi, ViEventType inEventType, ViUInt32 timeout, ViEventType* outEventType,
                       ViEvent* outContext);
ViStatus viInstallHandler(ViSession vi, ViEventType eventType, ViHndlr handler, ViAddr userHandle);
ViStatus viUninstallHandler(ViSession vi, ViEventType eventType, ViHndlr handler, ViAddr userHandle);
ViStatus viReadAsync(ViSession vi, ViBuf buf, ViUInt32 cnt, ViJobId* jobId);
ViStatus viWriteAsync(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViJobId* jobId);
ViStatus viTerminate(ViObject vi, ViUInt16 degree, ViJobId jobId);
ViStatus viSetBuf(ViSession vi, ViUInt16 mask, ViUInt32 size);
ViStatus viBufWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViUInt32* retCnt);
ViStatus viBufRead(ViSession vi, ViBuf buf, ViUInt32 cnt, ViUInt32* retCnt);
ViStatus viReadToFile(ViSession vi, ViConstString filename, ViUInt32 cnt, ViUInt32* retCnt);
ViStatus viWriteFromFile(ViSession vi, ViConstString filename, ViUInt32 cnt, ViUInt32* retCnt);
ViStatus viGpibControlREN(ViSession vi, ViUInt16 mode);
ViStatus viVxiCommandQuery(ViSession vi, ViUInt16 mode, ViUInt32 cmd, ViUInt32* response);

#define VI_TRIG_PROT_DEFAULT 0

#ifdef __cplusplus
}
#endif

#endif
