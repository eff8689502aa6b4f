#pragma once
// What assistive technology sees of a hex grid: a table whose cells are
// named by their label and value ("1F: 3C", "R3: 0A", "PC: 00"), the
// current cell reported as it moves and a cell's new value as it changes.
class THexGrid;

// Makes Qt ask this room for the interfaces of its widgets; harmless to
// call again.
void InstallGridAccessibility();

#include <functional>

class QAccessibleEvent;
class QObject;
class QWidget;

// Whether anything receives the events below: assistive technology through
// the platform, or an observer.
bool AccessibilityListening();
// Sees every event these rooms raise before Qt passes it on (Qt passes
// events only while the platform has assistive technology, which a
// headless test does not). Empty to stop.
void SetAccessibilityObserver(std::function<void(QAccessibleEvent*)> observer);
// Raises an event: to the observer, and to Qt while it listens.
void RaiseAccessibilityEvent(QAccessibleEvent* event);

// A name-change event for an object's child, raised at the next frame, at
// most once per child however often it changes meanwhile (a load or a run
// changes many cells at once). Flush raises the pending ones now.
void RaiseNameChanged(QObject* object, int child);
void FlushNameChanges();

// An item's accessible name with its breakpoint ("1F: 3C, breakpoint").
class QString;
QString WithBreakpoint(const QString& name, bool breakpoint);
// The same for a watched cell: ", watchpoint".
QString WithWatchpoint(const QString& name, bool watchpoint);

// Called by the grid: its current cell moved, it took the focus, the
// in-place editor opens, a cell's value (or its breakpoint) changed.
// Nothing is done while no assistive technology listens.
void NotifyGridCurrent(THexGrid* grid);
// focused: the grid, or its editor when the window comes back to the front.
void NotifyGridFocusIn(THexGrid* grid, QWidget* focused);
void NotifyGridEditor(THexGrid* grid);
void NotifyGridValue(THexGrid* grid, int address);
