/*
 * Carries instrument messages over a TCP stream, with newline as the message end. Connect resolves
 * the host and hands out an object that owns the connected descriptor. Bytes arrive through
 * ReceiveSome into m_received, ReceiveLine waits there for a line, and Read, AwaitReply and
 * DiscardInput take from or change the front of that buffer. Status polls and triggers are
 * ordinary text messages, so their traffic shares the stream with normal replies. A closed or
 * reset connection sets m_peerClosed, which is not cleared again.
 */
#include "SocketInstrument.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>

namespace simvisa {

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, for poll: -1 waits for ever.
int MillisecondsLeft(ViUInt32 timeoutMs, Clock::time_point start)
{
    // Has to be tested first: the infinite value is a large unsigned number and would otherwise be
    // counted down like a real time.
    if (timeoutMs == VI_TMO_INFINITE)
        return -1;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    // Clamped at 0 because poll takes a negative time as no limit: 2000 ms allowed and 2300 ms
    // elapsed gives 0, not -300.
    return static_cast<int>(std::max<long long>(0, static_cast<long long>(timeoutMs) - elapsed));
}

// Makes the socket non-blocking for the connect alone, since a blocking connect would ignore the
// caller's time-out. The old flags come back on success and failure alike, as the later sends and
// plain receives count on a blocking socket.
bool ConnectWithin(int fd, const addrinfo& address, ViUInt32 timeoutMs)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    int result = connect(fd, address.ai_addr, address.ai_addrlen);
    if (result != 0 && errno == EINPROGRESS) {
        pollfd waiting = {fd, POLLOUT, 0};
        // Capped at 60 seconds, so even the infinite time-out ends here: 5000 stays 5000,
        // VI_TMO_INFINITE becomes 60000.
        if (poll(&waiting, 1, static_cast<int>(std::min<ViUInt32>(timeoutMs, 60000))) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            // A socket also turns writable when the connect has failed, so only SO_ERROR tells the
            // two outcomes apart.
            getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
            result = error == 0 ? 0 : -1;
        }
    }
    fcntl(fd, F_SETFL, flags);
    return result == 0;
}

} // namespace

// Tries the resolved addresses in order and keeps the first that connects. Each attempt gets the
// full time-out, so a host with two silent addresses can take twice as long. `connected` is set
// only on success.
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
            // As VISA's VI_ATTR_TCPIP_NODELAY is by default: a command and the poll
            // after it go out at once, not after the peer's delayed acknowledgement.
            const int noDelay = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
            // From here the object owns the descriptor and its destructor closes it; a failed
            // attempt is closed in the loop instead.
            connected.reset(new SocketInstrument(fd));
            status = VI_SUCCESS;
            break;
        }
        close(fd);
    }
    freeaddrinfo(found);
    return status;
}

SocketInstrument::~SocketInstrument() { close(m_fd); }

// Sends the whole message with a newline at its end, added only when missing: "*TRG" goes out as
// "*TRG\n", "*TRG\n" unchanged, and an empty message as a lone newline.
ViStatus SocketInstrument::Write(std::string_view message)
{
    if (m_peerClosed)
        return VI_ERROR_CONN_LOST;
    std::string line(message);
    if (line.empty() || line.back() != '\n')
        line += '\n';
    std::size_t sent = 0;
    while (sent < line.size()) {
        // send may take only part of the line, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into EPIPE rather than a signal that would end the process.
        const ssize_t count = send(m_fd, line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EPIPE || errno == ECONNRESET) {
                m_peerClosed = true;
                return VI_ERROR_CONN_LOST;
            }
            return VI_ERROR_IO;
        }
        sent += static_cast<std::size_t>(count);
    }
    return VI_SUCCESS;
}

