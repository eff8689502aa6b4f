#pragma once
// Menus as data. A window describes its menus as a table of rows (items,
// separators, the start and end of a menu) naming its own member functions;
// one builder walks the rows into a menu bar or a popup menu.
#include <QKeyCombination>
#include <QList>
#include <QString>
#include <functional>
#include <span>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace MenuTable {

enum class TKind {
    Item,
    Separator,
    Menu, // a menu (in a bar) or a submenu; its rows follow until End
    End,
    Insert, // the window adds something of its own here (Command)
};

enum TFlags : unsigned {
    NoFlags = 0,
    Checkable = 1u << 0,
    // The enabled rule is asked when the menu opens; while it is closed the
    // item stays enabled, so its shortcut always reaches the command, which
    // checks for itself.
    RuleWhileOpen = 1u << 1,
    // The hint is the tool tip and "What's this?" text; without this flag it
    // is the status tip and the tool tip.
    HintAsWhatsThis = 1u << 2,
    // A popup's item whose shortcut also works in the popup's owner widget
    // and its children (the popup's other shortcuts work only in the popup).
    OwnerShortcut = 1u << 3,
    // Checked from the start (with Checkable).
    Checked = 1u << 4,
    // Made but not shown (an item or a separator).
    Hidden = 1u << 5,
    // The shortcut works anywhere in the window, also while the item's menu
    // is disabled.
    WindowShortcut = 1u << 6,
};

// One row of a window's table. Caption and Hint are untranslated; they are
// translated in the window's context.
template <class W> struct TRow {
    TKind Kind = TKind::Item;
    const char* Name = nullptr; // object name of the action or menu
    const char* Caption = nullptr;
    QKeyCombination Shortcut = QKeyCombination::fromCombined(0);
    const char* Hint = nullptr;
    int Help = 0; // help context id, 0 for none
    void (W::*Command)() = nullptr;
    // Whether the item is enabled; null: always. Asked by Refresh, or when
    // the menu opens (RuleWhileOpen).
    bool (W::*Enabled)() const = nullptr;
    unsigned Flags = NoFlags;
    // For a Menu: fills it with items the table does not list.
    void (W::*Fill)(QMenu*) = nullptr;
};

// A row as the builder takes it: texts translated, members bound.
struct TBoundRow {
    TKind Kind = TKind::Item;
    QString Name;
    QString Caption;
    QKeyCombination Shortcut = QKeyCombination::fromCombined(0);
    QString Hint;
    int Help = 0;
    unsigned Flags = NoFlags;
    std::function<void()> Command;
    std::function<bool()> Enabled;
    std::function<void(QMenu*)> Fill;
};

// Whether a row has a shortcut.
inline bool HasShortcut(QKeyCombination key)
{
    return key.toCombined() != 0;
}

// The actions made from a table, for the rules and for the window's own use.
class TMenus {
public:
    // The action (or a menu's action) of the row of that name; null if none.
    QAction* Action(const QString& name) const;
    QMenu* Menu(const QString& name) const;
    // Applies every enabled rule that is not RuleWhileOpen.
    void Refresh() const;
    // Applies the RuleWhileOpen rules of the menu of that name, as its
    // opening does.
    void Opening(const QString& menu) const;

private:
    friend class TBuilder;
    struct TRuled {
        QAction* Action;
        std::function<bool()> Enabled;
    };
    QList<std::pair<QString, QAction*>> actions_;
    QList<std::pair<QString, QMenu*>> menus_;
    std::vector<TRuled> rules_;
    QList<std::pair<QString, std::vector<TRuled>>> whileOpen_;
};

// Builds the rows into the bar of window. With hintsAsToolTips every menu in
// the bar, added by the table or by an Insert, shows its items' hints as tool
// tips.
TMenus Build(QMenuBar* bar, const std::vector<TBoundRow>& rows, QWidget* window = nullptr,
             bool hintsAsToolTips = true);
// Builds the rows into a popup menu of owner.
TMenus Build(QMenu* popup, QWidget* owner, const std::vector<TBoundRow>& rows);

// Binds a window's table to the window; each command runs through guard
// (which shows what it throws).
template <class W, class Tr>
std::vector<TBoundRow> Bind(std::span<const TRow<W>> rows, W* window, Tr translate,
                            std::function<void(const std::function<void()>&)> guard)
{
    std::vector<TBoundRow> bound;
    bound.reserve(rows.size());
    for (const TRow<W>& r : rows) {
        TBoundRow b;
        b.Kind = r.Kind;
        b.Name = QString::fromLatin1(r.Name ? r.Name : "");
        b.Caption = r.Caption && *r.Caption ? translate(r.Caption) : QString();
        b.Shortcut = r.Shortcut;
        b.Hint = r.Hint && *r.Hint ? translate(r.Hint) : QString();
        b.Help = r.Help;
        b.Flags = r.Flags;
        if (r.Command) {
            const auto command = r.Command;
            if (r.Kind == TKind::Insert)
                b.Command = [window, command] { (window->*command)(); };
            else
                b.Command = [window, command, guard] { guard([&] { (window->*command)(); }); };
        }
        if (r.Enabled) {
            const auto enabled = r.Enabled;
            b.Enabled = [window, enabled] { return (window->*enabled)(); };
        }
        if (r.Fill) {
            const auto fill = r.Fill;
            b.Fill = [window, fill](QMenu* menu) { (window->*fill)(menu); };
        }
        bound.push_back(std::move(b));
    }
    return bound;
}

} // namespace MenuTable
