// Every valid word the assembler can write (all but a move with a nonzero R
// nibble, which the machine ignores), written as source from the
// instruction table, assembles back to itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "AsmTestSupport.h"
#include "machine/Instructions.h"

namespace {

std::string Hex(const char* format, int v)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, static_cast<unsigned>(v));
    return buffer;
}

std::string SourceLine(int word)
{
    const TDecoded d = DecodeWord(word);
    const TInstructionInfo& info = Instructions[static_cast<size_t>(d.opcode)];
    const std::array<int, 3> values = Operands(d);
    std::string line = info.mnemonic;
    for (size_t i = 0; i < values.size(); ++i) {
        std::string operand;
        switch (info.operands[i].kind) {
        case TOperandKind::Register: operand = Hex("R%X", values[i]); break;
        case TOperandKind::IndirectRegister: operand = Hex("[R%X]", values[i]); break;
        case TOperandKind::Byte: operand = Hex("$%02X", values[i]); break;
        case TOperandKind::Address: operand = Hex("[$%02X]", values[i]); break;
        case TOperandKind::Nibble: operand = std::to_string(values[i]); break;
        case TOperandKind::None: continue;
        }
        line += i == 0 ? " " : ",";
        line += operand;
        // The compared register of a conditional jump is written, R0 implied.
        if (i == 0 && d.opcode == opJumpEqual)
            line += "=R0";
        if (i == 0 && d.opcode == opJumpLessEqual)
            line += "<=R0";
    }
    return line + "\n";
}

TEST(InstructionRoundTrip, EveryValidWordAssemblesFromItsTableSource)
{
    int mismatches = 0;
    int word = 0;
    while (word < 0x10000 && mismatches < 5) {
        // 128 instructions fill the memory.
        std::string text;
        std::vector<int> words;
        for (; word < 0x10000 && words.size() < 128; ++word) {
            const TDecoded d = DecodeWord(word);
            if (!IsValid(d) || Encode(d.opcode, Operands(d)) != word)
                continue;
            text += SourceLine(word);
            words.push_back(word);
        }
        const TAssembly a = AssembleText(text);
        ASSERT_TRUE(a.Reports.empty()) << a.Reports.front() << " in\n" << text;
        for (size_t i = 0; i < words.size(); ++i) {
            const int got = a.Image[2 * i] * 256 + a.Image[2 * i + 1];
            if (got != words[i] && ++mismatches <= 5)
                ADD_FAILURE() << SourceLine(words[i]) << " gave " << std::hex << got;
        }
    }
}

} // namespace