ViStatus SocketInstrument::ReceiveSome(int flags, std::size_t& count)
{
    count = 0;
    if (m_peerClosed)
        return VI_ERROR_CONN_LOST;
    char buffer[4096];
    const ssize_t received = recv(m_fd, buffer, sizeof buffer, flags);
    if (received > 0) {
        m_received.append(buffer, static_cast<std::size_t>(received));
        count = static_cast<std::size_t>(received);
        return VI_SUCCESS;
    }
    if (received == 0 || errno == ECONNRESET) {
        m_peerClosed = true;
        return VI_ERROR_CONN_LOST;
    }
    // An interruption or an empty socket counts as success with count 0: ReceiveLine then polls
    // again, while DiscardInput stops.
    return (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) ? VI_SUCCESS : VI_ERROR_IO;
}

ViStatus SocketInstrument::ReceiveLine(std::size_t maxCount, ViUInt32 timeoutMs)
{
    const Clock::time_point start = Clock::now();
    while (m_received.find('\n') == std::string::npos && m_received.size() < maxCount) {
        pollfd waiting = {m_fd, POLLIN, 0};
        // The time left is worked out anew from the same start, so interruptions and small
        // fragments do not stretch the total wait.
        const int ready = poll(&waiting, 1, MillisecondsLeft(timeoutMs, start));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return VI_ERROR_TMO; // what arrived stays for the next read
        std::size_t count = 0;
        if (ViStatus status = ReceiveSome(0, count); status < 0)
            return status;
    }
    return VI_SUCCESS;
}

// Hands out at most one line, newline included, and leaves the rest buffered. With "ABC\n" waiting
// and maxCount 3, the first call gives "ABC" and complete false, the next gives "\n" and complete
// true.
ViStatus SocketInstrument::Read(std::size_t maxCount, ViUInt32 timeoutMs, std::string& piece, bool& complete)
{
    if (ViStatus status = ReceiveLine(maxCount, timeoutMs); status < 0)
        return status;
    const std::size_t lineEnd = m_received.find('\n');
    const std::size_t lineLength = (lineEnd == std::string::npos) ? m_received.size() : lineEnd + 1;
    const std::size_t count = std::min(maxCount, lineLength);
    piece = m_received.substr(0, count);
    m_received.erase(0, count);
    complete = count == lineLength && lineEnd != std::string::npos;
    return VI_SUCCESS;
}

ViStatus SocketInstrument::DiscardInput(std::size_t& count)
{
    // What is on its way now, without waiting for more; bounded, so that a peer that
    // never stops sending cannot hold the call.
    constexpr std::size_t kMostDrained = 4 << 20;
    ViStatus status = VI_SUCCESS;
    for (std::size_t received = 1; received != 0 && m_received.size() < kMostDrained && status >= 0;)
        status = ReceiveSome(MSG_DONTWAIT, received);
    // Counts everything dropped, including bytes left over from earlier partial reads, and the
    // buffer is emptied even if the connection turned out to be lost.
    count = m_received.size();
    m_received.clear();
    return status;
}

// Waits for a reply without consuming it: the first line is swapped in place for what `rewrite`
// returns, and a later Read delivers that. If 1 MiB arrives with no newline, the data stays as it
// came.
ViStatus SocketInstrument::AwaitReply(ViUInt32 timeoutMs, const ReplyRewrite& rewrite)
{
    constexpr std::size_t kLongestAwaited = 1 << 20;
    if (ViStatus status = ReceiveLine(kLongestAwaited, timeoutMs); status < 0)
        return status;
    const std::size_t lineEnd = m_received.find('\n');
    if (lineEnd != std::string::npos)
        m_received.replace(0, lineEnd + 1, rewrite(m_received.substr(0, lineEnd + 1)));
    return VI_SUCCESS;
}

ViStatus SocketInstrument::Clear()
{
    std::size_t count = 0;
    return DiscardInput(count);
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
    // The whole reply must be one NR1 from 0 to 255; anything else is no status byte.
    std::string_view text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // At most three digits get through, so stoi cannot overflow or throw. "+016\n" is trimmed to
    // "016" and gives 16; "256" passes this test and fails the range check below.
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return VI_ERROR_IO;
    const int value = std::stoi(std::string(text));
    if (value > 255)
        return VI_ERROR_IO;
    status = static_cast<ViUInt16>(value);
    return VI_SUCCESS;
}

ViStatus SocketInstrument::Trigger() { return Write("*TRG"); }

} // namespace simvisa
