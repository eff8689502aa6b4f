// The assembler editor's menu table as data: names and shortcuts.
#include <gtest/gtest.h>
#include <map>
#include <string>

#include "editor/AsmEdit.h"

namespace {

using MenuTable::TKind;

TEST(EditorMenusTest, NamesAndShortcutsAreUniqueInTheWindow)
{
    std::map<std::string, int> names;
    std::map<int, std::string> keys;
    // A Menu row opens a level and an End row closes one, so a balanced table brings this back to
    // 0.
    int depth = 0;
    for (const TAssemblerEditor::TMenuRow& r : TAssemblerEditor::MenuRows()) {
        if (r.Kind == TKind::Menu)
            ++depth;
        if (r.Kind == TKind::End)
            --depth;
        if (r.Kind != TKind::Item && r.Kind != TKind::Menu)
            continue;
        SCOPED_TRACE(r.Name);
        // The count is raised before it is compared, so a second row with the same name reads 2
        // and fails.
        EXPECT_EQ(++names[r.Name], 1);
        if (r.Kind == TKind::Item) {
            EXPECT_NE(r.Command, nullptr);
        }
        if (MenuTable::HasShortcut(r.Shortcut)) {
            // emplace leaves an existing entry alone, so on a clash the message can still name the
            // row that took the shortcut first.
            EXPECT_TRUE(keys.emplace(r.Shortcut.toCombined(), r.Name).second)
                << "also " << keys[r.Shortcut.toCombined()];
        }
    }
    EXPECT_EQ(depth, 0);
    EXPECT_GE(names.size(), 20u);
}

} // namespace
