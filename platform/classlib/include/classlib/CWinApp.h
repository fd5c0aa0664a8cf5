// The application object: the start hook, the command line, the main window and
// the message loop. A program defines exactly one object of a class derived
// from CWinApp; main() calls AfxWinMain.
#ifndef CLASSLIB_CWINAPP_H
#define CLASSLIB_CWINAPP_H

#include <string>

#include "classlib/CCmdTarget.h"
#include "classlib/Types.h"

class CWnd;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // With a null name the application title is string 57344 of the resources.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Start hook, called once with the command line in m_lpCmdLine.
    virtual BOOL InitInstance();
    // Runs the message loop until the main window is gone; returns the exit code
    // (0 when the main window was destroyed).
    virtual int Run();
    virtual int ExitInstance();

    // Colours of every dialog and message box background and text.
    void SetDialogBkColor(COLORREF bkColor = RGB(192, 192, 192), COLORREF textColor = RGB(0, 0, 0));
    COLORREF GetDialogBkColor() const { return m_crDialogBk; }
    COLORREF GetDialogTextColor() const { return m_crDialogText; }
    HBRUSH GetDialogBkBrush() const;

    // Opens the help file with a command (HELP_CONTENTS / HELP_FINDER).
    virtual void WinHelp(DWORD data, UINT command = HELP_CONTENTS);

    std::string m_lpCmdLine; // the command line after the program name
    CWnd* m_pMainWnd = nullptr;
    std::string m_pszAppName; // the application title
    std::string m_pszHelpFilePath;

    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

private:
    int m_nExitCode = 0; // what the message loop ended with
    COLORREF m_crDialogBk = RGB(192, 192, 192);
    COLORREF m_crDialogText = RGB(0, 0, 0);
    HBRUSH m_hDialogBkBrush = nullptr;
};

CWinApp* AfxGetApp();

// The program's main: builds the platform's application around the one CWinApp
// object, sets its command line from argv, calls InitInstance and Run.
int AfxWinMain(int argc, char** argv);

#endif
