#pragma once
// The main window's components, named as on screen: made with what is
// particular to each (fonts, images, grid sizes and rules, label texts, the
// status bar) and placed from the layout table. The window wires their events.
class QFrame;
class QLabel;
class QMainWindow;
class QPushButton;
class QToolButton;
class QWidget;
class THexGrid;
class TLabelGrid;
class TShowText;
class TStatusPanels;
class TDisasmList;

struct TMainComponents {
    QFrame* Line1 = nullptr;
    QLabel* LabelMem = nullptr;
    QLabel* LabelReg = nullptr;
    QToolButton* HelpButton = nullptr;
    TLabelGrid* LabelsMem1 = nullptr;
    TLabelGrid* LabelsMem2 = nullptr;
    TLabelGrid* LabelsReg1 = nullptr;
    TLabelGrid* LabelsReg2 = nullptr;
    THexGrid* MainMemoryGrid = nullptr;
    THexGrid* RegistersGrid = nullptr;
    THexGrid* SysRegsGrid = nullptr;
    QPushButton* ZeroPC = nullptr;
    QPushButton* OpenButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* RunButton = nullptr;
    QPushButton* StepButton = nullptr;
    QPushButton* BreakButton = nullptr;
    QPushButton* ResetButton = nullptr;
    TDisasmList* DisasmWin = nullptr;
    TShowText* OutputBox = nullptr;
    QPushButton* AssemblerButton = nullptr;
    QPushButton* ViewAsmButton = nullptr;
    TStatusPanels* StatusPanels = nullptr;

    // Makes the components in the window's client area and status bar.
    void SetUpComponents(QMainWindow* window);

private:
    // Sets each component's place, caption, tooltip and help id from the layout table.
    void PlaceComponents(QWidget* client);
};
