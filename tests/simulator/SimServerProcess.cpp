/*
 * Starts the simulator program as a child process and talks to it over loopback TCP. The
 * constructor blocks until the child has written a line to its standard output and takes the port
 * number from it, so a client can connect as soon as construction succeeds. Stopping sends SIGTERM
 * and collects the exit status. The client side adds newlines on sending and splits what it
 * receives into lines, keeping surplus bytes for the next read.
 */
#include "SimServerProcess.h"

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Guards against a server that never speaks; not a measure of speed.
constexpr int kStartGuardMs = 20000;

} // namespace

SimServerProcess::SimServerProcess(const std::string& program, const std::vector<std::string>& extraArguments)
{
    int output[2];
    if (pipe(output) != 0)
        return;
    std::vector<std::string> arguments = {program, "--port", "0", "--max-seconds", "120"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    std::vector<char*> argv;
    // The pointers refer to the strings' own storage, so the arguments must not change or go away
    // before the spawn.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    if (posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end; otherwise a child that exits early would never show
    // as end of file on the pipe.
    close(output[1]);

    std::string line;
    pollfd fd = {output[0], POLLIN, 0};
    // The line may arrive in pieces, so reading goes on until a newline, end of file or the guard
    // time, which applies to each wait.
    while (m_pid > 0 && line.find('\n') == std::string::npos && poll(&fd, 1, kStartGuardMs) > 0) {
        char buffer[64];
        const ssize_t count = read(output[0], buffer, sizeof buffer);
        if (count <= 0)
            break;
        line.append(buffer, static_cast<std::size_t>(count));
    }
    close(output[0]);
    if (line.find('\n') != std::string::npos)
        m_port = std::stoi(line);
}

SimServerProcess::~SimServerProcess() { Stop(); }

int SimServerProcess::Stop()
{
    // Also makes a second call harmless, as when the destructor follows an explicit stop. A pid of
    // -1 must not reach kill, which would signal every process it may.
    if (m_pid <= 0)
        return -1;
    kill(m_pid, SIGTERM);
    int status = 0;
    const pid_t waited = waitpid(m_pid, &status, 0);
    m_pid = -1;
    return waited > 0 ? status : -1;
}

LineClient::LineClient(int port)
{
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_fd >= 0 && connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(m_fd);
        // A client that failed to connect keeps -1, on which send and recv fail, so Send returns
        // false and ReadLine an empty string.
        m_fd = -1;
    }
}

LineClient::~LineClient()
{
    if (m_fd >= 0)
        close(m_fd);
}

bool LineClient::Send(const std::string& message)
{
    const std::string line = message + "\n";
    // MSG_NOSIGNAL turns a connection closed by the peer into an error return instead of a SIGPIPE
    // that would end the test program. A partial send counts as failure.
    return send(m_fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
}

std::string LineClient::ReadLine()
{
    for (;;) {
        // Looks in the buffer first: if two lines arrived together, the second call returns
        // without touching the socket.
        const std::size_t newline = m_buffer.find('\n');
        if (newline != std::string::npos) {
            std::string line = m_buffer.substr(0, newline);
            m_buffer.erase(0, newline + 1);
            return line;
        }
        char buffer[256];
        const ssize_t count = recv(m_fd, buffer, sizeof buffer, 0);
        if (count <= 0)
            return {};
        m_buffer.append(buffer, static_cast<std::size_t>(count));
    }
}

bool LineClient::ClosedWithin(int milliseconds)
{
    pollfd fd = {m_fd, POLLIN, 0};
    // Silence until the time-out means the connection is still open.
    if (poll(&fd, 1, milliseconds) <= 0)
        return false;
    char buffer[256];
    const ssize_t count = recv(m_fd, buffer, sizeof buffer, 0);
    // Data is not a close, and is kept for ReadLine.
    if (count > 0)
        m_buffer.append(buffer, static_cast<std::size_t>(count));
    return count <= 0;
}
