// The front panel program started exactly as its main() starts it, with a probe
// that watches it from outside the program's code and reports on standard output:
//
//   SFP_PROBE_MODE=startup  "painted_ns T": the CLOCK_MONOTONIC time at which the
//                           Main panel had been painted for the first time, its
//                           "resident_kib N" then, and "live 0|1"; then the
//                           program exits. Offscreen the
//                           probe renders the windows once start-up is done; on
//                           X they are painted as the server exposes them, and
//                           "window N" names the one the runner timed
//                           (FirstPaintReporter.h).
//   SFP_PROBE_MODE=idle     the program's message loop runs idle for a window of
//                           SFP_PROBE_IDLE_SECONDS; then System > Sync meets the
//                           time-out that SIMVISA_CONFIG injects, the error report
//                           is answered, and a second idle window follows. For each
//                           window: voluntary context switches (wake-ups) and lines
//                           of the stand-in VISA's log (SIMVISA_LOG).
//   SFP_PROBE_MODE=memory   live: resident memory growth over panel switches (the
//                           seven Panels items in turn) and over error boxes (the
//                           Burst panel's "Send BUS Trigger" with the trigger source
//                           Immediate: "Instrument reports error: -211 ..."), as
//                           MemoryGrowth.h prints it; then "boxes N" and "box_text T",
//                           what the boxes said.
//
// Message boxes are answered at once (MessageBoxAnswerer).
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "BenchClock.h"
#include "FirstPaintReporter.h"
#include "MemoryGrowth.h"
#include "MessageBoxAnswerer.h"
#include "app/Panel.h"
#include "app/SfpApp.h"
#include "classlib/CWinApp.h"
#include "classlib/CWnd.h"
#include "instrument/Instrument.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "resources/SfpResources.h"
#include "widgets/PanelDialog.h"

namespace {

std::string Environment(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

long LogLines(const std::string& path)
{
    std::ifstream log(path);
    long lines = 0;
    for (std::string line; std::getline(log, line);) {
        ++lines;
    }
    return lines;
}

// Renders every visible top-level window as it shows now, which paints each of
// its widgets (the Main panel among them) once.
void PaintTopLevelWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->grab();
        }
    }
}

struct IdleWindow {
    long wakeups = 0;
    long messages = 0;
};

class CProbeApp : public CSfpApp {
public:
    BOOL InitInstance() override
    {
        m_answerer = std::make_unique<MessageBoxAnswerer>();
        const std::string mode = Environment("SFP_PROBE_MODE", "startup");
        if (mode == "startup" && FirstPaintReporter::UnderX()) {
            // The window is painted when the X server exposes it, from the message loop.
            m_reporter = std::make_unique<FirstPaintReporter>([this] {
                ReportStarted();
                Finish();
            });
            return CSfpApp::InitInstance();
        }
        const BOOL started = CSfpApp::InitInstance();
        PaintTopLevelWindows();
        ReportStarted();
        if (mode == "memory") {
            bench::MeasureMemoryGrowth({[this] { SwitchToNextPanel(); }, [this] { TriggerOnBurstPanel(); },
                                        [this] {
                                            std::printf("boxes %zu\n", m_answerer->Texts().size());
                                            if (!m_answerer->Texts().empty()) {
                                                std::printf("box_text %s\n", m_answerer->Texts().back().c_str());
                                            }
                                            Finish();
                                        }});
            return started;
        }
        if (mode != "idle") {
            Finish();
            return FALSE;
        }
        m_windowMs = static_cast<int>(std::atof(Environment("SFP_PROBE_IDLE_SECONDS", "3").c_str()) * 1000);
        m_logPath = Environment("SIMVISA_LOG", "");
        QTimer::singleShot(kSettleMs, [this] { MeasureBeforeError(); });
        return started;
    }

private:
    static constexpr int kSettleMs = 300;
    static constexpr int kNoReportMs = 2000;

    // Runs `then` with the wake-ups and messages of one idle window from now.
    template <class Then>
    void MeasureWindow(Then then)
    {
        const long wakeups = bench::VoluntaryContextSwitches();
        const long messages = LogLines(m_logPath);
        QTimer::singleShot(m_windowMs, [this, wakeups, messages, then] {
            then(IdleWindow{bench::VoluntaryContextSwitches() - wakeups, LogLines(m_logPath) - messages});
        });
    }

