#include "RawScpiClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

int raw_scpi_connect(int port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return -1;
    }
    struct sockaddr_in address;
    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_port = htons((unsigned short)port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, (struct sockaddr*)&address, sizeof address) != 0) {
        close(fd);
        return -1;
    }
    /* As VISA sets its sockets: a command written without waiting is not held back
       until the next query's write, for the peer's delayed acknowledgement. */
    int no_delay = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &no_delay, sizeof no_delay);
    return fd;
}

static int write_all(int fd, const char* data, size_t length)
{
    while (length > 0) {
        ssize_t written = write(fd, data, length);
        if (written <= 0) {
            return -1;
        }
        data += written;
        length -= (size_t)written;
    }
    return 0;
}

int raw_scpi_send(int fd, const char* command)
{
    char message[1100];
    size_t length = strlen(command);
    if (length + 1 > sizeof message) {
        return -1;
    }
    memcpy(message, command, length);
    message[length++] = '\n';
    return write_all(fd, message, length);
}

int raw_scpi_query(int fd, const char* query, char* reply, size_t size)
{
    if (size == 0 || raw_scpi_send(fd, query) != 0) {
        return -1;
    }
    /* One reply is outstanding at a time, so everything up to the line feed is it. */
    size_t used = 0;
    for (;;) {
        char chunk[256];
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0) {
            return -1;
        }
        for (ssize_t i = 0; i < got; ++i) {
            if (chunk[i] == '\n') {
                reply[used] = '\0';
                return 0;
            }
            if (used + 1 < size) {
                reply[used++] = chunk[i];
            }
        }
    }
}

void raw_scpi_close(int fd)
{
    if (fd >= 0) {
        close(fd);
    }
}
