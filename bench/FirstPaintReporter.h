// For start-ups timed under a real X server (FirstPaintWatcher.h, in the runner):
// once the first top-level window that is not a message box has been painted
// and its pixels sent, the X server is made to process them (a round trip), its
// window id is printed ("window N", the window the runner looks for) and `then`
// runs. Program and reference use it alike; it draws nothing itself.
#ifndef SFP_BENCH_FIRSTPAINTREPORTER_H
#define SFP_BENCH_FIRSTPAINTREPORTER_H

#include <QObject>

#include <functional>

class FirstPaintReporter : public QObject {
public:
    // Watches every widget of the running Qt application.
    explicit FirstPaintReporter(std::function<void()> then);
    ~FirstPaintReporter() override;

    // Whether Qt runs on an X server (the xcb platform) rather than offscreen.
    static bool UnderX();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Report(QWidget* window);

    std::function<void()> m_then;
    bool m_seen = false;
};

#endif
