/*
 * Finds the row of a panel's tables that belongs to a control id, by a linear search in which the
 * first match wins. The index holds only a pointer to the tables, so the row pointers it returns
 * point straight into them, and nullptr means that no row matched. The yes-or-no questions are
 * built on these same lookups.
 */
#include "widgets/PanelTableIndex.h"

#include <vector>

namespace {

// Gives a default-built index something to point at, so the lookups can dereference m_pTables
// without a null check.
const CPanelTables kNoTables;

// The first row of `rows` whose control id `key` is `id`.
template <typename Row>
const Row* FindRow(const std::vector<Row>& rows, UINT Row::*key, UINT id)
{
    for (const Row& row : rows) {
        if (row.*key == id) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

CPanelTableIndex::CPanelTableIndex() : m_pTables(&kNoTables) {}

// Keeps the address and makes no copy: the tables must outlive the index, and a change that
// reallocates a table's vector invalidates rows already handed out.
CPanelTableIndex::CPanelTableIndex(const CPanelTables& tables) : m_pTables(&tables) {}

const CNumericFieldRow* CPanelTableIndex::FieldByEdit(UINT editId) const
{
    return FindRow(m_pTables->fields, &CNumericFieldRow::editId, editId);
}

// Spin id 0 stands for "no spin bar" in the rows, so it finds nothing.
const CNumericFieldRow* CPanelTableIndex::FieldBySpin(UINT spinId) const
{
    return spinId == 0 ? nullptr : FindRow(m_pTables->fields, &CNumericFieldRow::spinId, spinId);
}

const CListRow* CPanelTableIndex::List(UINT comboId) const
{
    return FindRow(m_pTables->lists, &CListRow::comboId, comboId);
}

const CToggleRow* CPanelTableIndex::Toggle(UINT buttonId) const
{
    return FindRow(m_pTables->toggles, &CToggleRow::buttonId, buttonId);
}

const CCommandRow* CPanelTableIndex::Command(UINT buttonId) const
{
    return FindRow(m_pTables->commands, &CCommandRow::buttonId, buttonId);
}

const CNameEditRow* CPanelTableIndex::NameByEdit(UINT editId) const
{
    return FindRow(m_pTables->nameEdits, &CNameEditRow::editId, editId);
}

// Id 0 is turned away before the search, as otherwise it would match the first row whose spinId is
// 0.
const CNameEditRow* CPanelTableIndex::NameBySpin(UINT spinId) const
{
    return spinId == 0 ? nullptr : FindRow(m_pTables->nameEdits, &CNameEditRow::spinId, spinId);
}

bool CPanelTableIndex::IsEntryControl(UINT controlId) const
{
    return FieldByEdit(controlId) != nullptr || NameByEdit(controlId) != nullptr;
}

// Access already covers the numeric fields, so what IsEntryControl adds here is the name edits.
bool CPanelTableIndex::AnswersQuery(UINT controlId) const
{
    return IsEntryControl(controlId) || Access(controlId) != nullptr;
}

// Searches fields, then lists, then toggles, so an id present in two of them gets the access of
// the earlier one. Name edits and commands are not searched.
const CValueAccess* CPanelTableIndex::Access(UINT controlId) const
{
    if (const CNumericFieldRow* pRow = FieldByEdit(controlId)) {
        return &pRow->access;
    }
    if (const CListRow* pList = List(controlId)) {
        return &pList->access;
    }
    if (const CToggleRow* pToggle = Toggle(controlId)) {
        return &pToggle->access;
    }
    return nullptr;
}
