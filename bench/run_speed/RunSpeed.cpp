// How fast Run goes in the window compared with the bare event loop and the
// headless core, and how soon Break ends a run. Run under the offscreen
// platform:  QT_QPA_PLATFORM=offscreen ./run_speed
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "controls/AppSettings.h"
#include "controls/HexGrid.h"
#include "machine/CellStore.h"
#include "machine/Machine.h"
#include "simulator/MainWin.h"

namespace {

// Three nested count-down loops; the inner one stores to memory, writes RF
// and jumps at every turn. About 1.3 million instructions, then halt.
const std::vector<int> Program = {
    0x21, 0xFF, // 00 load  R1,FF       ; -1
    0x24, 0x04, // 02 load  R4,4        ; outer count
    0x22, 0x00, // 04 load  R2,0        ; middle count (256)
    0x53, 0x31, // 06 addi  R3,R3,R1    ; inner: R3 - 1
    0x33, 0x80, // 08 store R3,[80]
    0x40, 0x3F, // 0A move  RF,R3       ; to the output window
    0xB3, 0x10, // 0C jmpEQ R3=R0,10
    0xB0, 0x06, // 0E jmpEQ R0=R0,06
    0x52, 0x21, // 10 addi  R2,R2,R1
    0xB2, 0x16, // 12 jmpEQ R2=R0,16
    0xB0, 0x06, // 14 jmpEQ R0=R0,06
    0x54, 0x41, // 16 addi  R4,R4,R1
    0xB4, 0x1C, // 18 jmpEQ R4=R0,1C
    0xB0, 0x04, // 1A jmpEQ R0=R0,04
    0xC0, 0x00, // 1C halt
};

double Seconds(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e9;
}

// (a) Passes of event processing per second with the window shown and idle.
double BareEventPasses(int passes)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < passes; ++i)
        QCoreApplication::processEvents();
    return passes / Seconds(t);
}

// (b) The core alone over plain arrays, one instruction per call as Run does.
double CoreRate(long long& executed)
{
    TArrayStore memory(256), registers(16), sysRegs(2);
    for (size_t i = 0; i < Program.size(); ++i)
        memory.SetContents(int(i), Program[i]);
    TMachine machine(memory, registers, sysRegs);
    executed = 0;
    QElapsedTimer t;
    t.start();
    int r = ExecOk;
    while (r == ExecOk) {
        r = machine.RunInstructions(1);
        ++executed;
    }
    return executed / Seconds(t);
}

// Counts paints of a widget.
class TPaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void Load(TMainWin& win)
{
    for (int a = 0; a < 256; ++a)
        win.MainMemory().SetContents(a, a < int(Program.size()) ? Program[a] : 0);
    for (int r = 0; r < 16; ++r)
        win.Registers().SetContents(r, 0);
    win.SysRegs().SetContents(0, 0);
    win.SetMemoryModified(false);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppSettings.TempDir = QDir::tempPath() + QLatin1Char('/');

    TMainWin win;
    win.show();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();

    const double a = BareEventPasses(1'000'000);

    long long instructions = 0;
    const double b = CoreRate(instructions);

    // (c) Run in the window, Run button clicked.
    Load(win);
    auto* grid = win.findChild<THexGrid*>(QStringLiteral("MainMemory"));
    TPaintCounter counter;
    grid->installEventFilter(&counter);
    auto* run = win.findChild<QPushButton*>(QStringLiteral("RunButton"));
    QElapsedTimer t;
    t.start();
    run->click();
    const double runSeconds = Seconds(t);
    const double c = instructions / runSeconds;
    const QString status = win.StatusText();

    // Break latency: an endless loop, Break clicked from inside the run.
    win.MainMemory().SetContents(0, 0xB0);
    win.MainMemory().SetContents(1, 0x00);
    win.SysRegs().SetContents(0, 0);
    auto* breakButton = win.findChild<QPushButton*>(QStringLiteral("BreakButton"));
    QElapsedTimer sinceBreak;
    double worstBreakMs = 0;
    for (int round = 0; round < 5; ++round) {
        QTimer::singleShot(100, [&] {
            sinceBreak.start();
            breakButton->click();
        });
        run->click();
        worstBreakMs = std::max(worstBreakMs, sinceBreak.nsecsElapsed() / 1e6);
    }

    std::printf("(a) bare event passes        %12.0f /s\n", a);
    std::printf("(b) core, headless           %12.0f instructions/s\n", b);
    std::printf("(c) window Run               %12.0f instructions/s  (%lld instructions, %.3f s, "
                "\"%s\")\n",
                c, instructions, runSeconds, qPrintable(status));
    std::printf("    memory grid paints       %12d  (%.0f per second of run)\n", counter.paints,
                counter.paints / runSeconds);
    std::printf("    c/a                      %12.1f %%\n", 100.0 * c / a);
    std::printf("    c/b                      %12.1f %%\n", 100.0 * c / b);
    std::printf("Break click to end of run    %12.3f ms (worst of 5)\n", worstBreakMs);
    return 0;
}
