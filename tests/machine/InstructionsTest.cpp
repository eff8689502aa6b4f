#include <gtest/gtest.h>

#include "machine/Disassembler.h"
#include "machine/Instructions.h"

namespace {

TEST(InstructionsTest, TableIsIndexedByOpcode)
{
    for (size_t i = 0; i < Instructions.size(); ++i)
        EXPECT_EQ(static_cast<size_t>(Instructions[i].opcode), i);
}

// Registers sit in nibbles, bytes and addresses in the second byte, a
// rotation count in T.
TEST(InstructionsTest, OperandKindsFitTheirFields)
{
    for (const TInstructionInfo& info : Instructions) {
        SCOPED_TRACE(info.name);
        bool unused = false;
        for (const TOperandSlot& slot : info.operands) {
            switch (slot.kind) {
            case TOperandKind::Register:
            case TOperandKind::IndirectRegister:
                EXPECT_NE(slot.field, TField::XY);
                EXPECT_NE(slot.field, TField::None);
                break;
            case TOperandKind::Byte:
            case TOperandKind::Address: EXPECT_EQ(slot.field, TField::XY); break;
            case TOperandKind::Nibble: EXPECT_EQ(slot.field, TField::T); break;
            case TOperandKind::None: EXPECT_EQ(slot.field, TField::None); break;
            }
            // Used slots come first.
            if (slot.kind == TOperandKind::None)
                unused = true;
            else
                EXPECT_FALSE(unused);
        }
        EXPECT_EQ(info.format == nullptr, info.opcode == opInvalid);
    }
}

// Decoding a valid word and encoding its operands again gives the word back
// (move ignores its R nibble, which encodes as 0); any other word with an
// opcode encodes to a valid one (its unused fields zeroed).
TEST(InstructionsTest, EncodeDecodeRoundTripOverEveryWord)
{
    int mismatches = 0;
    for (int word = 0; word < 0x10000 && mismatches < 5; ++word) {
        const TDecoded d = DecodeWord(word);
        const int encoded = Encode(d.opcode, Operands(d));
        const int expected = d.opcode == opMove ? word & 0xF0FF : word;
        if (IsValid(d) ? encoded != expected
                       : d.opcode != opInvalid && !IsValid(DecodeWord(encoded))) {
            ADD_FAILURE() << std::hex << "word " << word << " encodes to " << encoded;
            ++mismatches;
        }
        EXPECT_EQ(encoded >> 12, d.opcode);
    }
}

TEST(InstructionsTest, ValidExactlyWhenTheDisassemblerShowsAMnemonic)
{
    for (int word = 0; word < 0x10000; word += 7) {
        TArrayStore memory(256);
        memory.SetContents(0, word >> 8);
        memory.SetContents(1, word & 255);
        const std::string line = DisassembleLine(memory, 0);
        const bool invalid = line.ends_with("invalid");
        ASSERT_EQ(IsValid(DecodeWord(word)), !invalid) << line;
        if (!invalid) {
            EXPECT_EQ(line.substr(12, std::string(Instructions[word >> 12].mnemonic).size()),
                      Instructions[word >> 12].mnemonic);
        }
    }
}

TEST(InstructionsTest, WideSecondBytesKeepTheirBits)
{
    // A cell holding more than a byte: S and XY keep the extra bits, so a
    // rotation or halt with them is invalid, as the machine finds.
    EXPECT_FALSE(IsValid(Decode(0xA1, 0x102)));
    EXPECT_FALSE(IsValid(Decode(0xC0, 0x100)));
    EXPECT_TRUE(IsValid(Decode(0x21, 0x100)));
    EXPECT_FALSE(IsValid(Decode(0x1000, 0)));
    EXPECT_FALSE(IsValid(Decode(-16, 0)));
}

} // namespace
