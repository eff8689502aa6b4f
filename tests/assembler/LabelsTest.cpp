#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AsmTestSupport.h"

namespace {

const std::string InUse = "Cannot emit code: Address already in use. Assembly aborted.";
const std::string Above = "Cannot emit code: Address above 255. Assembly aborted.";

struct TLabelCase {
    const char* Source;
    std::vector<std::pair<int, int>> Cells; // address, byte (a selection)
    std::vector<TReport> Reports;
};

TEST(Labels, ForwardBackwardAndErrors)
{
    const TLabelCase cases[] = {
        // Filled in when the definition is read, four lines later.
        {"jmp end\nhalt\nhalt\nhalt\nend: halt", {{1, 8}, {8, 0xC0}}, {}},
        {"top: halt\njmp top", {{2, 0xB0}, {3, 0}}, {}},
        {"load R1,[v]\nstore R1,[v]\nv: db 9", {{1, 4}, {3, 4}, {4, 9}}, {}},
        // One report per label, at its first use.
        {"halt\njmp x\nhalt\njmp x\nhalt\nhalt\nhalt\nhalt\njmp x",
         {},
         {{1, 5, "Label is not defined: x"}}},
        {"Loop:\njmp loop", {}, {{1, 8, "Label is not defined: loop"}}},
        // Undefined labels come in table order (order of first appearance).
        {"jmp b\njmp a\njmp b",
         {},
         {{0, 5, "Label is not defined: b"}, {1, 5, "Label is not defined: a"}}},
        // A second definition is reported; the first one stays.
        {"a: halt\njmp a\na: halt",
         {{2, 0xB0}, {3, 0}, {4, 0xC0}},
         {{2, 1, "Label is already defined at line 1."}}},
        {"\n\n\n\n\n\n\n\n\n\n\nx:\nx: halt",
         {{0, 0xC0}},
         {{12, 1, "Label is already defined at line 12."}}},
        // After the last byte at FF the counter is 256: the label is 0.
        {"jmp end\norg 0FEh\nhalt\nend:", {{1, 0}, {0xFE, 0xC0}}, {}},
        // A forward reference at 256 fails when filled in; reported at the
        // label and again as not defined, where the definition stood.
        {"org 0FFh\njmp x\nx:", {{0xFF, 0xB0}}, {{2, 1, Above}, {2, 1, "Label is not defined: x"}}},
        // A backward reference there aborts.
        {"x:\norg 0FFh\njmp x\njmp y", {{0xFF, 0xB0}}, {{2, 0, Above}}},
        // The operand byte was taken meanwhile by code after an org.
        {"jmp x\norg 1\nhalt\nx: halt",
         {{1, 0xC0}, {2, 0}, {3, 0xC0}},
         {{3, 1, InUse}, {3, 1, "Label is not defined: x"}}},
        // A failed fill keeps the label undefined: a later definition tries
        // again rather than being a second definition.
        {"jmp x\norg 1\nhalt\nx:\nx:",
         {},
         {{3, 1, InUse}, {4, 1, InUse}, {4, 1, "Label is not defined: x"}}},
    };
    for (const TLabelCase& c : cases) {
        SCOPED_TRACE(c.Source);
        const TAssembly a = AssembleText(c.Source);
        for (const auto& [address, byte] : c.Cells) {
            SCOPED_TRACE(address);
            EXPECT_EQ(a.Image[static_cast<std::size_t>(address)], byte);
        }
        EXPECT_EQ(a.Reports, c.Reports);
    }
}

class LabelTable : public ::testing::Test {
protected:
    // Tokenizes text as the current line and returns its first token.
    TToken* Word(const char* text)
    {
        parser.SetText(text);
        parser.Tokenize();
        return parser.Tokens;
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const TLabels* e = parser.LabelTable(); e; e = e->Next)
            names.push_back(e->Name);
        return names;
    }
    TStringLineSource source;
    TAsmParser parser{source};
};

TEST_F(LabelTable, EntriesInOrderOfFirstAppearance)
{
    EXPECT_TRUE(parser.UseLabel(Word("zeta"), 3));
    EXPECT_TRUE(parser.DefineLabel(Word("Alpha  "), 300));
    EXPECT_TRUE(parser.UseLabel(Word("alpha"), 4));
    EXPECT_TRUE(parser.UseLabel(Word("zeta"), 5));
    EXPECT_EQ(Names(), (std::vector<std::string>{"zeta", "Alpha", "alpha"}));

    const TLabels* zeta = parser.LabelTable();
    EXPECT_FALSE(zeta->Defined());
    ASSERT_NE(zeta->Refs, nullptr);
    EXPECT_EQ(zeta->Refs->Address, 3);
    ASSERT_NE(zeta->Refs->Next, nullptr);
    EXPECT_EQ(zeta->Refs->Next->Address, 5);
    EXPECT_EQ(zeta->Column, 4);

    const TLabels* alpha = zeta->Next;
    EXPECT_TRUE(alpha->Defined());
    EXPECT_EQ(alpha->Value, 300 % 256);
    EXPECT_EQ(alpha->Column, 5);
    // The defined label's value went straight to its use.
    EXPECT_EQ(parser.GetByte(4), 0);
    EXPECT_TRUE(parser.UseLabel(Word("Alpha"), 6));
    EXPECT_EQ(parser.GetByte(6), 44);
    EXPECT_TRUE(parser.CodeImage[6].Used);

    // Definition fills in every pending reference and the entry is defined.
    EXPECT_TRUE(parser.DefineLabel(Word("zeta:"), 0x42));
    EXPECT_TRUE(zeta->Defined());
    EXPECT_EQ(parser.GetByte(3), 0x42);
    EXPECT_EQ(parser.GetByte(5), 0x42);

    parser.FreeLabels();
    EXPECT_EQ(parser.LabelTable(), nullptr);
}

TEST_F(LabelTable, FailuresLeaveTheirMessage)
{
    EXPECT_TRUE(parser.DefineLabel(Word("a"), 1));
    EXPECT_FALSE(parser.DefineLabel(Word("a"), 2));
    EXPECT_EQ(parser.LastError, "Label is already defined at line 0.");
    EXPECT_EQ(parser.LabelTable()->Value, 1);

    EXPECT_FALSE(parser.UseLabel(Word("a"), 256));
    EXPECT_EQ(parser.LastError, Above);

    // The first failing reference stops the fill; it and the later ones stay.
    EXPECT_TRUE(parser.Emit(7, 0));
    EXPECT_TRUE(parser.UseLabel(Word("b"), 6));
    EXPECT_TRUE(parser.UseLabel(Word("b"), 7));
    EXPECT_TRUE(parser.UseLabel(Word("b"), 8));
    EXPECT_FALSE(parser.DefineLabel(Word("b"), 9));
    EXPECT_EQ(parser.LastError, InUse);
    const TLabels* b = parser.LabelTable()->Next;
    EXPECT_EQ(parser.GetByte(6), 9);
    ASSERT_NE(b->Refs, nullptr);
    EXPECT_EQ(b->Refs->Address, 7);
    ASSERT_NE(b->Refs->Next, nullptr);
    EXPECT_EQ(b->Refs->Next->Address, 8);
    EXPECT_EQ(b->Refs->Next->Next, nullptr);
}

} // namespace
