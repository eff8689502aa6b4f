#pragma once
// `vantle-cli check --init`: a check file from a model solution's own runs,
// a starting point for the teacher rather than a copy of one solution.
#include <optional>
#include <set>
#include <string>

#include "checks/CheckRunner.h"

// The cells a check file expects: "R3,B0-B7,PC".
struct TExpectCells {
    std::set<int> registers;
    std::set<int> memory;
    bool pc = false;
    bool Empty() const { return registers.empty() && memory.empty() && !pc; }
    void Add(const TExpectCells& other);
};

// nullopt with problem set for an item that names no cell.
std::optional<TExpectCells> ParseExpectCells(const std::string& text, std::string& problem);

struct TInitOptions {
    // Only these cells are expected, with the model's values (also those
    // equal to the start). Without it: the cells the file already expects,
    // or else what the model wrote, as commented lines.
    std::optional<TExpectCells> expect;
};

// An existing check file whose keys are kept: its text and its name.
struct TInitBase {
    std::string text;
    std::string fileName;
};

// Result and output always; steps as steps_at_most with twice the model's
// count; from base, every key it holds that no run measures (descriptions,
// points, set-ups, patterns, writes_within, result = "any", input rows)
// kept, and the measured ones filled in, row by row. Throws ECheckFileError
// for a base that is no valid check file.
std::string InitCheckFile(const TProgramImage& model, const std::string& modelName,
                          const TInitBase* base, const TInitOptions& options);
