// The folder of the running test program, with a trailing slash ("" when unknown).
#ifndef TESTS_CLASSLIB_PROGRAMFOLDER_H
#define TESTS_CLASSLIB_PROGRAMFOLDER_H

#include <string>
#include <unistd.h>

inline std::string ProgramFolder()
{
    char exe[4096] = {};
    if (readlink("/proc/self/exe", exe, sizeof(exe) - 1) <= 0)
        return "";
    const std::string path(exe);
    return path.substr(0, path.rfind('/') + 1);
}

#endif
