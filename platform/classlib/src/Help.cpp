#include "classlib/Help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <string>
#include <strings.h>

#include "Platform.h"

namespace {

bool Exists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

// "x.hlp" -> "x.html". A name without a folder is looked for in the program's
// folder, then in the installed help folder beside it (CLASSLIB_HELP_FOLDER, relative
// to the program's folder); when neither holds it, the program's folder is named.
std::string ManualPath(const std::string& helpFile)
{
    std::string path = helpFile;
    const auto dot = path.rfind('.');
    if (dot != std::string::npos && strcasecmp(path.c_str() + dot, ".hlp") == 0) {
        path = path.substr(0, dot) + ".html";
    }
    if (path.find('/') != std::string::npos) {
        return path;
    }
    const std::string besideProgram = classlib::detail::ProgramFolder() + path;
    const std::string installed = classlib::detail::ProgramRelativeFolder(CLASSLIB_HELP_FOLDER) + path;
    return !Exists(besideProgram) && Exists(installed) ? installed : besideProgram;
}

} // namespace

BOOL WinHelp(HWND, const char* helpFile, UINT, DWORD)
{
    if (helpFile == nullptr || *helpFile == '\0') {
        return FALSE;
    }
    const std::string path = ManualPath(helpFile);
    const bool exists = Exists(path);
    if (auto* hooks = classlib::detail::Hooks(); hooks != nullptr && hooks->help) {
        hooks->help(path); // recorded, never opened
        return exists ? TRUE : FALSE;
    }
    if (!exists || !classlib::detail::HaveApplication()) {
        return FALSE;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))) ? TRUE : FALSE;
}
