// The widgets of a panel dialog: it owns every one of them and finds those
// bound to the tables' fields, toggles and lists by control id.
#ifndef SFP_WIDGETS_PANELWIDGETS_H
#define SFP_WIDGETS_PANELWIDGETS_H

#include <memory>
#include <vector>

#include "classlib/CWnd.h"
#include "classlib/Types.h"

class CComboBox;
class CNumericField;
class CToggleButton;

class CPanelWidgets {
public:
    CPanelWidgets();
    ~CPanelWidgets();
    CPanelWidgets(const CPanelWidgets&) = delete;
    CPanelWidgets& operator=(const CPanelWidgets&) = delete;

    // Takes ownership of a widget window the panel created and bound itself.
    template <class Widget>
    Widget* Own(Widget* pWidget)
    {
        m_ownedWindows.emplace_back(pWidget);
        return pWidget;
    }
    // Take ownership and bind to the control id.
    CNumericField* AddField(UINT editId, std::unique_ptr<CNumericField> pField);
    CToggleButton* AddToggle(UINT buttonId, CToggleButton* pToggle);
    CComboBox* AddCombo(UINT comboId, CComboBox* pCombo);

    // The widget bound to the control id, or null.
    CNumericField* Field(UINT editId) const;
    CToggleButton* Toggle(UINT buttonId) const;
    CComboBox* Combo(UINT comboId) const;

    // Deletes every widget; once the dialog's window is gone.
    void DeleteAll();

private:
    template <class Widget>
    struct Bound {
        UINT id;
        Widget* pWidget;
    };

    std::vector<std::unique_ptr<CNumericField>> m_ownedFields;
    std::vector<std::unique_ptr<CWnd>> m_ownedWindows;
    std::vector<Bound<CNumericField>> m_fields;
    std::vector<Bound<CToggleButton>> m_toggles;
    std::vector<Bound<CComboBox>> m_combos;
};

#endif
