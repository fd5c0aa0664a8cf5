/*
 * Reports the first window that paints, then runs the caller's follow-up. An event filter on the
 * application sees the paint event, and a queued call to Report prints the window id once control
 * is back in the event loop. The follow-up runs once at most, because m_seen stops later paints.
 */
#include "FirstPaintReporter.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <cstdio>

FirstPaintReporter::FirstPaintReporter(std::function<void()> then) : m_then(std::move(then))
{
    QCoreApplication::instance()->installEventFilter(this);
}

FirstPaintReporter::~FirstPaintReporter()
{
    // The application object may already be gone, and its filter list with it.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool FirstPaintReporter::UnderX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool FirstPaintReporter::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
        // A child widget may paint first, so its top-level window is taken; message boxes are
        // passed over and the wait goes on.
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (qobject_cast<QMessageBox*>(window) == nullptr) {
            m_seen = true;
            // The paint event comes before the window's pixels are sent: the
            // report waits for the whole painting and its flush to end.
            QPointer<QWidget> painted(window);
            QMetaObject::invokeMethod(
                this, [this, painted] { Report(painted); }, Qt::QueuedConnection);
        }
    }
    // The base filter returns false, so the watched widget still receives its event.
    return QObject::eventFilter(watched, event);
}

void FirstPaintReporter::Report(QWidget* window)
{
    QGuiApplication::sync();
    // The guarded pointer is null if the window died before the queued call; the follow-up still
    // runs.
    if (window != nullptr) {
        std::printf("window %llu\n", static_cast<unsigned long long>(window->winId()));
        // Flushed at once, as a piped stdout would otherwise hold the line back from its reader.
        std::fflush(stdout);
    }
    if (m_then) {
        m_then();
    }
}
