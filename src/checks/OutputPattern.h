#pragma once
// output_matches patterns in RE2's syntax: a search takes time linear in the
// output and never recurses on it, so no pattern and no output can stall or
// crash a batch. Patterns and outputs are bytes (Latin-1), one per character.
#include <optional>
#include <string>

// Why the pattern cannot be used ("back-reference \1 is not supported ..."),
// or nullopt when it can.
std::optional<std::string> PatternProblem(const std::string& pattern);

// True when the pattern matches somewhere in text; false for a pattern that
// PatternProblem refuses. Compiled patterns are kept per thread.
bool PatternFound(const std::string& pattern, const std::string& text);
