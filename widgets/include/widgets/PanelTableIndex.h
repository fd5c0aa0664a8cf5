// Looks a control id up in a panel's tables: which row, of which kind, the
// control belongs to. Without tables every look-up finds nothing.
#ifndef SFP_WIDGETS_PANELTABLEINDEX_H
#define SFP_WIDGETS_PANELTABLEINDEX_H

#include "classlib/Types.h"
#include "widgets/PanelTables.h"

class CPanelTableIndex {
public:
    CPanelTableIndex();
    // `tables` must outlive the index.
    explicit CPanelTableIndex(const CPanelTables& tables);

    const CPanelTables& Tables() const { return *m_pTables; }

    const CNumericFieldRow* FieldByEdit(UINT editId) const;
    const CNumericFieldRow* FieldBySpin(UINT spinId) const;
    const CListRow* List(UINT comboId) const;
    const CToggleRow* Toggle(UINT buttonId) const;
    const CCommandRow* Command(UINT buttonId) const;
    const CNameEditRow* NameByEdit(UINT editId) const;
    const CNameEditRow* NameBySpin(UINT spinId) const;
    // A numeric field's edit or the user waveform's name edit.
    bool IsEntryControl(UINT controlId) const;
    // A control that the Alt gesture queries: a field's edit, the name edit, a
    // list or a toggle.
    bool AnswersQuery(UINT controlId) const;
    // How the value of a field, list or toggle travels; null for any other control.
    const CValueAccess* Access(UINT controlId) const;

private:
    const CPanelTables* m_pTables;
};

#endif