    void MeasureBeforeError()
    {
        MeasureWindow([this](IdleWindow before) {
            m_before = before;
            // The first error report: a Sync that meets the injected time-out.
            // Once the report has been answered and has returned, the second window.
            m_answerer->OnAnswered([this] {
                m_answerer->OnAnswered(nullptr);
                QTimer::singleShot(kSettleMs, [this] { MeasureAfterError(); });
            });
            m_pMainWnd->PostMessage(WM_COMMAND, ID_SYSTEM_SYNC);
            // Without a report (the fault did not strike) the second window starts anyway.
            QTimer::singleShot(kNoReportMs, [this] {
                if (m_answerer->Texts().empty()) {
                    m_answerer->OnAnswered(nullptr);
                    MeasureAfterError();
                }
            });
        });
    }

    void MeasureAfterError()
    {
        MeasureWindow([this](IdleWindow after) {
            std::printf("window_s %.3f\n", m_windowMs / 1000.0);
            std::printf("before_wakeups %ld\nbefore_messages %ld\n", m_before.wakeups, m_before.messages);
            std::printf("after_wakeups %ld\nafter_messages %ld\n", after.wakeups, after.messages);
            PrintReports();
            Finish();
        });
    }

    // The seven Panels items in turn.
    static constexpr UINT kPanels[] = {ID_PANELS_MAIN, ID_PANELS_STATUS, ID_PANELS_AM, ID_PANELS_BURST,
                                       ID_PANELS_FM,   ID_PANELS_SWEEP,  ID_PANELS_FSK};
    static constexpr std::size_t kBurstPanel = 3;

    void SwitchToNextPanel()
    {
        m_shownPanel = (m_shownPanel + 1) % std::size(kPanels);
        m_pMainWnd->SendMessage(WM_COMMAND, kPanels[m_shownPanel]);
    }

    // The Burst panel's "Send BUS Trigger" (shown first when it is not).
    void TriggerOnBurstPanel()
    {
        if (m_shownPanel != kBurstPanel) {
            m_shownPanel = kBurstPanel;
            m_pMainWnd->SendMessage(WM_COMMAND, kPanels[m_shownPanel]);
        }
        CPanelDialog* dialog = m_pCurrentPanel != nullptr ? m_pCurrentPanel->GetDialog() : nullptr;
        CWnd* button = dialog != nullptr ? dialog->GetDlgItem(IDC_BURST_TRIGGER_BUTTON) : nullptr;
        if (button != nullptr) {
            dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BURST_TRIGGER_BUTTON, BN_CLICKED),
                                reinterpret_cast<LPARAM>(button->m_hWnd));
        }
    }

    // The start-up's end: the time, what the program came up as and the boxes it showed.
    void ReportStarted()
    {
        std::printf("painted_ns %lld\n", static_cast<long long>(bench::MonotonicNs()));
        std::printf("resident_kib %ld\n", bench::ResidentKiB());
        std::printf("live %d\n", m_pInstrument != nullptr ? m_pInstrument->IsLive() : 0);
        PrintReports();
    }

    // The texts of the message boxes answered so far, one "report" line each.
    void PrintReports()
    {
        for (const std::string& text : m_answerer->Texts()) {
            std::printf("report %s\n", text.c_str());
        }
        std::fflush(stdout);
    }

    void Finish()
    {
        m_answerer.reset();
        if (m_pMainWnd != nullptr) {
            m_pMainWnd->DestroyWindow();
        }
    }

    std::unique_ptr<MessageBoxAnswerer> m_answerer;
    std::unique_ptr<FirstPaintReporter> m_reporter;
    std::string m_logPath;
    int m_windowMs = 3000;
    IdleWindow m_before;
    std::size_t m_shownPanel = 0; // start-up shows the Main panel
};

CProbeApp theApp;

} // namespace

int main(int argc, char** argv)
{
    InstallSfpResources();
    // Only the program's name: the probe's settings come from the environment, so
    // nothing of them can be read as one of the program's switches.
    return AfxWinMain(argc > 0 ? 1 : 0, argv);
}
