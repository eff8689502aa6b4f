/*
 * Turns assembler text into a memory image and holds the sample data that the suites run.
 * Assignments() ties each check file to its three programs and to the verdicts its wrong program
 * must get. The verdicts, the texts and the step counts depend on one another, so a change to a
 * program or a case usually means a change in the tests that quote its output.
 */
#pragma once
// Shared by the check suites: assemble a text, read a check file from text,
// and a few assignments each with a correct, a wrong and an endless solution.
#include <string>
#include <vector>

#include "assembler/Asmparse.h"
#include "checks/CheckFile.h"
#include "checks/CheckRunner.h"

// Copies all 256 cells out of the parser, so the image has full size however short the program is.
inline TProgramImage AssembleImage(const std::string& source)
{
    TStringLineSource lines(source);
    TAsmParser parser(lines);
    // Messages are dropped: a mistake in a test program shows up as a failing expectation, not as
    // an assembler error.
    parser.Assemble([](int, int, const std::string&) {});
    TProgramImage image(256);
    for (int a = 0; a < 256; ++a)
        image[static_cast<size_t>(a)] = parser.GetByte(a);
    return image;
}

struct TAssignment {
    const char* name;
    const char* checks; // TOML
    const char* correct;
    const char* wrong;
    const char* endless;
    std::vector<bool> wrongPasses; // per case of the wrong solution
};

// The points of a case count for each of its inputs, so the file is worth 1 + 3 * 2 + 1 = 8. The
// limit of 40 steps leaves room: SumCorrect needs 16 for 12 + 34.
const char SumChecks[] = R"(title = "Print the sum of R1 and R2 as two hex digits"
step_limit = 1000

[[case]]
name = "small sum"
setup = { R1 = 0x01, R2 = 0x02 }
expect = { result = "halted", output = "03", R1 = 0x01, R2 = 0x02 }

[[case]]
name = "digits above 9"
points = 2
expect = { result = "halted" }
inputs = [
  { setup = { R1 = 0x3C, R2 = 0x70 }, expect = { output = "AC" } },
  { setup = { R1 = 0xFF, R2 = 0x01 }, expect = { output = "00" } },
  { setup = { R1 = 0x80, R2 = 0x7F }, expect = { output = "FF" } },
]

[[case]]
name = "writes no memory, in few steps"
setup = { R1 = 0x12, R2 = 0x34 }
expect = { output_matches = "^[0-9A-F]{2}$", writes_within = [], steps_at_most = 40 }
)";

// For AC the high digit is 10, above the 9 in R0, so 7 and 30h are added: 0Ah + 07h + 30h = 41h,
// "A". R1 and R2 stay untouched because the first case checks them afterwards.
const char SumCorrect[] = R"(; Prints R1 + R2 as two hexadecimal digits, then halts.
        addi R3,R1,R2      ; R3 := the sum (a carry is lost)
        load R5,0Fh        ; mask for one digit
        load R7,30h        ; "0"
        load R8,07h        ; from "9" + 1 to "A"
        load R0,09h        ; digits up to 9 need no letter
        move R4,R3
        ror R4,4           ; high digit to the right
        and R4,R4,R5
        jmpLE R4<=R0,high
        addi R4,R4,R8
high:   addi R4,R4,R7
        move RF,R4
        and R4,R3,R5       ; low digit
        jmpLE R4<=R0,low
        addi R4,R4,R8
low:    addi R4,R4,R7
        move RF,R4
        halt
)";

// Forgets the letters: digits above 9 come out as : ; < = > ?
const char SumWrong[] = R"(        addi R3,R1,R2
        load R5,0Fh
        load R7,30h
        move R4,R3
        ror R4,4
        and R4,R4,R5
        addi R4,R4,R7
        move RF,R4
        and R4,R3,R5
        addi R4,R4,R7
        move RF,R4
        halt
)";

