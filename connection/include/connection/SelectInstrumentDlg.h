// The Select Instrument dialog: the user picks one of several instruments found.
#ifndef SFP_CONNECTION_SELECTINSTRUMENTDLG_H
#define SFP_CONNECTION_SELECTINSTRUMENTDLG_H

#include <string>
#include <vector>

#include "classlib/CDialog.h"
#include "classlib/Controls.h"

class CSelectInstrumentDlg : public CDialog {
public:
    // `candidates`: the resource strings, listed in this order.
    CSelectInstrumentDlg(CWnd* pOwner, const std::vector<std::string>& candidates);

    BOOL OnInitDialog() override;
    // Copies the selected entry into m_strSelected and closes with OK.
    void OnOK() override;

    std::string m_strSelected; // empty unless closed with OK

private:
    std::vector<std::string> m_candidates;
    CComboBox m_list;
};

#endif
