/*
 * An event filter on the push buttons, the menu bar and the menus that bar holds at construction.
 * An ambiguous shortcut goes to the menu title with that mnemonic, opening its menu or, if it is
 * open already, pressing the letter in it. Alt plus an open menu's own letter takes the second way
 * too. Events that match neither case go on to the base class.
 */
#include "controls/SharedAccelerators.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcutEvent>

namespace {
// The letter of an Alt+letter sequence, pressed without Alt in an open menu.
void PressPlain(QMenu* menu, const QKeySequence& key)
{
    // For Alt+R this sends Key_R with the text "r". The menu is filtered as well, so this press
    // comes back through eventFilter; having no Alt, it passes to the menu instead of being turned
    // into another press.
    const int code = key[0].key();
    const QString text = QKeySequence(code).toString().toLower();
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(menu, &press);
}
} // namespace

TSharedAccelerators::TSharedAccelerators(QWidget* window, QWidget* buttons) : QObject(window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        // menuBar_ stays null for a window that is no QMainWindow, and eventFilter then leaves
        // shortcut events alone.
        menuBar_ = main->menuBar();
        menuBar_->installEventFilter(this);
        for (QAction* title : menuBar_->actions())
            if (title->menu())
                title->menu()->installEventFilter(this);
    }
    for (QPushButton* b : buttons->findChildren<QPushButton*>())
        b->installEventFilter(this);
}

bool TSharedAccelerators::eventFilter(QObject* watched, QEvent* event)
{
    // Alt and the open menu's own letter: the letter alone, so holding Alt
    // and pressing R twice runs.
    const bool press = event->type() == QEvent::KeyPress;
    if ((press || event->type() == QEvent::ShortcutOverride) && qobject_cast<QMenu*>(watched)) {
        auto* menu = static_cast<QMenu*>(watched);
        auto* ke = static_cast<QKeyEvent*>(event);
        // mnemonic() yields Alt+R for "&Run", so the pressed key is put in the same form to
        // compare. A title without a mnemonic yields an empty sequence, which matches no key.
        const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(ke->key())));
        if (ke->modifiers() == Qt::AltModifier && QKeySequence::mnemonic(menu->title()) == key) {
            // The override keeps the window's shortcuts from taking it.
            if (press)
                PressPlain(menu, key);
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::Shortcut && menuBar_) {
        const auto* se = static_cast<QShortcutEvent*>(event);
        if (se->isAmbiguous()) {
            // The first visible, enabled title with the letter wins. With none, the event goes on
            // to Qt's own handling.
            for (QAction* title : menuBar_->actions()) {
                if (title->menu() && title->isVisible() && title->isEnabled() &&
                    QKeySequence::mnemonic(title->text()) == se->key()) {
                    if (title->menu()->isVisible())
                        PressPlain(title->menu(), se->key());
                    else
                        menuBar_->setActiveAction(title);
                    return true;
                }
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
