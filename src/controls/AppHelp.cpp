/*
 * Passes help requests to one installed handler and finds the help id that belongs to a widget.
 * Until SetAppHelpHandler is called, requests return false.
 */
#include "controls/AppHelp.h"

namespace {
THelpHandler& handler()
{
    // Built on first use, so it is ready even for a call made during static initialization.
    static THelpHandler h;
    return h;
}
} // namespace

void SetAppHelpHandler(THelpHandler h)
{
    handler() = std::move(h);
}

bool AppHelpCommand(int command, int data)
{
    const THelpHandler& h = handler();
    return h ? h(command, data) : false;
}

#include <QAction>
#include <QApplication>
#include <QObject>
#include <QVariant>
#include <QWidget>

void SetHelpContext(QObject* object, int id)
{
    object->setProperty("helpContext", id);
}

int HelpContextOf(const QObject* object)
{
    const QVariant v = object->property("helpContext");
    return v.isValid() ? v.toInt() : 0;
}

void AddFocusHelpKey(QWidget* window)
{
    auto* key = new QAction(window);
    key->setObjectName(QStringLiteral("HelpKey"));
    key->setShortcut(QKeySequence(Qt::Key_F1));
    key->setShortcutContext(Qt::WindowShortcut);
    window->addAction(key);
    QObject::connect(key, &QAction::triggered, window, [window] {
        int id = HelpContextOf(window);
        // Climbs from the focused widget to the window and stops at the first nonzero id; without
        // one, the window's id stays.
        for (const QWidget* w = QApplication::focusWidget(); w && w->window() == window;
             w = w->parentWidget()) {
            if (const int own = HelpContextOf(w)) {
                id = own;
                break;
            }
        }
        AppHelpCommand(HelpContextPopup, id);
    });
}
