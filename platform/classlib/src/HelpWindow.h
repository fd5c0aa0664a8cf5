// The help window: an HTML manual rendered by Qt in a window of the program's
// own, so that help needs no browser. There is at most one; it follows its
// links (the manual's contents) inside itself, and Escape closes it.
#ifndef CLASSLIB_SRC_HELPWINDOW_H
#define CLASSLIB_SRC_HELPWINDOW_H

#include <QTextBrowser>

#include <string>

#include "classlib/Types.h"

namespace classlib::detail {

class HelpWindow : public QTextBrowser {
public:
    explicit HelpWindow(const std::string& manual);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// Shows `manual` from its beginning in a new help window, or raises the one that
// is open; it closes when `owner` (if any) is destroyed.
void ShowHelpWindow(const std::string& manual, HWND owner);
// The open help window, or null.
HelpWindow* OpenHelpWindow();
void CloseHelpWindow();

} // namespace classlib::detail

#endif
