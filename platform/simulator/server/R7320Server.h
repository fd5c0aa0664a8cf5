// Serves one simulated R7320 over TCP on the loopback address: newline-terminated
// SCPI messages in, one reply line per query message out. Several clients may be
// connected at once; they share the one instrument.
#ifndef R7320SIM_R7320SERVER_H
#define R7320SIM_R7320SERVER_H

#include "simulator/R7320Model.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace r7320sim {

class R7320Server {
public:
    static constexpr std::size_t kMaxClients = 16;
    // A client that lets this much output pile up unread is disconnected.
    static constexpr std::size_t kMaxPendingOutput = 1 << 20;

    explicit R7320Server(R7320Model& model) : m_model(model) {}
    ~R7320Server();
    R7320Server(const R7320Server&) = delete;
    R7320Server& operator=(const R7320Server&) = delete;

    // Listens on 127.0.0.1 and the port (0: any free port). False with a reason.
    bool Listen(std::uint16_t port, std::string& error);
    std::uint16_t Port() const { return m_port; }

    // Serves until stopFd becomes readable or the deadline passes.
    void Run(int stopFd, std::optional<std::chrono::steady_clock::time_point> deadline);

private:
    struct Client {
        int fd = -1;
        std::string input;
        std::string output;
        bool discardingLine = false;  // the rest of an over-long line is dropped
    };

    void Accept();
    bool Receive(Client& client);
    void HandleLine(Client& client, std::string_view line);
    bool Send(Client& client);

    R7320Model& m_model;
    int m_listenFd = -1;
    std::uint16_t m_port = 0;
    std::vector<Client> m_clients;
};

}

#endif
