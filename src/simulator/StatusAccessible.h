#pragma once
// What assistive technology sees of the status bar: a status bar whose
// panels are texts ("Address: 1F", "Modified", "Halted"), and a
// notification that is shown anew for every announcement. Screen readers
// speak a notification as it appears without moving the focus, which is how
// the result of a Step or a run is told while the focus stays in a grid.
class QString;
class TStatusPanels;

void InstallStatusAccessibility();

// Called by the panels: a panel's text changed.
void NotifyStatusPanel(TStatusPanels* panels, int panel);

// Announces text through the panels' notification. Announcements made
// before the next pass of event processing come as one, the last.
void AnnounceStatus(TStatusPanels* panels, const QString& text);
// The last announcement made (empty before the first).
QString LastAnnouncement(TStatusPanels* panels);
