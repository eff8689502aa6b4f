// The main window's menu tables as data: names, help ids and shortcuts.
#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "simulator/MainWin.h"

namespace {

using MenuTable::TKind;
using Row = MenuTable::TRow<TMainWin>;

// The span refers to the rows without owning them; they have to outlive the table.
struct Table {
    const char* name;
    std::span<const Row> rows;
};

std::vector<Table> Tables()
{
    return {{"menu bar", TMainWin::MenuBarRows()},
            {"memory popup", TMainWin::MemoryPopupRows()},
            {"registers popup", TMainWin::RegistersPopupRows()}};
}

// Rows of the other kinds, such as the one that ends a menu, need neither name nor caption.
bool Named(const Row& r)
{
    return r.Kind == TKind::Item || r.Kind == TKind::Menu;
}

TEST(MainMenusTest, EveryItemAndMenuHasANameOfItsOwnAndACaption)
{
    // Shared by the three tables, because names must be unique across the menu bar and both
    // popups: the window's children are looked up by name.
    std::map<std::string, int> seen;
    for (const Table& t : Tables())
        for (const Row& r : t.rows) {
            if (!Named(r))
                continue;
            SCOPED_TRACE(std::string(t.name) + ": " + (r.Name ? r.Name : "(none)"));
            // The null check has to stop the test, since building a string from a null pointer is
            // undefined.
            ASSERT_NE(r.Name, nullptr);
            EXPECT_NE(std::string(r.Name), "");
            ASSERT_NE(r.Caption, nullptr);
            EXPECT_NE(std::string(r.Caption), "");
            // The count is 1 at the first sight of a name and 2 at a duplicate, which fails.
            EXPECT_EQ(++seen[r.Name], 1);
        }
    // A lower bound, so that tables that lost their rows do not pass unnoticed.
    EXPECT_GE(seen.size(), 35u);
}

TEST(MainMenusTest, EveryHelpIdLeadsFromOneRowOnly)
{
    std::map<int, std::string> seen;
    for (const Table& t : Tables())
        for (const Row& r : t.rows) {
            // Zero means that the row has no help id, and many rows may have none.
            if (r.Help == 0)
                continue;
            SCOPED_TRACE(r.Name);
            // emplace does not replace an entry: for an id already taken it returns false, and the
            // map still names the earlier row for the message.
            EXPECT_TRUE(seen.emplace(r.Help, r.Name).second) << "also " << seen[r.Help];
        }
}

TEST(MainMenusTest, ItemsHaveCommandsAndMenusClose)
{
    for (const Table& t : Tables()) {
        SCOPED_TRACE(t.name);
        // Menu, Item, End gives the depths 1, 1, 0. Going below zero means an End without a menu,
        // and a rest after the last row means a menu left open.
        int depth = 0;
        for (const Row& r : t.rows) {
            if (r.Kind == TKind::Menu)
                ++depth;
            if (r.Kind == TKind::End) {
                EXPECT_GE(--depth, 0);
            }
            // An Insert row needs a command just as an item does, but it may lack a name.
            if (r.Kind == TKind::Item || r.Kind == TKind::Insert) {
                EXPECT_NE(r.Command, nullptr) << (r.Name ? r.Name : "insert");
            }
        }
        EXPECT_EQ(depth, 0);
    }
}

TEST(MainMenusTest, ShortcutsAreUniqueInTheWindowAndInEachPopup)
{
    for (const Table& t : Tables()) {
        SCOPED_TRACE(t.name);
        // A new map for each table, because Ctrl+X may stand in both the Edit menu and the memory
        // popup, but not twice in one of them.
        std::map<int, std::string> seen;
        for (const Row& r : t.rows) {
            if (r.Kind != TKind::Item || !MenuTable::HasShortcut(r.Shortcut))
                continue;
            EXPECT_TRUE(seen.emplace(r.Shortcut.toCombined(), r.Name).second)
                << r.Name << " and " << seen[r.Shortcut.toCombined()];
        }
    }
}

TEST(MainMenusTest, APopupsWindowShortcutsAreTheEditMenusOwn)
{
    // A popup item's shortcut works only in the open popup unless it is the
    // owner's (Del); the same keys elsewhere are the Edit menu's, with the
    // same command.
    std::map<int, void (TMainWin::*)()> bar;
    // Collects the commands of the menu bar by key first, for the popups to be compared with.
    for (const Row& r : TMainWin::MenuBarRows())
        if (r.Kind == TKind::Item && MenuTable::HasShortcut(r.Shortcut))
            bar[r.Shortcut.toCombined()] = r.Command;
    for (const Table& t : Tables()) {
        // The menu bar is recognised by the address of its rows and left out, as it would only be
        // compared with itself.
        if (t.rows.data() == TMainWin::MenuBarRows().data())
            continue;
        for (const Row& r : t.rows) {
            if (r.Kind != TKind::Item)
                continue;
            SCOPED_TRACE(r.Name);
            EXPECT_TRUE(MenuTable::HasShortcut(r.Shortcut));
            const auto in = bar.find(r.Shortcut.toCombined());
            // A key that works in the owner without the popup being open must not be in the menu
            // bar as well, where it would be ambiguous.
            if (r.Flags & MenuTable::OwnerShortcut) {
                EXPECT_EQ(in, bar.end());
            } else {
                ASSERT_NE(in, bar.end());
                // Compares member function pointers, so the popup and the Edit menu must call the
                // very same method, not just similar ones.
                EXPECT_EQ(in->second, r.Command);
            }
        }
    }
}

} // namespace
