/*
 * Runs a single-threaded poll loop that owns every socket and feeds complete lines to the shared
 * model. Each pass reads from a client, runs its lines, appends the replies to its output buffer
 * and sends what the socket takes; the remainder waits for the next writable event. Receive and
 * Send report by their result whether the connection stays open, and Run alone drops clients from
 * the list. Listen must succeed before Run is called.
 */
#include "R7320Server.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace r7320sim {

namespace {

// Room for every client and a few refused ones connecting at once: a connection
// beyond the backlog waits for the client's retransmission, a second or more.
constexpr int kListenBacklog = 64;

void SetNonBlocking(int fd)
{
    const int flags = fcntl(fd, F_GETFL, 0);
    fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

} // namespace

R7320Server::~R7320Server()
{
    for (Client& client : m_clients)
        close(client.fd);
    if (m_listenFd >= 0)
        close(m_listenFd);
}

bool R7320Server::Listen(std::uint16_t port, std::string& error)
{
    m_listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0) {
        error = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    const int yes = 1;
    // Lets a restarted server bind its port while connections of the previous run still linger in
    // TIME_WAIT.
    setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK); // never reachable from outside
    if (bind(m_listenFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listenFd, kListenBacklog) != 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + std::strerror(errno);
        return false;
    }
    // With port 0 the system picks the port, so the actual number is read back from the socket.
    socklen_t length = sizeof address;
    getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    // Accept calls accept4 until it fails; on a blocking listener that last call would stall every
    // client.
    SetNonBlocking(m_listenFd);
    return true;
}

void R7320Server::Run(int stopFd, std::optional<Clock::time_point> deadline)
{
    for (;;) {
        std::vector<pollfd> fds;
        // The order is fixed: stop descriptor at 0, listener at 1, client i at i + 2. The event
        // handling below relies on it.
        fds.push_back({stopFd, POLLIN, 0});
        fds.push_back({m_listenFd, POLLIN, 0});
        // POLLOUT is requested only with output pending; an idle socket is nearly always writable
        // and would make poll return at once, over and over.
        for (const Client& client : m_clients)
            fds.push_back({client.fd, static_cast<short>(POLLIN | (client.output.empty() ? 0 : POLLOUT)), 0});

        const std::optional<int> timeout = PollTimeout(Clock::now(), deadline);
        if (!timeout)
            return;
        if (poll(fds.data(), fds.size(), *timeout) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[0].revents)
            return;
        // Clients first, by position: accepting below appends to the list.
        const Clock::time_point now = Clock::now();
        std::vector<Client> kept;
        for (std::size_t i = 0; i < m_clients.size(); ++i) {
            Client& client = m_clients[i];
            const short events = fds[i + 2].revents;
            bool open = true;
            // Hang-ups and errors also go through Receive, where recv reports the end or the
            // failure.
            if (events & (POLLIN | POLLHUP | POLLERR))
                open = Receive(client);
            // Tried without waiting for POLLOUT, so fresh replies leave in the same pass. If the
            // socket is full, Send keeps the buffer and the client.
            if (open && !client.output.empty())
                open = Send(client);
            // Input received in this pass sets lastInput later than now, so the difference cannot
            // reach the time-out.
            if (open && IsIdle(client, now)) {
                std::fprintf(stderr, "r7320-sim: closed a client idle for %lld ms\n",
                             static_cast<long long>(m_idleTimeout.count()));
                open = false;
            }
            if (open)
                kept.push_back(std::move(client));
            else
                close(client.fd);
        }
        m_clients = std::move(kept);
        if (fds[1].revents & POLLIN)
            Accept();
    }
}

