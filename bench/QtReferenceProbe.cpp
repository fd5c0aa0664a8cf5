// The reference for the start-up and idle figures: the least a Qt Widgets
// program does, a window with a menu bar, an edit and a list, built with Qt
// directly. It reports like the program's probe (SfpAppProbe.cpp):
//
//   SFP_PROBE_MODE=startup  "painted_ns T" once the window has been painted.
//   SFP_PROBE_MODE=idle     wake-ups over one idle window of SFP_PROBE_IDLE_SECONDS.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchClock.h"

namespace {

std::string Environment(const char* name, const char* fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

void AddMenu(QMenuBar* bar, const char* title, std::initializer_list<const char*> items)
{
    QMenu* menu = bar->addMenu(title);
    for (const char* item : items) {
        menu->addAction(item);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Reference");
    AddMenu(window.menuBar(), "&System", {"&Reset", "&Sync", "Self &Test", "E&xit"});
    AddMenu(window.menuBar(), "&Panels", {"&Main Panel", "&AM Panel", "&Status "});
    AddMenu(window.menuBar(), "&Help", {"&Help Contents", "&About..."});
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    auto* edit = new QLineEdit("1 kHz");
    auto* list = new QComboBox;
    list->addItems({"Sine", "Square", "Triangle"});
    layout->addWidget(edit);
    layout->addWidget(list);
    window.setCentralWidget(body);
    window.resize(360, 380);
    window.show();
    // The focus on the list, as on the Main panel: no blinking text cursor.
    list->setFocus();
    window.grab();
    std::printf("painted_ns %lld\n", static_cast<long long>(bench::MonotonicNs()));
    std::fflush(stdout);
    if (Environment("SFP_PROBE_MODE", "startup") != "idle") {
        return 0;
    }

    const int windowMs = static_cast<int>(std::atof(Environment("SFP_PROBE_IDLE_SECONDS", "3").c_str()) * 1000);
    long start = 0;
    QTimer::singleShot(300, [&] {
        start = bench::VoluntaryContextSwitches();
        QTimer::singleShot(windowMs, [&] {
            std::printf("window_s %.3f\nidle_wakeups %ld\n", windowMs / 1000.0,
                        bench::VoluntaryContextSwitches() - start);
            std::fflush(stdout);
            QApplication::quit();
        });
    });
    return QApplication::exec();
}
