/*
 * Fills the About box by attaching its icon control to a CIconPicture, which paints it, once the
 * dialog's controls exist.
 */
#include "app/AboutDlg.h"

#include "classlib/Resources.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD_ABOUTBOX, pParent), m_icon(IDI_APPICON) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_icon.SubclassDlgItem(IDC_ABOUT_ICON, this);
    m_icon.SetAccessibleName(LoadResourceString(IDS_APP_TITLE) + " icon");
    return TRUE;
}
