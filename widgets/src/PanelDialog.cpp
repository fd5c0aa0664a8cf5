// The panel frame's creation, routing of control notifications and destruction.
#include "widgets/PanelDialog.h"

#include <memory>

#include "classlib/Controls.h"
#include "classlib/Resources.h"
#include "widgets/NumericField.h"
#include "widgets/PanelColor.h"
#include "widgets/PanelTitle.h"
#include "widgets/ToggleButton.h"

namespace {

constexpr int kUserWaveformNameLength = 12;

using namespace PanelColors;

} // namespace

// WM_COMMAND goes whole to OnPanelCommand, so the panel's tables are asked before CDialog sees a
// notification.
BEGIN_MESSAGE_MAP(CPanelDialog, CDialog)
    ON_WM_VSCROLL()
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_PAINT()
    ON_WM_CONTEXTMENU()
    ON_MESSAGE(WM_COMMAND, OnPanelCommand)
END_MESSAGE_MAP()

CPanelDialog::CPanelDialog(UINT templateId, CWnd* pParent, const CPanelContext& context)
    : m_nTemplateId(templateId), m_pParentWindow(pParent), m_context(context)
{
}

CPanelDialog::~CPanelDialog() = default;

void CPanelDialog::CreatePanel(const CPanelTables& tables)
{
    // The index must be filled before Create, which sends WM_INITDIALOG and may send other
    // messages before it returns; the handlers look controls up in the index.
    m_index = CPanelTableIndex(tables);
    Create(m_nTemplateId, m_pParentWindow);
}

// The high bit of the key state marks a key held down and makes the short negative.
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
    // With a panel 400 by 300 and a main window 250 high outside and 200 inside, the window
    // becomes 400 by 350.
    m_pParentWindow->SetWindowPos(nullptr, 0, 0, panel.Width(), panel.Height() + (outer.Height() - client.Height()),
                                  SWP_NOMOVE | SWP_NOZORDER);
}

// The dialog's controls must already exist: subclassing finds them by id, and each field writes
// its placeholder into its edit at once.
void CPanelDialog::CreateTableWidgets()
{
    const CPanelTables& tables = m_index.Tables();
    for (const CNumericFieldRow& row : tables.fields) {
        CreateField(row);
    }
    for (const CListRow& row : tables.lists) {
        m_widgets.AddCombo(row.comboId, new CComboBox)->SubclassDlgItem(row.comboId, this);
    }
    for (const CToggleRow& row : tables.toggles) {
        CreateToggle(row);
    }
    for (const CNameEditRow& row : tables.nameEdits) {
        auto* pEdit = Own(new CEdit);
        pEdit->SubclassDlgItem(row.editId, this);
        // The limit holds for typing only; text set by the program, such as a name read from the
        // instrument, may be longer.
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
    // Format and infinity flag have to be set before this call, since the placeholder is formatted
    // with both.
    pField->ShowPlain(row.placeholder);
    return m_widgets.AddField(row.editId, std::move(pField));
}

CToggleButton* CPanelDialog::CreateToggle(const CToggleRow& row)
{
    CToggleButton* pToggle = m_widgets.AddToggle(row.buttonId, new CToggleButton(row.caption0, row.caption1));
    pToggle->SubclassDlgItem(row.buttonId, this);
    pToggle->SetFaceColor(GetSysColor(COLOR_BTNFACE));
    return pToggle;
}

// Raised and sunken boxes differ only in the order of the two edge colours passed on.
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

// Runs once the window is gone. The panel deletes itself here, so it must have been allocated with
// new, and no member may be touched after the delete.
void CPanelDialog::PostNcDestroy()
{
    m_widgets.DeleteAll();
    delete this;
}

// ---------------------------------------------------------------- look-ups

// The id of the control of this dialog that has the focus; 0 for none.
UINT CPanelDialog::FocusedControlId() const
{
    CWnd* pFocus = GetFocus();
    if (pFocus == nullptr || pFocus->m_hWnd == nullptr) {
        return 0;
    }
    const int id = pFocus->GetDlgCtrlID();
    // The id alone is not enough: the edit inside a combo box, or a control of another window, can
    // carry the same number. Comparing handles makes sure the focus is on this dialog's own
    // control.
    CWnd* pItem = id > 0 ? GetDlgItem(id) : nullptr;
    if (pItem == nullptr || pItem->m_hWnd != pFocus->m_hWnd) {
        return 0;
    }
    return static_cast<UINT>(id);
}

int CPanelDialog::ToggleState(UINT buttonId)
{
    CToggleButton* pToggle = Toggle(buttonId);
    // An unknown toggle gives 0, which a caller cannot tell from a real state of 0.
    return pToggle != nullptr ? pToggle->GetState() : 0;
}

// ---------------------------------------------------------------- routing

LRESULT CPanelDialog::OnPanelCommand(WPARAM wParam, LPARAM lParam)
{
    if (HandleCommand(LOWORD(wParam), HIWORD(wParam))) {
        return 0;
    }
    LRESULT result = 0;
    // What the tables do not take follows CDialog's own path, and Default supplies the result only
    // if that declines too.
    if (!CDialog::OnWndMsg(WM_COMMAND, wParam, lParam, &result)) {
        result = Default();
    }
    return result;
}

// Picks the action by notification code first, then by the table that holds the control's id.
// False means that no table claimed the pair, and OnPanelCommand passes the message on.
bool CPanelDialog::HandleCommand(UINT controlId, UINT code)
{
    switch (code) {
    case EN_KILLFOCUS:
        if (m_index.IsEntryControl(controlId)) {
            // Leaving an entry shows the cached value again, so typed text must be committed with
            // Enter before the focus moves.
            RevertEntry(controlId);
            return true;
        }
        break;
    case EN_SETFOCUS:
        if (m_index.IsEntryControl(controlId)) {
            // This acts only while Alt is held; otherwise entering a field changes nothing, yet
            // the notification still counts as handled.
            HandleEntryFocus(controlId);
            return true;
        }
        break;
    case CBN_SELCHANGE:
        if (const CListRow* pList = m_index.List(controlId)) {
            HandleListChange(*pList);
            return true;
        }
        break;
    case CBN_DROPDOWN:
        if (const CListRow* pList = m_index.List(controlId)) {
            // With Alt held the list is refreshed from the instrument as it opens; the later
            // selection change is handled separately.
            HandleListDropDown(*pList);
            return true;
        }
        break;
    // BN_CLICKED is 0, the code a menu choice carries as well, so a menu item with an id from
    // these tables would land here too.
    case BN_CLICKED:
        if (const CToggleRow* pToggle = m_index.Toggle(controlId)) {
            HandleToggleClick(*pToggle);
            return true;
        }
        if (const CCommandRow* pCommand = m_index.Command(controlId)) {
            Exchange([&] { pCommand->call(Instrument()); });
            // The click counts as handled whether or not the exchange succeeded.
            return true;
        }
        break;
    default: break;
    }
    return false;
}
