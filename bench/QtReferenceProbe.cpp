// The reference for the start-up and idle figures: the least a Qt Widgets
// program does, a window with a menu bar, an edit and a list, built with Qt
// directly. It reports like the program's probe (SfpAppProbe.cpp):
//
//   SFP_PROBE_MODE=startup  "painted_ns T" and "resident_kib N" once the window
//                           has been painted (on X
//                           also "window N", FirstPaintReporter.h). With
//                           SFP_PROBE_BOX_FIRST=1 it first shows one message box,
//                           answered at once, as the program does when it finds
//                           no VISA ("report T").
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
#include "FirstPaintReporter.h"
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

void ReportPainted()
{
    std::printf("painted_ns %lld\n", static_cast<long long>(bench::MonotonicNs()));
    std::printf("resident_kib %ld\n", bench::ResidentKiB());
    std::fflush(stdout);
}

// The message box the program shows before its window when it finds no VISA,
// built as the class library builds its boxes, and answered at once.
void ShowAnsweredBox()
{
    MessageBoxAnswerer answerer;
    QMessageBox box;
    box.setWindowTitle("Corvane R7320 SFP");
    box.setText("Could not find the VISA32 dll.  Creating non-live SFP.");
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    box.setPalette(palette);
    box.setAutoFillBackground(true);
    box.exec();
    for (const std::string& text : answerer.Texts()) {
        std::printf("report %s\n", text.c_str());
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
    const std::string mode = Environment("SFP_PROBE_MODE", "startup");
    if (Environment("SFP_PROBE_BOX_FIRST", "0") == "1") {
        ShowAnsweredBox();
    }
    window.show();
    // The focus on the list, as on the Main panel: no blinking text cursor.
    list->setFocus();
    if (mode == "startup" && FirstPaintReporter::UnderX()) {
        // Painted when the X server exposes the window, from the message loop.
        FirstPaintReporter reporter([] {
            ReportPainted();
            QApplication::quit();
        });
        return QApplication::exec();
    }
    window.grab();
    ReportPainted();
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
