// A program the benchmarks start and read: its standard output comes through a
// pipe, its resource usage with its exit.
#ifndef SFP_BENCH_CHILDPROCESS_H
#define SFP_BENCH_CHILDPROCESS_H

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/types.h>

namespace bench {

// This process's environment with `changes` applied: a variable mapped to a
// value is set, one mapped to nothing is removed.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::optional<std::string>>& changes);

// The folder of the running program, with a trailing slash.
std::string ProgramFolder();

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess(); // terminates and reaps a child that is still running

    // Starts `program` with `arguments` and `environment` ("NAME=value" entries);
    // its standard output goes to a pipe, its standard error to the file
    // `errorPath` (empty: stays ours).
    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, const std::string& errorPath = "");
    // One line of its standard output without the line feed; nothing at the end.
    std::optional<std::string> ReadLine();
    // Waits for it to end; its exit status (-1 when killed by a signal) and usage.
    int Wait(rusage* usage = nullptr);
    void Terminate();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_buffer;
};

} // namespace bench

#endif
