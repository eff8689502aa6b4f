#include "simulator/DisasmAccessible.h"

#include "controls/GridAccessible.h"
#include "simulator/DisasmList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <map>

namespace {

class TDisasmLineAccessible : public QAccessibleInterface {
public:
    TDisasmLineAccessible(TDisasmList* list, int index) : list_(list), index_(index) {}

    bool isValid() const override { return list_ && index_ < list_->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return list_ && list_->window() ? list_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(list_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return list_->Item(index_).trimmed();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = list_->ItemRect(index_);
        return QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const bool current = list_->ItemIndex() == index_;
        s.selectable = true;
        s.focusable = true;
        s.selected = current;
        s.active = current;
        s.focused = current && list_->hasFocus();
        s.readOnly = true;
        const int top = list_->TopIndex();
        s.offscreen = index_ < top || index_ >= top + list_->VisibleLines() + 1;
        return s;
    }

private:
    QPointer<TDisasmList> list_;
    int index_;
};

class TDisasmListAccessible : public QAccessibleWidget {
public:
    explicit TDisasmListAccessible(TDisasmList* list) : QAccessibleWidget(list, QAccessible::List)
    {
    }
    ~TDisasmListAccessible() override
    {
        for (const auto& [index, id] : lines_)
            QAccessible::deleteAccessibleInterface(id);
    }
    TDisasmList* List() const { return static_cast<TDisasmList*>(object()); }

    QAccessibleInterface* Line(int index) const
    {
        if (index < 0 || index >= List()->Count())
            return nullptr;
        auto it = lines_.find(index);
        if (it == lines_.end()) {
            auto* line = new TDisasmLineAccessible(List(), index);
            it = lines_.emplace(index, QAccessible::registerAccessibleInterface(line)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }

    int childCount() const override { return List()->Count(); }
    QAccessibleInterface* child(int index) const override { return Line(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [index, id] : lines_)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        return -1;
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
    mutable std::map<int, QAccessible::Id> lines_;
};

QAccessibleInterface* DisasmFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TDisasmList") && object && object->isWidgetType())
        return new TDisasmListAccessible(static_cast<TDisasmList*>(object));
    return nullptr;
}

} // namespace

void InstallDisasmAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(DisasmFactory);
        return true;
    }();
    (void)installed;
}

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

void NotifyDisasmLine(TDisasmList* list, int index)
{
    if (!AccessibilityListening() || !list->isVisible())
        return;
    QAccessibleEvent name(list, QAccessible::NameChanged);
    name.setChild(index);
    RaiseAccessibilityEvent(&name);
}
