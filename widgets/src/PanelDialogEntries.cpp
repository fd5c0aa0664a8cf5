// The panel frame's entry controls: Enter commits, leaving drops what was typed,
// Alt on entering queries, a click on the background reverts, and the spin bars
// step a field or cycle the user waveform's name.
#include <string>

#include "classlib/Controls.h"
#include "instrument/Instrument.h"
#include "widgets/NumericField.h"
#include "widgets/PanelDialog.h"
#include "widgets/StepValue.h"
#include "widgets/UserWaveformNames.h"

namespace {

// Restores the spin guard however the handling ends.
class CSpinGuard {
public:
    explicit CSpinGuard(int& flag) : m_flag(flag), m_previous(flag) { m_flag = 1; }
    ~CSpinGuard() { m_flag = m_previous; }
    CSpinGuard(const CSpinGuard&) = delete;
    CSpinGuard& operator=(const CSpinGuard&) = delete;

private:
    int& m_flag;
    int m_previous;
};

} // namespace

// ---------------------------------------------------------------- Enter

void CPanelDialog::OnOK()
{
    const UINT id = FocusedControlId();
    if (id != 0) {
        CommitEnter(id);
    }
}

bool CPanelDialog::CommitEnter(UINT controlId)
{
    if (const CNumericFieldRow* pRow = m_index.FieldByEdit(controlId)) {
        const double value = ApplyLimits(Field(controlId)->ReadValue(), LimitsOf(*pRow));
        SendThenReadBack(pRow->access, value, pRow->afterFailedSend, pRow->afterEnter);
        return true;
    }
    if (const CNameEditRow* pName = m_index.NameByEdit(controlId)) {
        CommitName(*pName);
        return true;
    }
    return false;
}

void CPanelDialog::CommitName(const CNameEditRow& row)
{
    const std::string name = GetDlgItemText(static_cast<int>(row.editId));
    Exchange([&] { Instrument().SetUserWaveform(name); });
    RunReadBacks({ReadBack(row.editId)});
}

// ---------------------------------------------------------------- focus

// Typing that was not committed is dropped: the cached value shows again.
void CPanelDialog::RevertEntry(UINT controlId) { RunStep(ShowCached(controlId)); }

void CPanelDialog::HandleEntryFocus(UINT controlId)
{
    if (!AltHeld()) {
        return;
    }
    // A numeric field gives the focus away after a successful query; the name
    // edit keeps it.
    if (QueryInstrument(controlId) && m_index.FieldByEdit(controlId) != nullptr) {
        ParkFocus();
    }
}

void CPanelDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    const UINT id = FocusedControlId();
    if (id != 0 && m_index.IsEntryControl(id)) {
        RevertEntry(id);
        ParkFocus();
    }
    CWnd::OnLButtonDown(nFlags, point);
}

// ---------------------------------------------------------------- spin bars

void CPanelDialog::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // While a spin message is being handled (a report's box runs a nested loop),
    // further line messages fall to the default handling; the end is always handled.
    if (m_bSpinning == 1 && nSBCode != SB_ENDSCROLL) {
        CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    const UINT spinId = pScrollBar != nullptr ? static_cast<UINT>(static_cast<CWnd*>(pScrollBar)->GetDlgCtrlID()) : 0;
    CSpinGuard guard(m_bSpinning);
    CWaitCursor wait;
    if (!HandleSpin(spinId, nSBCode)) {
        CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
    }
}

bool CPanelDialog::HandleSpin(UINT spinId, UINT scrollCode)
{
    if (scrollCode != SB_LINEUP && scrollCode != SB_LINEDOWN && scrollCode != SB_ENDSCROLL) {
        return false;
    }
    if (const CNumericFieldRow* pRow = m_index.FieldBySpin(spinId)) {
        SpinField(*pRow, scrollCode);
        return true;
    }
    if (const CNameEditRow* pName = m_index.NameBySpin(spinId)) {
        SpinName(*pName, scrollCode);
        return true;
    }
    return false;
}

void CPanelDialog::SpinField(const CNumericFieldRow& row, UINT scrollCode)
{
    CNumericField* pField = Field(row.editId);
    if (pField == nullptr) {
        return;
    }
    const double value = pField->ReadValue();
    if (scrollCode == SB_ENDSCROLL) {
        // The value shown is committed as it is, without a further limit.
        SendThenReadBack(row.access, value, row.afterFailedSend, row.afterSpin);
        return;
    }
    const StepDirection direction = scrollCode == SB_LINEUP ? StepDirection::Up : StepDirection::Down;
    ShowInField(row, SpinStepValue(row, value, direction, LimitsOf(row)));
}

void CPanelDialog::SpinName(const CNameEditRow& row, UINT scrollCode)
{
    if (scrollCode == SB_ENDSCROLL) {
        CommitName(row);
        return;
    }
    // Line down moves forward through the five names, line up backward.
    const StepDirection direction = scrollCode == SB_LINEUP ? StepDirection::Up : StepDirection::Down;
    const int id = static_cast<int>(row.editId);
    SetDlgItemText(id, NextUserWaveformName(GetDlgItemText(id), direction));
}
