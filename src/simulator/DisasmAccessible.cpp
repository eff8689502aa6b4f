/*
 * Presents the disassembly list to Qt's accessibility framework as a list with one child per line,
 * and raises events when the current line, a line's name or the focus changes. The factory creates
 * the list's interface, which hands out line interfaces by index. A line interface stores no text
 * or state of its own; it reads the list at each query. Events name a line by child index, which
 * has to equal its index in the list.
 */
#include "simulator/DisasmAccessible.h"

#include "controls/GridAccessible.h"
#include "controls/ItemAccessible.h"
#include "simulator/DisasmList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace {

class TDisasmLineAccessible : public TItemAccessible<TDisasmList> {
public:
    TDisasmLineAccessible(TDisasmList* list, int index) : TItemAccessible(list, index) {}

    // A client can hold an interface longer than its line can be queried, so text, rect and state
    // ask this before they touch the list.
    bool isValid() const override { return owner_ && index_ < owner_->Count(); }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        // The breakpoint goes into the name because on screen it is only a painted dot, which a
        // screen reader cannot see.
        if (t == QAccessible::Name)
            return WithBreakpoint(owner_->Item(index_).trimmed(), owner_->Marked(index_));
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // ItemRect is in viewport coordinates, so the viewport does the mapping; mapping through
        // the list itself would be off by its frame.
        const QRect r = owner_->ItemRect(index_);
        return QRect(owner_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const bool current = owner_->ItemIndex() == index_;
        s.selectable = true;
        s.focusable = true;
        s.selected = current;
        s.active = current;
        s.focused = current && owner_->hasFocus();
        s.readOnly = true;
        const int top = owner_->TopIndex();
        s.offscreen = index_ < top || index_ >= top + owner_->VisibleLines() + 1;
        return s;
    }
};

class TDisasmListAccessible : public QAccessibleWidget {
public:
    explicit TDisasmListAccessible(TDisasmList* list) : QAccessibleWidget(list, QAccessible::List)
    {
    }
    TDisasmList* List() const { return static_cast<TDisasmList*>(object()); }

    QAccessibleInterface* Line(int index) const
    {
        return lines_.Get(List(), index, List()->Count());
    }

    int childCount() const override { return List()->Count(); }
    QAccessibleInterface* child(int index) const override { return Line(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return lines_.IndexOf(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        return Line(List()->ItemAtPos(List()->viewport()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override
    {
        return List()->hasFocus() ? Line(List()->ItemIndex()) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = List()->toolTip();
        return s;
    }

private:
    TItemInterfaces<TDisasmLineAccessible> lines_;
};

// Qt offers the object's class name and then those of its base classes; null leaves the object to
// other factories.
QAccessibleInterface* DisasmFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TDisasmList") && object && object->isWidgetType())
        return new TDisasmListAccessible(static_cast<TDisasmList*>(object));
    return nullptr;
}

} // namespace

void InstallDisasmAccessibility()
{
    // The static is initialised once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(DisasmFactory);
        return true;
    }();
    (void)installed;
}

// Focus is raised before selection, and only while the list has it. With no listener, no current
// line or a hidden list nothing is raised.
void NotifyDisasmCurrent(TDisasmList* list)
{
    const int index = list->ItemIndex();
    if (!AccessibilityListening() || index < 0 || !list->isVisible())
        return;
    if (list->hasFocus()) {
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(index);
        RaiseAccessibilityEvent(&focus);
    }
    QAccessibleEvent selection(list, QAccessible::Selection);
    selection.setChild(index);
    RaiseAccessibilityEvent(&selection);
}

void NotifyDisasmFocusIn(TDisasmList* list)
{
    if (!AccessibilityListening())
        return;
    // Queued, so it runs after the current focus event is handled. By then the focus may have
    // moved on, hence the second test. With the list as context object, Qt drops the call if the
    // list is destroyed first.
    QMetaObject::invokeMethod(
        list,
        [list] {
            if (list->hasFocus())
                NotifyDisasmCurrent(list);
        },
        Qt::QueuedConnection);
}

void NotifyDisasmLine(TDisasmList* list, int index)
{
    if (list->isVisible())
        RaiseNameChanged(list, index);
}
