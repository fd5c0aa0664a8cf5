// The soak's user: one random act at a time on the running program, through the
// test driver's real input (keys with and without Alt, typing, clicks,
// double-clicks, spin holds, list choices, menu commands, context menus and F5),
// and the answers to the message boxes, modal dialogs and context menus those
// acts open. From inside a box it
// sends what the platform still delivers while a modal box is up (timer ticks,
// and the line and end-of-scroll messages of a spin arrow held down), so that
// the handlers are re-entered the way the program can meet it; and what the
// main window must refuse meanwhile (menu commands, clicks, keys, a screen
// reader's press actions on the menu and the panel's buttons), each checked to
// have changed nothing, and a close from the window manager, which must end the
// program once the act is over.
#ifndef SFP_TESTS_SOAK_SOAKACTOR_H
#define SFP_TESTS_SOAK_SOAKACTOR_H

#include <random>
#include <string>
#include <vector>

#include "classlib/Types.h"

class CSfpApp;
namespace classlib::testing {
class TestDriver;
struct MessageBoxRecord;
struct PopupMenuRecord;
} // namespace classlib::testing

// What the boxes of a run said.
struct SoakTally {
    long acts = 0;
    long actsInsideBoxes = 0;
    long boxes = 0;
    long timeOuts = 0; // "Time Out !"
    long instrumentErrors = 0; // "Instrument reports error: ..."
    long apiFailures = 0; // "API failure."
    long tooFast = 0; // "I/O requests too fast.": a driver call refused as nested
    long otherBoxes = 0; // self test, connection messages, help
    long modalDialogs = 0;
    long contextMenus = 0;
    long refreshesChecked = 0; // Syncs and Resets after which every shown value was compared
};

class SoakActor {
public:
    // Takes over the driver's message-box and modal-dialog answers; counts into `tally`.
    SoakActor(classlib::testing::TestDriver& driver, CSfpApp& app, std::mt19937& random, SoakTally& tally);
    ~SoakActor(); // gives the driver its default answers back

    SoakActor(const SoakActor&) = delete;
    SoakActor& operator=(const SoakActor&) = delete;

    // One random act; returns what it was, for the record of a failing run.
    std::string Act();

    // The boxes the last act opened (also those opened from inside boxes).
    const std::vector<std::string>& BoxesOfLastAct() const { return m_actBoxes; }
    // The last act was System > Sync or System > Reset.
    bool LastActWasRefresh() const { return m_refresh; }
    bool LastActWasSync() const { return m_sync; }
    // The last act could end the program: System > Exit, or keys, which can
    // reach it through the menu bar (Alt+S, X).
    bool LastActMayExit() const { return m_mayExit; }
    // Problems seen inside boxes during the last act (a driver call in progress
    // while a box was up).
    const std::vector<std::string>& ProblemsOfLastAct() const { return m_problems; }

private:
    HWND PanelWindow() const;
    UINT PanelTemplate() const;
    // The ids of the current panel's controls of one window class ("Edit", ...).
    std::vector<int> ControlsOf(const char* className) const;
    bool IsNameEdit(int editId) const;

    std::string ActOnMenu();
    std::string ActOnEdit();
    std::string ActOnSpin();
    std::string ActOnList();
    std::string ActOnButton();
    std::string ActOnKey();
    std::string ActOnBackground();
    std::string TickTimers();
    // Asks for a control's value without Alt: its context menu or F5.
    std::string AskWithoutAlt(HWND control, int id);
    void Key(int virtualKey, bool alt = false);

    int AnswerBox(const classlib::testing::MessageBoxRecord& box);
    void AnswerDialog(HWND dialog);
    UINT AnswerMenu(const classlib::testing::PopupMenuRecord& menu);
    // What arrives while a modal box or dialog is up.
    void ActInsideBox();
    // An act aimed at the disabled main window from inside a box.
    void ActOnOwnerInsideBox();
    std::string RefusedAct();

    int Between(int low, int high);
    bool Chance(int percent);
    template <class T>
    const T& Pick(const std::vector<T>& choices)
    {
        return choices[static_cast<std::size_t>(Between(0, static_cast<int>(choices.size()) - 1))];
    }
    std::string RandomEntry();
    std::string RandomName();

    classlib::testing::TestDriver& m_driver;
    CSfpApp& m_app;
    std::mt19937& m_random;
    HWND m_heldSpin = nullptr; // a spin arrow held down, if any
    int m_boxDepth = 0;
    bool m_refresh = false;
    bool m_sync = false;
    bool m_mayExit = false;
    bool m_closeAsked = false; // the main window's close box, from inside a box
    std::vector<std::string> m_actBoxes;
    std::vector<std::string> m_problems;
    SoakTally& m_tally;
};

#endif
