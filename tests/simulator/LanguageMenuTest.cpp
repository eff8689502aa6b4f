// View > Language: the choices, the stored one checked, a new one stored at
// once for the next start, and the windows of that start in the language.
#include <QActionGroup>
#include <QPlainTextEdit>

#include "editor/AsmEdit.h"
#include "help/HelpTopics.h"
#include "simulator/ViewMenuFixture.h"

// Adds a simulated restart to the View menu fixture, so a test can choose a language in one window
// and look at the result in the next.
class LanguageMenuTest : public ViewMenuFixture {
protected:
    // The next start as far as the language goes: the stored choice installed,
    // a new main window.
    void NextStart()
    {
        // The stored value is reduced to a known code or an empty string, and an empty one gives
        // way to the system's UI languages. This has to be done before Fresh, because a window
        // that is already open keeps its texts.
        Language::Install(Language::Effective(Language::ReadSetting(*Startup::OpenSettingsKey()),
                                              QLocale().uiLanguages()));
        Fresh();
    }
};

TEST_F(LanguageMenuTest, SystemDefaultAndEachLanguageInItsOwnName)
{
    QMenu* view = Menu("ViewMenu");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Texts(view).contains("&Language"));
    EXPECT_EQ(Texts(Menu("LanguageMenu")),
              QStringList({"&System default", "-", "English", "Deutsch", "Français", "Español",
                           "Português (Brasil)", "简体中文"}));
    for (QAction* a : Menu("LanguageMenu")->actions()) {
        if (a->isSeparator())
            continue;
        EXPECT_TRUE(a->isCheckable());
        // The shared exclusive group is what clears the old check mark when another language is
        // chosen.
        ASSERT_NE(a->actionGroup(), nullptr);
        EXPECT_TRUE(a->actionGroup()->isExclusive());
    }
}

