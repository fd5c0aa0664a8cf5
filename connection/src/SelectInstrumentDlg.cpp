/*
 * Fills the list with the candidates when the dialog starts, and on OK reads the text of the
 * selected entry back for the caller to fetch after DoModal.
 */
#include "connection/SelectInstrumentDlg.h"

#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"

namespace {

constexpr const char* kListName = "Instruments found";

} // namespace

CSelectInstrumentDlg::CSelectInstrumentDlg(CWnd* pOwner, const std::vector<std::string>& candidates)
    : CDialog(IDD_SELECT_INSTRUMENT, pOwner), m_candidates(candidates)
{
}

BOOL CSelectInstrumentDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SubclassDlgItem(IDC_SELECT_INSTRUMENT_LIST, this);
    m_list.SetAccessibleName(kListName); // the box has no label for it
    for (const std::string& candidate : m_candidates)
        m_list.AddString(candidate);
    // Preselects the first entry, so OK pressed at once returns it.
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
