#include "widgets/PanelDialog.h"

#include <string>
#include <vector>

#include "classlib/CDC.h"
#include "classlib/Controls.h"
#include "classlib/GdiObjects.h"
#include "classlib/Resources.h"
#include "instrument/Instrument.h"
#include "widgets/NumericField.h"
#include "widgets/PanelColor.h"
#include "widgets/PanelTitle.h"
#include "widgets/ReportInstrumentError.h"
#include "widgets/ToggleButton.h"
#include "widgets/UserWaveformNames.h"

namespace {

constexpr int kUserWaveformNameLength = 12;
// GetUserWaveform needs at least 32 characters; a live answer may be longer than
// what the edit lets the user type.
constexpr int kUserWaveformBufferSize = 260;

// Panel colours by index (GetPanelColor).
constexpr int kWhite = 0;
constexpr int kBlack = 1;
constexpr int kShadow = 2;
constexpr int kHighlight = 3;
constexpr int kDarkGrey = 4;
constexpr int kGrey = 5;
constexpr int kTeal = 8;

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

// The widget bound to control `id` in a list of bound widgets; nullptr for none.
template <typename BoundList>
auto FindBound(const BoundList& bound, UINT id) -> decltype(bound.front().pWidget)
{
    for (const auto& entry : bound) {
        if (entry.id == id) {
            return entry.pWidget;
        }
    }
    return nullptr;
}

std::string CachedOrReadName(CInstrument& instrument, short fromInstrument)
{
    char buffer[kUserWaveformBufferSize] = {};
    instrument.GetUserWaveform(buffer, fromInstrument);
    buffer[kUserWaveformBufferSize - 1] = '\0';
    return buffer;
}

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

CReadBack SyncModesStep()
{
    return CallInstrument([](CInstrument& instrument) { instrument.SyncModes(); });
}

CReadBack RefreshFrequencyStep()
{
    return CallInstrument([](CInstrument& instrument) { instrument.GetFrequency(1); });
}

BEGIN_MESSAGE_MAP(CPanelDialog, CDialog)
    ON_WM_VSCROLL()
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_PAINT()
    ON_MESSAGE(WM_COMMAND, OnPanelCommand)
END_MESSAGE_MAP()

CPanelDialog::CPanelDialog(UINT templateId, CWnd* pParent, const CPanelContext& context)
    : m_nTemplateId(templateId), m_pParentWindow(pParent), m_context(context)
{
}

CPanelDialog::~CPanelDialog() = default;

void CPanelDialog::CreatePanel(const CPanelTables& tables)
{
    m_pTables = &tables;
    Create(m_nTemplateId, m_pParentWindow);
}

void CPanelDialog::ReportInstrumentError(int status)
{
    ::ReportInstrumentError(status, m_context.instrument, m_context.ticks);
}

void CPanelDialog::ReportLastInstrumentError() { ReportInstrumentError(Instrument().GetLastStatus()); }

bool CPanelDialog::AltHeld() { return GetKeyState(VK_MENU) < 0; }

// ---------------------------------------------------------------- creation

BOOL CPanelDialog::OnInitDialog()
{
    SizeMainWindowAroundPanel();
    CDialog::OnInitDialog();
    return TRUE;
}

// Outer width = the panel's client width; outer height = the panel's client
// height plus the main window's non-client height. Position and z-order stay.
void CPanelDialog::SizeMainWindowAroundPanel()
{
    if (m_pParentWindow == nullptr) {
        return;
    }
    CRect outer;
    CRect client;
    CRect panel;
    m_pParentWindow->GetWindowRect(&outer);
    m_pParentWindow->GetClientRect(&client);
    GetClientRect(&panel);
    m_pParentWindow->SetWindowPos(nullptr, 0, 0, panel.Width(), panel.Height() + (outer.Height() - client.Height()),
                                  SWP_NOMOVE | SWP_NOZORDER);
}

void CPanelDialog::CreateTableWidgets()
{
    for (const CNumericFieldRow& row : m_pTables->fields) {
        CreateField(row);
    }
    for (const CListRow& row : m_pTables->lists) {
        auto* pCombo = Own(new CComboBox);
        pCombo->SubclassDlgItem(row.comboId, this);
        m_combos.push_back({row.comboId, pCombo});
    }
    for (const CToggleRow& row : m_pTables->toggles) {
        CreateToggle(row);
    }
    for (const CNameEditRow& row : m_pTables->nameEdits) {
        auto* pEdit = Own(new CEdit);
        pEdit->SubclassDlgItem(row.editId, this);
        pEdit->LimitText(kUserWaveformNameLength);
    }
}

CNumericField* CPanelDialog::CreateField(const CNumericFieldRow& row)
{
    auto pField =
        std::make_unique<CNumericField>(this, row.editId, GetPanelColor(kGrey), GetPanelColor(kWhite), row.unit);
    if (row.format != nullptr) {
        pField->SetFormat(row.format);
    }
    if (row.allowInfinity) {
        pField->SetAllowInfinity(1);
    }
    pField->ShowPlain(row.placeholder);
    CNumericField* pRaw = pField.get();
    m_ownedFields.push_back(std::move(pField));
    m_fields.push_back({row.editId, pRaw});
    return pRaw;
}

CToggleButton* CPanelDialog::CreateToggle(const CToggleRow& row)
{
    auto* pToggle = Own(new CToggleButton(row.caption0, row.caption1));
    pToggle->SubclassDlgItem(row.buttonId, this);
    pToggle->SetFaceColor(GetSysColor(COLOR_BTNFACE));
    m_toggles.push_back({row.buttonId, pToggle});
    return pToggle;
}

CPanelTitle* CPanelDialog::CreateBox(UINT id, COLORREF background, bool raised)
{
    const COLORREF shadow = GetPanelColor(kShadow);
    const COLORREF highlight = GetPanelColor(kHighlight);
    auto* pBox = Own(raised ? new CPanelTitle(background, GetPanelColor(kBlack), highlight, shadow)
                            : new CPanelTitle(background, GetPanelColor(kBlack), shadow, highlight));
    pBox->SubclassDlgItem(id, this);
    return pBox;
}

CPanelTitle* CPanelDialog::CreateTitle(UINT id, UINT titleId)
{
    CPanelTitle* pTitle = CreateBox(id, GetPanelColor(kTeal), false);
    pTitle->SetText(LoadResourceString(titleId));
    return pTitle;
}

void CPanelDialog::PostNcDestroy()
{
    m_fields.clear();
    m_toggles.clear();
    m_combos.clear();
    m_ownedFields.clear();
    m_ownedWindows.clear();
    delete this;
}

// ---------------------------------------------------------------- look-ups

const CNumericFieldRow* CPanelDialog::FindFieldByEdit(UINT editId) const
{
    return FindRow(m_pTables->fields, &CNumericFieldRow::editId, editId);
}

const CNumericFieldRow* CPanelDialog::FindFieldBySpin(UINT spinId) const
{
    return spinId == 0 ? nullptr : FindRow(m_pTables->fields, &CNumericFieldRow::spinId, spinId);
}

const CListRow* CPanelDialog::FindList(UINT comboId) const
{
    return FindRow(m_pTables->lists, &CListRow::comboId, comboId);
}

const CToggleRow* CPanelDialog::FindToggle(UINT buttonId) const
{
    return FindRow(m_pTables->toggles, &CToggleRow::buttonId, buttonId);
}

const CCommandRow* CPanelDialog::FindCommand(UINT buttonId) const
{
    return FindRow(m_pTables->commands, &CCommandRow::buttonId, buttonId);
}

const CNameEditRow* CPanelDialog::FindNameByEdit(UINT editId) const
{
    return FindRow(m_pTables->nameEdits, &CNameEditRow::editId, editId);
}

const CNameEditRow* CPanelDialog::FindNameBySpin(UINT spinId) const
{
    return spinId == 0 ? nullptr : FindRow(m_pTables->nameEdits, &CNameEditRow::spinId, spinId);
}

bool CPanelDialog::IsEntryControl(UINT controlId) const
{
    return FindFieldByEdit(controlId) != nullptr || FindNameByEdit(controlId) != nullptr;
}

CNumericField* CPanelDialog::Field(UINT editId) const { return FindBound(m_fields, editId); }

CToggleButton* CPanelDialog::Toggle(UINT buttonId) const { return FindBound(m_toggles, buttonId); }

CComboBox* CPanelDialog::Combo(UINT comboId) const { return FindBound(m_combos, comboId); }

// The id of the control of this dialog that has the focus; 0 for none.
UINT CPanelDialog::FocusedControlId() const
{
    CWnd* pFocus = GetFocus();
    if (pFocus == nullptr || pFocus->m_hWnd == nullptr) {
        return 0;
    }
    const int id = pFocus->GetDlgCtrlID();
    CWnd* pItem = id > 0 ? GetDlgItem(id) : nullptr;
    if (pItem == nullptr || pItem->m_hWnd != pFocus->m_hWnd) {
        return 0;
    }
    return static_cast<UINT>(id);
}

int CPanelDialog::ToggleState(UINT buttonId)
{
    CToggleButton* pToggle = Toggle(buttonId);
    return pToggle != nullptr ? pToggle->GetState() : 0;
}

// ---------------------------------------------------------------- showing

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
    if (const CNumericFieldRow* pRow = FindFieldByEdit(controlId)) {
        ShowInField(*pRow, value);
    } else if (const CListRow* pList = FindList(controlId)) {
        const int code = static_cast<int>(value);
        if (CComboBox* pCombo = Combo(controlId)) {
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
    if (FindNameByEdit(step.controlId) != nullptr) {
        SetDlgItemText(static_cast<int>(step.controlId), CachedOrReadName(Instrument(), fromInstrument));
        return;
    }
    const CValueAccess* pAccess = nullptr;
    if (const CNumericFieldRow* pRow = FindFieldByEdit(step.controlId)) {
        pAccess = &pRow->access;
    } else if (const CListRow* pList = FindList(step.controlId)) {
        pAccess = &pList->access;
    } else if (const CToggleRow* pToggle = FindToggle(step.controlId)) {
        pAccess = &pToggle->access;
    }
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
    for (const CReadBack& step : m_pTables->refill) {
        RunStep(step);
    }
    if (m_pTables->refillParksFocus) {
        ParkFocus();
    }
    m_bSpinning = 0;
}

void CPanelDialog::ParkFocus()
{
    if (m_pTables == nullptr || m_pTables->focusParkId == 0) {
        return;
    }
    if (CWnd* pPark = GetDlgItem(static_cast<int>(m_pTables->focusParkId))) {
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

// ---------------------------------------------------------------- commands

void CPanelDialog::OnOK()
{
    const UINT id = FocusedControlId();
    if (id != 0) {
        CommitEnter(id);
    }
}

bool CPanelDialog::CommitEnter(UINT controlId)
{
    if (const CNumericFieldRow* pRow = FindFieldByEdit(controlId)) {
        const double value = ApplyLimits(Field(controlId)->ReadValue(), LimitsOf(*pRow));
        SendThenReadBack(pRow->access, value, pRow->afterFailedSend, pRow->afterEnter);
        return true;
    }
    if (const CNameEditRow* pName = FindNameByEdit(controlId)) {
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

LRESULT CPanelDialog::OnPanelCommand(WPARAM wParam, LPARAM lParam)
{
    if (HandleCommand(LOWORD(wParam), HIWORD(wParam))) {
        return 0;
    }
    LRESULT result = 0;
    if (!CDialog::OnWndMsg(WM_COMMAND, wParam, lParam, &result)) {
        result = Default();
    }
    return result;
}

bool CPanelDialog::HandleCommand(UINT controlId, UINT code)
{
    if (m_pTables == nullptr) {
        return false;
    }
    switch (code) {
    case EN_KILLFOCUS:
        if (IsEntryControl(controlId)) {
            RevertEntry(controlId);
            return true;
        }
        break;
    case EN_SETFOCUS:
        if (IsEntryControl(controlId)) {
            HandleEntryFocus(controlId);
            return true;
        }
        break;
    case CBN_SELCHANGE:
        if (const CListRow* pList = FindList(controlId)) {
            HandleListChange(*pList);
            return true;
        }
        break;
    case CBN_DROPDOWN:
        if (const CListRow* pList = FindList(controlId)) {
            HandleListDropDown(*pList);
            return true;
        }
        break;
    case BN_CLICKED:
        if (const CToggleRow* pToggle = FindToggle(controlId)) {
            HandleToggleClick(*pToggle);
            return true;
        }
        if (const CCommandRow* pCommand = FindCommand(controlId)) {
            Exchange([&] { pCommand->call(Instrument()); });
            return true;
        }
        break;
    default: break;
    }
    return false;
}

// ---------------------------------------------------------------- entry focus

// Typing that was not committed is dropped: the cached value shows again.
void CPanelDialog::RevertEntry(UINT controlId) { RunStep(ShowCached(controlId)); }

void CPanelDialog::HandleEntryFocus(UINT controlId)
{
    if (!AltHeld()) {
        return;
    }
    const bool readBack = RunReadBacks({ReadBack(controlId)});
    // A numeric field gives the focus away after a successful query; the name
    // edit keeps it.
    if (readBack && FindFieldByEdit(controlId) != nullptr) {
        ParkFocus();
    }
}

void CPanelDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    const UINT id = FocusedControlId();
    if (id != 0 && m_pTables != nullptr && IsEntryControl(id)) {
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
    if (m_pTables == nullptr || spinId == 0) {
        return false;
    }
    if (scrollCode != SB_LINEUP && scrollCode != SB_LINEDOWN && scrollCode != SB_ENDSCROLL) {
        return false;
    }
    if (const CNumericFieldRow* pRow = FindFieldBySpin(spinId)) {
        SpinField(*pRow, scrollCode);
        return true;
    }
    if (const CNameEditRow* pName = FindNameBySpin(spinId)) {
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
    const CLimits limits = LimitsOf(row);
    double next = value;
    switch (row.step) {
    case SpinStep::Ladder: next = LimitStep(StepValue(value, direction), direction, limits); break;
    case SpinStep::Unit:
        next = LimitStep(direction == StepDirection::Up ? value + 1 : value - 1, direction, limits);
        break;
    case SpinStep::Custom:
        if (row.customStep != nullptr) {
            next = row.customStep(value, direction, limits);
        }
        break;
    }
    ShowInField(row, next);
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

// ---------------------------------------------------------------- lists

void CPanelDialog::HandleListChange(const CListRow& row)
{
    CWaitCursor wait;
    if (AltHeld()) {
        // The choice is not sent: the list shows the instrument's value again.
        RunReadBacks({ReadBack(row.comboId)});
        ParkFocus();
        return;
    }
    CComboBox* pCombo = Combo(row.comboId);
    const int index = pCombo != nullptr ? pCombo->GetCurSel() : CB_ERR;
    if (index == CB_ERR) {
        return;
    }
    const int code = row.indexToCode != nullptr ? row.indexToCode(index) : index;
    SendThenReadBack(row.access, code, row.afterFailedSend, row.afterSelect);
}

void CPanelDialog::HandleListDropDown(const CListRow& row)
{
    if (AltHeld()) {
        RunReadBacks({ReadBack(row.comboId)});
    }
}

// ---------------------------------------------------------------- toggles

void CPanelDialog::HandleToggleClick(const CToggleRow& row)
{
    CToggleButton* pToggle = Toggle(row.buttonId);
    if (pToggle == nullptr) {
        return;
    }
    CWaitCursor wait;
    if (AltHeld()) {
        // Nothing is sent: the toggle shows the instrument's state. The click has
        // already made the toggle's pending state the opposite of the shown one;
        // when the query fails, the cached state puts the two together again, so
        // that the state the toggle reports (a limit may depend on it) is the one
        // it shows.
        if (!RunReadBacks({ReadBack(row.buttonId)})) {
            RunStep(ShowCached(row.buttonId));
        }
        return;
    }
    SendThenReadBack(row.access, pToggle->GetState(), row.afterFailedSend, row.afterClick);
}

// The toggles forward the second click of a double-click here, in client
// coordinates; the first toggle whose rectangle holds the point gets it.
void CPanelDialog::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_pTables != nullptr) {
        for (const CToggleRow& row : m_pTables->toggles) {
            CToggleButton* pToggle = Toggle(row.buttonId);
            if (pToggle == nullptr) {
                continue;
            }
            CRect rect;
            pToggle->GetWindowRect(&rect);
            ScreenToClient(&rect);
            if (rect.PtInRect(point)) {
                HandleToggleClick(row);
                break;
            }
        }
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

// ---------------------------------------------------------------- drawing

HBRUSH CPanelDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd != nullptr) {
        if (CNumericField* pField = Field(static_cast<UINT>(pWnd->GetDlgCtrlID()))) {
            if (HBRUSH brush = pField->CtlColor(pDC, pWnd, nCtlColor)) {
                return brush;
            }
        }
    }
    return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CPanelDialog::OnPaint()
{
    if (m_pTables == nullptr || !m_pTables->paintsDarkBackground) {
        CWnd::OnPaint();
        return;
    }
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetPanelColor(kDarkGrey));
}