TEST_F(LanguageMenuTest, TheStoredChoiceIsCheckedAnUnknownOneCountsAsSystemDefault)
{
    // An unset value, a code without a translation (tlh) and a value that is no string (7) must
    // each check the system default.
    struct Case {
        QVariant stored;
        const char* checked;
    } cases[] = {
        {QVariant(), "MenuLanguage_System"},
        {QString("fr"), "MenuLanguage_fr"},
        {QString("zh_CN"), "MenuLanguage_zh_CN"},
        {QString("tlh"), "MenuLanguage_System"},
        {7, "MenuLanguage_System"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checked);
        // Written straight to the settings, past the menu, so the open window learns nothing of it
        // yet.
        Startup::OpenSettingsKey()->setValue("Language", c.stored);
        // Sent by hand in place of opening the menu. The window is not rebuilt between the cases,
        // so the check mark can follow the stored value only through this signal.
        emit Menu("LanguageMenu")->aboutToShow();
        EXPECT_TRUE(Child<QAction>(c.checked)->isChecked());
    }
    // A bad stored value must fall back silently, without a message box.
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(LanguageMenuTest, AChoiceIsStoredAtOnceAndAppliesAtTheNextStart)
{
    Child<QAction>("MenuLanguage_de")->trigger();
    // Read back through the settings key, which shows that the choice does not wait for the window
    // to close.
    EXPECT_EQ(Startup::OpenSettingsKey()->value("Language").toString(), "de");
    EXPECT_TRUE(Child<QAction>("MenuLanguage_de")->isChecked());
    EXPECT_EQ(win->StatusText(), "Deutsch applies at the next start");
    EXPECT_EQ(Menu("ViewMenu")->menuAction()->text(), "&View"); // this start stays English

    Child<QAction>("MenuLanguage_System")->trigger();
    // The system default reads back as an empty string, not as the code of the language it leads
    // to.
    EXPECT_EQ(Startup::OpenSettingsKey()->value("Language").toString(), "");
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(LanguageMenuTest, TheNextStartShowsTheChosenLanguageAndEnglishComesBack)
{
    // The order of the cases matters: each choice is made in the window of the language before it,
    // and English comes last to show that a translation is removed again.
    struct Case {
        const char* code;
        QStringList menus;
        const char* runButton;
        const char* status;
        // The title of help topic 1, which must change along with the window.
        const char* memoryTopic;
    } cases[] = {
        {"de",
         {"&Datei", "&Bearbeiten", "Sta&rt", "&Ansicht", "&Hilfe"},
         "Sta&rt",
         "Bereit",
         "Hauptspeicher"},
        {"fr",
         {"&Fichier", "É&dition", "E&xécuter", "&Affichage", "A&ide"},
         "E&xécuter",
         "Prêt",
         "Mémoire centrale"},
        {"es",
         {"&Archivo", "&Edición", "E&jecutar", "&Ver", "A&yuda"},
         "E&jecutar",
         "Listo",
         "Memoria principal"},
        {"pt_BR",
         {"&Arquivo", "&Editar", "Exe&cutar", "E&xibir", "Aj&uda"},
         "Exe&cutar",
         "Pronto",
         "Memória principal"},
        {"zh_CN",
         {"文件(&F)", "编辑(&E)", "运行(&R)", "视图(&V)", "帮助(&H)"},
         "运行(&R)",
         "就绪",
         "主存储器"},
        {"en", {"&File", "&Edit", "&Run", "&View", "&Help"}, "&Run", "Ready", "Main memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The item is found by its object name, which stays the same in each language, while its
        // text need not.
        Child<QAction>(QByteArray("MenuLanguage_") + c.code)->trigger();
        NextStart();
        QStringList menus;
        for (QAction* a : win->menuBar()->actions())
            menus << a->text();
        EXPECT_EQ(menus, c.menus);
        EXPECT_EQ(Child<QPushButton>("RunButton")->text(), c.runButton);
        EXPECT_EQ(win->StatusText(), c.status);
        EXPECT_TRUE(Child<QAction>(QByteArray("MenuLanguage_") + c.code)->isChecked());
        // Stops the test here when the topic is missing, since the next line uses the pointer.
        ASSERT_NE(FindHelpTopic(1), nullptr);
        EXPECT_EQ(FindHelpTopic(1)->Title, c.memoryTopic);
    }
    // English was the last case, so the menu has its English title again.
    EXPECT_EQ(Menu("LanguageMenu")->menuAction()->text(), "&Language");
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

// Help > Examples > Hello World as each language shows it: the comments
// translated where a source (one byte a character) holds the translation,
// in English where it does not, never as question marks.
TEST_F(LanguageMenuTest, ExampleCommentsASourceCannotHoldStayInEnglish)
{
    // Accented French letters fit in one byte and are expected translated; Chinese characters do
    // not fit, so both Chinese cases expect the English comment. A null fourth comment is not
    // compared.
    const struct {
        const char* code;
        const char* first;  // the comment of the first line
        const char* fourth; // of the fourth
    } cases[] = {
        {"de", "Anfang der Zeichenkette", nullptr},
        {"fr", "début de la chaîne", "lire le caractère et l'afficher à l'écran"},
        {"zh_CN", "the start of the string", "get character and print it on screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Installed directly, without the stored setting, and before Fresh so that the new window
        // is built in this language.
        Language::Install(c.code);
        Fresh();
        Action("MenuHelloWorldExample")->trigger();
        auto* editor = static_cast<TAssemblerEditor*>(win->AssemblerEditor());
        ASSERT_NE(editor, nullptr);
        const QString text = editor->Editor()->toPlainText();
        // A character lost in the conversion to one byte would turn up as a question mark, and the
        // example has none of its own.
        EXPECT_FALSE(text.contains('?')) << text.toStdString();
        const QStringList lines = text.split('\n');
        ASSERT_GE(lines.size(), 4);
        // The code up to the semicolon is the same in each language; the comment after it is the
        // part that varies.
        EXPECT_EQ(lines[0], "         load    R1,Text     ;" + QString::fromUtf8(c.first));
        if (c.fourth) {
            EXPECT_EQ(lines[3], "NextChar:load    RF,[R1]     ;" + QString::fromUtf8(c.fourth));
        }
    }
}
