// The program's only top-level window: a fixed-size frame with the System,
// Panels and Help menus, showing one panel dialog at a time as its client area.
#ifndef SFP_APP_MAINWND_H
#define SFP_APP_MAINWND_H

#include "classlib/CFrameWnd.h"
#include "widgets/TickTimer.h"

class CInstrument;

// Its timer 1 (1000 ms) ticks the panel objects; the error report stops and
// starts it through CTickTimer.
class CMainWnd : public CFrameWnd, public CTickTimer {
public:
    // Creates the window hidden, 402 x 404 pixels in the middle of the desktop.
    CMainWnd();

    // Start-up: connects the instrument, registers the panel objects, shows the
    // window, reads every setting and opens the Main panel.
    void Initialize();

    void OnAbout();
    void OnReset();
    void OnSync();
    void OnSelfTest();
    void OnExit();
    void OnHelpContents();
    void OnMainPanel();
    void OnStatusPanel();
    void OnAmPanel();
    void OnBmPanel();
    void OnFmPanel();
    void OnSweepPanel();
    void OnFskPanel();
    void OnTimer(UINT_PTR nIDEvent);

    void CloseCurrentPanel();
    void UncheckPanelMenu();

    void StopTicks() override;
    void StartTicks() override;

protected:
    void PostNcDestroy() override;

private:
    // Shows the panel named by string-table entry `nameId` and checks menu item `commandId`.
    void SwitchPanel(UINT commandId, UINT nameId);
    // Runs `operation` on the instrument, then refills the current panel.
    void RefreshAfter(void (CInstrument::*operation)());
    // Reports the instrument's last failure (ReportInstrumentError).
    void ReportLastInstrumentError();

    BOOL m_bInTimer = FALSE;

    DECLARE_MESSAGE_MAP()
};

#endif
