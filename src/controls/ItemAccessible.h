#pragma once
// The common part of an item of a custom-painted widget (a grid cell, a list
// line): it has no object of its own, so its interface is registered with
// Qt's cache and lives until the widget's interface goes.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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
