// A driver library of the tests' own: every entry point succeeds except
// cvr7320_cmdReal with "FREQ", which answers CVR7320_ERROR_INV_SESSION. Built also without
// one entry point (TEST_DRIVER_WITHOUT_DETECT, TEST_DRIVER_WITHOUT_INT16_QUERY).
#include <cvr7320.h>

#include <cstring>

extern "C" {

// Hands out session 1 whatever the address and flags. The number is not zero, so a caller that
// takes VI_NULL for "not open" sees an open session.
ViStatus cvr7320_init(ViConstRsrc, ViBoolean, ViBoolean, ViSession* vi)
{
    *vi = 1;
    return VI_SUCCESS;
}
ViStatus cvr7320_close(ViSession) { return VI_SUCCESS; }
ViStatus cvr7320_reset(ViSession) { return VI_SUCCESS; }
ViStatus cvr7320_self_test(ViSession, ViInt16* result, ViChar message[])
{
    *result = 0;
    // Copies the text with its terminator, so the caller's buffer must have room for both.
    std::strcpy(message, CVR7320_SELF_TEST_PASSED);
    return VI_SUCCESS;
}
ViStatus cvr7320_error_query(ViSession, ViInt32* error, ViChar message[])
{
    *error = 0;
    message[0] = '\0';
    return VI_SUCCESS;
}
ViStatus cvr7320_timeOut(ViSession, ViInt32) { return VI_SUCCESS; }
#ifndef TEST_DRIVER_WITHOUT_DETECT
// Leaving this out removes the symbol itself: a lookup by name fails here while the other entry
// points still resolve.
ViStatus cvr7320_errorQueryDetect(ViSession, ViBoolean) { return VI_SUCCESS; }
#endif
ViStatus cvr7320_readStatusByte_Q(ViSession, ViInt16* statusByte)
{
    *statusByte = 0;
    return VI_SUCCESS;
}
ViStatus cvr7320_opc_Q(ViSession, ViInt16* opc)
{
    *opc = 1;
    return VI_SUCCESS;
}
ViStatus cvr7320_trg(ViSession) { return VI_SUCCESS; }
ViStatus cvr7320_dcl(ViSession) { return VI_SUCCESS; }
ViStatus cvr7320_statEvenClr(ViSession) { return VI_SUCCESS; }
ViStatus cvr7320_cmd(ViSession, ViConstString) { return VI_SUCCESS; }
ViStatus cvr7320_cmdReal(ViSession, ViConstString header, ViReal64)
{
    // The match is exact: "FREQ" fails whatever the value, while "freq" or a longer header
    // succeeds.
    return std::strcmp(header, "FREQ") == 0 ? CVR7320_ERROR_INV_SESSION : VI_SUCCESS;
}
ViStatus cvr7320_cmdInt(ViSession, ViConstString, ViInt32) { return VI_SUCCESS; }
ViStatus cvr7320_cmdString_Q(ViSession, ViConstString, ViInt32, ViChar result[])
{
    // The size argument is not looked at; the buffer needs room for the terminator alone, and the
    // answer reads as an empty string.
    result[0] = '\0';
    return VI_SUCCESS;
}
ViStatus cvr7320_cmdReal64_Q(ViSession, ViConstString, ViReal64* result)
{
    *result = 0.0;
    return VI_SUCCESS;
}
#ifndef TEST_DRIVER_WITHOUT_INT16_QUERY
ViStatus cvr7320_cmdInt16_Q(ViSession, ViConstString, ViInt16* result)
{
    *result = 0;
    return VI_SUCCESS;
}
#endif
}
