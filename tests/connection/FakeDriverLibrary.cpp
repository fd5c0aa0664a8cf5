// A driver library of the tests' own: every entry point of cvr7320.h (built once
// without cvr7320_cmdInt16_Q, as an incomplete library), recording what it is
// asked and answering success.
#include <cstring>

#include <cvr7320.h>

#include "FakeDriverLibrary.h"

// C linkage keeps the names unmangled, so that they can be looked up by plain name in the loaded
// library. The attribute exports them even if the build hides symbols by default.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Lives as long as the library is loaded. Closing a session does not clear it; the tests reset it
// by assigning a new state.
FakeDriverState g_state;

// The common end of the calls that take a session. Init does not use it, so lastSession stays
// VI_NULL until a session is really used.
ViStatus Note(ViSession vi)
{
    g_state.lastSession = vi;
    return VI_SUCCESS;
}

} // namespace

FAKE_EXPORT FakeDriverState* fakedriver_state() { return &g_state; }

// The arguments are recorded before the outcome is decided, so refused calls show up too. A
// session is given out only for exactly VI_SUCCESS; a warning status comes back with VI_NULL.
FAKE_EXPORT ViStatus cvr7320_init(ViConstRsrc resourceName, ViBoolean idQuery, ViBoolean reset, ViSession* vi)
{
    ++g_state.initCalls;
    // Copies at most 255 characters and fills the rest with zeros. The last byte is never written
    // and stays zero, so the text is always terminated and nothing of an earlier, longer name
    // remains.
    std::strncpy(g_state.initResource, resourceName, sizeof g_state.initResource - 1);
    g_state.initIdQuery = idQuery;
    g_state.initReset = reset;
    // An empty name fails whatever initStatus says.
    if (resourceName[0] == '\0') {
        *vi = VI_NULL;
        return VI_ERROR_RSRC_NFOUND;
    }
    *vi = g_state.initStatus == VI_SUCCESS ? kFakeDriverSession : VI_NULL;
    return g_state.initStatus;
}

FAKE_EXPORT ViStatus cvr7320_timeOut(ViSession vi, ViInt32 timeOut)
{
    ++g_state.timeOutCalls;
    g_state.timeOut = timeOut;
    return Note(vi);
}

FAKE_EXPORT ViStatus cvr7320_errorQueryDetect(ViSession vi, ViBoolean errorQueryDetect)
{
    ++g_state.errorQueryDetectCalls;
    g_state.errorQueryDetect = errorQueryDetect;
    return Note(vi);
}

FAKE_EXPORT ViStatus cvr7320_dcl(ViSession vi)
{
    ++g_state.deviceClearCalls;
    return Note(vi);
}

FAKE_EXPORT ViStatus cvr7320_close(ViSession vi)
{
    ++g_state.closeCalls;
    return Note(vi);
}

FAKE_EXPORT ViStatus cvr7320_reset(ViSession vi) { return Note(vi); }
FAKE_EXPORT ViStatus cvr7320_trg(ViSession vi) { return Note(vi); }
FAKE_EXPORT ViStatus cvr7320_statEvenClr(ViSession vi) { return Note(vi); }
FAKE_EXPORT ViStatus cvr7320_cmd(ViSession vi, ViConstString) { return Note(vi); }
FAKE_EXPORT ViStatus cvr7320_cmdReal(ViSession vi, ViConstString, ViReal64) { return Note(vi); }
FAKE_EXPORT ViStatus cvr7320_cmdInt(ViSession vi, ViConstString, ViInt32) { return Note(vi); }

FAKE_EXPORT ViStatus cvr7320_self_test(ViSession vi, ViInt16* result, ViChar message[])
{
    *result = 0;
    std::strcpy(message, CVR7320_SELF_TEST_PASSED);
    return Note(vi);
}

FAKE_EXPORT ViStatus cvr7320_error_query(ViSession vi, ViInt32* error, ViChar message[])
{
    *error = 0;
    std::strcpy(message, "No error");
    return Note(vi);
}

FAKE_EXPORT ViStatus cvr7320_readStatusByte_Q(ViSession vi, ViInt16* statusByte)
{
    *statusByte = 0;
    return Note(vi);
}

FAKE_EXPORT ViStatus cvr7320_opc_Q(ViSession vi, ViInt16* opc)
{
    *opc = 1;
    return Note(vi);
}

FAKE_EXPORT ViStatus cvr7320_cmdString_Q(ViSession vi, ViConstString, ViInt32, ViChar result[])
{
    // The answer is an empty but terminated string.
    result[0] = '\0';
    return Note(vi);
}

FAKE_EXPORT ViStatus cvr7320_cmdReal64_Q(ViSession vi, ViConstString, ViReal64* result)
{
    *result = 0.0;
    return Note(vi);
}

#ifndef FAKE_DRIVER_INCOMPLETE
// Without this entry point the library still loads, and only the lookup of this name fails. The
// row DriverLibraryLacksAnEntryPoint depends on that.
FAKE_EXPORT ViStatus cvr7320_cmdInt16_Q(ViSession vi, ViConstString, ViInt16* result)
{
    *result = 0;
    return Note(vi);
}
#endif
