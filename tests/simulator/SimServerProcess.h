// Runs r7320-sim for a test: starts it on a free loopback port, reads the port from
// its first output line, and stops it with SIGTERM.
#ifndef TESTS_SIMSERVERPROCESS_H
#define TESTS_SIMSERVERPROCESS_H

#include <string>
#include <sys/types.h>
#include <vector>

class SimServerProcess {
public:
    explicit SimServerProcess(const std::string& program, const std::vector<std::string>& extraArguments = {});
    ~SimServerProcess();
    SimServerProcess(const SimServerProcess&) = delete;
    SimServerProcess& operator=(const SimServerProcess&) = delete;

    // 0 when the server did not start.
    int Port() const { return m_port; }
    // Sends SIGTERM and waits; the exit status as waitpid gives it, or -1.
    int Stop();

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

// A blocking loopback client that speaks newline-terminated messages.
class LineClient {
public:
    explicit LineClient(int port);
    ~LineClient();
    LineClient(const LineClient&) = delete;
    LineClient& operator=(const LineClient&) = delete;

    bool Connected() const { return m_fd >= 0; }
    bool Send(const std::string& message); // adds the "\n"
    // The next line without its "\n"; empty when the connection ends first.
    std::string ReadLine();
    // True when the server has closed the connection, waiting for it at most
    // `milliseconds` (what arrives meanwhile is kept for ReadLine).
    bool ClosedWithin(int milliseconds);

private:
    int m_fd = -1;
    std::string m_buffer;
};

#endif
