/*
 * Ties a Panel value to its printed name and to the dialog class that Open creates, which keeps
 * the concrete panel headers out of the fixture's header, and reads back a control without being
 * told its kind.
 */
#include "PanelFixture.h"

#include "classlib/CWnd.h"
#include "panels/AmPanelDlg.h"
#include "panels/BurstPanelDlg.h"
#include "panels/FmPanelDlg.h"
#include "panels/FskPanelDlg.h"
#include "panels/MainPanelDlg.h"
#include "panels/SweepPanelDlg.h"
#include "widgets/ToggleButton.h"

const char* PanelName(Panel panel)
{
    switch (panel) {
    case Panel::Main: return "Main";
    case Panel::Am: return "AM";
    case Panel::Fm: return "FM";
    case Panel::Burst: return "Burst";
    case Panel::Fsk: return "FSK";
    case Panel::Sweep: return "Sweep";
    }
    return "?";
}

void PanelFixture::OpenPanel(Panel which)
{
    switch (which) {
    case Panel::Main: Open<CMainPanelDlg>(); break;
    case Panel::Am: Open<CAmPanelDlg>(); break;
    case Panel::Fm: Open<CFmPanelDlg>(); break;
    case Panel::Burst: Open<CBurstPanelDlg>(); break;
    case Panel::Fsk: Open<CFskPanelDlg>(); break;
    case Panel::Sweep: Open<CSweepPanelDlg>(); break;
    }
}

int PanelFixture::Shown(int id) const
{
    // The object attached to the handle tells a toggle by its type; whatever is not one is read as
    // a list.
    if (dynamic_cast<CToggleButton*>(CWnd::FromHandlePermanent(Item(id))) != nullptr) {
        return panel->ToggleState(id);
    }
    return driver.ListSelection(Item(id));
}
