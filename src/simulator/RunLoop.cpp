/*
 * Drives a session in short slices from a timer, forwards or back. Starting a run arms the timer
 * and, unless a modal window blocks it, executes the first slice at once, so the host's callbacks
 * can arrive before the start call returns. Finish and FinishBack stop the timer, turn painting on
 * again and tell the host, in that order. A callback may delete this object, so the slices check
 * for that before they touch a member again.
 */
#include "simulator/RunLoop.h"

#include <QTimerEvent>
#include <QWidget>
#include <algorithm>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// A slice at full speed; a run paints at about this interval.
constexpr auto SliceTime = 1ms;
// Instructions a slice of Run Back undoes (a few milliseconds' worth).
constexpr std::uint64_t RunBackSlice = 50'000;
constexpr qint64 FrameIntervalMs = 16;

} // namespace

TRunLoop::TRunLoop(TSession& session, TRunHost& host, QWidget& paintArea, QObject* parent)
    : QObject(parent), session_(session), host_(host), paintArea_(&paintArea)
{
}

int TRunLoop::SpeedFromSetting(const QVariant& value)
{
    bool ok = false;
    const int speed = value.toString().trimmed().toInt(&ok);
    const auto& s = Speeds();
    return ok && std::find(s.begin(), s.end(), speed) != s.end() ? speed : 0;
}

QString TRunLoop::EndlessLoopText(const TLoopReport& loop)
{
    QString text =
        loop.length == 1
            ? tr("Endless loop: the state at step %1 repeats at every step").arg(loop.start)
            : tr("Endless loop: the state at step %1 repeats every %2 steps")
                  .arg(loop.start)
                  .arg(loop.length);
    if (loop.writesOutput)
        text += tr(" (its output to RF grows without end)");
    return text;
}

void TRunLoop::SetPainting(bool on)
{
    // The paint area may be gone before the run loop is.
    if (paintArea_)
        paintArea_->setUpdatesEnabled(on);
}

void TRunLoop::Start()
{
    session_.StartRun();
    Go();
}

// If the session declines the address, nothing starts and no RunEnded follows.
void TRunLoop::StartToCursor(int address)
{
    if (session_.RunToCursor(address))
        Go();
}

// For a run already going, the painting state and the frame clock carry on. Only the timer is set
// back to zero, which cuts short a wait left from a slow speed.
void TRunLoop::Go()
{
    if (!timer_.isActive()) {
        SetPainting(blocked_);
        frameTimer_.start();
    }
    timer_.start(0, Qt::PreciseTimer, this);
    // The first slice runs now, before any event queued meanwhile.
    if (!blocked_)
        Slice();
}

// Does nothing while a run in either direction is active.
void TRunLoop::StartRunBack()
{
    if (timer_.isActive())
        return;
    runningBack_ = true;
    undone_ = 0;
    SetPainting(blocked_);
    frameTimer_.start();
    timer_.start(0, Qt::PreciseTimer, this);
    if (!blocked_)
        BackSlice();
}

void TRunLoop::BackSlice()
{
    if (framePainted_) {
        framePainted_ = false;
        SetPainting(false);
    }
    TRunBackResult r;
    try {
        r = session_.RunBack(RunBackSlice);
    } catch (...) {
        // Ends the run before passing the exception on; otherwise the timer would go on ticking
        // with painting switched off.
        FinishBack();
        throw;
    }
    undone_ += r.undone;
    QPointer<TRunLoop> self(this);
    host_.SliceShown();
    if (!self)
        return;
    if (r.finished)
        FinishBack();
    else
        PaintFrameWhenDue();
}

// Serves both the regular end and Break, so undone_ is the total of the slices done so far.
void TRunLoop::FinishBack()
{
    timer_.stop();
    runningBack_ = false;
    SetPainting(true);
    host_.RunBackEnded(undone_);
}

void TRunLoop::Break()
{
    if (runningBack_) {
        FinishBack();
        return;
    }
    // Requested before LastStop is read, so that the host is given the stop as the session has it
    // after the break.
    session_.RequestBreak();
    if (timer_.isActive())
        Finish(session_.LastStop());
}

// Run Back is left alone: only a forward run ends here.
void TRunLoop::BreakLoop()
{
    session_.BreakLoop();
    if (timer_.isActive() && !runningBack_)
        Finish(session_.LastStop());
}

// The timer keeps ticking while blocked, but its ticks do nothing. Active() thus stays true and
// the run resumes by itself afterwards.
void TRunLoop::WindowBlocked(bool blocked)
{
    blocked_ = blocked;
    if (timer_.isActive())
        SetPainting(blocked);
}

void TRunLoop::Finish(const TRunStop& stop)
{
    // Stopped before the host is told, so Active() is already false in RunEnded and a run started
    // there is not cancelled.
    timer_.stop();
    SetPainting(true);
    host_.RunEnded(stop);
}

void TRunLoop::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer_.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // Paused under a modal window.
    if (blocked_)
        return;
    if (runningBack_)
        BackSlice();
    else
        Slice();
}

// With the clock at 7 and 15 ms painting stays off; the slice that ends at 17 ms turns it on, and
// the next slice turns it off again.
void TRunLoop::PaintFrameWhenDue()
{
    if (frameTimer_.elapsed() >= FrameIntervalMs) {
        // Enabling updates schedules one repaint of the whole area, which the
        // coming pass of event processing paints.
        SetPainting(true);
        framePainted_ = true;
        frameTimer_.restart();
    }
}

void TRunLoop::Slice()
{
    QPointer<TRunLoop> self(this);
    // The frame painted in the last pass of events: coalesce again.
    if (framePainted_) {
        framePainted_ = false;
        SetPainting(false);
    }
    TSliceResult r;
    try {
        // Full speed is bounded by time; at any other speed a slice asks for a single instruction.
        r = session_.Speed() == 0 ? session_.RunSlice({0, SliceTime}) : session_.RunSlice({1, 0ns});
    } catch (...) {
        Finish(session_.LastStop());
        throw;
    }
    host_.SliceShown();
    if (!self)
        return;
    if (r.stop.kind != TStopKind::None) {
        Finish(r.stop);
        return;
    }
    if (r.loopNoticeDue && session_.FoundLoop()) {
        // A notice only: the run goes on until the user breaks it.
        host_.LoopNotice(*session_.FoundLoop());
        // The host may have ended the run in answer to the notice. Going on would start the timer
        // again below for a run that is over.
        if (!self || !timer_.isActive())
            return;
    }
    PaintFrameWhenDue();
    if (session_.Speed() != 0) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(r.nextDue).count();
        // An overdue instruction gives 0, and a wait of 2500 ms is cut to 1000, so a tick can come
        // before the instruction is due. At full speed the timer stays at zero.
        timer_.start(static_cast<int>(std::clamp<long long>(ms, 0, 1000)), Qt::PreciseTimer, this);
    }
}
