#pragma once
// The groups of topics that make up the table.
#include "help/HelpTopics.h"

void AddSimulatorTopics(std::vector<THelpTopic>& table);
void AddDialogTopics(std::vector<THelpTopic>& table);
void AddEditorTopics(std::vector<THelpTopic>& table);
void AddReferenceTopics(std::vector<THelpTopic>& table);
void AddViewTopics(std::vector<THelpTopic>& table);
void AddCheckTopics(std::vector<THelpTopic>& table);

// View menu: zoom, theme, keyboard and screen readers.
constexpr int ViewMenuTopicId = 210;
// File > Check Program..., its report window and endless-loop detection.
constexpr int CheckProgramTopicId = 220;

// The debugger's commands: Run menu of the main window, the editor's gutter.
constexpr int StepBackTopicId = 230;
constexpr int RunBackTopicId = 231;
constexpr int ToggleBreakpointTopicId = 232;
constexpr int ClearBreakpointsTopicId = 233;
constexpr int RunSpeedTopicId = 234;
constexpr int DebugBarTopicId = 235;
constexpr int SourceLinesTopicId = 236;
void AddDebuggerTopics(std::vector<THelpTopic>& table);

// A titled topic of the given ids and width.
THelpTopic TitledTopic(std::vector<int> ids, int width, const std::string& title,
                       const std::string& body);
