/*
 * Runs a child program and collects its output and exit. Start spawns it with a pipe as standard
 * output, ReadLine cuts the piped bytes into lines, and Wait reaps it. The object owns the process
 * and the pipe's read end; a positive m_pid means a child not yet reaped. A caller that wants the
 * output should read it before Wait, since a child blocked on a full pipe cannot end.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

std::vector<std::string> EnvironmentWith(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        // Every changed name is dropped here and those with a value are appended below, so a
        // replaced variable does not appear twice.
        if (changes.find(name) == changes.end()) {
            result.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            result.push_back(name + "=" + *value);
        }
    }
    return result;
}

std::string ProgramFolder()
{
    char path[4096] = {};
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string folder = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string("./");
    // "/opt/x/bench" becomes "/opt/x/"; the fallback "./" stays as it is.
    return folder.substr(0, folder.rfind('/') + 1);
}

ChildProcess::~ChildProcess()
{
    // The child is reaped as well as signalled, so no zombie process remains.
    if (m_pid > 0) {
        Terminate();
        Wait();
    }
    if (m_output >= 0) {
        close(m_output);
    }
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment, const std::string& errorPath)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    // The pointers borrow the callers' strings, which outlive the spawn call. The casts are there
    // because posix_spawn takes non-const char pointers.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the child in this order: the pipe must become standard output before its
    // original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    if (!errorPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    }
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    const int failed = posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or ReadLine would never see the end of the
    // output.
    close(pipeFds[1]);
    // posix_spawn returns the error number itself. The write end is already closed, so only the
    // read end is left to release.
    if (failed != 0) {
        m_pid = -1;
        close(pipeFds[0]);
        return false;
    }
    m_output = pipeFds[0];
    return true;
}

std::optional<std::string> ChildProcess::ReadLine()
{
    for (;;) {
        // The buffer is searched before reading, because one read may bring several lines.
        const std::size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        char chunk[4096];
        const ssize_t got = m_output >= 0 ? read(m_output, chunk, sizeof chunk) : 0;
        if (got <= 0) {
            if (m_buffer.empty()) {
                return std::nullopt;
            }
            // Output "ab\ncd" gives "ab", then the unfinished "cd", then nothing.
            std::string rest;
            rest.swap(m_buffer);
            return rest;
        }
        m_buffer.append(chunk, static_cast<std::size_t>(got));
    }
}

int ChildProcess::Wait(rusage* usage)
{
    if (m_pid <= 0) {
        return -1;
    }
    int status = 0;
    rusage own{};
    while (wait4(m_pid, &status, 0, &own) < 0) {
        // A wait interrupted by a signal is repeated; other errors give up the child.
        if (errno != EINTR) {
            m_pid = -1;
            return -1;
        }
    }
    // Forgotten once reaped, because the system may give the same id to another process, which
    // Terminate would then signal.
    m_pid = -1;
    if (usage != nullptr) {
        *usage = own;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Terminate()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
    }
}

} // namespace bench
