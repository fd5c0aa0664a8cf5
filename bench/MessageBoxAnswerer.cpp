/*
 * An event filter on the application object sees each message box's Show event, stores its text
 * and queues the answer, which accepts the box and then queues the callback, if one is set. The
 * application object must exist before construction.
 */
#include "MessageBoxAnswerer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>

MessageBoxAnswerer::MessageBoxAnswerer() { QCoreApplication::instance()->installEventFilter(this); }

MessageBoxAnswerer::~MessageBoxAnswerer()
{
    // The application may already have been destroyed.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            m_texts.push_back(box->text().toStdString());
            // Becomes null if the box is deleted before the queued answer runs.
            QPointer<QMessageBox> target(box);
            // Answered from the box's own loop, once it runs.
            QMetaObject::invokeMethod(
                box,
                [this, target] {
                    if (target != nullptr) {
                        target->accept();
                    }
                    if (m_onAnswered) {
                        // Queued once more, so the callback does not run inside the answering
                        // call.
                        QMetaObject::invokeMethod(this, m_onAnswered, Qt::QueuedConnection);
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}
