// The About box: the program's name, version and the revisions it requires.
#ifndef SFP_APP_ABOUTDLG_H
#define SFP_APP_ABOUTDLG_H

#include "app/IconPicture.h"
#include "classlib/CDialog.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(CWnd* pParent);

protected:
    BOOL OnInitDialog() override;

private:
    CIconPicture m_icon;
};

#endif
