#pragma once
// vantle-cli: checks students' programs without a window.
#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of vantle-cli.
constexpr int CliHalted = 0;
constexpr int CliError = 1;
constexpr int CliInvalid = 3;
constexpr int CliLimit = 4;
constexpr int CliLoop = 5; // run --detect-loops found an endless loop

// args are the words after the program name. Results go to out (bytes, JSON,
// disassembly, listing, help), messages to err; returns the exit status.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