std::optional<int> R7320Server::PollTimeout(Clock::time_point now, std::optional<Clock::time_point> deadline) const
{
    std::optional<Clock::time_point> wakeUp = deadline;
    if (m_idleTimeout.count() > 0) {
        for (const Client& client : m_clients) {
            const Clock::time_point idleEnd = client.lastInput + m_idleTimeout;
            if (!wakeUp || idleEnd < *wakeUp)
                wakeUp = idleEnd;
        }
    }
    if (!wakeUp)
        return -1;
    // Only the deadline ends serving; an idle time-out already past gives a wait of 0 instead, and
    // Run then closes that client.
    if (deadline && *deadline <= now)
        return std::nullopt;
    // Rounded up, so that the wake-up is never early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wakeUp - now);
    // With 0.4 ms left, the rounding gives 1 rather than 0, which would spin. The upper clamp
    // keeps the value within int; a longer wait just wakes up early and is computed again.
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 1 << 30));
}

bool R7320Server::IsIdle(const Client& client, Clock::time_point now) const
{
    return m_idleTimeout.count() > 0 && now - client.lastInput >= m_idleTimeout;
}

void R7320Server::Accept()
{
    for (;;) {
        const int fd = accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (m_clients.size() >= kMaxClients) {
            Refuse(fd);
            continue;
        }
        Client client;
        client.fd = fd;
        client.lastInput = Clock::now();
        m_clients.push_back(std::move(client));
    }
}

void R7320Server::Refuse(int fd)
{
    std::fprintf(stderr, "r7320-sim: refused a client: %zu clients are connected\n", m_clients.size());
    // A fresh connection's send buffer is empty: the line goes out whole.
    [[maybe_unused]] const ssize_t sent = send(fd, kServerFullLine.data(), kServerFullLine.size(), MSG_NOSIGNAL);
    // Whatever the client sent already is read and dropped: closing with unread
    // input would reset the connection, and the line could be lost with it.
    char buffer[4096];
    // The limit of 16 reads, at most 64 KiB, keeps a client that goes on sending from holding up
    // the loop.
    for (int reads = 0; reads < 16 && recv(fd, buffer, sizeof buffer, 0) > 0; ++reads) {
    }
    close(fd);
}

bool R7320Server::Receive(Client& client)
{
    char buffer[4096];
    const ssize_t count = recv(client.fd, buffer, sizeof buffer, 0);
    if (count == 0)
        return false;
    // A read that would block or was interrupted is no failure; the client stays.
    if (count < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    client.lastInput = Clock::now();
    std::string_view data(buffer, static_cast<std::size_t>(count));
    // One read may hold several lines or part of one: "FREQ?\nVO" runs "FREQ?" and keeps "VO" in
    // client.input until the rest arrives.
    while (!data.empty()) {
        const std::size_t newline = data.find('\n');
        const std::string_view piece = data.substr(0, newline);
        if (!client.discardingLine) {
            client.input.append(piece);
            // A line of exactly 8192 bytes passes; one more drops it. The overrun is reported once
            // per line, because the flag skips this block until the newline.
            if (client.input.size() > R7320Model::kMaxMessageLength) {
                client.input.clear();
                client.discardingLine = true;
                m_model.ReportInputOverrun();
            }
        }
        if (newline == std::string_view::npos)
            break;
        if (!client.discardingLine)
            HandleLine(client, client.input);
        client.input.clear();
        client.discardingLine = false;
        data.remove_prefix(newline + 1);
    }
    // Checked after all lines of this read have run, so the buffer may exceed the limit briefly
    // before the client is dropped.
    return client.output.size() <= kMaxPendingOutput;
}

void R7320Server::HandleLine(Client& client, std::string_view line)
{
    for (const std::string& reply : m_model.Process(line)) {
        client.output += reply;
        client.output += '\n';
    }
}

bool R7320Server::Send(Client& client)
{
    const ssize_t count = send(client.fd, client.output.data(), client.output.size(), MSG_NOSIGNAL);
    if (count < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    // send may take only part of the buffer; the unsent tail stays at the front for the next pass.
    client.output.erase(0, static_cast<std::size_t>(count));
    return true;
}

} // namespace r7320sim
