// The reference for the start-up and idle figures: the least a Qt Widgets
// program does, a window with a menu bar, an edit and a list, built with Qt
// directly. It reports like the program's probe (SfpAppProbe.cpp):
//
//   SFP_PROBE_MODE=startup  "painted_ns T" once the window has been painted.
//   SFP_PROBE_MODE=idle     wake-ups over one idle window of SFP_PROBE_IDLE_SECONDS.
//   SFP_PROBE_MODE=memory   resident memory growth (MemoryGrowth.h) over replacing a
//                           panel of as many widgets as the program's Main panel has
//                           windows, and over message boxes answered at once.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchClock.h"
#include "MemoryGrowth.h"
#include "MessageBoxAnswerer.h"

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

// A panel in the window's body: edits, lists, buttons and labels, 18 widgets in
// all, as many as the program's Main panel has windows.
QWidget* NewPanel(QWidget* body)
{
    auto* panel = new QWidget(body);
    auto* layout = new QVBoxLayout(panel);
    for (int i = 0; i < 3; ++i) {
        layout->addWidget(new QLineEdit("1 kHz"));
        auto* list = new QComboBox;
        list->addItems({"Sine", "Square", "Triangle"});
        layout->addWidget(list);
        layout->addWidget(new QPushButton("Off"));
        for (int j = 0; j < 3; ++j) {
            layout->addWidget(new QLabel("Frequency"));
        }
    }
    body->layout()->addWidget(panel);
    panel->show();
    return panel;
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
    const std::string mode = Environment("SFP_PROBE_MODE", "startup");
    if (mode == "memory") {
        MessageBoxAnswerer answerer;
        QPointer<QWidget> panel;
        bench::MeasureMemoryGrowth({[&] {
                                        if (panel != nullptr) {
                                            panel->deleteLater();
                                        }
                                        panel = NewPanel(body);
                                    },
                                    [&] {
                                        QMessageBox box(QMessageBox::NoIcon, "Corvane R7320 SFP", "API failure.",
                                                        QMessageBox::Ok);
                                        box.exec();
                                    },
                                    [] { QApplication::quit(); }});
        return QApplication::exec();
    }
    if (mode != "idle") {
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
