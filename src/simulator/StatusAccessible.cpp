/*
 * Presents the status panels to assistive technology as a status bar with one read-only text child
 * per panel and, after them, a notification child. The factory wraps the widget in a container
 * interface, which hands out its children by index. An announcement is stored in an announcer
 * object owned by the panels, and one round of events for the notification is then queued. A
 * reader that responds to those events gets the text back through LastAnnouncement, so the text
 * has to be stored before the events go out.
 */
#include "simulator/StatusAccessible.h"

#include "controls/GridAccessible.h"
#include "controls/ItemAccessible.h"
#include "simulator/LabelGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace {

// The child after the panels.
constexpr int NotificationIndex = TStatusPanels::PanelCount;

// The panels' last announcement and whether its events are still to come.
class TAnnouncer : public QObject {
public:
    explicit TAnnouncer(TStatusPanels* panels) : QObject(panels)
    {
        setObjectName(QStringLiteral("Announcer"));
    }
    // Null until the first announcement creates the object. The lookup goes by object name, so no
    // other direct child of the panels may be called "Announcer".
    static TAnnouncer* Of(const TStatusPanels* panels)
    {
        return panels->findChild<TAnnouncer*>(QStringLiteral("Announcer"),
                                              Qt::FindDirectChildrenOnly);
    }
    QString text;
    bool pending = false;
};

class TPanelAccessible : public TItemAccessible<TStatusPanels> {
public:
    TPanelAccessible(TStatusPanels* panels, int index) : TItemAccessible(panels, index) {}

    bool isValid() const override { return owner_ && index_ <= NotificationIndex; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        if (index_ == NotificationIndex)
            return LastAnnouncement(owner_.data());
        return owner_->PanelText(index_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The notification has no panel of its own and borrows the last panel's rectangle; its
        // index, PanelCount, lies one past the last panel.
        const QRect r = index_ == NotificationIndex
                            ? owner_->PanelRect(TStatusPanels::PanelCount - 1)
                            : owner_->PanelRect(index_);
        return QRect(owner_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        return index_ == NotificationIndex ? QAccessible::Notification : QAccessible::StaticText;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // Follows the widget as a whole, so the notification's hide and show events do not come
        // from a change of this state.
        s.invisible = !owner_ || !owner_->isVisible();
        return s;
    }
};

class TStatusAccessible : public QAccessibleWidget {
public:
    explicit TStatusAccessible(TStatusPanels* panels)
        : QAccessibleWidget(panels, QAccessible::StatusBar)
    {
    }
    TStatusPanels* Panels() const { return static_cast<TStatusPanels*>(object()); }

    int childCount() const override { return NotificationIndex + 1; }
    QAccessibleInterface* child(int index) const override
    {
        return items_.Get(Panels(), index, childCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return items_.IndexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = Panels()->mapFromGlobal(QPoint(x, y));
        // Stops before the notification: it shares the last panel's rectangle, and a hit there
        // must give the panel.
        for (int i = 0; i < TStatusPanels::PanelCount; ++i)
            if (Panels()->PanelRect(i).contains(p))
                return child(i);
        return nullptr;
    }

private:
    TItemInterfaces<TPanelAccessible> items_;
};

QAccessibleInterface* StatusFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TStatusPanels") && object && object->isWidgetType())
        return new TStatusAccessible(static_cast<TStatusPanels*>(object));
    return nullptr;
}

} // namespace

void InstallStatusAccessibility()
{
    // The static initialiser runs once, so repeated calls do not register the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(StatusFactory);
        return true;
    }();
    (void)installed;
}

void NotifyStatusPanel(TStatusPanels* panels, int panel)
{
    RaiseNameChanged(panels, panel);
}

void AnnounceStatus(TStatusPanels* panels, const QString& text)
{
    // With nobody listening the text is not stored either, and LastAnnouncement keeps its earlier
    // value.
    if (!AccessibilityListening())
        return;
    TAnnouncer* announcer = TAnnouncer::Of(panels);
    if (!announcer)
        announcer = new TAnnouncer(panels);
    announcer->text = text;
    // With "Halted" and then "Modified" in one pass, the second call replaces the text and returns
    // here; the single queued round reads "Modified".
    if (announcer->pending)
        return;
    announcer->pending = true;
    // The announcer is the context object: if it is destroyed along with the panels, the queued
    // call is dropped and the captured pointers are not used.
    QMetaObject::invokeMethod(
        announcer,
        [panels, announcer] {
            // Cleared before the events are raised, so an announcement made while they are handled
            // queues a round of its own.
            announcer->pending = false;
            // Hidden, renamed and shown again: a screen reader speaks it as new.
            for (QAccessible::Event type :
                 {QAccessible::ObjectHide, QAccessible::NameChanged, QAccessible::ObjectShow}) {
                QAccessibleEvent event(panels, type);
                event.setChild(NotificationIndex);
                RaiseAccessibilityEvent(&event);
            }
        },
        Qt::QueuedConnection);
}

QString LastAnnouncement(TStatusPanels* panels)
{
    const TAnnouncer* announcer = TAnnouncer::Of(panels);
    return announcer ? announcer->text : QString();
}
