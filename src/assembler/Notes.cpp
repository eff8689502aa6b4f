/*
 * Finds out whether a refused line holds a foreign or misspelt instruction and names this
 * machine's nearest ones. UnknownInstruction isolates the first word after an optional label,
 * drops known instructions and registers, then looks in the alias table and, failing that,
 * compares spellings. NoteText makes a sentence of the result. The byte-order mark helpers at the
 * end stand apart from this.
 */
#include "assembler/Notes.h"

#include "assembler/Asmparse.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::array<const char*, 15> Instructions = {"load",  "store", "move", "addi", "addf",
                                                      "OR",    "AND",   "XOR",  "ROR",  "jmpEQ",
                                                      "jmpLE", "jmp",   "halt", "db",   "org"};

// Other machines' words and what this one does instead.
struct TAlias {
    const char* word;
    // Places left out in the table are null, and the reader must skip them.
    std::array<const char*, 3> nearest;
};
// The words must be in lower case, since the word looked up is lowered first. A word found here is
// not compared by spelling.
constexpr TAlias Aliases[] = {
    {"mul", {"addi", "addf"}},
    {"imul", {"addi", "addf"}},
    {"mult", {"addi", "addf"}},
    {"div", {"addi", "addf"}},
    {"idiv", {"addi", "addf"}},
    {"sub", {"addi", "XOR"}},
    {"add", {"addi", "addf"}},
    {"inc", {"addi"}},
    {"dec", {"addi"}},
    {"neg", {"XOR", "addi"}},
    {"not", {"XOR"}},
    {"mov", {"move", "load"}},
    {"ld", {"load"}},
    {"lda", {"load"}},
    {"ldi", {"load"}},
    {"li", {"load"}},
    {"st", {"store"}},
    {"sta", {"store"}},
    {"sw", {"store"}},
    {"lw", {"load"}},
    {"shl", {"ROR"}},
    {"shr", {"ROR"}},
    {"rol", {"ROR"}},
    {"rotr", {"ROR"}},
    {"cmp", {"jmpEQ", "jmpLE"}},
    {"je", {"jmpEQ"}},
    {"jz", {"jmpEQ"}},
    {"beq", {"jmpEQ"}},
    {"jne", {"jmpEQ", "jmp"}},
    {"bne", {"jmpEQ", "jmp"}},
    {"jl", {"jmpLE"}},
    {"jle", {"jmpLE"}},
    {"jg", {"jmpLE"}},
    {"jge", {"jmpLE"}},
    {"blt", {"jmpLE"}},
    {"ble", {"jmpLE"}},
    {"b", {"jmp"}},
    {"bra", {"jmp"}},
    {"jump", {"jmp"}},
    {"goto", {"jmp"}},
    {"call", {"jmp"}},
    {"hlt", {"halt"}},
    {"stop", {"halt"}},
    {"end", {"halt"}},
    {"nop", {"move"}},
};

std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Edit distance, counting insertions, deletions and replacements, with a single row of the table
// kept. "lod" to "load" is 1; two swapped letters, as in "stroe" for "store", count as 2.
size_t Distance(const std::string& a, const std::string& b)
{
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // The value up and to the left, saved before row[j - 1] was overwritten.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsRegister(const std::string& lower)
{
    return lower.size() == 2 && lower[0] == 'r' &&
           std::isxdigit(static_cast<unsigned char>(lower[1]));
}

} // namespace

std::optional<TInstructionNote> UnknownInstruction(std::string_view line)
{
    size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
    };
    const auto word = [&] {
        const size_t start = i;
        while (i < line.size() && IsWordChar(line[i]))
            ++i;
        return line.substr(start, i - start);
    };
    skipBlanks();
    std::string_view w = word();
    // The colon must follow the word directly to make it a label; the word after it is then the
    // candidate.
    if (i < line.size() && line[i] == ':') { // a label
        ++i;
        skipBlanks();
        w = word();
    }
    if (w.empty() || !std::isalpha(static_cast<unsigned char>(w[0])))
        return std::nullopt;
    // Followed by operands, a comment or nothing: in the place of an instruction.
    if (i < line.size() && !IsBlank(line[i]) && line[i] != ';' && line[i] != '\r' &&
        line[i] != '\n')
        return std::nullopt;
    // Most lines with errors start with an instruction: said at once.
    const auto same = [&](std::string_view known) {
        return known.size() == w.size() &&
               std::equal(known.begin(), known.end(), w.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    for (const char* known : Instructions)
        if (same(known))
            return std::nullopt;
    const std::string lower = Lower(w);
    // Without this a register could get a spelling hint: "rb" is one edit from "db".
    if (IsRegister(lower))
        return std::nullopt;

    // w is still a view into line, so the pointer difference is the column, label and blanks
    // included.
    TInstructionNote note{std::string(w), static_cast<int>(w.data() - line.data()), {}};
    for (const TAlias& alias : Aliases)
        if (lower == alias.word)
            for (const char* n : alias.nearest)
                if (n)
                    note.nearest.emplace_back(n);
    if (note.nearest.empty()) {
        // By spelling: the closest, within one edit (two for longer words).
        const size_t within = lower.size() > 4 ? 2 : 1;
        // Starts just past the limit, so when no instruction comes closer the second loop adds
        // nothing.
        size_t best = within + 1;
        for (const char* known : Instructions)
            best = std::min(best, Distance(lower, Lower(known)));
        // A second pass keeps all ties in table order: "adde" is one edit from both addi and addf.
        for (const char* known : Instructions)
            if (best <= within && Distance(lower, Lower(known)) == best)
                note.nearest.emplace_back(known);
    }
    if (note.nearest.empty())
        return std::nullopt;
    return note;
}

std::string NoteText(const TInstructionNote& note)
{
    std::string text = note.word + " is not an instruction of this machine; the nearest ";
    text += note.nearest.size() == 1 ? "is " : "are ";
    for (size_t i = 0; i < note.nearest.size(); ++i)
        text += (i == 0 ? "" : ", ") + note.nearest[i];
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    if (text.substr(0, Mark.size()) == Mark)
        text.remove_prefix(Mark.size());
    return text;
}

void DropByteOrderMark(std::string& text)
{
    // The difference in size is 3 with a mark and 0 without, when nothing is erased.
    text.erase(0, text.size() - WithoutByteOrderMark(text).size());
}

std::optional<TInstructionNote> UnknownInstruction(const TAsmLineSource& lines, int n)
{
    int start = 0;
    std::string_view chars;
    // Lines held in memory are read without a copy. Otherwise LineText's temporary string is
    // enough, because the note keeps its own copy of the word.
    if (lines.LineInMemory(n, start, chars))
        return UnknownInstruction(chars);
    return UnknownInstruction(lines.LineText(n));
}
