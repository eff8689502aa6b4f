/*
 * Runs one flush when the timer started by Schedule() fires.
 */
#include "controls/FramePacer.h"

#include <QTimerEvent>
#include <utility>

TFramePacer::TFramePacer(QObject* owner, std::function<void()> flush)
    : QObject(owner), flush_(std::move(flush))
{
}

void TFramePacer::Cancel()
{
    timer_.stop();
}

void TFramePacer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Stopped before the flush, so flush_ may call Schedule() for the next frame.
    timer_.stop();
    flush_();
}
