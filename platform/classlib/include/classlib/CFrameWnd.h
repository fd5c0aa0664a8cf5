// A top-level frame window with a caption and a menu bar from a menu resource.
#ifndef CLASSLIB_CFRAMEWND_H
#define CLASSLIB_CFRAMEWND_H

#include "classlib/CWnd.h"

class CFrameWnd : public CWnd {
    DECLARE_DYNAMIC(CFrameWnd)
public:
    CFrameWnd();
    // Creates the window hidden unless WS_VISIBLE is in the style, with its outer
    // rectangle (frame and caption included) at `rect` in screen coordinates, and
    // the menu bar built from menu resource `menuId` (0: no menu).
    // WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX without WS_THICKFRAME and
    // WS_MAXIMIZEBOX gives a window the user cannot resize or maximise.
    BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                CWnd* pParentWnd = nullptr, UINT menuId = 0, DWORD exStyle = 0);

protected:
    // The default frame handling: commands from the menu, close box and system
    // menu (WM_CLOSE destroys the window), and the frame's PostNcDestroy, which
    // deletes the object (frames are created with new).
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()
};

#endif
