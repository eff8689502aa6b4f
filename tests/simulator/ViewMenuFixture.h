#pragma once
// The View menu's suites: the stored settings cleared around each test, and
// the theme and language it put in force undone.
#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStringList>

#include "controls/Theme.h"
#include "simulator/Language.h"
#include "simulator/MainWinFixture.h"
#include "simulator/Startup.h"

class ViewMenuFixture : public MainWinTest {
protected:
    void SetUp() override
    {
        Startup::OpenSettingsKey()->clear();
        MainWinTest::SetUp();
    }
    void TearDown() override
    {
        MainWinTest::TearDown();
        Theme::Apply(Appearance::TTheme::Light);
        Language::Install("en");
        Startup::OpenSettingsKey()->clear();
    }
    QMenu* Menu(const char* name) const { return Child<QMenu>(name); }
    // A menu's entries as a user reads them, "-" for a separator.
    static QStringList Texts(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* a : menu->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return texts;
    }
};
