// The menu builder: what it makes of each kind of row.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>
#include <stdexcept>

#include "controls/AppHelp.h"
#include "controls/MenuTable.h"

namespace {

using MenuTable::TKind;

// The window the rows act on. Open, Fail and Ready are bound through member pointers, while Added
// and FillMore put entries in by hand, so the tests can see where the builder runs such code among
// the rows.
class TWindow : public QMainWindow {
public:
    void Open() { ++opened; }
    void Fail() { throw std::runtime_error("no"); }
    // The new menu goes to this window's own bar, so the Insert row lands in order only when the
    // rows are bound to the window whose bar is being built. The object name lets a test find the
    // menu, which has no row of its own.
    void Added() { menuBar()->addMenu(QStringLiteral("Added"))->setObjectName("AddedMenu"); }
    void FillMore(QMenu* menu) { menu->addAction(QStringLiteral("More"))->setObjectName("More"); }
    bool Ready() const { return ready; }

    int opened = 0;
    // Starts false, so a row ruled by Ready turns disabled once its rule runs. Setting it changes
    // no action until Refresh or Opening applies the rules.
    bool ready = false;
};

using Row = MenuTable::TRow<TWindow>;

// A flat list that spells out a tree: a Menu row opens a level and an End row closes the innermost
// one. The two End rows after Check close SubMenu and then FileMenu; with one missing, the rows
// behind it would land a level too deep.
const Row Rows[] = {
    {.Kind = TKind::Menu, .Name = "FileMenu", .Caption = "&File"},
    {.Name = "Open",
     .Caption = "&Open",
     .Shortcut = Qt::CTRL | Qt::Key_O,
     .Hint = "Open a file",
     .Help = 7,
     .Command = &TWindow::Open},
    {.Kind = TKind::Separator},
    {.Name = "Fail", .Caption = "Fail", .Command = &TWindow::Fail, .Enabled = &TWindow::Ready},
    {.Kind = TKind::Menu, .Name = "SubMenu", .Caption = "Sub", .Hint = "A submenu"},
    {.Name = "Check",
     .Caption = "Check",
     .Hint = "Explained",
     .Flags = MenuTable::Checkable | MenuTable::HintAsWhatsThis},
    {.Kind = TKind::End},
    {.Kind = TKind::End},
    {.Kind = TKind::Insert, .Command = &TWindow::Added},
    {.Kind = TKind::Menu, .Name = "EditMenu", .Caption = "&Edit", .Fill = &TWindow::FillMore},
    {.Name = "Paste",
     .Caption = "Paste",
     .Enabled = &TWindow::Ready,
     .Flags = MenuTable::RuleWhileOpen},
    {.Kind = TKind::End},
};

// Go stands before any Menu row, so it becomes an action directly on the bar. The hidden rows are
// there to show that they are still built.
const Row BarRows[] = {
    {.Name = "Go",
     .Caption = "&Go!",
     .Shortcut = Qt::Key_F9,
     .Command = &TWindow::Open,
     .Flags = MenuTable::WindowShortcut},
    {.Kind = TKind::Menu, .Name = "ViewMenu", .Caption = "&View"},
    {.Name = "Secret", .Caption = "Secret", .Flags = MenuTable::Hidden},
    {.Kind = TKind::Separator, .Flags = MenuTable::Hidden},
    {.Name = "On", .Caption = "On", .Flags = MenuTable::Checkable | MenuTable::Checked},
    {.Name = "Near", .Caption = "Near", .Shortcut = Qt::Key_F2, .Flags = MenuTable::WindowShortcut},
    {.Kind = TKind::End},
};

// There is no Menu or End row here, because the caller hands over the popup that takes the items.
// Clear and Copy both have a key but differ in OwnerShortcut, which decides whether the owner gets
// the action.
const Row PopupRows[] = {
    {.Name = "Clear",
     .Caption = "Clear",
     .Shortcut = Qt::Key_Delete,
     .Flags = MenuTable::OwnerShortcut},
    {.Name = "Copy", .Caption = "Copy", .Shortcut = Qt::CTRL | Qt::Key_C},
};

class MenuTableTest : public ::testing::Test {
protected:
    // Builds the menus but does not call Refresh, so each test starts with the Enabled rules not
    // yet applied.
    void SetUp() override { menus = MenuTable::Build(window.menuBar(), Bind(Rows)); }
    // Ties rows to a window, the fixture's own if none is given, and supplies two hooks. The first
    // puts "~" before a text, which shows in the results that it went through the hook; the second
    // runs commands. The second captures the fixture, so the built actions must not be triggered
    // after it is gone.
    std::vector<MenuTable::TBoundRow> Bind(std::span<const Row> rows, TWindow* to = nullptr)
    {
        return MenuTable::Bind(
            rows, to ? to : &window,
            [](const char* text) { return QStringLiteral("~") + QString::fromUtf8(text); },
            [this](const std::function<void()>& command) {
                // An exception should not travel out of a slot through Qt's signal code, so it
                // stops here and its text is kept for the test. Exceptions not derived from
                // std::exception would still pass.
                try {
                    command();
                } catch (const std::exception& e) {
                    failures << QString::fromUtf8(e.what());
                }
            });
    }

