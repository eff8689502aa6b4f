#pragma once
// The edit commands on memory and the registers (the Edit menu and the
// grids' popup menus): Cut, Copy, Paste, Select All and Clear, with the
// clipboard of cells (its rules are machine/MemoryClipboard).
#include <QString>
#include <functional>
#include <vector>

#include "machine/MemoryClipboard.h"

class QWidget;
class THexGrid;

class TMemoryEdit {
public:
    // listRedraw pauses (false) and resumes (true) the disassembly list
    // around a bulk write.
    TMemoryEdit(QWidget* window, THexGrid& memory, THexGrid& registers,
                std::function<void(bool)> listRedraw);

    bool HasSelection() const;
    bool HasClipboardData() const { return !clipboard_.Empty(); }
    // Count first, then the values, as filled by Copy; empty before any copy.
    const std::vector<int>& Clipboard() const { return clipboard_.Data(); }

    void Cut();
    void Copy();
    void Paste();
    void SelectAll();
    void ClearMemory();
    void ClearRegisters();

    // The status text of a memory selection from start to end (either way
    // round; -1: none).
    static QString SelectionText(int start, int end);

private:
    QWidget* window_;
    THexGrid& memory_;
    THexGrid& registers_;
    std::function<void(bool)> listRedraw_;
    TMemoryClipboard clipboard_;
};
