/*
 * Supplies the neutral behaviour of a panel object, whose subclasses override what they need.
 */
#include "app/Panel.h"

#include "widgets/PanelDialog.h"

IMPLEMENT_DYNAMIC(CPanel, CSFPObject)

CPanel::CPanel(UINT nameId) : CSFPObject(nameId) {}

void CPanel::Update() {}

void CPanel::Create() {}

void CPanel::Destroy()
{
    if (m_pDialog != nullptr) {
        CPanelDialog* pDialog = m_pDialog;
        // Cleared first, so that code run during the destruction finds no dialog that is about to
        // delete itself.
        m_pDialog = nullptr;
        pDialog->DestroyWindow();
    }
}

void CPanel::OnTick() {}
