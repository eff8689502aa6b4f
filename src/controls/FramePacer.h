#pragma once
// Coalesces repaints to the display's pace: Schedule() asks for one call of
// the flush function at the next frame, however often it is called
// meanwhile; a widget that flushes early calls Cancel().
#include <QBasicTimer>
#include <QObject>
#include <functional>

class TFramePacer : public QObject {
public:
    static constexpr int FrameInterval = 16; // ms

    // flush runs on the owner's thread; the pacer is the owner's child.
    TFramePacer(QObject* owner, std::function<void()> flush);

    void Schedule()
    {
        if (!timer_.isActive())
            timer_.start(FrameInterval, Qt::PreciseTimer, this);
    }
    void Cancel();
    bool Scheduled() const { return timer_.isActive(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer timer_;
    std::function<void()> flush_;
};
