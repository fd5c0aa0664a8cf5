// Serves one simulated R7320 over TCP on the loopback address: newline-terminated
// SCPI messages in, one reply line per query message out. Several clients may be
// connected at once; they share the one instrument. A client that sends nothing
// for the idle time-out is disconnected, so that clients that went away without
// closing cannot keep the others out; one that finds the server full is told so
// in one line before it is disconnected.
#ifndef R7320SIM_R7320SERVER_H
#define R7320SIM_R7320SERVER_H

#include "simulator/R7320Model.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace r7320sim {

class R7320Server {
public:
    static constexpr std::size_t kMaxClients = 16;
    // A client that lets this much output pile up unread is disconnected.
    static constexpr std::size_t kMaxPendingOutput = 1 << 20;
    // What a client refused for want of room reads before the server closes the
    // connection: not a reply any query could have, so the client's read fails.
    static constexpr std::string_view kServerFullLine = "r7320-sim: too many clients, connection closed\n";
    static constexpr std::chrono::milliseconds kDefaultIdleTimeout = std::chrono::minutes(10);

    explicit R7320Server(R7320Model& model) : m_model(model) {}
    ~R7320Server();
    R7320Server(const R7320Server&) = delete;
    R7320Server& operator=(const R7320Server&) = delete;

    // Listens on 127.0.0.1 and the port (0: any free port). False with a reason.
    bool Listen(std::uint16_t port, std::string& error);
    std::uint16_t Port() const { return m_port; }
    // Zero: idle clients stay connected.
    void SetIdleTimeout(std::chrono::milliseconds timeout) { m_idleTimeout = timeout; }

    // Serves until stopFd becomes readable or the deadline passes.
    void Run(int stopFd, std::optional<std::chrono::steady_clock::time_point> deadline);

private:
    using Clock = std::chrono::steady_clock;

    struct Client {
        int fd = -1;
        Clock::time_point lastInput;
        std::string input;
        std::string output;
        bool discardingLine = false; // the rest of an over-long line is dropped
    };

    // Milliseconds poll may wait: until the deadline or the next idle time-out;
    // -1 for no limit. Nothing when the deadline has passed.
    std::optional<int> PollTimeout(Clock::time_point now, std::optional<Clock::time_point> deadline) const;
    bool IsIdle(const Client& client, Clock::time_point now) const;
    void Accept();
    void Refuse(int fd);
    bool Receive(Client& client);
    void HandleLine(Client& client, std::string_view line);
    bool Send(Client& client);

    R7320Model& m_model;
    int m_listenFd = -1;
    std::uint16_t m_port = 0;
    std::chrono::milliseconds m_idleTimeout = kDefaultIdleTimeout;
    std::vector<Client> m_clients;
};

} // namespace r7320sim

#endif
