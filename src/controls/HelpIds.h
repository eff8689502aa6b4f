#pragma once
// Help context ids of every window: a control carries one (SetHelpContext),
// the help table maps each to its topic. Plain constants, shared by the
// windows and the help topics alike.

namespace HelpId {

constexpr int None = 0;       // no help: the "No help available" topic
constexpr int General = 9999; // dialogs' general controls, same topic as None

// Main window
constexpr int MainMemory = 1;
constexpr int Registers = 2;
constexpr int SysRegs = 3;
constexpr int ZeroPC = 4;
constexpr int OpenButton = 5;
constexpr int SaveButton = 6;
constexpr int RunButton = 7;
constexpr int StepButton = 8;
constexpr int BreakButton = 9;
constexpr int ClearButton = 10;
constexpr int OutputBox = 11;
constexpr int ViewAsmButton = 12;
constexpr int DisasmList = 13;
constexpr int MemoryRowLabels = 14;
constexpr int MemoryColumnLabels = 15;
constexpr int RegisterLabels = 16;
constexpr int SysRegLabels = 17;
constexpr int StatusBar = 18;
constexpr int AssemblerButton = 19;
constexpr int MainWindow = 20;

// Instruction dialog
constexpr int InstructionBox = 101;
constexpr int FirstOperand = 102;
constexpr int SecondOperand = 103;
constexpr int ThirdOperand = 104;

// Help menus: the reference topics, the View menu
constexpr int Instructions = 202;
constexpr int AsmSyntax = 203;
constexpr int ViewMenu = 210;
// File > Check Program..., its report window and endless-loop detection
constexpr int CheckProgram = 220;
// The debugger's commands: Run menu of the main window, the editor's gutter
constexpr int StepBack = 230;
constexpr int RunBack = 231;
constexpr int ToggleBreakpoint = 232;
constexpr int ClearBreakpoints = 233;
constexpr int RunSpeed = 234;
constexpr int DebugBar = 235;
constexpr int SourceLines = 236;
constexpr int RunToCursor = 237;
constexpr int Watchpoints = 238;
constexpr int ValueInspector = 239;
constexpr int RunCounter = 240;

// The information topic (about box's Info button)
constexpr int Info = 301;

// Options dialog
constexpr int WebHelpAddress = 401;
constexpr int DefaultWebHelpAddress = 402;
constexpr int TempListFile = 403;
constexpr int DefaultTempListFile = 404;

constexpr int AboutBox = 501;

// Assembler editor's help menu
constexpr int EditorInstructions = 601;
constexpr int EditorAsmSyntax = 602;

// Shown at start-up when asked for
constexpr int Startup = 700;

constexpr int HelpWindow = 801;

// Assembler editor
constexpr int EditorText = 901;
constexpr int ErrorBox = 902;
constexpr int AssembleButton = 903;
constexpr int EditorWindow = 904;
constexpr int EditorStatusBar = 905;

} // namespace HelpId
