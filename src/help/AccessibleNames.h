#pragma once
// Names and descriptions for assistive technology: every control of the
// program's windows is named by its caption or, without one, its tooltip,
// and described by its tooltip and the title of its help topic. Windows are
// named when they are first shown.
class QWidget;

// Installs the naming for every window of the program; harmless to call again.
void InstallAccessibleNames();
// Names the controls of one window now.
void NameControls(QWidget* window);
