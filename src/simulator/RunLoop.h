#pragma once
// The window's run driver: a zero-timeout timer runs the session in slices of
// about a millisecond (at a chosen speed, one instruction when it is due), so
// every event is handled between two slices and no event loop is nested.
// During a run the paint area repaints about once a frame.
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <cstdint>
#include <vector>

#include "session/Session.h"

class QWidget;

// What the window does for a run.
class TRunHost {
public:
    virtual ~TRunHost() = default;
    // A slice ran: the views follow the session.
    virtual void SliceShown() = 0;
    // The run ended (halt, invalid instruction, breakpoint, Break, loop).
    virtual void RunEnded(const TRunStop& stop) = 0;
    // The run has been in an endless loop for a while; it goes on.
    virtual void LoopNotice(const TLoopReport& loop) = 0;
    // A Run Back ended (done, or Break) after undoing this many instructions.
    virtual void RunBackEnded(std::uint64_t undone) = 0;
};

class TRunLoop : public QObject {
    Q_OBJECT

public:
    TRunLoop(TSession& session, TRunHost& host, QWidget& paintArea, QObject* parent = nullptr);

    // Starts a run (a run already going starts over from where it is).
    void Start();
    // Starts a run that stops before the instruction at address at the latest.
    void StartToCursor(int address);
    // Undoes instructions back to the previous breakpoint in slices, so the
    // window stays live and Break stops it.
    void StartRunBack();
    bool RunningBack() const { return runningBack_; }
    // Break: the run ends before its next slice.
    void Break();
    // The answer to the loop notice: the run ends as an endless loop.
    void BreakLoop();
    bool Active() const { return timer_.isActive(); }
    // A modal window opened during a run pauses it: the window then paints
    // normally until the modal window closes.
    void WindowBlocked(bool blocked);

    static const std::vector<int>& Speeds() { return TSession::Speeds(); }
    // A stored speed; anything that is not one of Speeds() is full speed.
    static int SpeedFromSetting(const QVariant& value);
    // "Endless loop: the state at step N repeats every L steps", translated.
    static QString EndlessLoopText(const TLoopReport& loop);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Go();
    void Slice();
    void BackSlice();
    void FinishBack();
    void PaintFrameWhenDue();
    void Finish(const TRunStop& stop);
    void SetPainting(bool on);

    TSession& session_;
    TRunHost& host_;
    QPointer<QWidget> paintArea_;
    QBasicTimer timer_;
    QElapsedTimer frameTimer_;
    bool blocked_ = false;
    bool framePainted_ = false;
    bool runningBack_ = false;
    std::uint64_t undone_ = 0;
};
