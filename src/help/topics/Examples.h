#pragma once
// The examples of the instruction and assembler syntax topics. The topics are
// built from these lists, and the help tests assemble and run every one of
// them, so what a student reads is what the assembler and the machine do.
#include <functional>
#include <string>
#include <vector>

// Marks a text of these tables for the translation tools, in the spelling
// they look for; the topics translate it where they show it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// One example. Code lists the bytes the source assembles to, as the topic
// shows them: "25,8A", or "60: C0,00" for bytes from address 60 on (hex).
// Given and Expect are blank-separated cell settings checked by running:
// "R5=8A" (register), "[8A]=33" (memory cell), "PC=02" (program counter).
struct THelpExample {
    const char* Source; // assembler text, lines separated by '\n'; nullptr: none
    const char* Code;
    const char* Given;  // state before running (everything else 0)
    const char* Expect; // state after running
    int Steps;          // instructions executed; 0 for data that is not run
    int Result;         // result of the last instruction: 0, -1 invalid, -2 halt
};

// A row of the instruction table.
struct TInstructionRow {
    const char* Opcode;    // "1"
    const char* Operands;  // "RXY"
    const char* Form;      // assembler form, "load R,[XY]"; "" for none
    const char* Operation; // rich text
    const char* Note;      // explanation line under the row, or nullptr
    THelpExample Example;
};

// One mnemonic form of the syntax topic.
struct TSyntaxForm {
    const char* Form;    // "load R,[adr]"
    const char* Meaning; // rich text
    std::vector<THelpExample> Examples;
};

const std::vector<TInstructionRow>& InstructionRows();
// The three worked examples under the instruction table.
struct TWorkedExample {
    const char* Explanation; // rich text
    THelpExample Example;
};
const std::vector<TWorkedExample>& WorkedExamples();
const std::vector<TSyntaxForm>& SyntaxForms();

// A complete little program of the syntax topic, with labels and comments.
const THelpExample& SyntaxProgramExample();

// The sample programs of Help > Examples, line by line: the code as laid out
// (mnemonics from column 9, operands from column 17) and its comment, which
// the main window translates ("TMainWin" context); nullptr for none.
struct TSampleLine {
    const char* Code;
    const char* Comment;
};
const std::vector<TSampleLine>& HelloWorldSample();
const std::vector<TSampleLine>& OutputTestSample();
// A sample line as an editor gets it, in UTF-8: the code and the comment
// as translate gives it (UTF-8), where every character of that fits a
// source's character set (one byte a character: U+0000 to U+00FF); else the
// comment in English.
std::string SampleLineText(const TSampleLine& line,
                           const std::function<std::string(const char*)>& translate);

// Number notations of the syntax topic and the value each one stands for.
struct TNumberExample {
    const char* Text;
    int Value;
};
const std::vector<TNumberExample>& NumberExamples();

// The highlighting legend: a sample of each class, shown in its format.
struct TCharFormat;
struct THighlightSample {
    const char* Name;   // "keywords"
    const char* Sample; // "load"
    const TCharFormat* Format;
};
const std::vector<THighlightSample>& HighlightSamples();
