#include "classlib/Help.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <string>
#include <strings.h>

#include "Platform.h"

namespace {

// "x.hlp" -> "x.html" in the program's folder (a name with a folder keeps it).
std::string ManualPath(const std::string& helpFile)
{
    std::string path = helpFile;
    const auto dot = path.rfind('.');
    if (dot != std::string::npos && strcasecmp(path.c_str() + dot, ".hlp") == 0) {
        path = path.substr(0, dot) + ".html";
    }
    if (path.find('/') == std::string::npos) {
        path = classlib::detail::ProgramFolder() + path;
    }
    return path;
}

} // namespace

BOOL WinHelp(HWND, const char* helpFile, UINT, DWORD)
{
    if (helpFile == nullptr || *helpFile == '\0') {
        return FALSE;
    }
    const std::string path = ManualPath(helpFile);
    const bool exists = QFileInfo::exists(QString::fromStdString(path));
    if (auto* hooks = classlib::detail::Hooks(); hooks != nullptr && hooks->help) {
        hooks->help(path); // recorded, never opened
        return exists ? TRUE : FALSE;
    }
    if (!exists || !classlib::detail::HaveApplication()) {
        return FALSE;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))) ? TRUE : FALSE;
}
