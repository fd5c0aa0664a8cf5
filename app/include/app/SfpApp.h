// The application object: owner of the instrument, the panel objects and the
// address of the opened instrument.
#ifndef SFP_APP_SFPAPP_H
#define SFP_APP_SFPAPP_H

#include <list>
#include <string>

#include "classlib/CWinApp.h"

class CInstrument;
class CPanel;
struct ConnectionResult;

class CSfpApp : public CWinApp {
public:
    CSfpApp();
    ~CSfpApp() override;

    // Sets the dialog colours, creates the main window hidden and lets it start
    // the program. Always TRUE, live or not.
    BOOL InitInstance() override;
    // The program's end, also when the platform ends it while the message loop
    // runs (the display went away): the instrument session is closed.
    int ExitInstance() override;

    // Runs the connection step (live or non-live; exactly one instrument at the
    // end) and keeps what it came to. Does nothing when there is an instrument.
    void ConnectInstrument();

    // Address accessors: the recorded values while the instrument is live,
    // -1, -1, "Addr Unknown" and 0 otherwise.
    int GetSlot() const;
    int GetLogicalAddress() const;
    std::string GetResourceName() const;
    short GetInterfaceType() const;

    // Appends a panel object to the list (the list owns it).
    void AddPanel(CPanel* pPanel);
    // The panel object whose name equals `name` exactly, or null.
    CPanel* FindPanel(const std::string& name) const;
    // Deletes the panel objects and the instrument; called once at exit, and
    // harmless when called again.
    void Cleanup();

    CInstrument* m_pInstrument = nullptr;
    COLORREF m_crLiveColor = 0;
    std::list<CPanel*> m_panelList;
    CPanel* m_pCurrentPanel = nullptr;
    std::string m_strResourceName;
    int m_nSlot = 0;
    int m_nLogicalAddress = 0;
    short m_nInterfaceType = 0;

private:
    bool IsLive() const;
    // Takes the connection step's instrument, lamp colour and recorded address.
    void KeepConnection(ConnectionResult result);
};

// The one application object.
CSfpApp* GetSfpApp();

#endif
