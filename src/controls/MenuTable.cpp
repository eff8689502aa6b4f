/*
 * Turns a bound table of menu rows into actions and menus and applies the rules that enable them.
 * Each Build walks the rows once with a TBuilder, whose Fill and Menu call each other for nested
 * menus and hand the row index along. The walk records actions, menus and rules in the TMenus that
 * Build returns. After that, Refresh applies the standing rules on request, while RuleWhileOpen
 * rules follow their menu's opening and closing.
 */
#include "controls/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/AppHelp.h"

namespace MenuTable {

QAction* TMenus::Action(const QString& name) const
{
    // Searched in table order, so the first of two equal names wins; a menu is recorded before its
    // own items.
    for (const auto& [n, a] : actions_)
        if (n == name)
            return a;
    return nullptr;
}

QMenu* TMenus::Menu(const QString& name) const
{
    for (const auto& [n, m] : menus_)
        if (n == name)
            return m;
    return nullptr;
}

void TMenus::Refresh() const
{
    for (const TRuled& r : rules_)
        r.Action->setEnabled(r.Enabled());
}

void TMenus::Opening(const QString& menu) const
{
    for (const auto& [name, rules] : whileOpen_)
        if (name == menu)
            for (const TRuled& r : rules)
                r.Action->setEnabled(r.Enabled());
}

class TBuilder {
public:
    // owner: the popup's owner widget; window: the window of a menu bar.
    TBuilder(TMenus& menus, QWidget* owner, QWidget* window)
        : menus_(menus), owner_(owner), window_(window)
    {
    }

    // Walks rows from i into menu until its End; returns the row after it.
    size_t Fill(QMenu* menu, const std::vector<TBoundRow>& rows, size_t i)
    {
        std::vector<TMenus::TRuled> whileOpen;
        for (; i < rows.size() && rows[i].Kind != TKind::End; ++i) {
            const TBoundRow& r = rows[i];
            switch (r.Kind) {
            case TKind::Separator: menu->addSeparator()->setVisible((r.Flags & Hidden) == 0); break;
            case TKind::Insert:
                // Runs in the middle of the walk, when the caller does not have its TMenus yet.
                if (r.Command)
                    r.Command();
                break;
            // Menu returns the row of the submenu's End and the loop's ++i steps past it: with
            // Menu, Item, End, Item at rows 0 to 3, i comes back as 2 and the walk goes on at 3.
            case TKind::Menu: i = Menu(menu->addMenu(r.Caption), rows, i); break;
            case TKind::Item: {
                QAction* a = Item(menu, r);
                if (r.Enabled && (r.Flags & RuleWhileOpen))
                    whileOpen.push_back({a, r.Enabled});
                break;
            }
            case TKind::End: break;
            }
        }
        if (!whileOpen.empty()) {
            // Both lambdas hold copies, because the local vector is gone by the time the signals
            // come.
            QObject::connect(menu, &QMenu::aboutToShow, menu, [whileOpen] {
                for (const TMenus::TRuled& r : whileOpen)
                    r.Action->setEnabled(r.Enabled());
            });
            QObject::connect(menu, &QMenu::aboutToHide, menu, [whileOpen] {
                for (const TMenus::TRuled& r : whileOpen)
                    r.Action->setEnabled(true);
            });
            // Filed under the object name the menu has now; Opening would not find a name given to
            // a popup after Build.
            menus_.whileOpen_.append({menu->objectName(), whileOpen});
        }
        return i;
    }

    // The menu of row i with its rows; returns the row of its End.
    size_t Menu(QMenu* menu, const std::vector<TBoundRow>& rows, size_t i)
    {
        const TBoundRow& r = rows[i];
        // Must come before Fill, which files the while-open rules under the object name set here.
        Submenu(menu, r);
        i = Fill(menu, rows, i + 1);
        if (r.Fill)
            r.Fill(menu);
        return i;
    }

    void Submenu(QMenu* menu, const TBoundRow& r)
    {
        menu->setObjectName(r.Name);
        QAction* a = menu->menuAction();
        SetHint(a, r);
        if (r.Help)
            SetHelpContext(a, r.Help);
        menus_.menus_.append({r.Name, menu});
        menus_.actions_.append({r.Name, a});
    }

    // An item of a menu, or of the bar itself.
    QAction* Item(QWidget* menu, const TBoundRow& r)
    {
        auto* a = new QAction(r.Caption, menu);
        menu->addAction(a);
        a->setObjectName(r.Name);
        if (HasShortcut(r.Shortcut))
            a->setShortcut(r.Shortcut);
        if (owner_)
            a->setShortcutContext(Qt::WidgetShortcut);
        // Qt matches such a shortcut against the widgets that hold the action, so the wider
        // context needs the action added to the owner as well.
        if (owner_ && (r.Flags & OwnerShortcut)) {
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            owner_->addAction(a);
        }
        if (window_ && (r.Flags & WindowShortcut))
            window_->addAction(a);
        a->setCheckable((r.Flags & Checkable) != 0);
        a->setChecked((r.Flags & Checked) != 0);
        a->setVisible((r.Flags & Hidden) == 0);
        SetHint(a, r);
        if (r.Help)
            SetHelpContext(a, r.Help);
        if (r.Command)
            QObject::connect(a, &QAction::triggered, a, r.Command);
        // No rule is asked while building, so the item stays enabled until the first Refresh.
        // RuleWhileOpen items are left out, as Refresh would disable them, and their shortcuts,
        // with the menu closed.
        if (r.Enabled && !(r.Flags & RuleWhileOpen))
            menus_.rules_.push_back({a, r.Enabled});
        menus_.actions_.append({r.Name, a});
        return a;
    }

    static void SetHint(QAction* a, const TBoundRow& r)
    {
        if (r.Hint.isEmpty())
            return;
        if (r.Flags & HintAsWhatsThis) {
            a->setWhatsThis(r.Hint);
        } else {
            a->setStatusTip(r.Hint);
        }
        a->setToolTip(r.Hint);
    }

private:
    TMenus& menus_;
    QWidget* owner_;
    QWidget* window_;
};

namespace {

// The hints are kept out of the status bar: an open menu shows them as tool
// tips instead.
void ShowToolTips(const QList<QAction*>& items)
{
    for (QAction* a : items)
        if (QMenu* menu = a->menu()) {
            // QMenu shows no tool tips by default and a submenu does not inherit the setting,
            // hence the recursion.
            menu->setToolTipsVisible(true);
            ShowToolTips(menu->actions());
        }
}

} // namespace

TMenus Build(QMenuBar* bar, const std::vector<TBoundRow>& rows, QWidget* window,
             bool hintsAsToolTips)
{
    TMenus menus;
    TBuilder builder(menus, nullptr, window);
    for (size_t i = 0; i < rows.size(); ++i) {
        const TBoundRow& r = rows[i];
        if (r.Kind == TKind::Menu)
            i = builder.Menu(bar->addMenu(r.Caption), rows, i);
        else if (r.Kind == TKind::Insert && r.Command)
            r.Command();
        else if (r.Kind == TKind::Item)
            builder.Item(bar, r);
    }
    if (hintsAsToolTips)
        ShowToolTips(bar->actions());
    return menus;
}

TMenus Build(QMenu* popup, QWidget* owner, const std::vector<TBoundRow>& rows)
{
    TMenus menus;
    // The popup itself is not recorded, so Menu() does not find it. Without a window,
    // WindowShortcut has no effect here.
    TBuilder(menus, owner, nullptr).Fill(popup, rows, 0);
    return menus;
}

} // namespace MenuTable
