// The program's end when the platform ends it. Qt's X11 platform calls exit()
// from inside the message loop when the display goes away ("The X11 connection
// broke"), so main() never returns and the objects of the program are torn down
// by the C library's exit handlers, after the libraries it loaded (the
// instrument's driver and VISA among them). The class library's own exit
// handler runs before those: it leaves the windows alone (the display behind
// them is gone) and gives the application its exit path, ExitInstance, while
// everything it needs is still there.
#ifndef CLASSLIB_SRC_PLATFORMEXIT_H
#define CLASSLIB_SRC_PLATFORMEXIT_H

namespace classlib::detail {

// While one lives, AfxWinMain is running the program: an exit() meanwhile is
// the platform's.
class ProgramRun {
public:
    ProgramRun();
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
};

// Before a message loop runs (the main one or a modal one): makes sure the exit
// handler runs before the exit handlers of every library loaded so far.
void WatchPlatformExit();
// A library was loaded: its exit handlers come after the class library's.
void LibraryLoaded();

} // namespace classlib::detail

#endif
