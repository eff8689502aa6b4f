#pragma once
// vantle-cli check CHECKS.toml SUBMISSION... | vantle-cli check --init MODEL [CHECKS.toml]
#include <ostream>
#include <string>
#include <vector>

constexpr int CheckAllPassed = 0;
constexpr int CheckSomeFailed = 1;
constexpr int CheckUsageOrFileError = 2;

// args are the words after "check". The report goes to out, messages to err.
int CheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

extern const char CheckHelpText[];
