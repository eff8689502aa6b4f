/*
 * Sets up the editor under test and records what it does to its host. EditorTest hands a TFakeHost
 * to the editor, which calls back through the TEditorHost interface; the fake logs those calls,
 * while callbacks on its stores count or collect the cell writes. Tests act through the fixture's
 * helpers and compare the host's public fields afterwards. Looks() turns a line's highlighting
 * into a string, so that it can be compared as text.
 */
#pragma once
// A fresh assembler editor per test, shown and active, over a fake main
// window whose memory and registers are plain arrays.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "controls/AppSettings.h"
#include "common/DialogAnswers.h"
#include "editor/AsmEdit.h"
#include "machine/CellStore.h"

// Readable failure output.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << "{\"" << l.join(QStringLiteral("\", \"")).toStdString() << "\"}";
}

class TFakeHost : public TEditorHost {
public:
    TFakeHost()
    {
        // The callbacks capture this, so they report to this very object; the host must not be
        // copied or moved.
        Memory.OnCellChanged = [this](TCellStore*, int, int, int) {
            ++MemoryWrites;
            if (redrawOn_)
                ++WritesWhileRedrawing;
        };
        // Relies on being called for every write, even of an equal value: the second "l" of
        // "Hello" would otherwise be lost from Output.
        Registers.OnCellChanged = [this](TCellStore*, int a, int, int v) {
            if (a == 15)
                Output += static_cast<char>(v);
        };
        System.OnCellChanged = [this](TCellStore*, int a, int, int v) {
            if (a == 0)
                PcWrites.push_back(v);
        };
    }

    bool MemoryModified() const override { return Modified; }
    void SetMemoryModified(bool flag) override
    {
        Modified = flag;
        Calls.push_back(flag ? "modified" : "unmodified");
    }
    // Nothing is returned, so a failed save shows only in Modified staying true.
    void SaveFileClick() override
    {
        Calls.push_back("save");
        if (SaveSucceeds)
            Modified = false;
    }
    TCellStore& MainMemory() override { return Memory; }
    TCellStore& SysRegs() override { return System; }
    void SetDisasmRedraw(bool enabled) override
    {
        redrawOn_ = enabled;
        Calls.push_back(enabled ? "redraw on" : "redraw off");
    }
    void ActivateMainWindow() override { Calls.push_back("activate"); }

    TArrayStore Memory{256};
    TArrayStore Registers{16};
    TArrayStore System{2};
    // Writes to Memory don't set this; a test that needs a modified memory sets it by hand.
    bool Modified = false;
    bool SaveSucceeds = true;
    int MemoryWrites = 0;
    int WritesWhileRedrawing = 0;
    std::vector<int> PcWrites;
    std::vector<std::string> Calls;
    std::string Output; // every value written to RF

private:
    bool redrawOn_ = true;
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Dialogs::ResetTestState();
        AppSettings = TAppSettings{};
        AppSettings.TempDir = dir.path() + QLatin1Char('/');
        editor = new TAssemblerEditor(&host);
        editor->show();
        editor->activateWindow();
        // Shortcuts and focus checks need an active window, so a window that doesn't become active
        // ends the test here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        text = editor->findChild<QPlainTextEdit*>(QStringLiteral("TextEditor"));
        ASSERT_NE(text, nullptr);
    }
    void TearDown() override
    {
        // If the editor has already been destroyed, the QPointer is null and the delete does
        // nothing. The host is a member and outlives the editor.
        delete editor.data();
        Dialogs::ResetTestState();
    }

    template <class T> T* Find(const char* name) const
    {
        T* w = editor->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAction* Action(const char* name) const { return Find<QAction>(name); }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString WriteFile(const char* name, const QByteArray& bytes) const
    {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    static QByteArray ReadFile(const QString& name)
    {
        QFile f(name);
        // The marker tells a file that can't be opened from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTextBlock Block(int n) const { return text->document()->findBlockByNumber(n); }
    QStringList Lines() const
    {
        QStringList lines;
        for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next())
            lines << b.text();
        return lines;
    }
    void PlaceCaret(int line, int column) const
    {
        QTextCursor c(text->document());
        c.setPosition(Block(line).position() + column);
        text->setTextCursor(c);
    }
    std::pair<int, int> Caret() const
    {
        const QTextCursor c = text->textCursor();
        return {c.blockNumber(), c.positionInBlock()};
    }
    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> out;
        for (const Dialogs::Record& r : Dialogs::Shown())
            out.push_back(r.text.toStdString());
        return out;
    }

    QTemporaryDir dir;
    TFakeHost host;
    QPointer<TAssemblerEditor> editor;
    QPlainTextEdit* text = nullptr;
};

// One letter per character of a block, naming how the user sees it:
// n plain, k keyword (bold), b number or string (blue), c comment (navy,
// italic, 9 point), u error (underlined), ? anything else.
inline char LookOf(const QTextCharFormat& f)
{
    const QColor colour = f.foreground().color();
    // An unset foreground also reads as black, so this is needed to tell a colour that was set
    // from the default.
    const bool hasColour = f.hasProperty(QTextFormat::ForegroundBrush);
    if (f.fontUnderline())
        return f.fontWeight() == QFont::Normal && (!hasColour || colour == Qt::black) ? 'u' : '?';
    if (f.fontWeight() == QFont::Bold)
        return !f.fontItalic() && colour == Qt::black ? 'k' : '?';
    if (f.fontItalic())
        return colour == QColor(0, 0, 128) && f.fontPointSize() == 9 ? 'c' : '?';
    if (hasColour && colour == QColor(0, 0, 255))
        return f.fontPointSize() == 10 ? 'b' : '?';
    // Any property left over here, even black set explicitly, gives '?', so unexpected formatting
    // can't pass as plain.
    return f.isValid() && f.propertyCount() > 0 ? '?' : 'n';
}

inline std::string Looks(const QTextBlock& block)
{
    // A block's length includes its separator, so an empty line gives an empty string. Characters
    // outside the layout's format ranges stay 'n', and a later range overwrites an earlier one.
    // "halt ;x" with a bold range of 4 and a comment range from 5 gives "kkkkncc".
    std::string out(static_cast<std::size_t>(block.length() - 1), 'n');
    for (const QTextLayout::FormatRange& r : block.layout()->formats()) {
        for (int i = r.start; i < r.start + r.length && i < static_cast<int>(out.size()); ++i)
            out[static_cast<std::size_t>(i)] = LookOf(r.format);
    }
    return out;
}
