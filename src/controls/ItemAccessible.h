#pragma once
// The common part of an item of a custom-painted widget (a grid cell, a list
// line): it has no object of its own, so its interface is registered with
// Qt's cache and lives until the widget's interface goes.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <map>

template <class Widget> class TItemAccessible : public QAccessibleInterface {
public:
    TItemAccessible(Widget* owner, int index) : owner_(owner), index_(index) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return owner_ && owner_->window() ? owner_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(owner_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

protected:
    QPointer<Widget> owner_;
    int index_;
};

// The interfaces of a widget's items, made when first asked for and removed
// from Qt's cache with the widget's interface.
template <class Item> class TItemInterfaces {
public:
    TItemInterfaces() = default;
    TItemInterfaces(const TItemInterfaces&) = delete;
    TItemInterfaces& operator=(const TItemInterfaces&) = delete;
    ~TItemInterfaces()
    {
        for (const auto& [index, id] : ids_)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The item at index of count items, or null outside them.
    template <class Widget> QAccessibleInterface* Get(Widget* owner, int index, int count) const
    {
        if (index < 0 || index >= count)
            return nullptr;
        auto it = ids_.find(index);
        if (it == ids_.end())
            it = ids_.emplace(index,
                              QAccessible::registerAccessibleInterface(new Item(owner, index)))
                     .first;
        return QAccessible::accessibleInterface(it->second);
    }
    // The index of an item made here, or -1.
    int IndexOf(const QAccessibleInterface* item) const
    {
        for (const auto& [index, id] : ids_)
            if (QAccessible::accessibleInterface(id) == item)
                return index;
        return -1;
    }

private:
    mutable std::map<int, QAccessible::Id> ids_;
};
