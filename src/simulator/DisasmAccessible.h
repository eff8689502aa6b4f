#pragma once
// What assistive technology sees of the disassembly list: a list of its
// lines whose current item is the selected line (the one at PC).
class TDisasmList;

void InstallDisasmAccessibility();

// Called by the list: the selected line moved, a line's text changed.
void NotifyDisasmCurrent(TDisasmList* list);
// The list took the focus: its line is reported after Qt reports the list.
void NotifyDisasmFocusIn(TDisasmList* list);
void NotifyDisasmLine(TDisasmList* list, int index);
