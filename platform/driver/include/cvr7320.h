// Entry points of the R7320 instrument driver library (libcvr7320_32.so).
// Every entry point returns a VISA status: negative is a failure.
#ifndef SFP_DRIVER_CVR7320_H
#define SFP_DRIVER_CVR7320_H

#include <visa/visa.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Driver-specific status codes (VXIplug&play instrument-specific range). */
#define CVR7320_ERROR_INSTR_ERROR ((ViStatus)0xBFFC0D07L)    /* the instrument's error queue holds an error */

ViStatus cvr7320_init(ViConstRsrc resourceName, ViBoolean idQuery, ViBoolean reset, ViSession* vi);
ViStatus cvr7320_close(ViSession vi);
ViStatus cvr7320_reset(ViSession vi);
ViStatus cvr7320_self_test(ViSession vi, ViInt16* result, ViChar message[]);
ViStatus cvr7320_error_query(ViSession vi, ViInt32* error, ViChar message[]);
ViStatus cvr7320_timeOut(ViSession vi, ViInt32 timeOut);
ViStatus cvr7320_errorQueryDetect(ViSession vi, ViBoolean errorQueryDetect);
ViStatus cvr7320_readStatusByte_Q(ViSession vi, ViInt16* statusByte);
ViStatus cvr7320_opc_Q(ViSession vi, ViInt16* opc);
ViStatus cvr7320_trg(ViSession vi);
ViStatus cvr7320_dcl(ViSession vi);
ViStatus cvr7320_statEvenClr(ViSession vi);
ViStatus cvr7320_cmd(ViSession vi, ViConstString command);
ViStatus cvr7320_cmdReal(ViSession vi, ViConstString header, ViReal64 value);
ViStatus cvr7320_cmdInt(ViSession vi, ViConstString header, ViInt32 value);
ViStatus cvr7320_cmdString_Q(ViSession vi, ViConstString query, ViInt32 maxLength, ViChar result[]);
ViStatus cvr7320_cmdReal64_Q(ViSession vi, ViConstString query, ViReal64* result);
ViStatus cvr7320_cmdInt16_Q(ViSession vi, ViConstString query, ViInt16* result);

#ifdef __cplusplus
}
#endif

#endif
