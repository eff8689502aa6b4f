#pragma once
// An assignment's check file: cases with a set-up, a step limit and
// expectations, read from TOML. The model is plain C++; the TOML parser stays
// behind TomlText.h, in the checks room's own sources.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "machine/NumberText.h" // Hex2 and RegisterName, as the file writes cells

constexpr uint64_t DefaultCaseStepLimit = 100000;

// Cells by address (memory) or number (registers); values 00-FF.
using TCellValues = std::map<int, int>;

struct TSetup {
    TCellValues registers;
    TCellValues memory;
    std::optional<int> pc;
};

enum class TExpectedResult { Halted, Invalid, Any };

struct TAddressRange {
    int first = 0;
    int last = 0;
    bool operator==(const TAddressRange&) const = default;
};

// Output texts hold bytes: each character U+0000-U+00FF of the TOML text is
// the one byte a write to RF puts out.
struct TExpectation {
    std::optional<TExpectedResult> result; // halted when not given
    std::optional<std::string> output;
    std::optional<std::string> outputContains;
    std::optional<std::string> outputMatches; // RE2 regular expression, searched
    TCellValues registers;
    TCellValues memory;
    std::optional<int> pc;
    std::optional<uint64_t> stepsAtMost;
    std::optional<std::vector<TAddressRange>> writesWithin;

    TExpectedResult Result() const { return result.value_or(TExpectedResult::Halted); }
};

// Who sees a case's result on Gradescope and when.
enum class TVisibility { Default, Visible, Hidden, AfterDueDate, AfterPublished };
// "visible", "hidden", "after_due_date", "after_published"; "" for Default.
const char* VisibilityName(TVisibility visibility);

// The most a case may be worth: points add up exactly far beyond any grade.
constexpr double MaxCasePoints = 1e6;

struct TCheckCase {
    std::string name;
    std::string description; // what the case tries, for students
    double points = 1;
    TVisibility visibility = TVisibility::Default;
    TSetup setup;
    uint64_t stepLimit = DefaultCaseStepLimit;
    bool defaultStepLimit = true; // neither the case nor the file gave one
    TExpectation expect;
};

struct TCheckFile {
    std::string fileName; // as given, for messages
    std::string title;
    std::string description;
    TVisibility visibility = TVisibility::Default; // of the cases that give none
    std::vector<TCheckCase> cases;                 // rows of an input table are cases of their own
    double MaxScore() const;
};

struct TCheckFileError {
    int line = 0;   // 1-based; 0 when the file could not be read at all
    int column = 0; // 1-based
    std::string message;
};

// Every problem found, each "FILE:LINE:COLUMN: error: MESSAGE" (or
// "FILE: error: MESSAGE" without a position), one per line.
class ECheckFileError : public std::runtime_error {
public:
    ECheckFileError(const std::string& fileName, std::vector<TCheckFileError> errors);
    const std::vector<TCheckFileError>& Errors() const { return errors_; }

private:
    std::vector<TCheckFileError> errors_;
};

// Reads and checks a whole file; throws ECheckFileError with every error
// found (TOML syntax, unknown keys, registers, addresses and values out of range).
TCheckFile ReadCheckFile(const std::filesystem::path& file);
// The same from text already read; fileName only names it in messages.
TCheckFile ParseCheckFile(const std::string& text, const std::string& fileName);

// "80", "80-83": what the file writes for a range of cells.
std::string RangeText(const TAddressRange& range);