// The state after step 2 returns at step 4, a loop of two instructions that prints; the report
// tests quote these numbers.
const char SumEndless[] = R"(        load R7,30h
again:  addi RF,R1,R7
        jmpEQ R0=R0,again
)";

// In the second case 80 + 80 = 100 keeps its low eight bits, 00.
const char DoubleChecks[] = R"(title = "Store twice R1 at 80"
[[case]]
name = "twice 21"
step_limit = 100
setup = { R1 = 0x21 }
expect = { "80" = 0x42, writes_within = "80" }

[[case]]
name = "twice 80 wraps"
step_limit = 100
setup = { R1 = 0x80 }
expect = { "80" = 0x00 }
)";

const char DoubleCorrect[] = "addi R2,R1,R1\nstore R2,[80h]\nhalt\n";
const char DoubleWrong[] = "addi R2,R1,R1\nstore R1,[80h]\nhalt\n";
// Stores the right value before it spins, so the missing halt is what fails it.
const char DoubleEndless[] = "addi R2,R1,R1\nstore R2,[80h]\nself: jmpEQ R0=R0,self\n";

// 200 stars take 804 steps in StarsCorrect, four per star and four around them, well within 5000.
const char StarsChecks[] = R"(title = "Print R1 stars"
step_limit = 5000
[[case]]
name = "stars"
inputs = [
  { name = "none", setup = { R1 = 0 }, expect = { output = "" } },
  { name = "three", setup = { R1 = 3 }, expect = { output = "***" } },
  { name = "many", setup = { R1 = 200 }, expect = { output_contains = "**********", R1 = 0 } },
]
)";

// Adding FF lowers R1 by one: 03 + FF = 102, kept as 02. The test for zero stands before the
// print, so R1 = 0 prints nothing.
const char StarsCorrect[] = R"(        load R3,2Ah
        load R4,0FFh
loop:   jmpEQ R1=R0,done
        move RF,R3
        addi R1,R1,R4
        jmpEQ R0=R0,loop
done:   halt
)";

// One star too many.
const char StarsWrong[] = R"(        load R3,2Ah
        load R4,0FFh
loop:   move RF,R3
        jmpEQ R1=R0,done
        addi R1,R1,R4
        jmpEQ R0=R0,loop
done:   halt
)";

// Counts down by nothing and never looks at the count.
const char StarsEndless[] = R"(        load R3,2Ah
loop:   move RF,R3
        addi R1,R1,R4
        jmpEQ R0=R0,loop
)";

// Built on the first call and kept, so the reference stays valid. The last list needs one entry
// per case after inputs are spread out: five, two and three. StarsWrong passes "many" because ten
// stars in a row and R1 = 0 hold despite the extra star.
inline const std::vector<TAssignment>& Assignments()
{
    static const std::vector<TAssignment> all = {
        {"sum", SumChecks, SumCorrect, SumWrong, SumEndless, {true, false, true, false, true}},
        {"double", DoubleChecks, DoubleCorrect, DoubleWrong, DoubleEndless, {false, false}},
        {"stars", StarsChecks, StarsCorrect, StarsWrong, StarsEndless, {false, false, true}},
    };
    return all;
}

// About 25,000 characters of output, no state repeating before the limit.
const char LongPrinter[] = R"(        load R1,97
        load R3,1
loop:   move RF,R1
        addi R2,R2,R3
        jmpEQ R2=R0,carry
        jmp loop
carry:  addi R4,R4,R3
        jmp loop
)";

// Patterns that backtracking engines crash or stall on over LongPrinter's
// output: the first two match it, the third does not.
const char HostilePatternChecks[] = R"([[case]]
name = "letters"
step_limit = 100000
expect = { result = "any", output_matches = '^([a-z]| )+!?$' }
[[case]]
name = "nested"
step_limit = 100000
expect = { result = "any", output_matches = '(a+)+$' }
[[case]]
name = "alternation"
step_limit = 100000
expect = { result = "any", output_matches = '^(a|b)*!$' }
)";
