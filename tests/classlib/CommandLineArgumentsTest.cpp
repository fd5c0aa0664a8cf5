// The command line the application object is given: the program's arguments
// after the program name, joined by blanks, without the options Qt takes for
// itself (a "-reverse" must not reach the program as text holding "-r"). Each row
// starts the probe program, since Qt reads its options once per process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct ArgumentsCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string commandLine;
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }

const ArgumentsCase kCases[] = {
    {"NoArguments", {}, ""},
    {"ArgumentsJoinedByBlanks", {"/a", "vxi0::24::instr", "/n"}, "/a vxi0::24::instr /n"},
    {"ReverseIsQts", {"-reverse"}, ""},
    {"ReverseBesideTheProgramsSwitches", {"/n", "-reverse", "-R"}, "/n -R"},
    {"PlatformWithItsValue", {"-platform", "offscreen", "/r"}, "/r"},
    {"StyleWithItsValue", {"-style", "fusion", "/a", "gpib0::9::instr"}, "/a gpib0::9::instr"},
    {"StyleSheetWithItsValue", {"-stylesheet", "panel.qss", "-n"}, "-n"},
    {"WindowGeometryWithItsValue", {"-qwindowgeometry", "400x400+0+0", "x"}, "x"},
    {"SessionWithItsValue", {"-session", "restored-r1"}, ""},
    {"OtherDashWordsStay", {"-x", "-rx", "word"}, "-x -rx word"},
};

class CommandLineArgumentsTest : public ::testing::TestWithParam<ArgumentsCase> {};

// Runs the probe with `arguments`; its one output line, or what went wrong.
std::string ProbeCommandLine(const std::vector<std::string>& arguments)
{
    int output[2];
    if (pipe(output) != 0)
        return "(no pipe)";
    std::vector<std::string> argumentList = {CLASSLIB_CMDLINE_PROBE};
    argumentList.insert(argumentList.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : argumentList)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addclose(&actions, output[1]);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, CLASSLIB_CMDLINE_PROBE, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);

    std::string text;
    char buffer[256];
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(count));
    close(output[0]);
    if (spawned != 0)
        return "(not started)";
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return "(did not end normally)";
    return text;
}

TEST_P(CommandLineArgumentsTest, HoldsWhatQtLeaves)
{
    EXPECT_EQ(ProbeCommandLine(GetParam().arguments), "[" + GetParam().commandLine + "]\n");
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineArgumentsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
