// The panel frame's exchanges with the instrument: sends, read-backs and the
// refill from the cache, each shown in the control it belongs to, and the
// reports of their failures.
#include <string>

#include "classlib/Controls.h"
#include "instrument/Instrument.h"
#include "widgets/NumericField.h"
#include "widgets/PanelDialog.h"
#include "widgets/ReportInstrumentError.h"
#include "widgets/ToggleButton.h"

namespace {

// GetUserWaveform needs at least 32 characters; a live answer may be longer than
// what the edit lets the user type.
constexpr int kUserWaveformBufferSize = 260;

std::string CachedOrReadName(CInstrument& instrument, short fromInstrument)
{
    char buffer[kUserWaveformBufferSize] = {};
    instrument.GetUserWaveform(buffer, fromInstrument);
    buffer[kUserWaveformBufferSize - 1] = '\0';
    return buffer;
}

} // namespace

void CPanelDialog::ReportInstrumentError(int status)
{
    ::ReportInstrumentError(status, m_context.instrument, m_context.ticks);
}

void CPanelDialog::ReportLastInstrumentError() { ReportInstrumentError(Instrument().GetLastStatus()); }

CLimits CPanelDialog::LimitsOf(const CNumericFieldRow& row)
{
    return row.dynamicLimits != nullptr ? row.dynamicLimits(*this) : row.limits;
}

void CPanelDialog::ShowInField(const CNumericFieldRow& row, double value)
{
    CNumericField* pField = Field(row.editId);
    if (pField == nullptr) {
        return;
    }
    if (row.showPlain) {
        pField->ShowPlain(value);
    } else {
        pField->ShowValue(value);
    }
}

// Shows a value obtained from the instrument in the control it belongs to.
void CPanelDialog::Show(UINT controlId, double value)
{
    if (const CNumericFieldRow* pRow = m_index.FieldByEdit(controlId)) {
        ShowInField(*pRow, value);
    } else if (const CListRow* pList = m_index.List(controlId)) {
        const int code = static_cast<int>(value);
        if (CComboBox* pCombo = m_widgets.Combo(controlId)) {
            pCombo->SetCurSel(pList->codeToIndex != nullptr ? pList->codeToIndex(code) : code);
        }
    } else if (CToggleButton* pToggle = Toggle(controlId)) {
        pToggle->SetState(static_cast<int>(value));
    }
}

void CPanelDialog::RunStep(const CReadBack& step)
{
    if (step.kind == CReadBack::Call) {
        if (step.call != nullptr) {
            step.call(Instrument());
        }
        return;
    }
    const short fromInstrument = step.kind == CReadBack::Read ? 1 : 0;
    if (m_index.NameByEdit(step.controlId) != nullptr) {
        SetDlgItemText(static_cast<int>(step.controlId), CachedOrReadName(Instrument(), fromInstrument));
        return;
    }
    const CValueAccess* pAccess = m_index.Access(step.controlId);
    if (pAccess == nullptr || pAccess->get == nullptr) {
        return;
    }
    // A getter that fails throws before anything is shown: the control keeps its text.
    Show(step.controlId, pAccess->get(Instrument(), fromInstrument));
}

bool CPanelDialog::RunReadBacks(const CReadBackList& steps)
{
    if (steps.empty()) {
        return true;
    }
    return Exchange([&] {
        for (const CReadBack& step : steps) {
            RunStep(step);
        }
    });
}

void CPanelDialog::RefillFromTables()
{
    const CPanelTables& tables = m_index.Tables();
    for (const CReadBack& step : tables.refill) {
        RunStep(step);
    }
    if (tables.refillParksFocus) {
        ParkFocus();
    }
    m_bSpinning = 0;
}

void CPanelDialog::ParkFocus()
{
    const UINT parkId = m_index.Tables().focusParkId;
    if (parkId == 0) {
        return;
    }
    if (CWnd* pPark = GetDlgItem(static_cast<int>(parkId))) {
        pPark->SetFocus();
    }
}

// A send and its read-back are two exchanges; after a failed send the read-back
// shows what the instrument kept.
void CPanelDialog::SendThenReadBack(const CValueAccess& access, double value, const CReadBackList& afterFailedSend,
                                    const CReadBackList& readBacks)
{
    const bool sent = Exchange([&] { access.set(Instrument(), value); });
    if (!sent) {
        RunReadBacks(afterFailedSend);
    }
    RunReadBacks(readBacks);
}
