/*
 * Checks the hint given for a word that looks like an instruction but is none of this machine's,
 * and the removal of a byte order mark from the start of a text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "assembler/Notes.h"

namespace {

struct TNoteCase {
    const char* line;
    std::optional<std::string> text; // nothing: no note
    // Where the unknown word starts, after indentation or a label: 5 in "top: lod R1,[80]".
    int column = 0;
};

TEST(Notes, AWordFromAnotherMachineNamesThisOnesNearest)
{
    const TNoteCase cases[] = {
        {"mul R3,R1,R2", "mul is not an instruction of this machine; the nearest are addi, addf",
         0},
        {"  MOV R1,R2 ; copy",
         "MOV is not an instruction of this machine; the nearest are move, "
         "load",
         2},
        {"top: lod R1,[80]", "lod is not an instruction of this machine; the nearest is load", 5},
        {"stroe R1,[80]", "stroe is not an instruction of this machine; the nearest is store", 0},
        {"hlt", "hlt is not an instruction of this machine; the nearest is halt", 0},
        {"jne R1,loop", "jne is not an instruction of this machine; the nearest are jmpEQ, jmp", 0},
        // Instructions of this machine, in any case, and lines that are no
        // instruction in the wrong place: no note.
        {"load R1,1", std::nullopt},
        {"LOAD R1,1", std::nullopt},
        {"x: addi R1,R1,R2", std::nullopt},
        {"loop jmp loop", std::nullopt}, // a label without its colon
        {"R1 R2", std::nullopt},
        {"frobnicate R1", std::nullopt}, // nothing near it
        {"; mul R3,R1,R2", std::nullopt},
        {"mul: halt", std::nullopt},
        {"", std::nullopt},
    };
    for (const TNoteCase& c : cases) {
        SCOPED_TRACE(c.line);
        const auto note = UnknownInstruction(c.line);
        // Stops the test on a mismatch, since both optionals are dereferenced below.
        ASSERT_EQ(note.has_value(), c.text.has_value());
        if (!note)
            continue;
        // The text repeats the word as it was written, so "MOV" stays in capitals while the
        // suggestions use the machine's own spelling.
        EXPECT_EQ(NoteText(*note), *c.text);
        EXPECT_EQ(note->column, c.column);
    }
}

TEST(Notes, OnlyALeadingByteOrderMarkIsSkipped)
{
    // The mark is removed only as a complete run of three bytes at the very start; two of them, or
    // all three inside a string, stay.
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB\xBFhalt\n"), "halt\n");
    EXPECT_EQ(WithoutByteOrderMark("halt\n"), "halt\n");
    EXPECT_EQ(WithoutByteOrderMark("\xEF\xBB"), "\xEF\xBB");
    EXPECT_EQ(WithoutByteOrderMark("db \"\xEF\xBB\xBF\""), "db \"\xEF\xBB\xBF\"");
}

} // namespace
