#pragma once
// vantle-cli: checks students' programs without a window.
#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of vantle-cli, the same for every command.
constexpr int CliHalted = 0;  // success (run: the program halted)
constexpr int CliFault = 1;   // the program is at fault: assembly errors, a failed case
constexpr int CliError = 2;   // usage errors, files that cannot be read or written
constexpr int CliInvalid = 3; // run: an invalid instruction
constexpr int CliLimit = 4;   // run: the step limit
constexpr int CliLoop = 5;    // run --detect-loops found an endless loop

// args are the words after the program name. Results go to out (bytes, JSON,
// disassembly, listing, help), messages to err; returns the exit status.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
