/*
 * Runs a mode in which the next left click asks for help on the control under the pointer instead
 * of operating it. StartWhatsThisMode creates the one mode object, kept in Mode, which changes the
 * cursor and then filters the events of the whole application. A left press is turned into a
 * context id by HelpContextAt and passed to AppHelpCommand, after EndWhatsThisMode has undone the
 * cursor and the filter.
 */
#include "help/WhatsThis.h"

#include "controls/AppHelp.h"
#include "controls/Zform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QWhatsThis>

// Widgets refused here are passed over by HelpContextAt, so a click on a label or a flat button
// yields the id of the container around it.
bool IsWindowedControl(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w))
        return false;
    if (auto* tool = qobject_cast<const QToolButton*>(w); tool && tool->autoRaise())
        return false;
    if (auto* push = qobject_cast<const QPushButton*>(w); push && push->isFlat())
        return false;
    if (auto* frame = qobject_cast<const QFrame*>(w);
        frame && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine))
        return false;
    return true;
}

int HelpContextAt(const QPoint& s)
{
    QWidget* c = nullptr;
    // The first visible form in list order whose frame, title bar included, holds the point is
    // taken; a point outside them all gives 0.
    for (TZFormLink* f = FormListHead; f; f = f->NextForm) {
        QWidget* w = f->FormWidget();
        if (w->isVisible() && !w->isMinimized() && w->frameGeometry().contains(s)) {
            c = w;
            break;
        }
    }
    if (!c)
        return 0;
    int context = HelpContextOf(c);
    // Goes down one level per round and keeps the last non-zero id. With a form of id 100, a panel
    // without an id and an edit field of id 120 on it, the field gives 120 and the bare panel 100.
    for (;;) {
        // A child's geometry is in its parent's coordinates, so the point is mapped anew at each
        // level.
        const QPoint p = c->mapFromGlobal(s);
        QWidget* hit = nullptr;
        const QObjectList& children = c->children();
        // Later children lie above earlier ones.
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            auto* w = qobject_cast<QWidget*>(*it);
            if (!w || w->isWindow() || !w->isVisible() || !IsWindowedControl(w))
                continue;
            if (w->geometry().contains(p)) {
                hit = w;
                break;
            }
        }
        if (!hit)
            break;
        // Containers without an id of their own (a scroll area's viewport,
        // a central widget) keep their parent's.
        if (const int own = HelpContextOf(hit))
            context = own;
        c = hit;
    }
    return context;
}

namespace {

class TWhatsThisMode;
TWhatsThisMode* Mode = nullptr;

class TWhatsThisMode : public QObject {
public:
    TWhatsThisMode(QWidget* mainWindow, QAbstractButton* button)
        : mainWindow_(mainWindow), button_(button)
    {
    }

    void Start()
    {
        if (button_)
            button_->setCursor(Qt::WhatsThisCursor);
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
        QCoreApplication::processEvents();
        if (Mode != this)
            return; // ended while the pending events ran
        // Installed only after the pending events have run, so those still reach their widgets.
        qApp->installEventFilter(this);
        // Counts the button as hot from the start, so the first move outside it is still forwarded
        // and clears its highlight.
        hot_ = true;
    }

    void End()
    {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
        if (button_) {
            button_->unsetCursor();
            button_->setDown(false);
            button_->setChecked(false);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void MouseMove(QMouseEvent* e);
    void SetButtonHot(bool hot);

    QPointer<QWidget> mainWindow_;
    // Becomes null if the button is destroyed during the mode, and is null from the start when the
    // title bar started it.
    QPointer<QAbstractButton> button_;
    bool hot_ = false;
    bool forwarding_ = false;
};

void TWhatsThisMode::SetButtonHot(bool hot)
{
    hot_ = hot;
    button_->setAttribute(Qt::WA_UnderMouse, hot);
    button_->update();
}

void TWhatsThisMode::MouseMove(QMouseEvent* e)
{
    if (!button_ || !button_->isVisible())
        return;
    const QPoint global = e->globalPosition().toPoint();
    const QPoint p = button_->mapFromGlobal(global);
    const bool inside = button_->rect().contains(p);
    // Moves are forwarded while the pointer is over the button, plus one more as it leaves, so
    // that the button can drop its highlight.
    if (!inside && !hot_)
        return;
    QMouseEvent move(QEvent::MouseMove, p, global, Qt::NoButton, e->buttons(), e->modifiers());
    // The sent event passes through this same application filter; the flag lets it through to the
    // button instead of forwarding it again without end.
    forwarding_ = true;
    QCoreApplication::sendEvent(button_, &move);
    forwarding_ = false;
    SetButtonHot(inside);
}

bool TWhatsThisMode::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseMove:
        if (forwarding_)
            return false;
        MouseMove(static_cast<QMouseEvent*>(e));
        return true;
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(e);
        const bool help = me->button() == Qt::LeftButton;
        // The position alone decides, whatever object the event was sent to. Another button than
        // the left ends the mode without opening help.
        const int context = help ? HelpContextAt(me->globalPosition().toPoint()) : 0;
        // Ended before the help window is opened: its request path processes
        // events, and the release of this very click must not end the mode
        // a second time.
        EndWhatsThisMode();
        if (help)
            AppHelpCommand(HelpContextPopup, context);
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: EndWhatsThisMode(); return true;
    default: return QObject::eventFilter(watched, e);
    }
}

} // namespace

bool TitleBarHelpEvent(QWidget* dialog, QEvent* event)
{
    if (event->type() != QEvent::EnterWhatsThisMode)
        return false;
    // Qt has entered its own mode by now; it is left first so that just this one handles the next
    // click.
    QWhatsThis::leaveWhatsThisMode();
    StartWhatsThisMode(dialog, nullptr);
    return true;
}

void StartWhatsThisMode(QWidget* mainWindow, QAbstractButton* helpButton)
{
    if (Mode)
        return;
    // Mode must be set before Start, which compares it with this to see whether the mode has
    // ended.
    Mode = new TWhatsThisMode(mainWindow, helpButton);
    Mode->Start();
}

void EndWhatsThisMode()
{
    if (!Mode)
        return;
    TWhatsThisMode* mode = Mode;
    // Cleared before End, so a nested call returns at once and the cursor is restored just once.
    Mode = nullptr;
    mode->End();
    // The call may come from the object's own eventFilter, so it must outlive the return from
    // there.
    mode->deleteLater();
}

bool WhatsThisModeActive()
{
    return Mode != nullptr;
}
