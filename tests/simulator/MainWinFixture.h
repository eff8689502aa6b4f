#pragma once
// A fresh main window per test, shown offscreen, with the dialog seam reset
// and the settings record pointing at a temporary directory.
#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

#include "controls/AppSettings.h"
#include "common/DialogAnswers.h"
#include "controls/HexGrid.h"
#include "editor/AsmEdit.h"
#include "controls/ShowText.h"
#include "simulator/DisasmList.h"
#include "simulator/LabelGrid.h"
#include "simulator/MainWin.h"

class MainWinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogs::ResetTestState();
        ASSERT_TRUE(tmp.isValid());
        AppSettings = TAppSettings{};
        AppSettings.TempDir = tmp.path() + QLatin1Char('/');
        win = std::make_unique<TMainWin>();
        win->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(win.get()));
    }

    void TearDown() override
    {
        win.reset();
        Dialogs::ResetTestState();
        AppSettings = TAppSettings{};
    }

    // Closes every assembler editor without asking to save. They are collected
    // first: deleting an editor deletes its own windows too.
    static void CloseEditors()
    {
        QList<QPointer<TAssemblerEditor>> editors;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = dynamic_cast<TAssemblerEditor*>(w))
                editors << e;
        for (const QPointer<TAssemblerEditor>& e : editors)
            if (e) {
                e->SetFileModified(false);
                delete e.data();
            }
    }

    // A new window in place of the current one (for table cases that must
    // not share a window's history).
    void Fresh()
    {
        win = std::make_unique<TMainWin>();
        win->show();
    }

    template <class T> T* Child(const char* name) const
    {
        T* w = win->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    THexGrid* Memory() const { return Child<THexGrid>("MainMemory"); }
    THexGrid* Regs() const { return Child<THexGrid>("Registers"); }
    THexGrid* Sys() const { return Child<THexGrid>("SysRegs"); }
    TDisasmList* Disasm() const { return Child<TDisasmList>("DisasmWin"); }
    TStatusPanels* Panels() const { return Child<TStatusPanels>("StatusPanels"); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(name); }
    QAction* Action(const char* name) const { return Child<QAction>(name); }

    int PC() const { return Sys()->Values()[0]; }

    // Writes bytes into memory from address `at` as the machine would
    // (not as a user edit) and returns the modified state to false.
    void Poke(std::initializer_list<int> bytes, int at = 0)
    {
        for (int b : bytes)
            Memory()->SetContents(at++ & 0xFF, b);
        win->SetMemoryModified(false);
    }

    // Types hex digits into the grid's current cell as a user does (the first
    // opens the in-place editor, the rest go to it) and commits with Enter.
    static void Type(THexGrid* grid, const QString& digits)
    {
        QTest::keyClick(grid, digits.at(0).toLatin1());
        QTest::keyClicks(QApplication::focusWidget(), digits.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Clicks as a user does and, when that starts a run, lets it go on until
    // it ends (a halt, a breakpoint, or Break from a Soon callback).
    void Click(QAbstractButton* button)
    {
        const bool running = win && win->Running();
        QTest::mouseClick(button, Qt::LeftButton);
        if (!running)
            WaitForRunEnd();
    }
    void WaitForRunEnd()
    {
        for (int i = 0; i < 30000 && win && win->Running(); ++i)
            QTest::qWait(1);
    }

    // Runs f from inside the next pass of event processing (a run loop's,
    // or a modal dialog's), so tests act while a command is in progress.
    static void Soon(std::function<void()> f)
    {
        QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection);
    }

    // The terminal's text as one string, lines joined with '|'.
    QString Output() const { return Child<TShowText>("OutputBox")->Lines().join(QLatin1Char('|')); }

    QString File(const char* name) const { return tmp.filePath(QString::fromLatin1(name)); }

    QTemporaryDir tmp;
    std::unique_ptr<TMainWin> win;
};
