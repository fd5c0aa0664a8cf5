#include "connection/SelectInstrumentDlg.h"

CSelectInstrumentDlg::CSelectInstrumentDlg(CWnd* pOwner, const std::vector<std::string>& candidates)
    : CDialog(kTemplateId, pOwner), m_candidates(candidates)
{
}

BOOL CSelectInstrumentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(kListId, this);
    for (const std::string& candidate : m_candidates)
        m_list.AddString(candidate);
    m_list.SetCurSel(0);
    return TRUE;
}

void CSelectInstrumentDlg::OnOK()
{
    int selected = m_list.GetCurSel();
    if (selected != CB_ERR)
        m_strSelected = m_list.GetLBText(selected);
    CDialog::OnOK();
}
