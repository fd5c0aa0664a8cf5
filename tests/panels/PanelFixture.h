// Runs each panel test headless with the program's resources, a main window of
// its own (a plain frame with the program's menu) and a recording instrument
// handed to the panels; opens a panel by its dialog class or by name.
#ifndef SFP_TESTS_PANELS_PANELFIXTURE_H
#define SFP_TESTS_PANELS_PANELFIXTURE_H

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingInstrument.h"
#include "classlib/CFrameWnd.h"
#include "classlib/CWinApp.h"
#include "classlib/testing/TestDriver.h"
#include "resources/ResourceIds.h"
#include "resources/SfpResources.h"
#include "widgets/PanelDialog.h"
#include "widgets/TickTimer.h"

using Calls = std::vector<std::string>;

// The panels a table row can name.
enum class Panel { Main, Am, Fm, Burst, Fsk, Sweep };

const char* PanelName(Panel panel);

// The main window's timer as the panels hand it to the error report.
class CCountingTicks : public CTickTimer {
public:
    void StopTicks() override { ++stops; }
    void StartTicks() override { ++starts; }

    int stops = 0;
    int starts = 0;
};

class PanelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallSfpResources();
        driver.SetDesktopSize(1024, 768);
        mainWindow = new CFrameWnd;
        ASSERT_TRUE(mainWindow->Create(nullptr, "Corvane R7320A", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE,
                                       CRect(100, 100, 400, 400), nullptr, IDR_MAINFRAME));
        app->m_pMainWnd = mainWindow;
    }

    void TearDown() override
    {
        if (panel != nullptr) {
            panel->DestroyWindow(); // the dialog deletes itself
            panel = nullptr;
        }
        mainWindow->DestroyWindow(); // so does the frame
        app->m_pMainWnd = nullptr;
        driver.ProcessEvents();
    }

public:
    // Creates the panel as its panel object does, then forgets what creation did.
    template <class Dialog>
    Dialog* Open()
    {
        auto* dialog = new Dialog(mainWindow, nullptr, Context());
        panel = dialog;
        driver.ProcessEvents();
        instrument->ClearCalls();
        driver.ClearMessageBoxes();
        return dialog;
    }
    // The same, by name.
    void OpenPanel(Panel which);

    // Puts new values in the instrument's cache and shows them, as the main
    // window's Sync would; then forgets the calls.
    template <class Change>
    void Cache(Change&& change)
    {
        change(*instrument);
        panel->Refill();
        instrument->ClearCalls();
    }

    // What the panel objects hand a dialog.
    CPanelContext Context() { return {*instrument, ticks, liveColor}; }

    HWND Item(int id) const { return driver.FindControl(id, panel->GetSafeHwnd()); }
    std::string Text(int id) const { return driver.WindowText(Item(id)); }
    // The state of a toggle, or the selection of a list.
    int Shown(int id) const;
    Calls Traffic() const { return instrument->Traffic(); }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : driver.MessageBoxes()) {
            texts.push_back(box.text);
        }
        return texts;
    }

    // Types into an entry box as the user would, without committing.
    void Type(int id, const std::string& text)
    {
        driver.FocusControl(Item(id));
        driver.SetEditText(Item(id), text);
    }
    // Types and presses Enter.
    void Commit(int id, const std::string& text)
    {
        Type(id, text);
        driver.PressKey(VK_RETURN);
    }
    // One press of a spin arrow and its release.
    void Spin(int spinId, bool up)
    {
        driver.SpinPress(Item(spinId), up);
        driver.SpinRelease(Item(spinId));
    }

    classlib::testing::TestDriver driver;
    // The class library's application object, for the main window and the
    // dialog colours.
    std::unique_ptr<CWinApp> app = std::make_unique<CWinApp>();
    std::unique_ptr<CRecordingInstrument> ownedInstrument = std::make_unique<CRecordingInstrument>();
    CRecordingInstrument* instrument = ownedInstrument.get();
    CCountingTicks ticks;
    COLORREF liveColor = RGB(64, 64, 64); // non-live
    CFrameWnd* mainWindow = nullptr;
    CPanelDialog* panel = nullptr;
};

#endif
