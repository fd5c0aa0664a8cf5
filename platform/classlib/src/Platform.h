// The platform application under the class library: the Qt application object,
// the fonts, and the hooks through which the test driver takes over the parts of
// the platform that a headless test cannot use (message boxes, modal dialogs,
// timers, the help program, the desktop size, the keyboard state).
#ifndef CLASSLIB_SRC_PLATFORM_H
#define CLASSLIB_SRC_PLATFORM_H

#include <QFont>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "classlib/Types.h"

namespace classlib::detail {

// Creates the Qt application on first use. `forTests`: the offscreen platform
// with synchronous window events and no window frames.
void EnsureApplication(int argc, char** argv, bool forTests);
bool HaveApplication();
// The arguments after the program name that Qt left when EnsureApplication
// created the application: Qt takes its own options (-reverse, -platform X,
// -style X, ...) out of argv, and they are no part of the program's command line.
std::vector<std::string> ArgumentsLeftByQt();

// Texts of the class library are UTF-8; bytes that are not read as Latin-1.
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// The substitute fonts.
QFont DialogFont(const std::string& name, int pointSize);
QFont SystemFont();
SIZE BaseUnitsOf(const QFont& font);
int MulDiv(int value, int numerator, int denominator);

struct MessageBoxRequest {
    HWND owner = nullptr;
    std::string caption;
    std::string text;
    UINT type = 0;
    bool beeped = false;
};

struct PopupMenuRequest {
    HWND owner = nullptr;
    POINT point; // on the screen
    std::vector<std::pair<UINT, std::string>> items; // command id and text; a separator has id 0
};

struct TestHooks {
    std::function<int(const MessageBoxRequest&)> messageBox;
    std::function<void(HWND dialog)> modalDialog;
    std::function<UINT(const PopupMenuRequest&)> popupMenu; // the command chosen, 0 for none
    std::function<void(const std::string& path)> help;
    std::function<void()> beep;
    std::optional<QSize> desktopSize;
    // The Alt, Shift and Control keys of the act being performed.
    std::optional<Qt::KeyboardModifiers> modifiers;
    bool manualTimers = true;
    int maxWaitCursorDepth = 0;
};

// Non-null while a test driver runs the platform.
TestHooks* Hooks();
void SetHooks(TestHooks* hooks);

// True while CWinApp::Run is in the application's message loop.
bool MainLoopRunning();
void SetMainLoopRunning(bool running);

// Folder of the running program (from /proc/self/exe), with a trailing slash.
std::string ProgramFolder();

// The folder `relative` to the program's folder, without ".." steps, with a
// trailing slash: where an installed program's own files lie (its libraries
// CLASSLIB_LIBRARY_FOLDER, its help CLASSLIB_HELP_FOLDER, both set by the build).
std::string ProgramRelativeFolder(const std::string& relative);

} // namespace classlib::detail

#endif
