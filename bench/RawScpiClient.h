/* The reference client of the round-trip benchmark: plain C on a raw TCP socket,
   one newline-terminated query written and one reply line read per round trip,
   with nothing in between; a command is written and not waited for. */
#ifndef SFP_BENCH_RAWSCPICLIENT_H
#define SFP_BENCH_RAWSCPICLIENT_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* A connection to 127.0.0.1:port, or -1. */
int raw_scpi_connect(int port);
/* Writes the command and a line feed, and waits for nothing. 0 on success, -1 on a
   socket failure or a command too long. */
int raw_scpi_send(int fd, const char* command);
/* Writes the query and a line feed, reads one reply line into reply (without its
   line feed, cut to size - 1 characters). 0 on success, -1 on a socket failure. */
int raw_scpi_query(int fd, const char* query, char* reply, size_t size);
void raw_scpi_close(int fd);

#ifdef __cplusplus
}
#endif

#endif
