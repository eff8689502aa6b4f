// Manual look at the display controls: a memory-sized grid with a selection,
// a changed cell and an open editor, a register column and the terminal.
// Run it, look, close it. Not part of the test run.
#include "controls/HexGrid.h"
#include "controls/ShowText.h"
#include "controls/Zform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TZForm<QWidget> window;
    window.setWindowTitle("Display controls");
    window.setFont(SubstituteFont("MS Sans Serif", 8));
    window.resize(640, 400);

    auto* memory = new THexGrid(&window);
    memory->setObjectName("MainMemory");
    memory->SetGridSize(16, 16);
    memory->setGeometry(46, 47, 403, 259);
    memory->Loaded();
    for (int a = 0; a < 256; ++a)
        memory->SetContents(a, (a * 37) & 0xFF);
    memory->SetContents(0x13, 0xC0);
    memory->SetSelStart(0x42);
    memory->SetSelEnd(0x57);

    auto* registers = new THexGrid(&window);
    registers->setObjectName("Registers");
    registers->SetGridSize(1, 16);
    registers->setGeometry(486, 47, 28, 259);
    registers->Loaded();
    registers->SetContents(15, 0x41);

    auto* sysRegs = new THexGrid(&window);
    sysRegs->setObjectName("SysRegs");
    sysRegs->SetGridSize(1, 2);
    sysRegs->SetDefaultColWidth(32);
    sysRegs->setGeometry(542, 47, 36, 35);
    sysRegs->OnGetEditLimit = [](THexGrid*, int, int r, int& v) {
        if (r == 1)
            v = 4;
    };
    sysRegs->Loaded();
    sysRegs->SetContents(1, 0x20A0);

    auto* out = new TShowText(&window);
    out->setObjectName("OutputBox");
    out->setFont(SubstitutePixelFont("Lucida Console", 12, true));
    out->setGeometry(456, 312, 153, 57);
    out->Loaded();
    out->Write("Hello, Quorbel!\nTab:\tX\n0123456789012345678901234\nend");

    window.show();
    // The editor on a cell, as after a double click.
    QTimer::singleShot(0, [registers] {
        registers->SetRow(3);
        registers->ShowEditor();
        registers->InplaceEditor()->insert("7");
    });
    if (argc > 1)
        QTimer::singleShot(QString(argv[1]).toInt(), &app, &QApplication::quit);
    return app.exec();
}
