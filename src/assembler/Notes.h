#pragma once
// Help beside the assembler's messages, for words students bring from other
// machines: the messages themselves stay as they are.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TAsmLineSource;

struct TInstructionNote {
    std::string word;                 // as written, e.g. "mul"
    int column = 0;                   // where it starts in the line, from 0
    std::vector<std::string> nearest; // this machine's instructions, nearest first
};

// For a source line the assembler refused: when it starts (after a label)
// with a word followed by operands, or a word alone, that is no instruction
// of this machine, the word and the instructions nearest to it in meaning or
// spelling. Nothing for any other line.
std::optional<TInstructionNote> UnknownInstruction(std::string_view line);
// The same for line n of a source.
std::optional<TInstructionNote> UnknownInstruction(const TAsmLineSource& lines, int n);

// "mul is not an instruction of this machine; the nearest are addi, addf"
std::string NoteText(const TInstructionNote& note);

// A source file's text without a leading UTF-8 byte-order mark (editors on
// other systems write one).
std::string_view WithoutByteOrderMark(std::string_view text);
void DropByteOrderMark(std::string& text);
