// Entry points of the R7320 instrument driver library (libcvr7320_32.so).
// Every entry point returns a VISA status: negative is a failure. Failures that
// VISA reports (for example VI_ERROR_TMO, 0xBFFF0015, on a time-out) are passed
// through unchanged; the driver's own failures use the codes below. After a failure
// numeric outputs keep their values and text outputs are empty.
// The library finds VISA at run time under the names of g_visaLibraryNames and needs
// viOpenDefaultRM, viOpen, viClose, viGetAttribute, viSetAttribute, viWrite, viRead,
// viClear, viReadSTB and viAssertTrigger from it, and uses viFlush where it has it.
// On a stream session (ASRL, TCPIP SOCKET) input that waits unread is discarded
// before each query and serial poll and after a failed read, so a late, doubled or
// overlong reply is never taken for the answer to a later query; a closed
// connection gives VI_ERROR_CONN_LOST.
#ifndef SFP_DRIVER_CVR7320_H
#define SFP_DRIVER_CVR7320_H

#include <visa/visa.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The library is built with hidden visibility; only these entry points are exported. */
#if defined(CVR7320_BUILDING_DRIVER)
#define CVR7320_EXPORT __attribute__((visibility("default")))
#else
#define CVR7320_EXPORT
#endif

/* Driver-specific status codes (VXIplug&play instrument-specific range). */
#define CVR7320_ERROR_NO_VISA \
    ((ViStatus)0xBFFC0D01L) /* no VISA library found that exports every function the driver uses */
#define CVR7320_ERROR_INV_SESSION \
    ((ViStatus)0xBFFC0D02L) /* the session was not returned by cvr7320_init, or is closed */
#define CVR7320_ERROR_INV_RESPONSE \
    ((ViStatus)0xBFFC0D03L) /* the instrument's reply cannot be read as the expected value */
#define CVR7320_ERROR_INV_ARGUMENT \
    ((ViStatus)0xBFFC0D04L) /* null pointer, over-long text, negative length or time-out, non-finite real */
#define CVR7320_ERROR_FAIL_ID_QUERY ((ViStatus)0xBFFC0D05L) /* identity query: the instrument is not an R7320 */
#define CVR7320_ERROR_INSTR_ERROR ((ViStatus)0xBFFC0D07L) /* the instrument's error queue holds an error */

/* Texts of the self test's message (at most 255 characters plus terminator). */
#define CVR7320_SELF_TEST_PASSED "Self test passed"
#define CVR7320_SELF_TEST_FAILED "Self test failed"

/* Longest command, header or query the driver accepts, in characters. */
#define CVR7320_MAX_COMMAND_LENGTH 1024
/* Longest resource string cvr7320_init accepts, in characters. */
#define CVR7320_MAX_RESOURCE_LENGTH 255

/* init: opens the resource; with idQuery it checks "*IDN?" against "CORVANE,R7320",
   with reset it sends "*RST". On failure *vi is VI_NULL and nothing stays open. */
CVR7320_EXPORT ViStatus cvr7320_init(ViConstRsrc resourceName, ViBoolean idQuery, ViBoolean reset, ViSession* vi);
CVR7320_EXPORT ViStatus cvr7320_close(ViSession vi);
CVR7320_EXPORT ViStatus cvr7320_reset(ViSession vi);
/* "*TST?": result is the instrument's code, message CVR7320_SELF_TEST_PASSED for 0,
   otherwise CVR7320_SELF_TEST_FAILED. message holds at least 256 characters. */
CVR7320_EXPORT ViStatus cvr7320_self_test(ViSession vi, ViInt16* result, ViChar message[]);
/* One entry of "SYST:ERR?": its code and its text without the quotes (message holds
   at least 256 characters). Never reports CVR7320_ERROR_INSTR_ERROR itself. */
CVR7320_EXPORT ViStatus cvr7320_error_query(ViSession vi, ViInt32* error, ViChar message[]);
/* VISA time-out in milliseconds (not negative). */
CVR7320_EXPORT ViStatus cvr7320_timeOut(ViSession vi, ViInt32 timeOut);
/* With detection on, every command and query (cmd, cmdReal, cmdInt, the three
   cmd..._Q, reset, statEvenClr, trg, opc_Q, self_test) ends with a look at the status
   byte; when it shows an entry in the error queue (bit 0x04) the call returns
   CVR7320_ERROR_INSTR_ERROR and the queue is left as it is, for error_query to drain.
   GPIB and VXI sessions serial-poll. On a stream session "*STB?" goes in the same
   program message ("FREQ?;*STB?", one round trip) and its reply, the last unit of the
   response, must be an integer from 0 to 255 (else CVR7320_ERROR_INV_RESPONSE); a
   command that sets a user waveform name (free text, which the instrument may refuse
   with a command error that skips the rest of the message), a trigger, a reply too
   long to take whole and a combined message left unanswered are followed by the
   serial poll instead. error_query, readStatusByte_Q, dcl, timeOut and close never
   look. */
CVR7320_EXPORT ViStatus cvr7320_errorQueryDetect(ViSession vi, ViBoolean errorQueryDetect);
CVR7320_EXPORT ViStatus cvr7320_readStatusByte_Q(ViSession vi, ViInt16* statusByte);
CVR7320_EXPORT ViStatus cvr7320_opc_Q(ViSession vi, ViInt16* opc);
CVR7320_EXPORT ViStatus cvr7320_trg(ViSession vi);
CVR7320_EXPORT ViStatus cvr7320_dcl(ViSession vi);
CVR7320_EXPORT ViStatus cvr7320_statEvenClr(ViSession vi);
CVR7320_EXPORT ViStatus cvr7320_cmd(ViSession vi, ViConstString command);
/* "header value": the real in its shortest form that reads back to the same value. */
CVR7320_EXPORT ViStatus cvr7320_cmdReal(ViSession vi, ViConstString header, ViReal64 value);
CVR7320_EXPORT ViStatus cvr7320_cmdInt(ViSession vi, ViConstString header, ViInt32 value);
/* The reply without its line terminator, cut to maxLength characters, plus the
   terminating zero (result holds maxLength + 1 characters); empty on failure. */
CVR7320_EXPORT ViStatus cvr7320_cmdString_Q(ViSession vi, ViConstString query, ViInt32 maxLength, ViChar result[]);
CVR7320_EXPORT ViStatus cvr7320_cmdReal64_Q(ViSession vi, ViConstString query, ViReal64* result);
/* Accepts any integral number in the 16-bit range ("1", "+1", "1.0", "+1.0E+00"). */
CVR7320_EXPORT ViStatus cvr7320_cmdInt16_Q(ViSession vi, ViConstString query, ViInt16* result);

#ifdef __cplusplus
}
#endif

#endif
