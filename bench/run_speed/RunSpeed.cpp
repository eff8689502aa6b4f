// How fast Run goes in the window compared with the bare event loop and the
// headless core, and how soon Break ends a run. Run under the offscreen
// platform:  QT_QPA_PLATFORM=offscreen ./run_speed
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <vector>

#include "controls/AppSettings.h"
#include "controls/HexGrid.h"
#include "machine/CellStore.h"
#include "machine/Machine.h"
#include "controls/ShowText.h"
#include "simulator/MainWin.h"
#include "simulator/RunLoop.h"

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
    return static_cast<double>(t.nsecsElapsed()) / 1e9;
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
    return static_cast<double>(executed) / Seconds(t);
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

// Prints 00, 01, ... FF, 00, ... in a tight loop: 300,000 characters, then halt.
const std::vector<int> Printer = {
    0x21, 0x01, // 00 load  R1,1
    0x22, 0xFF, // 02 load  R2,FF       ; -1
    0x23, 0x00, // 04 load  R3,0        ; outer count (256)
    0x24, 0x00, // 06 load  R4,0        ; middle count
    0x25, 0x05, // 08 load  R5,5        ; inner count
    0x5F, 0xF1, // 0A addi  RF,RF,R1    ; inner: one character
    0x55, 0x52, // 0C addi  R5,R5,R2
    0xB5, 0x12, // 0E jmpEQ R5=R0,12
    0xB0, 0x0A, // 10 jmp   0A
    0x54, 0x42, // 12 addi  R4,R4,R2
    0xB4, 0x18, // 14 jmpEQ R4=R0,18
    0xB0, 0x08, // 16 jmp   08
    0x53, 0x32, // 18 addi  R3,R3,R2
    0xB3, 0x1E, // 1A jmpEQ R3=R0,1E
    0xB0, 0x06, // 1C jmp   06
    0xC0, 0x00, // 1E halt
};

