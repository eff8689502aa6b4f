#pragma once
// What assistive technology sees of a hex grid: a table whose cells are
// named by their label and value ("1F: 3C", "R3: 0A", "PC: 00"), the
// current cell reported as it moves and a cell's new value as it changes.
class THexGrid;

// Makes Qt ask this room for the interfaces of its widgets; harmless to
// call again.
void InstallGridAccessibility();

// Called by the grid: its current cell moved (or it took the focus), a
// cell's value changed. Nothing is done while no assistive technology
// listens.
void NotifyGridCurrent(THexGrid* grid);
void NotifyGridValue(THexGrid* grid, int address);
