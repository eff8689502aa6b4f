/*
 * Holds the main window's layout as one constant table and finds a row in it by name. MainLayout()
 * builds the table on its first call and hands out a reference; FindMainPlace() scans that same
 * table, so the pointer it returns is into shared data that lasts until the program ends. Rows are
 * matched by their Name text, so callers have to spell those strings exactly.
 */
#include "simulator/MainLayout.h"

#include "controls/HelpIds.h"

#include <cstring>

#ifndef QT_TRANSLATE_NOOP
// Used only where no Qt header has defined the macro. It drops the context and leaves the bare
// literal, so the table holds the untranslated text either way; the context is for Qt's
// translation tools.
#define QT_TRANSLATE_NOOP(context, text) text
#endif

const std::vector<TComponentPlace>& MainLayout()
{
    constexpr int ButtonHeight = 25;
    // Edges line up by arithmetic, so moving one component can mean moving its neighbours. The
    // memory grid ends at 46 + 403 = 449, as does the list below it at 24 + 425; ZeroPC, the
    // button column and OutputBox end at 609 (584 + 25, 528 + 81, 456 + 153). A row label strip is
    // inset 2 pixels from its grid: 49 to 304 beside 47 to 306.
    static const std::vector<TComponentPlace> places = {
        {"Line1", 0, 0, 632, 2, nullptr, nullptr, HelpId::None},
        {"LabelMem", 200, 8, 94, 20, QT_TRANSLATE_NOOP("TMainWin", "Main Memory"), nullptr,
         HelpId::None, true},
        {"LabelReg", 488, 8, 68, 20, QT_TRANSLATE_NOOP("TMainWin", "Registers"), nullptr,
         HelpId::None, true},
        {"HelpButton", 612, 1, 20, 20, nullptr,
         QT_TRANSLATE_NOOP("TMainWin", "\"What's this?\" help"), HelpId::None},
        {"LabelsMem1", 48, 32, 399, 16, nullptr, nullptr, HelpId::MemoryColumnLabels},
        {"LabelsMem2", 24, 49, 22, 255, nullptr, nullptr, HelpId::MemoryRowLabels},
        {"MainMemory", 46, 47, 403, 259, nullptr, nullptr, HelpId::MainMemory},
        {"LabelsReg1", 464, 49, 22, 255, nullptr,
         QT_TRANSLATE_NOOP("TMainWin", "General Purpose Registers"), HelpId::RegisterLabels},
        {"Registers", 486, 47, 28, 259, nullptr,
         QT_TRANSLATE_NOOP("TMainWin", "General Purpose Registers"), HelpId::Registers},
        {"LabelsReg2", 520, 49, 22, 31, nullptr, QT_TRANSLATE_NOOP("TMainWin", "System Registers"),
         HelpId::SysRegLabels},
        {"SysRegs", 542, 47, 36, 35, nullptr, QT_TRANSLATE_NOOP("TMainWin", "System Registers"),
         HelpId::SysRegs},
        {"ZeroPC", 584, 47, 25, 19, nullptr, QT_TRANSLATE_NOOP("TMainWin", "Zero PC"),
         HelpId::ZeroPC},
        {"OpenButton", 528, 96, 81, ButtonHeight, QT_TRANSLATE_NOOP("TMainWin", "&Open..."),
         QT_TRANSLATE_NOOP("TMainWin", "Open a file from disk"), HelpId::OpenButton},
        {"SaveButton", 528, 128, 81, ButtonHeight, QT_TRANSLATE_NOOP("TMainWin", "&Save"),
         QT_TRANSLATE_NOOP("TMainWin", "Save file to disk"), HelpId::SaveButton},
        {"RunButton", 528, 184, 81, ButtonHeight, QT_TRANSLATE_NOOP("TMainWin", "&Run"),
         QT_TRANSLATE_NOOP("TMainWin", "Run program"), HelpId::RunButton},
        {"StepButton", 528, 216, 81, ButtonHeight, QT_TRANSLATE_NOOP("TMainWin", "S&tep"),
         QT_TRANSLATE_NOOP("TMainWin", "Execute one instruction"), HelpId::StepButton},
        {"BreakButton", 528, 248, 81, ButtonHeight, QT_TRANSLATE_NOOP("TMainWin", "Break"),
         QT_TRANSLATE_NOOP("TMainWin", "Pause execution"), HelpId::BreakButton},
        {"ResetButton", 528, 280, 81, ButtonHeight, QT_TRANSLATE_NOOP("TMainWin", "Clear..."),
         QT_TRANSLATE_NOOP("TMainWin", "Reset memory or registers"), HelpId::ClearButton},
        {"DisasmWin", 24, 312, 425, 89, nullptr,
         QT_TRANSLATE_NOOP("TMainWin", "Disassembler window"), HelpId::DisasmList},
        {"OutputBox", 456, 312, 153, 57, nullptr, QT_TRANSLATE_NOOP("TMainWin", "Output Window"),
         HelpId::OutputBox},
        {"AssemblerButton", 456, 376, 65, ButtonHeight, QT_TRANSLATE_NOOP("TMainWin", "Asm"),
         QT_TRANSLATE_NOOP("TMainWin", "Assembler editor"), HelpId::AssemblerButton},
        {"ViewAsmButton", 528, 376, 81, ButtonHeight, QT_TRANSLATE_NOOP("TMainWin", "Disasm"),
         QT_TRANSLATE_NOOP("TMainWin", "View disassembled instructions"), HelpId::ViewAsmButton},
    };
    return places;
}

// Compares text, case included, and the first match wins. The key is the row's Name, not the
// member's name: "MainMemory" finds the memory grid, "MainMemoryGrid" gives nullptr. The argument
// must not be null, as strcmp reads it.
const TComponentPlace* FindMainPlace(const char* name)
{
    for (const TComponentPlace& p : MainLayout())
        if (std::strcmp(p.Name, name) == 0)
            return &p;
    return nullptr;
}
