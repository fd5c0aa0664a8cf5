/*
 * Keeps a panel's widgets and finds them by control id. Adding one records both its ownership and
 * a raw pointer bound to the id, and the lookups search only those bindings. A pointer they return
 * must not be used after DeleteAll.
 */
#include "widgets/PanelWidgets.h"

#include <utility>

#include "classlib/Controls.h"
#include "widgets/NumericField.h"
#include "widgets/ToggleButton.h"

namespace {

// The widget bound to control `id` in a list of bound widgets; nullptr for none.
template <typename BoundList>
auto FindBound(const BoundList& bound, UINT id) -> decltype(bound.front().pWidget)
{
    // The first entry wins, so a widget added later under the same id is never found by this
    // search.
    for (const auto& entry : bound) {
        if (entry.id == id) {
            return entry.pWidget;
        }
    }
    return nullptr;
}

} // namespace

CPanelWidgets::CPanelWidgets() = default;

CPanelWidgets::~CPanelWidgets() = default;

CNumericField* CPanelWidgets::AddField(UINT editId, std::unique_ptr<CNumericField> pField)
{
    // Taken before the move, which leaves pField empty.
    CNumericField* pRaw = pField.get();
    m_ownedFields.push_back(std::move(pField));
    m_fields.push_back({editId, pRaw});
    return pRaw;
}

CToggleButton* CPanelWidgets::AddToggle(UINT buttonId, CToggleButton* pToggle)
{
    m_toggles.push_back({buttonId, Own(pToggle)});
    return pToggle;
}

CComboBox* CPanelWidgets::AddCombo(UINT comboId, CComboBox* pCombo)
{
    m_combos.push_back({comboId, Own(pCombo)});
    return pCombo;
}

CNumericField* CPanelWidgets::Field(UINT editId) const { return FindBound(m_fields, editId); }

CToggleButton* CPanelWidgets::Toggle(UINT buttonId) const { return FindBound(m_toggles, buttonId); }

CComboBox* CPanelWidgets::Combo(UINT comboId) const { return FindBound(m_combos, comboId); }

void CPanelWidgets::DeleteAll()
{
    // The bindings go before the owners, so no lookup can return a widget that is already
    // destroyed. The owned fields then go before the owned windows.
    m_fields.clear();
    m_toggles.clear();
    m_combos.clear();
    m_ownedFields.clear();
    m_ownedWindows.clear();
}
