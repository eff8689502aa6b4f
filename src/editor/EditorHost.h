#pragma once
// What an assembler editor needs of the simulator's main window. The main
// window implements it; tests use a small fake.
#include <vector>

class TCellStore;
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
    // A breakpoint set or removed on a source line that has code at address.
    virtual void SetBreakpoint(int address, bool on)
    {
        (void)address;
        (void)on;
    }
};
