#include "controls/SharedAccelerators.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcutEvent>

TSharedAccelerators::TSharedAccelerators(QWidget* window, QWidget* buttons)
    : QObject(window), buttons_(buttons)
{
    if (auto* main = qobject_cast<QMainWindow*>(window))
        main->menuBar()->installEventFilter(this);
    for (QPushButton* b : buttons->findChildren<QPushButton*>())
        b->installEventFilter(this);
}

bool TSharedAccelerators::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Shortcut) {
        const auto* se = static_cast<QShortcutEvent*>(event);
        if (se->isAmbiguous()) {
            for (QPushButton* b : buttons_->findChildren<QPushButton*>()) {
                if (b->isEnabled() && b->isVisible() && b->shortcut() == se->key()) {
                    b->click();
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
