#pragma once
// The groups of topics that make up the table.
#include "help/HelpTopics.h"
#include "controls/HelpIds.h"

void AddSimulatorTopics(std::vector<THelpTopic>& table);
void AddDialogTopics(std::vector<THelpTopic>& table);
void AddEditorTopics(std::vector<THelpTopic>& table);
void AddReferenceTopics(std::vector<THelpTopic>& table);
void AddViewTopics(std::vector<THelpTopic>& table);
void AddCheckTopics(std::vector<THelpTopic>& table);

void AddDebuggerTopics(std::vector<THelpTopic>& table);
void AddWatchTopics(std::vector<THelpTopic>& table);

// A titled topic of the given ids and width.
THelpTopic TitledTopic(std::vector<int> ids, int width, const std::string& title,
                       const std::string& body);