void Load(TMainWin& win, const std::vector<int>& program = Program)
{
    for (int a = 0; a < 256; ++a)
        win.MainMemory().SetContents(a, a < int(program.size()) ? program[a] : 0);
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
    // The endless loops below are broken by the clock, not by the offer a
    // run in an endless loop makes after a second.
    win.Session().LoopNoticeDelay = std::chrono::hours(1000);
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();

    const double a = BareEventPasses(1'000'000);

    long long instructions = 0;

    // (c) Run in the window, Run button clicked; (d) the same without the
    // step-back history.
    auto* grid = win.findChild<THexGrid*>(QStringLiteral("MainMemory"));
    auto* run = win.findChild<QPushButton*>(QStringLiteral("RunButton"));
    // A click starts the run; the timer drives it until it ends.
    const auto runToEnd = [&] {
        run->click();
        while (win.Running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    TPaintCounter counter;
    grid->installEventFilter(&counter);
    const auto timedRun = [&](bool history, double& seconds, int& paints, QString& status) {
        Load(win);
        win.Session().SetRecording(history);
        counter.paints = 0;
        QElapsedTimer t;
        t.start();
        runToEnd();
        seconds = Seconds(t);
        paints = counter.paints;
        status = win.StatusText();
        win.Session().SetRecording(true);
    };
    // RUN_SPEED_PROFILE=1 (=2 without history): only runs (c), forty times
    // (RUN_SPEED_PROFILE_RUNS times), for a profiler.
    if (qEnvironmentVariableIsSet("RUN_SPEED_PROFILE")) {
        double seconds = 0;
        int p = 0;
        QString st;
        const int runs = qEnvironmentVariableIsSet("RUN_SPEED_PROFILE_RUNS")
                             ? qEnvironmentVariableIntValue("RUN_SPEED_PROFILE_RUNS")
                             : 40;
        for (int i = 0; i < runs; ++i)
            timedRun(qEnvironmentVariableIntValue("RUN_SPEED_PROFILE") == 1, seconds, p, st);
        return 0;
    }
    double runSeconds = 0, bareSeconds = 0;
    int paints = 0, barePaints = 0;
    QString status, bareStatus;
    // Alternated with the headless core, best of seven each, so all three
    // see the same machine load.
    double bestRun = 1e9, bestBare = 1e9, b = 0;
    for (int round = 0; round < 7; ++round) {
        b = std::max(b, CoreRate(instructions));
        timedRun(true, runSeconds, paints, status);
        bestRun = std::min(bestRun, runSeconds);
        timedRun(false, bareSeconds, barePaints, bareStatus);
        bestBare = std::min(bestBare, bareSeconds);
    }
    const double c = static_cast<double>(instructions) / bestRun;
    const double d = static_cast<double>(instructions) / bestBare;

    // Frames painted during a long run: the memory grid's paints per second
    // over an endless loop that stores at every turn, broken after 2 s.
    win.MainMemory().SetContents(0, 0x53); // 00 addi R3,R3,R1
    win.MainMemory().SetContents(1, 0x31);
    win.MainMemory().SetContents(2, 0x33); // 02 store R3,[80]
    win.MainMemory().SetContents(3, 0x80);
    win.MainMemory().SetContents(4, 0xB0); // 04 jmp 00
    win.MainMemory().SetContents(5, 0x00);
    win.Registers().SetContents(1, 1);
    win.SysRegs().SetContents(0, 0);
    auto* breakButton = win.findChild<QPushButton*>(QStringLiteral("BreakButton"));
    counter.paints = 0;
    QElapsedTimer longRun;
    longRun.start();
    QTimer::singleShot(2000, [&] { breakButton->click(); });
    runToEnd();
    const double fps = counter.paints / Seconds(longRun);

    // A watched pace: 10 instructions per second for two seconds.
    win.Session().SetSpeed(10);
    win.MainMemory().SetContents(0, 0xB0);
    win.MainMemory().SetContents(1, 0x00);
    win.SysRegs().SetContents(0, 0);
    win.Session().ResetHistory();
    QTimer::singleShot(2000, [&] { breakButton->click(); });
    runToEnd();
    const size_t paced = win.Session().History().Instructions();
    win.Session().SetSpeed(0);

    // Break latency: an endless loop, Break clicked from inside the run.
    win.MainMemory().SetContents(0, 0xB0);
    win.MainMemory().SetContents(1, 0x00);
    win.SysRegs().SetContents(0, 0);
    QElapsedTimer sinceBreak;
    double worstBreakMs = 0;
    for (int round = 0; round < 5; ++round) {
        QTimer::singleShot(100, [&] {
            sinceBreak.start();
            breakButton->click();
        });
        runToEnd();
        worstBreakMs = std::max(worstBreakMs, static_cast<double>(sinceBreak.nsecsElapsed()) / 1e6);
    }

    // A tight loop writing RF: the window's terminal ends as a terminal fed
    // every character, one by one, from the same start.
    auto* output = win.findChild<TShowText*>(QStringLiteral("OutputBox"));
    Load(win, Printer);
    TShowText expected;
    expected.setFont(output->font());
    expected.resize(output->size());
    expected.Loaded();
    const auto startState = output->State();
    expected.SetState(startState);
    TArrayStore memory(256), registers(16), sysRegs(2);
    for (size_t i = 0; i < Printer.size(); ++i)
        memory.SetContents(int(i), Printer[i]);
    long long printed = 0;
    registers.OnCellChanged = [&](TCellStore*, int r, int, int v) {
        if (r == 15) {
            expected.Write(char(v & 0xFF));
            ++printed;
        }
    };
    TMachine printer(memory, registers, sysRegs);
    long long total = 0;
    for (int r = ExecOk; r == ExecOk; ++total)
        r = printer.ExecInstruction();
    runToEnd();
    const bool everyCharacter = output->Lines() == expected.Lines();

    // Step Back exact: that run stepped back by Back instructions (across
    // the terminal's snapshots) is the core's run that many shorter.
    constexpr long long Back = 5000;
    TShowText shorter;
    shorter.setFont(output->font());
    shorter.resize(output->size());
    shorter.Loaded();
    shorter.SetState(startState);
    TArrayStore memory2(256), registers2(16), sysRegs2(2);
    for (size_t i = 0; i < Printer.size(); ++i)
        memory2.SetContents(int(i), Printer[i]);
    registers2.OnCellChanged = [&](TCellStore*, int r, int, int v) {
        if (r == 15)
            shorter.Write(char(v & 0xFF));
    };
    TMachine printer2(memory2, registers2, sysRegs2);
    for (long long i = 0; i < total - Back; ++i)
        printer2.ExecInstruction();
    QElapsedTimer backTimer;
    backTimer.start();
    for (long long i = 0; i < Back; ++i)
        win.StepBackSimulator();
    QCoreApplication::processEvents();
    const double stepBackUs = static_cast<double>(backTimer.nsecsElapsed()) / 1e3 / Back;
    const auto shown = [&win](const char* name) {
        return win.findChild<THexGrid*>(QString::fromLatin1(name))->Values();
    };
    const bool backExact =
        shown("MainMemory") == memory2.Values() && shown("Registers") == registers2.Values() &&
        shown("SysRegs") == sysRegs2.Values() && output->Lines() == shorter.Lines();

    // Run Back over the whole bench program's history: the window's Run Back
    // (in slices, the views following at each slice's end) against undoing
    // the same instructions one Step Back at a time, best of three each.
    const auto recordedRun = [&] {
        Load(win);
        runToEnd();
        return win.Session().History().Instructions();
    };
    double bestRunBack = 1e9, bestStepBacks = 1e9;
    std::size_t undone = 0;
    bool exact = true;
    for (int round = 0; round < 3; ++round) {
        const std::size_t recorded = recordedRun();
        QElapsedTimer t;
        t.start();
        win.RunBackSimulator();
        while (win.Running())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        bestRunBack = std::min(bestRunBack, Seconds(t));
        undone = recorded - win.Session().History().Instructions();
        exact = exact && win.Session().PC() == 0 && win.Session().Register(3) == 0;
        recordedRun();
        t.start();
        while (win.Session().StepBack()) {
        }
        bestStepBacks = std::min(bestStepBacks, Seconds(t));
        win.Session().TakeChanges();
    }
    const double runBackMsPerMillion = bestRunBack * 1e3 / (static_cast<double>(undone) / 1e6);

    std::printf("(a) bare event passes        %12.0f /s\n", a);
    std::printf("(b) core, headless           %12.0f instructions/s\n", b);
    std::printf("(c) window Run               %12.0f instructions/s  (%lld instructions, %.3f s, "
                "\"%s\")\n",
                c, instructions, bestRun, qPrintable(status));
    std::printf("(d) window Run, no history   %12.0f instructions/s  (%.3f s, \"%s\")\n", d,
                bestBare, qPrintable(bareStatus));
    std::printf("    c/b                      %12.1f %%   (goal >= 20 %%)\n", 100.0 * c / b);
    std::printf("    history's cost, 1 - c/d  %12.1f %%   (goal <= 25 %%)\n", 100.0 * (1 - c / d));
    std::printf("    c/a                      %12.1f %%\n", 100.0 * c / a);
    std::printf("frames painted in a 2 s run  %12.1f /s  (goal >= 30)\n", fps);
    std::printf("10 /s for 2 s                %12zu instructions  (goal 20 or 21)\n", paced);
    std::printf("Break click to end of run    %12.3f ms  (worst of 5; goal <= 20)\n", worstBreakMs);
    std::printf("Run Back, window             %12.1f ms per million instructions  (%zu undone, "
                "%.1f ms, %s; goal <= 100)\n",
                runBackMsPerMillion, undone, bestRunBack * 1e3,
                exact ? "back at the start" : "NOT at the start");
    std::printf("    Step Back one at a time  %12.1f ms per million  (%.1f x Run Back)\n",
                bestStepBacks * 1e3 / (static_cast<double>(undone) / 1e6),
                bestStepBacks / bestRunBack);
    std::printf("tight RF loop, %lld characters: terminal %s\n", printed,
                everyCharacter ? "shows every character" : "DIFFERS");
    std::printf("Step Back %lld of %lld instructions: state and terminal %s (%.1f us each)\n", Back,
                total, backExact ? "exact" : "DIFFER", stepBackUs);
    return 0;
}
