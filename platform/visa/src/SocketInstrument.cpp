#include "SocketInstrument.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace simvisa {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, for poll: -1 waits for ever.
int MillisecondsLeft(ViUInt32 timeoutMs, Clock::time_point start)
{
    if (timeoutMs == VI_TMO_INFINITE)
        return -1;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    return static_cast<int>(std::max<long long>(0, static_cast<long long>(timeoutMs) - elapsed));
}

bool ConnectWithin(int fd, const addrinfo& address, ViUInt32 timeoutMs)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int result = connect(fd, address.ai_addr, address.ai_addrlen);
    if (result != 0 && errno == EINPROGRESS) {
        pollfd waiting = {fd, POLLOUT, 0};
        if (poll(&waiting, 1, static_cast<int>(std::min<ViUInt32>(timeoutMs, 60000))) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            result = error == 0 ? 0 : -1;
        }
    }
    fcntl(fd, F_SETFL, flags);
    return result == 0;
}

}

ViStatus SocketInstrument::Connect(const SocketAddress& address, ViUInt32 timeoutMs,
                                   std::unique_ptr<SocketInstrument>& connected)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.host.c_str(), address.port.c_str(), &hints, &found) != 0)
        return VI_ERROR_RSRC_NFOUND;
    ViStatus status = VI_ERROR_RSRC_NFOUND;
    for (addrinfo* candidate = found; candidate; candidate = candidate->ai_next) {
        const int fd = socket(candidate->ai_family, candidate->ai_socktype | SOCK_CLOEXEC, candidate->ai_protocol);
        if (fd < 0)
            continue;
        if (ConnectWithin(fd, *candidate, timeoutMs)) {
            connected.reset(new SocketInstrument(fd));
            status = VI_SUCCESS;
            break;
        }
        close(fd);
    }
    freeaddrinfo(found);
    return status;
}

SocketInstrument::~SocketInstrument()
{
    close(m_fd);
}

ViStatus SocketInstrument::Write(std::string_view message)
{
    std::string line(message);
    if (line.empty() || line.back() != '\n')
        line += '\n';
    std::size_t sent = 0;
    while (sent < line.size()) {
        const ssize_t count = send(m_fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return (errno == EPIPE || errno == ECONNRESET) ? VI_ERROR_CONN_LOST : VI_ERROR_IO;
        }
        sent += static_cast<std::size_t>(count);
    }
    return VI_SUCCESS;
}

ViStatus SocketInstrument::Read(std::size_t maxCount, ViUInt32 timeoutMs, std::string& piece, bool& complete)
{
    const Clock::time_point start = Clock::now();
    while (m_received.find('\n') == std::string::npos && m_received.size() < maxCount) {
        pollfd waiting = {m_fd, POLLIN, 0};
        const int ready = poll(&waiting, 1, MillisecondsLeft(timeoutMs, start));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return VI_ERROR_TMO;  // what arrived stays for the next read
        char buffer[4096];
        const ssize_t count = recv(m_fd, buffer, sizeof buffer, 0);
        if (count == 0)
            return VI_ERROR_CONN_LOST;
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return VI_ERROR_IO;
        }
        m_received.append(buffer, static_cast<std::size_t>(count));
    }
    const std::size_t lineEnd = m_received.find('\n');
    const std::size_t lineLength = (lineEnd == std::string::npos) ? m_received.size() : lineEnd + 1;
    const std::size_t count = std::min(maxCount, lineLength);
    piece = m_received.substr(0, count);
    m_received.erase(0, count);
    complete = count == lineLength && lineEnd != std::string::npos;
    return VI_SUCCESS;
}

ViStatus SocketInstrument::Clear()
{
    m_received.clear();
    // Drop what is already on its way, but no more than a bounded amount.
    char buffer[4096];
    for (int i = 0; i < 256; ++i) {
        if (recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT) <= 0)
            break;
    }
    return VI_SUCCESS;
}

ViStatus SocketInstrument::ReadStatusByte(ViUInt32 timeoutMs, ViUInt16& status)
{
    if (ViStatus written = Write("*STB?"); written < 0)
        return written;
    std::string line;
    for (;;) {
        std::string piece;
        bool complete = false;
        if (ViStatus read = Read(64, timeoutMs, piece, complete); read < 0)
            return read;
        line += piece;
        if (complete)
            break;
        if (line.size() > 64)
            return VI_ERROR_IO;
    }
    int value = 0;
    std::size_t digits = 0;
    for (char c : line) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (++digits > 3)
            return VI_ERROR_IO;
    }
    if (digits == 0 || value > 255)
        return VI_ERROR_IO;
    status = static_cast<ViUInt16>(value);
    return VI_SUCCESS;
}

ViStatus SocketInstrument::Trigger()
{
    return Write("*TRG");
}

}
