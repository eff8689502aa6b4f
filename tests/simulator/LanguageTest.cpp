// The window language: the system's UI languages, the stored choice and its
// bad values, and the translators installed for a choice.
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/DialogAnswers.h"
#include "editor/AsmEdit.h"
#include "help/HelpTopics.h"
#include "simulator/Language.h"
#include "simulator/MainWin.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>

namespace {

// Puts English back at the end of a test, also after a failed assertion.
struct TEnglishAfter {
    // The installed language belongs to the whole application and outlasts a test. A destructor
    // also runs when an ASSERT returns early, so later tests still find English.
    ~TEnglishAfter() { Language::Install("en"); }
};

// The list is in order of preference and the first entry with a translation wins. For nl-NL, es-ES
// the Dutch entry is passed over and the result is es. English counts as a match too, so en-GB,
// de-DE gives en and never reaches the German entry.
TEST(LanguageFromSystem, FirstTranslatedUiLanguageElseEnglish)
{
    struct Case {
        // Regions fall back to the translation there is: de-AT to de, pt-PT to pt_BR. Chinese goes
        // by script: zh-Hans-CN and zh_SG give zh_CN, but zh-Hant-TW is passed over for the French
        // after it, and zh-TW alone ends at English.
        QStringList ui;
        const char* expected;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"de"}, "de"},
        {{"de-AT", "en-US"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"es-MX"}, "es"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt-PT"}, "pt_BR"},
        {{"zh-Hans-CN"}, "zh_CN"},
        {{"zh-CN"}, "zh_CN"},
        {{"zh_SG"}, "zh_CN"},
        {{"zh-Hant-TW", "fr-FR"}, "fr"},
        {{"zh-TW"}, "en"},
        {{"en-GB", "de-DE"}, "en"},
        {{"nl-NL", "es-ES"}, "es"},
        {{"ja-JP"}, "en"},
        {{}, "en"},
        {{"", "C"}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ui.join(',').toStdString());
        EXPECT_EQ(Language::FromUiLanguages(c.ui), QString(c.expected));
    }
}

