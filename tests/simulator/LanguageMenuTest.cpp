// View > Language: the choices, the stored one checked, a new one stored at
// once for the next start, and the windows of that start in the language.
#include <QActionGroup>
#include <QSettings>

#include "simulator/Language.h"
#include "simulator/MainWinFixture.h"
#include "simulator/Startup.h"

namespace {

QStringList Texts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

} // namespace

class LanguageMenuTest : public MainWinTest {
protected:
    void SetUp() override
    {
        Startup::OpenSettingsKey()->clear();
        MainWinTest::SetUp();
    }
    void TearDown() override
    {
        MainWinTest::TearDown();
        Language::Install("en");
        Startup::OpenSettingsKey()->clear();
    }
    QMenu* Menu(const char* name) const { return Child<QMenu>(name); }
    // The next start as far as the language goes: the stored choice installed,
    // a new main window.
    void NextStart()
    {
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
        ASSERT_NE(a->actionGroup(), nullptr);
        EXPECT_TRUE(a->actionGroup()->isExclusive());
    }
}

TEST_F(LanguageMenuTest, TheStoredChoiceIsCheckedAnUnknownOneCountsAsSystemDefault)
{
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
        Startup::OpenSettingsKey()->setValue("Language", c.stored);
        emit Menu("LanguageMenu")->aboutToShow();
        EXPECT_TRUE(Child<QAction>(c.checked)->isChecked());
    }
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(LanguageMenuTest, AChoiceIsStoredAtOnceAndAppliesAtTheNextStart)
{
    Child<QAction>("MenuLanguage_de")->trigger();
    EXPECT_EQ(Startup::OpenSettingsKey()->value("Language").toString(), "de");
    EXPECT_TRUE(Child<QAction>("MenuLanguage_de")->isChecked());
    EXPECT_EQ(win->StatusText(), "Deutsch applies at the next start");
    EXPECT_EQ(Menu("ViewMenu")->menuAction()->text(), "&View"); // this start stays English

    Child<QAction>("MenuLanguage_System")->trigger();
    EXPECT_EQ(Startup::OpenSettingsKey()->value("Language").toString(), "");
    EXPECT_TRUE(Dialogs::Shown().isEmpty());
}

TEST_F(LanguageMenuTest, TheNextStartShowsTheChosenLanguageAndEnglishComesBack)
{
    Child<QAction>("MenuLanguage_fr")->trigger();
    NextStart();
    EXPECT_EQ(Menu("ViewMenu")->menuAction()->text(), "&Affichage");
    EXPECT_EQ(Menu("LanguageMenu")->menuAction()->text(), "&Langue");
    EXPECT_TRUE(Child<QAction>("MenuLanguage_fr")->isChecked());

    Child<QAction>("MenuLanguage_en")->trigger();
    EXPECT_EQ(win->StatusText(), "English s’applique au prochain démarrage");
    NextStart();
    EXPECT_EQ(Menu("ViewMenu")->menuAction()->text(), "&View");
    EXPECT_EQ(Menu("LanguageMenu")->menuAction()->text(), "&Language");
}
