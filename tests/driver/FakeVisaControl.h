// The controls of the tests' fake VISA library: the tests script the instrument's
// replies, status byte, error queue and failures, and read back every call the
// driver made. Looked up by name in the loaded fake.
#ifndef SFP_TESTS_DRIVER_FAKEVISACONTROL_H
#define SFP_TESTS_DRIVER_FAKEVISACONTROL_H

#include <visa/visa.h>

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Forgets the log, the scripted replies, errors and failures; closes every session. */
void fakevisa_reset(void);
/* Empties the log only. */
void fakevisa_clear_log(void);
/* Queues the answer to the next query (a message holding '?') that is written: it
   arrives when the query is written and waits there until read. A read takes one
   line at most (up to its line feed), and what is longer than the read's count is
   delivered over several reads (VI_SUCCESS_MAX_CNT). With nothing arrived, viRead
   times out. A read that fails leaves what arrived waiting, as a late reply. */
void fakevisa_push_reply(const char* bytes, size_t length);
/* Input that has arrived already, unasked (a stale line). viFlush with an input
   discard mask drops everything that has arrived. */
void fakevisa_push_input(const char* bytes, size_t length);
/* Queues an entry of the instrument's error queue, as "SYST:ERR?" answers it
   (for example -222,"Data out of range"). While the queue holds entries the status
   byte shows 0x04; "SYST:ERR?" takes the oldest out, "+0,\"No error\"" when empty. */
void fakevisa_push_error(const char* entry);
size_t fakevisa_error_count(void);
/* Status byte bits besides the error-queue bit. */
void fakevisa_set_status_byte(ViUInt16 statusByte);
/* The next call of the named VISA function returns the status and does nothing else. */
void fakevisa_fail_next(const char* function, ViStatus status);
/* The next viWrite transfers at most this many bytes and still reports success. */
void fakevisa_limit_next_write(size_t count);
/* The log: one entry per call, "viWrite <bytes>", "viRead", "viReadSTB",
   "viClear", "viAssertTrigger <protocol>", "viOpen <resource>", "viClose", "viOpenDefaultRM",
   "viSetAttribute <attribute in hex> <value>", "viGetAttribute <attribute in hex>",
   "viFlush <mask>". viGetAttribute answers the interface type and class that the
   resource string names, and the time-out. Built with FAKEVISA_WITHOUT_FLUSH it has
   no viFlush. */
size_t fakevisa_log_size(void);
const char* fakevisa_log_entry(size_t index, size_t* length);
/* Sessions open now, resource managers included. */
size_t fakevisa_open_sessions(void);

#ifdef __cplusplus
}
#endif

#endif
