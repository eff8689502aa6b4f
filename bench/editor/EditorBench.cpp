// What highlighting costs in the assembler editor: loading a long source,
// one keystroke deep inside it next to the same keystroke in a short text,
// and switching highlighting off and on for the whole text.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <benchmark/benchmark.h>
#include <memory>

#include "controls/Dialogs.h"
#include "editor/AsmEdit.h"

namespace {

// A source of n lines that uses every highlighting class.
QByteArray Source(int n)
{
    static const char* const pattern[] = {
        "NextChar:load    RF,[R1]     ;get character and print it on screen",
        "         addi    R1,R1,R2    ;increase address",
        "         jmpEQ   RF=R0,Ready ;when string-terminator, then ready",
        "         db      \"Hello world !!\",10,0x1F,11001011b",
        "         load    R1,12A3     ;malformed number",
        "",
        "; a comment line",
        "Ready:   halt",
    };
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += QByteArray(pattern[i % 8]) + "\r\n";
    return text;
}

QString SourceFile(int n)
{
    static QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("bench%1.asm").arg(n));
    if (!QFile::exists(name)) {
        QFile f(name);
        f.open(QIODevice::WriteOnly);
        f.write(Source(n));
    }
    return name;
}

std::unique_ptr<TAssemblerEditor> ShownEditor()
{
    auto editor = std::make_unique<TAssemblerEditor>(nullptr);
    editor->setAttribute(Qt::WA_DeleteOnClose, false);
    editor->show();
    QApplication::processEvents();
    return editor;
}

void BM_LoadHighlighted(benchmark::State& state)
{
    const QString name = SourceFile(static_cast<int>(state.range(0)));
    auto editor = ShownEditor();
    for (auto _ : state) {
        editor->LoadSourceFile(name);
        QApplication::processEvents(); // the repaint that follows
    }
    state.counters["lines"] = static_cast<double>(editor->Editor()->document()->blockCount());
}
BENCHMARK(BM_LoadHighlighted)->Arg(10000)->Arg(80000)->Arg(250000)->Unit(benchmark::kMillisecond);

// One character typed and taken back again, in the middle of the text, on a
// line of pattern line 1 (ordinary) or 0 (the widest line of the text, which
// the typed character makes wider still).
void BM_Keystroke(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const int kind = static_cast<int>(state.range(1));
    int line = lines / 2;
    while (line % 8 != kind)
        ++line;
    auto editor = ShownEditor();
    editor->LoadSourceFile(SourceFile(lines));
    QPlainTextEdit* text = editor->Editor();
    QTextCursor caret(text->document()->findBlockByNumber(line));
    caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 12);
    text->setTextCursor(caret);
    text->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(text, Qt::Key_X);
        QTest::keyClick(text, Qt::Key_Backspace);
        QApplication::processEvents();
    }
    editor->SetFileModified(false);
}
BENCHMARK(BM_Keystroke)
    ->ArgNames({"lines", "ordinary"})
    ->Args({10, 1})
    ->Args({10000, 1})
    ->Args({10, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMicrosecond);

void BM_HighlightOffAndOn(benchmark::State& state)
{
    auto editor = ShownEditor();
    editor->LoadSourceFile(SourceFile(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        editor->MenuUseSyntaxHighlightClick();
        editor->MenuUseSyntaxHighlightClick();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HighlightOffAndOn)->Arg(10000)->Unit(benchmark::kMillisecond);

// Resident memory of the process in MB (Linux), 0 elsewhere.
double ResidentMegabytes()
{

    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

// The same 10,000-line file loaded once, then 10 (40) times more into the
// same window: what the old texts leave behind, against the whole process's
// resident memory after the first load.
void BM_ReloadMemory(benchmark::State& state)
{
    const QString name = SourceFile(10000);
    for (auto _ : state) {
        auto editor = ShownEditor();
        const double before = ResidentMegabytes();
        editor->LoadSourceFile(name);
        QApplication::processEvents();
        const double once = ResidentMegabytes();
        const int reloads = static_cast<int>(state.range(0));
        for (int i = 0; i < reloads; ++i) {
            editor->LoadSourceFile(name);
            QApplication::processEvents();
        }
        const double after = ResidentMegabytes();
        state.counters["first_load_MB"] = once - before;
        state.counters["reloads_MB"] = after - once;
        state.counters["growth_pct"] = 100 * (after - once) / once;
    }
}
BENCHMARK(BM_ReloadMemory)->Arg(10)->Arg(40)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
