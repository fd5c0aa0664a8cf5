/*
 * Compares the program's own objects with the windows the test driver finds, and returns each
 * mismatch as a line of text instead of failing a test itself. AfterAct looks at the state between
 * acts, RefreshDone decides from the last status and the logged writes whether a refresh can be
 * judged, and AfterRefresh then compares the current panel's controls with the instrument's cache
 * and replies. They are meant to run in that order, since AfterRefresh returns an empty list when
 * dialog, instrument or view is missing. PanelViews() ties each panel's template, menu command and
 * shown values together.
 */
#include "SoakChecker.h"

#include <cmath>

#include "PanelViews.h"
#include "app/Panel.h"
#include "app/SfpApp.h"
#include "classlib/CWnd.h"
#include "classlib/testing/TestDriver.h"
#include "instrument/Instrument.h"
#include "widgets/PanelDialog.h"

namespace {

constexpr int kUserWaveformBufferSize = 32;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

} // namespace

// Collects problems instead of stopping at the first, so that one report shows how the broken
// states go together. Only a missing main window ends it early, because the window and menu checks
// below need one.
std::vector<std::string> SoakChecker::AfterAct() const
{
    std::vector<std::string> problems;
    if (m_driver.WaitCursorDepth() != 0) {
        problems.push_back("wait cursor depth " + std::to_string(m_driver.WaitCursorDepth()) + " after the act");
    }
    if (m_driver.MainWindow() == nullptr) {
        problems.push_back("the main window is gone");
        return problems;
    }
    if (m_app.m_pInstrument == nullptr) {
        problems.push_back("no instrument object");
    } else if (m_app.m_pInstrument->IsBusy() != 0) {
        problems.push_back("a driver call is still in progress after the act");
    }

    // Counts over the whole panel list, so a dialog left behind by a panel switch shows up as 2
    // even when the current panel is in order.
    int withDialog = 0;
    for (CPanel* panel : m_app.m_panelList) {
        withDialog += panel->GetDialog() != nullptr ? 1 : 0;
    }
    CPanel* current = m_app.m_pCurrentPanel;
    CPanelDialog* dialog = current != nullptr ? current->GetDialog() : nullptr;
    if (withDialog != 1 || dialog == nullptr) {
        problems.push_back(std::to_string(withDialog) + " panel objects have a dialog" +
                           (dialog == nullptr ? ", and the current panel has none" : ""));
    }
    int windows = 0;
    const PanelView* shown = nullptr;
    // The objects may agree while a stray window exists, so the windows are counted separately by
    // template. A view becomes the shown one only if its window is the current panel's dialog.
    for (const PanelView& view : PanelViews()) {
        HWND window = m_driver.FindDialog(view.templateId);
        if (window != nullptr) {
            ++windows;
            if (dialog != nullptr && window == dialog->m_hWnd) {
                shown = &view;
            }
        }
    }
    if (windows != 1 || shown == nullptr) {
        problems.push_back(std::to_string(windows) + " panel dialog windows exist" +
                           (shown == nullptr ? ", none of them the current panel's" : ""));
    }
    int checks = 0;
    bool currentChecked = false;
    for (const PanelView& view : PanelViews()) {
        if (m_driver.IsMenuChecked(view.commandId)) {
            ++checks;
            // Compares addresses of table entries, so PanelViews() must hand out the same objects
            // on each call.
            currentChecked = currentChecked || &view == shown;
        }
    }
    if (checks != 1 || (shown != nullptr && !currentChecked)) {
        problems.push_back(std::to_string(checks) + " Panels items are checked" +
                           (currentChecked ? "" : ", not the current panel's"));
    }
    return problems;
}

bool SoakChecker::RefreshDone(const VisaTraffic& traffic) const
{
    if (m_app.m_pInstrument == nullptr || m_app.m_pInstrument->GetLastStatus() < 0) {
        return false;
    }
    // Only the start of the write is compared, so the query also counts when a status query rides
    // behind it, as in "SYST:ERR?;*STB?".
    for (const std::string& write : traffic.writes) {
        if (write.rfind("SYST:ERR?", 0) == 0) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> SoakChecker::AfterRefresh(const std::map<std::string, std::string>& replies) const
{
    std::vector<std::string> problems;
    CPanel* current = m_app.m_pCurrentPanel;
    CPanelDialog* dialog = current != nullptr ? current->GetDialog() : nullptr;
    if (dialog == nullptr || m_app.m_pInstrument == nullptr) {
        return problems; // AfterAct tells
    }
    const PanelView* view = nullptr;
    for (const PanelView& candidate : PanelViews()) {
        if (m_driver.FindDialog(candidate.templateId) == dialog->m_hWnd) {
            view = &candidate;
        }
    }
    if (view == nullptr) {
        return problems;
    }
    CInstrument& instrument = *m_app.m_pInstrument;
    for (const ShownValue& value : view->values) {
        HWND control = m_driver.FindControl(static_cast<int>(value.controlId), dialog->m_hWnd);
        const std::string where = "control " + std::to_string(value.controlId) + ": ";
        switch (value.kind) {
        case ShownValue::Field: {
            const std::string text = m_driver.WindowText(control);
            // The cached value and the instrument's reply both go through ExpectedFieldText, so
            // the comparison is between texts in the field's own format, not between numbers or
            // raw reply strings.
            const std::string cached = ExpectedFieldText(value, value.cached(instrument));
            if (text != cached) {
                problems.push_back(where + "shows " + Quoted(text) + ", the cache holds " + Quoted(cached));
            }
            // A value without a query, or one whose query got no reply in this refresh, is checked
            // against the cache alone. After a Reset the map is empty, so this holds for the whole
            // panel.
            auto reply = value.query != nullptr ? replies.find(value.query) : replies.end();
            if (reply != replies.end()) {
                const std::string answered = ExpectedFieldText(value, ValueOfReply(value, reply->second));
                if (text != answered) {
                    problems.push_back(where + "shows " + Quoted(text) + ", the instrument answered " +
                                       Quoted(reply->second) + " to " + value.query + ": " + Quoted(answered));
                }
            }
            break;
        }
        case ShownValue::List: {
            const int code = static_cast<int>(value.cached(instrument));
            // Without a mapping the instrument's code is itself the list index: code 2 must select
            // entry 2.
            const int index = value.codeToIndex != nullptr ? value.codeToIndex(code) : code;
            if (m_driver.ListSelection(control) != index) {
                problems.push_back(where + "selects entry " + std::to_string(m_driver.ListSelection(control)) +
                                   ", the cache holds code " + std::to_string(code));
            }
            break;
        }
        case ShownValue::Toggle: {
            // The state the toggle reports is the one it shows after a refill.
            const int state = dialog->ToggleState(value.controlId);
            const int cached = static_cast<int>(value.cached(instrument));
            if (state != cached) {
                problems.push_back(where + "is in state " + std::to_string(state) + ", the cache holds " +
                                   std::to_string(cached));
            }
            break;
        }
        case ShownValue::Name: {
            char name[kUserWaveformBufferSize] = {};
            instrument.GetUserWaveform(name, 0);
            // The last byte is forced to zero so that the comparison below cannot run past the
            // buffer, which leaves at most 31 characters to compare.
            name[kUserWaveformBufferSize - 1] = '\0';
            if (m_driver.WindowText(control) != name) {
                problems.push_back(where + "shows " + Quoted(m_driver.WindowText(control)) + ", the cache holds " +
                                   Quoted(name));
            }
            break;
        }
        }
    }
    return problems;
}