// Codes are compared exactly. A wrong case (DE), a missing region (pt) or a trailing blank (de )
// makes the setting unknown, and the system's French is used as if nothing were stored.
TEST(LanguageSetting, KnownCodesOverrideTheSystemOthersFallBack)
{
    struct Case {
        const char* setting;
        const char* expected; // with the system in French
    } cases[] = {
        {"", "fr"},   {"de", "de"}, {"en", "en"}, {"pt_BR", "pt_BR"}, {"zh_CN", "zh_CN"},
        {"xx", "fr"}, {"DE", "fr"}, {"pt", "fr"}, {"de ", "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(Language::Effective(c.setting, {"fr-FR"}), QString(c.expected));
    }
}

TEST(LanguageSetting, StoredValuesOfAnyKindReadWithoutAMessage)
{
    QTemporaryDir dir;
    // An ini file in a temporary directory keeps the user's own settings out of the test.
    QSettings settings(dir.filePath("s.ini"), QSettings::IniFormat);
    // Empties the record of dialogs, so the check at the end sees those of this test alone.
    Dialogs::ResetTestState();
    // A key that was never written reads as an empty string.
    EXPECT_EQ(Language::ReadSetting(settings), QString());
    struct Case {
        // A variant can turn a list of one string into that string, so the list holding de would
        // pass as a valid code if the reader simply converted it. It must give an empty result,
        // like the number 42.
        QVariant stored;
        const char* expected;
    } cases[] = {
        {QString("es"), "es"},   {QString("klingon"), ""}, {42, ""},
        {QStringList{"de"}, ""}, {QString(), ""},          {QString("zh_CN"), "zh_CN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString());
        settings.setValue(Language::SettingsKey, c.stored);
        EXPECT_EQ(Language::ReadSetting(settings), QString(c.expected));
    }
    Language::WriteSetting(settings, "fr");
    EXPECT_EQ(settings.value(Language::SettingsKey).toString(), QString("fr"));
    // An unknown code is not stored as it is: the value reads back empty, and the fr written just
    // before is gone as well.
    Language::WriteSetting(settings, "nonsense");
    EXPECT_EQ(settings.value(Language::SettingsKey).toString(), QString());
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST(LanguageInstall, EveryTranslationIsCompiledInAndEnglishRemovesIt)
{
    TEnglishAfter english;
    // Goes through the program's own list, so a language added there is checked here without a
    // change to the test.
    for (const Language::TLanguage& l : Language::Languages()) {
        SCOPED_TRACE(l.Code);
        Language::Install(l.Code);
        EXPECT_EQ(Language::Installed(), QString(l.Code));
    }
    Language::Install("en");
    EXPECT_EQ(Language::Installed(), QString("en"));
    // Asked for while English is installed: an unknown code must leave English as the reported
    // language.
    Language::Install("unknown");
    EXPECT_EQ(Language::Installed(), QString("en"));
}

// The menu bar's titles as a user reads them.
QStringList MenuTitles(QWidget& window)
{
    QStringList titles;
    // The window must have a menu bar, since the search result is used at once.
    for (QAction* a : window.findChild<QMenuBar*>()->actions())
        titles << a->text();
    return titles;
}

TEST(LanguageInstall, WindowsAndHelpTopicsFollowTheLanguageAndEnglishComesBack)
{
    TEnglishAfter english;
    struct Case {
        const char* code;
        // The French title has a narrow no-break space before its exclamation mark, written as an
        // escape because it is easily taken for a plain space.
        QStringList editorMenus;
        const char* memoryTopic;
    } cases[] = {
        {"de", {"&Datei", "&Bearbeiten", "&Assemblieren!", "&Fehler", "&Hilfe"}, "Hauptspeicher"},
        {"fr",
         {"&Fichier", "É&dition", "A&ssembler\u202f!", "&Erreurs", "&Aide"},
         "Mémoire centrale"},
        {"es", {"&Archivo", "&Edición", "¡E&nsamblar!", "E&rrores", "A&yuda"}, "Memoria principal"},
        {"pt_BR", {"&Arquivo", "&Editar", "&Montar!", "E&rros", "Aj&uda"}, "Memória principal"},
        {"zh_CN", {"文件(&F)", "编辑(&E)", "汇编！(&A)", "错误(&R)", "帮助(&H)"}, "主存储器"},
        {"en", {"&File", "&Edit", "&Assemble!", "E&rrors", "&Help"}, "Main memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Language::Install(c.code);
        // Built after Install, because the menus take their texts when the editor is made.
        auto editor = std::make_unique<TAssemblerEditor>(nullptr);
        EXPECT_EQ(MenuTitles(*editor), c.editorMenus);
        ASSERT_NE(FindHelpTopic(1), nullptr);
        EXPECT_EQ(FindHelpTopic(1)->Title, c.memoryTopic);
        // The title has to occur in the topic's text too, so a translated title over an English
        // page fails.
        EXPECT_NE(FindHelpTopic(1)->Html.find(c.memoryTopic), std::string::npos);
    }
}

// Every Alt+letter that two items of one menu, or two titles of a menu bar,
// or a button and a title of another menu share in a window, as "menu:
// letter: texts". A button may share its letter with the menu of its name
// (the Run button and the Run menu).
QStringList SharedLetters(QWidget& window)
{
    QStringList shared;
    // Groups the texts of one set of actions and buttons by their letter and reports each letter
    // that has more than one text.
    const auto check = [&](const QString& where, const QList<QAction*>& actions,
                           const QList<QAbstractButton*>& buttons) {
        // The map sorts by key, so the report comes out in a fixed order.
        QMap<QString, QStringList> byLetter;
        // Visible titles are kept even when they have no letter; a button with exactly the same
        // text is left out below.
        QStringList titles;
        for (QAction* a : actions)
            if (a->isVisible() && !a->isSeparator()) {
                // For &Run this is Alt+R. A text without an ampersand gives an empty sequence and
                // cannot clash.
                const QKeySequence key = QKeySequence::mnemonic(a->text());
                if (!key.isEmpty())
                    byLetter[key.toString()] << a->text();
                titles << a->text();
            }
        for (QAbstractButton* b : buttons) {
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            // Visibility is asked relative to the window, so the buttons of an editor that was
            // never shown are counted as well, while those hidden on purpose are not.
            if (b->isVisibleTo(&window) && !key.isEmpty() && !titles.contains(b->text()))
                byLetter[key.toString()] << b->text();
        }
        for (auto i = byLetter.cbegin(); i != byLetter.cend(); ++i)
            if (i->size() > 1)
                shared << where + ": " + i.key() + ": " + i->join(" / ");
    };
    // Menu titles and buttons answer to Alt in the same window, so they are checked together.
    check("menu bar", window.findChild<QMenuBar*>()->actions(),
          window.findChildren<QAbstractButton*>());
    // The letters of an open menu compete only with each other, so no buttons are passed. A menu
    // without a title is reported under its object name.
    for (QMenu* menu : window.findChildren<QMenu*>())
        check(menu->title().isEmpty() ? menu->objectName() : menu->title(), menu->actions(), {});
    return shared;
}

TEST(LanguageInstall, EveryMenuHasALetterOfItsOwnForEachItemInEveryLanguage)
{
    TEnglishAfter english;
    for (const char* code : {"en", "de", "fr", "es", "pt_BR", "zh_CN"}) {
        SCOPED_TRACE(code);
        Language::Install(code);
        TMainWin main;
        main.show();
        // Declared after main and so destroyed before it, as the editor was handed pointers to
        // that window.
        auto editor = std::make_unique<TAssemblerEditor>(&main, &main);
        for (QWidget* window :
             {static_cast<QWidget*>(&main), static_cast<QWidget*>(editor.get())}) {
            const QStringList shared = SharedLetters(*window);
            EXPECT_TRUE(shared.isEmpty()) << shared.join("\n").toStdString();
        }
    }
}

TEST(LanguageInstall, ExampleCommentsAreTranslatedTheCodeStaysAsWritten)
{
    TEnglishAfter english;
    // Taken before German is installed, as the reference for the comparison.
    const QStringList english0 = TMainWin::HelloWorldExample();
    Language::Install("de");
    const QStringList german = TMainWin::HelloWorldExample();
    // The loop indexes both lists with one counter, so they must be equally long.
    ASSERT_EQ(german.size(), english0.size());
    for (qsizetype i = 0; i < german.size(); ++i) {
        SCOPED_TRACE(english0[i].toStdString());
        // A line without a comment gives -1, and left(-1) returns the whole string, so blank and
        // data lines are compared in full.
        const qsizetype semicolon = english0[i].indexOf(';');
        EXPECT_EQ(german[i].left(semicolon), english0[i].left(semicolon));
    }
    EXPECT_EQ(german[0], "         load    R1,Text     ;Anfang der Zeichenkette");
    EXPECT_EQ(TMainWin::OutputtestExample().last(), "         jmp     NextChar    ;wiederholen");
}

TEST(LanguageInstall, QtsOwnButtonsFollowWhereTheSystemHasTheirTranslations)
{
    TEnglishAfter english;
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's own catalogue comes with the Qt installation and may be missing, so the test is skipped
    // there instead of failing.
    if (!QFile::exists(qtTranslations + "/qtbase_de.qm"))
        GTEST_SKIP() << "no qtbase_de.qm in " << qtTranslations.toStdString();
    Language::Install("de");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    Language::Install("en");
    // Without a translator, translate returns the source text, which shows that Qt's catalogue was
    // removed too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

} // namespace