    // Declared before menus, and therefore destroyed after it.
    TWindow window;
    MenuTable::TMenus menus;
    QStringList failures;
};

TEST_F(MenuTableTest, MenusFollowTheRowsInOrder)
{
    QStringList titles;
    for (QAction* a : window.menuBar()->actions())
        titles << a->text();
    // "Added" has no "~" because TWindow::Added made that menu itself. Its place between the other
    // two shows that the Insert row ran in its turn.
    EXPECT_EQ(titles, QStringList({"~&File", "Added", "~&Edit"}));

    QStringList file;
    // A submenu shows up in its parent as an action, so its name is read from the menu behind that
    // action. Separators are tested first, as they have no name to compare.
    for (QAction* a : menus.Menu("FileMenu")->actions())
        file << (a->isSeparator() ? QStringLiteral("-")
                 : a->menu()      ? a->menu()->objectName()
                                  : a->objectName());
    EXPECT_EQ(file, QStringList({"Open", "-", "Fail", "SubMenu"}));
    EXPECT_EQ(menus.Menu("SubMenu")->actions().size(), 1);
    QStringList edit;
    for (QAction* a : menus.Menu("EditMenu")->actions())
        edit << a->objectName();
    // Paste has a row and More comes from the Fill function, so Fill runs after the rows of its
    // menu.
    EXPECT_EQ(edit, QStringList({"Paste", "More"}));
}

TEST_F(MenuTableTest, AnItemCarriesItsCaptionShortcutHintAndHelp)
{
    QAction* open = menus.Action("Open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->text(), "~&Open");
    EXPECT_EQ(open->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(open->statusTip(), "~Open a file");
    EXPECT_EQ(open->toolTip(), "~Open a file");
    // Open lacks HintAsWhatsThis, so its hint goes to the status tip and the tool tip, and What's
    // This stays empty.
    EXPECT_EQ(open->whatsThis(), "");
    EXPECT_EQ(HelpContextOf(open), 7);
    open->trigger();
    EXPECT_EQ(window.opened, 1);

    QAction* check = menus.Action("Check");
    EXPECT_TRUE(check->isCheckable());
    // With HintAsWhatsThis the hint moves from the status tip to What's This; the tool tip has it
    // either way.
    EXPECT_EQ(check->statusTip(), "");
    EXPECT_EQ(check->toolTip(), "~Explained");
    EXPECT_EQ(check->whatsThis(), "~Explained");
    // A menu's name also finds the action that stands for it in its parent, and that action
    // carries the hint.
    EXPECT_EQ(menus.Action("SubMenu")->statusTip(), "~A submenu");
    EXPECT_EQ(menus.Action("Fail")->shortcut(), QKeySequence());
}

TEST_F(MenuTableTest, EveryMenuShowsItsHintsAsToolTips)
{
    for (const char* name : {"FileMenu", "SubMenu", "EditMenu"})
        EXPECT_TRUE(menus.Menu(name)->toolTipsVisible()) << name;
    // This menu was made by the window and not by a Menu row, yet its tool tips are turned on too.
    // It is looked up by object name.
    EXPECT_TRUE(window.findChild<QMenu*>("AddedMenu")->toolTipsVisible());
}

TEST_F(MenuTableTest, ACommandThatThrowsGoesToTheGuard)
{
    // Must come before Refresh: with ready false the rule would disable Fail, and triggering a
    // disabled action runs nothing.
    window.ready = true;
    menus.Refresh();
    menus.Action("Fail")->trigger();
    EXPECT_EQ(failures, QStringList({"no"}));
}

TEST_F(MenuTableTest, RulesApplyOnRefreshOrWhileTheMenuIsOpen)
{
    QAction* fail = menus.Action("Fail");
    QAction* paste = menus.Action("Paste");
    EXPECT_TRUE(fail->isEnabled()); // rules wait for the first Refresh
    menus.Refresh();
    EXPECT_FALSE(fail->isEnabled());
    // Ready is false here as well, but RuleWhileOpen keeps the rule away from Paste as long as its
    // menu is closed.
    EXPECT_TRUE(paste->isEnabled());

    QMenu* edit = menus.Menu("EditMenu");
    // Showing the menu applies the rule and disables Paste; hiding it enables Paste again although
    // ready is still false.
    edit->popup(QPoint(0, 0));
    EXPECT_FALSE(paste->isEnabled());
    edit->hide();
    EXPECT_TRUE(paste->isEnabled());

    window.ready = true;
    menus.Refresh();
    EXPECT_TRUE(fail->isEnabled());
    // Applies the menu's rules without showing it. Ready is true by now, so Paste stays enabled.
    menus.Opening("EditMenu");
    EXPECT_TRUE(paste->isEnabled());
}

TEST_F(MenuTableTest, APopupsShortcutsStayWithItsOwner)
{
    QWidget owner;
    QMenu popup;
    const MenuTable::TMenus built = MenuTable::Build(&popup, &owner, Bind(PopupRows));
    QAction* clear = built.Action("Clear");
    QAction* copy = built.Action("Copy");
    // This context works while the owner or one of its children has the focus, and only for an
    // action that was added to the owner, hence the next check.
    EXPECT_EQ(clear->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    EXPECT_TRUE(owner.actions().contains(clear));
    // Copy is bound to the popup widget alone, so its key does not act in the owner.
    EXPECT_EQ(copy->shortcutContext(), Qt::WidgetShortcut);
    EXPECT_FALSE(owner.actions().contains(copy));
    EXPECT_EQ(popup.actions().size(), 2);
}

TEST_F(MenuTableTest, ABarTakesItemsHiddenRowsCheckedItemsAndWindowShortcuts)
{
    TWindow other;
    // The rows are bound to other as well, so that triggering Go counts there and not in the
    // fixture's window.
    const MenuTable::TMenus built =
        MenuTable::Build(other.menuBar(), Bind(BarRows, &other), &other, false);
    const QList<QAction*> bar = other.menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0], built.Action("Go"));
    EXPECT_EQ(bar[0]->text(), "~&Go!");
    bar[0]->trigger();
    EXPECT_EQ(other.opened, 1);

    QMenu* view = built.Menu("ViewMenu");
    // The fixture's menus, built without the extra arguments, do show tool tips; this one was
    // built with false as the last argument.
    EXPECT_FALSE(view->toolTipsVisible());
    const QList<QAction*> items = view->actions();
    // Four rows lie between the Menu row and its End. Hidden ones are made and kept invisible, not
    // left out, so code can still find them and show them later.
    ASSERT_EQ(items.size(), 4);
    EXPECT_FALSE(items[0]->isVisible());
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_FALSE(items[1]->isVisible());
    EXPECT_TRUE(items[2]->isChecked());
    EXPECT_TRUE(items[3]->isVisible());

    // WindowShortcut adds the action to the window, for an item on the bar and for one inside a
    // menu alike. On lacks the flag and is not added.
    EXPECT_TRUE(other.actions().contains(built.Action("Go")));
    EXPECT_TRUE(other.actions().contains(built.Action("Near")));
    EXPECT_FALSE(other.actions().contains(built.Action("On")));
}

} // namespace
