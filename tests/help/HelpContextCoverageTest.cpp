// Every help context id that a window, control or menu item of the program
// carries leads to a topic of its own (9999 being the general topic).
#include "controls/AppHelp.h"
#include "controls/AppSettings.h"
#include "editor/AsmEdit.h"
#include "help/About.h"
#include "help/HelpDia.h"
#include "help/HelpTopics.h"
#include "help/OptDia.h"
#include "machine/CellStore.h"
#include "simulator/Assembler.h"
#include "simulator/Clear.h"
#include "simulator/MainWin.h"

#include <QAction>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// The ids a window and everything in it carry.
std::set<int> IdsOf(QWidget& window)
{
    std::set<int> ids;
    // An id of 0 stands for no help context and is left out, or each plain widget would seem to
    // need topic 0.
    const auto add = [&](QObject* o) {
        if (const int id = HelpContextOf(o))
            ids.insert(id);
    };
    // findChildren does not return the window itself, so it is added on its own. Searching for
    // QObject and not QWidget brings in the menu actions as well.
    add(&window);
    for (QObject* o : window.findChildren<QObject*>())
        add(o);
    return ids;
}

TEST(HelpContextCoverage, EveryIdOfTheProgramHasATopic)
{
    QTemporaryDir tmp;
    AppSettings = TAppSettings{};
    // Set before the windows are built, with the closing slash in place, so that they find the
    // temporary folder. The folder is declared first and therefore removed last, after the windows
    // are gone.
    AppSettings.TempDir = tmp.path() + QLatin1Char('/');
    // The editor and the clear dialog are built from this window and are declared after it, so
    // they are destroyed before it.
    TMainWin main;
    TAssemblerEditor editor(&main);
    TClearDialog clear(main);
    TArrayStore memory(256);
    TAssembleDialog instruction(memory);
    TOptionsDialog options;
    TAboutForm about;
    THelpDialog help;

    // mustInclude lists ids a window has to carry. Without it, a window that had lost all its ids
    // would pass, as there would be nothing left to look up.
    const struct {
        const char* window;
        QWidget* widget;
        int ownId;
        std::set<int> mustInclude;
    } windows[] = {
        {"main window", &main, 20, {1,  2,  3,  4,  5,  6,  7,  8,  9,   10, 11,
                                    12, 13, 14, 15, 16, 17, 18, 19, 202, 203}},
        {"assembler editor", &editor, 904, {601, 602, 901, 902, 903, 905}},
        {"clear dialog", &clear, 9999, {}},
        {"instruction dialog", &instruction, 9999, {101, 102, 103, 104}},
        {"options dialog", &options, 9999, {401, 402, 403, 404}},
        {"about box", &about, 501, {}},
        {"help window", &help, 9999, {801}},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        // An ownId of 0 would skip this check; the windows listed here all have one.
        if (w.ownId) {
            EXPECT_EQ(HelpContextOf(w.widget), w.ownId);
        }
        const std::set<int> ids = IdsOf(*w.widget);
        // Runs over the ids found, not the expected ones, so a newly added control with an id but
        // no topic fails here without a change to the table.
        for (int id : ids)
            EXPECT_TRUE(HasHelpTopic(id)) << "id " << id << " has no topic";
        for (int id : w.mustInclude)
            EXPECT_TRUE(ids.count(id)) << "id " << id << " is not used";
    }
}

} // namespace
