// The panel dialog frame: what the seven panel dialogs share (creation and
// sizing of the main window, refill, exchanges with the instrument, commit,
// spin arrows, focus, Alt queries and their context menu and F5, lists, toggles,
// colours, destruction).
//
// A panel states its controls in tables (widgets/PanelTables.h) and hands them
// to CreatePanel from its constructor. The frame then routes every control
// message by looking the control id up in the tables; a panel's own message map
// comes first, so it can take the special cases of its own.
//
// Its members are defined by job: PanelDialog.cpp (creation, routing of control
// notifications, destruction), PanelDialogExchanges.cpp (sends, read-backs,
// refill, reports), PanelDialogEntries.cpp (Enter, focus, spin bars),
// PanelDialogChoices.cpp (lists, toggles), PanelDialogQueries.cpp (the query of
// a control without Alt) and PanelDialogPainting.cpp.
#ifndef SFP_WIDGETS_PANELDIALOG_H
#define SFP_WIDGETS_PANELDIALOG_H

#include <utility>

#include "classlib/CDialog.h"
#include "classlib/CUserException.h"
#include "widgets/PanelContext.h"
#include "widgets/PanelTableIndex.h"
#include "widgets/PanelTables.h"
#include "widgets/PanelWidgets.h"

class CInstrument;
class CNumericField;
class CPanelTitle;
class CToggleButton;

class CPanelDialog : public CDialog {
public:
    // Keeps the template, the parent and what the panel works on; each panel's
    // own constructor then calls CreatePanel, which creates the modeless child
    // dialog at once (OnInitDialog must see the whole panel, which a base
    // constructor cannot give it).
    CPanelDialog(UINT templateId, CWnd* pParent, const CPanelContext& context);
    ~CPanelDialog() override;

    // Shows every control from the instrument's cache; sends nothing.
    virtual void Refill() = 0;

    // The state a toggle of the panel reports (CToggleButton::GetState, which
    // also shows it); 0 when the panel has no such toggle.
    int ToggleState(UINT buttonId);

    // The instrument object the panel works on.
    CInstrument& Instrument() const { return m_context.instrument; }
    const CPanelContext& Context() const { return m_context; }

    // Runs `step` as one exchange: wait cursor, exception frame, a failure
    // reported with the instrument's GetLastStatus. True when it did not fail.
    template <class Step>
    bool Exchange(Step&& step);

protected:
    // Runs `step` in an exception frame without the wait cursor; a failure is
    // reported with the instrument's GetLastStatus. True when it did not fail.
    template <class Step>
    bool Reported(Step&& step);
    // Reports a failure of the panel's instrument (ReportInstrumentError).
    void ReportInstrumentError(int status);
    void ReportLastInstrumentError();

    // Creates the dialog window from the template; `tables` must outlive the dialog.
    void CreatePanel(const CPanelTables& tables);

    // Sizes the main window around the panel and runs the base initialisation.
    // A panel's OnInitDialog calls it first, then creates its widgets and refills.
    BOOL OnInitDialog() override;
    // Enter: commits the entry control that has the focus; never ends the dialog.
    void OnOK() override;
    // F5 on a control that answers the Alt gesture asks the instrument as that
    // gesture does.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Deletes the widgets, then the dialog object.
    void PostNcDestroy() override;

    // Widget creation. Every widget is bound to its template control and owned
    // by the frame, which deletes it after the window is gone.
    // Every field, list, toggle and name edit of the tables, in table order.
    void CreateTableWidgets();
    // A box painted over a black-frame static: `background` with black text,
    // sunken (shadow top left) or raised (highlight top left).
    CPanelTitle* CreateBox(UINT id, COLORREF background, bool raised);
    // The title banner: teal, black text, sunken, with the text of string `titleId`.
    CPanelTitle* CreateTitle(UINT id, UINT titleId);
    // Takes ownership of a widget the panel created and bound itself.
    template <class Widget>
    Widget* Own(Widget* pWidget)
    {
        return m_widgets.Own(pWidget);
    }
    CNumericField* Field(UINT editId) const { return m_widgets.Field(editId); }
    CToggleButton* Toggle(UINT buttonId) const { return m_widgets.Toggle(buttonId); }

    // Refill from the tables: the refill steps, the focus park if the panel
    // wants it, and the spin guard cleared.
    void RefillFromTables();
    // Runs the steps as one exchange; true when none failed (or there were none).
    bool RunReadBacks(const CReadBackList& steps);
    // Moves the keyboard focus to the focus-park control, if the panel has one.
    void ParkFocus();
    // The Alt key, as it was for the message being handled.
    static bool AltHeld();

    // Message handlers of the frame.
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnPaint();
    // The menu of a control that answers the Alt gesture: "Read from instrument".
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    LRESULT OnPanelCommand(WPARAM wParam, LPARAM lParam);

    // 1 while a spin-bar message is being handled.
    int m_bSpinning = 0;

private:
    UINT FocusedControlId() const;

    void SizeMainWindowAroundPanel();
    CNumericField* CreateField(const CNumericFieldRow& row);
    CToggleButton* CreateToggle(const CToggleRow& row);

    // Table-driven handling; each returns true when the control is in the tables.
    bool HandleCommand(UINT controlId, UINT code);
    bool CommitEnter(UINT controlId);
    bool HandleSpin(UINT spinId, UINT scrollCode);

    CLimits LimitsOf(const CNumericFieldRow& row);
    void ShowInField(const CNumericFieldRow& row, double value);
    void Show(UINT controlId, double value);
    void RunStep(const CReadBack& step);
    void SendThenReadBack(const CValueAccess& access, double value, const CReadBackList& afterFailedSend,
                          const CReadBackList& readBacks);
    void CommitName(const CNameEditRow& row);
    void SpinField(const CNumericFieldRow& row, UINT scrollCode);
    void SpinName(const CNameEditRow& row, UINT scrollCode);
    // The query of the Alt gesture: the control's value read back from the
    // instrument and shown, in one exchange. True when it did not fail.
    bool QueryInstrument(UINT controlId);
    // The id of pWnd when it is a control of this panel that answers the query; else 0.
    UINT QueryableControlId(const CWnd* pWnd) const;
    void RevertEntry(UINT controlId);
    void HandleEntryFocus(UINT controlId);
    void HandleListChange(const CListRow& row);
    void HandleListDropDown(const CListRow& row);
    void HandleToggleClick(const CToggleRow& row);

    UINT m_nTemplateId;
    CWnd* m_pParentWindow;
    CPanelContext m_context;
    CPanelTableIndex m_index; // no tables until CreatePanel
    CPanelWidgets m_widgets;

    DECLARE_MESSAGE_MAP()
};

template <class Step>
bool CPanelDialog::Reported(Step&& step)
{
    try {
        step();
    } catch (CUserException&) {
        ReportLastInstrumentError();
        return false;
    }
    return true;
}

template <class Step>
bool CPanelDialog::Exchange(Step&& step)
{
    CWaitCursor wait; // ends with the exchange, also after a failure
    return Reported(std::forward<Step>(step));
}

#endif
