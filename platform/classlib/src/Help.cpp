/*
 * Help requests answered with an HTML manual in place of the named help file. WinHelp asks
 * WinHelpSearchPath for candidate paths, takes the first readable one and hands it to the help
 * window, creating the Qt application first if there is none.
 */
#include "classlib/Help.h"

#include <QFileInfo>

#include <strings.h>

#include "HelpWindow.h"
#include "Platform.h"

namespace {

bool Readable(const std::string& path)
{
    const QFileInfo file(QString::fromStdString(path));
    return file.isFile() && file.isReadable();
}

// "x.hlp" -> "x.html".
std::string ManualName(const std::string& helpFile)
{
    const auto dot = helpFile.rfind('.');
    // The extension matches in either case, so "guide.HLP" becomes "guide.html", while "guide.txt"
    // stays as it is.
    if (dot != std::string::npos && strcasecmp(helpFile.c_str() + dot, ".hlp") == 0) {
        return helpFile.substr(0, dot) + ".html";
    }
    return helpFile;
}

} // namespace

std::vector<std::string> WinHelpSearchPath(const char* helpFile)
{
    if (helpFile == nullptr || *helpFile == '\0') {
        return {};
    }
    const std::string name = ManualName(helpFile);
    // A name with a folder in it is taken literally and not searched for elsewhere.
    if (name.find('/') != std::string::npos) {
        return {name};
    }
    return {classlib::detail::ProgramFolder() + name,
            classlib::detail::ProgramRelativeFolder(CLASSLIB_HELP_FOLDER) + name};
}

BOOL WinHelp(HWND hWndMain, const char* helpFile, UINT, DWORD)
{
    const std::vector<std::string> candidates = WinHelpSearchPath(helpFile);
    if (candidates.empty()) {
        return FALSE;
    }
    std::string found;
    for (const std::string& candidate : candidates) {
        if (found.empty() && Readable(candidate)) {
            found = candidate;
        }
    }
    // The hook runs even when no manual was found; it then gets the first candidate, which exists
    // because an empty list returned above.
    if (auto* hooks = classlib::detail::Hooks(); hooks != nullptr && hooks->help) {
        hooks->help(found.empty() ? candidates.front() : found); // recorded, and shown as a user sees it
    }
    if (found.empty()) {
        return FALSE;
    }
    if (!classlib::detail::HaveApplication()) {
        classlib::detail::EnsureApplication(0, nullptr, false);
    }
    classlib::detail::ShowHelpWindow(found, hWndMain);
    return TRUE;
}
