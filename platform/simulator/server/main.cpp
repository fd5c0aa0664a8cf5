// r7320-sim: a simulated R7320 served over TCP on 127.0.0.1.
//
//   r7320-sim [--port N] [--max-seconds N] [--idle-timeout SECONDS] [--no-pll]
//             [--pll-unlocked] [--serial TEXT]
//
// The first line on standard output is the port it listens on (useful with --port 0,
// which picks a free one). It stops on SIGINT or SIGTERM, or after --max-seconds.
// A client that sends nothing for --idle-timeout seconds (600 by default, a
// fraction allowed, 0 never) is disconnected.
#include "R7320Server.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

int g_stopPipe[2] = {-1, -1};

void OnStopSignal(int)
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(g_stopPipe[1], &byte, 1);
}

bool ParseNumber(const char* text, long max, long& value)
{
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= 0 && value <= max;
}

// Seconds, a fraction allowed, from 0 to a million.
bool ParseSeconds(const char* text, std::chrono::milliseconds& value)
{
    char* end = nullptr;
    errno = 0;
    const double seconds = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || !(seconds >= 0.0 && seconds <= 1e6))
        return false;
    value = std::chrono::milliseconds(static_cast<long long>(std::ceil(seconds * 1000.0)));
    return true;
}

int Usage()
{
    std::fprintf(stderr, "usage: r7320-sim [--port N] [--max-seconds N] [--idle-timeout SECONDS] [--no-pll]\n"
                         "                 [--pll-unlocked] [--serial TEXT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    long port = 5025;
    long maxSeconds = 0;
    std::chrono::milliseconds idleTimeout = r7320sim::R7320Server::kDefaultIdleTimeout;
    r7320sim::R7320Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "--port" && hasValue) {
            if (!ParseNumber(argv[++i], 65535, port))
                return Usage();
        } else if (argument == "--max-seconds" && hasValue) {
            if (!ParseNumber(argv[++i], 1000000, maxSeconds) || maxSeconds == 0)
                return Usage();
        } else if (argument == "--idle-timeout" && hasValue) {
            if (!ParseSeconds(argv[++i], idleTimeout))
                return Usage();
        } else if (argument == "--serial" && hasValue) {
            options.serialNumber = argv[++i];
        } else if (argument == "--no-pll") {
            options.pllInstalled = false;
        } else if (argument == "--pll-unlocked") {
            options.pllUnlocked = true;
        } else {
            return Usage();
        }
    }

    if (pipe2(g_stopPipe, O_CLOEXEC) != 0)
        return 1;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    r7320sim::R7320Model model(options);
    r7320sim::R7320Server server(model);
    server.SetIdleTimeout(idleTimeout);
    std::string error;
    if (!server.Listen(static_cast<std::uint16_t>(port), error)) {
        std::fprintf(stderr, "r7320-sim: %s\n", error.c_str());
        return 1;
    }
    std::printf("%u\n", static_cast<unsigned>(server.Port()));
    std::fflush(stdout);

    std::optional<std::chrono::steady_clock::time_point> deadline;
    if (maxSeconds > 0)
        deadline = std::chrono::steady_clock::now() + std::chrono::seconds(maxSeconds);
    server.Run(g_stopPipe[0], deadline);
    return 0;
}
