#pragma once
// What an assembler editor needs of the simulator's main window. The main
// window implements it; tests use a small fake.
#include <array>
#include <vector>

#include "machine/CellStore.h"

class QWidget;

class TEditorHost {
public:
    virtual ~TEditorHost() = default;
    virtual bool MemoryModified() const = 0;
    virtual void SetMemoryModified(bool flag) = 0;
    // The main window's Save command (may ask for a name, may fail).
    virtual void SaveFileClick() = 0;
    virtual TCellStore& MainMemory() = 0;
    virtual TCellStore& SysRegs() = 0;
    // Suspends (true) or resumes and repaints once (false) the disassembly list.
    virtual void SetDisasmRedraw(bool enabled) = 0;
    // Brings the main window to the front and gives it the focus.
    virtual void ActivateMainWindow() = 0;
    // Checks the program in memory against a check file (Assemble and Check).
    virtual void CheckProgramClick() {}
    // A new program is in memory: the state of the last run no longer holds.
    virtual void ProgramReplaced() {}
    // The debugger: the editor's program is now in memory, and its line
    // breakpoints fall on these addresses.
    virtual void ProgramAssembled(QWidget* editor, const std::vector<int>& breakpoints)
    {
        (void)editor;
        (void)breakpoints;
    }
    // The editor's assembly goes into memory in one call: the image, the
    // source line of each byte (-1 none) and the addresses of the line
    // breakpoints; PC becomes 0. By default through the stores, one cell at a
    // time.
    virtual void LoadProgram(QWidget* editor, const std::vector<int>& image,
                             const std::array<int, 256>& sourceLines,
                             const std::vector<int>& breakpoints)
    {
        (void)sourceLines;
        TCellStore& memory = MainMemory();
        for (int a = 0; a < 256 && a < static_cast<int>(image.size()); ++a)
            memory.SetContents(a, image[static_cast<std::size_t>(a)]);
        ProgramAssembled(editor, breakpoints);
        // Two writes, so a watcher of the program counter sees a change.
        SysRegs().SetContents(0, 2);
        SysRegs().SetContents(0, 0);
    }
    // Run to Cursor from the editor: a run until PC reaches address.
    virtual void RunToCursor(int address) { (void)address; }
    // A breakpoint set or removed on a source line that has code at address.
    virtual void SetBreakpoint(int address, bool on)
    {
        (void)address;
        (void)on;
    }
};
