// The instruction and syntax topics are the student's reference: every
// example they show is assembled and run here, and must do what it says.
#include "assembler/Asmparse.h"
#include "help/HelpTopics.h"
#include "help/topics/Examples.h"
#include "help/topics/Style.h"
#include "machine/Disassembler.h"
#include "machine/Machine.h"

#include <gtest/gtest.h>
#include <array>
#include <sstream>
#include <string>

namespace {

int Hex(const std::string& text)
{
    return std::stoi(text, nullptr, 16);
}

// "25,8A" or "60: C0,00" → the 256 bytes of memory it describes.
std::array<int, 256> ImageOf(const char* code)
{
    std::array<int, 256> image{};
    std::istringstream in(code);
    int address = 0;
    for (std::string group; in >> group;) {
        if (group.back() == ':') {
            address = Hex(group.substr(0, group.size() - 1));
            continue;
        }
        std::istringstream bytes(group);
        for (std::string b; std::getline(bytes, b, ',');)
            image.at(address++) = Hex(b);
    }
    return image;
}

struct Machine {
    TArrayStore memory{256}, registers{16}, sysRegs{2};
    TMachine machine{memory, registers, sysRegs};

    // The cell a setting names: "R5", "[8A]" or "PC".
    std::pair<TCellStore*, int> Cell(const std::string& name)
    {
        if (name == "PC")
            return {&sysRegs, 0};
        if (name.front() == '[')
            return {&memory, Hex(name.substr(1, name.size() - 2))};
        if (name.size() == 2 && name.front() == 'R')
            return {&registers, Hex(name.substr(1))};
        ADD_FAILURE() << "no such cell: " << name;
        return {&sysRegs, 1};
    }

    template <class F> void ForEachSetting(const char* settings, F f)
    {
        std::istringstream in(settings);
        for (std::string s; in >> s;) {
            const auto eq = s.find('=');
            ASSERT_NE(eq, std::string::npos) << s;
            auto [store, index] = Cell(s.substr(0, eq));
            f(s, *store, index, Hex(s.substr(eq + 1)));
        }
    }
};

std::array<int, 256> Assemble(const char* source)
{
    TStringLineSource text(source);
    TAsmParser parser(text);
    std::string errors;
    parser.Assemble([&](int line, int column, const std::string& message) {
        errors += std::to_string(line) + ":" + std::to_string(column) + " " + message + "\n";
    });
    EXPECT_EQ(errors, "");
    std::array<int, 256> image{};
    for (int a = 0; a < 256; ++a)
        image[a] = parser.GetByte(a);
    return image;
}

void CheckExample(const THelpExample& e)
{
    SCOPED_TRACE(testing::Message() << (e.Source ? e.Source : "(no source)") << " / " << e.Code);
    const std::array<int, 256> shown = ImageOf(e.Code);
    if (e.Source) {
        const std::array<int, 256> assembled = Assemble(e.Source);
        for (int a = 0; a < 256; ++a)
            EXPECT_EQ(assembled[a], shown[a]) << "address " << a;
    }
    if (e.Steps == 0)
        return;
    Machine m;
    for (int a = 0; a < 256; ++a)
        m.memory.SetContents(a, shown[a]);
    m.ForEachSetting(e.Given, [](const std::string&, TCellStore& store, int index, int value) {
        store.SetContents(index, value);
    });
    int result = ExecOk;
    for (int i = 0; i < e.Steps; ++i)
        result = m.machine.ExecInstruction();
    EXPECT_EQ(result, e.Result);
    m.ForEachSetting(e.Expect, [](const std::string& s, TCellStore& store, int index, int value) {
        EXPECT_EQ(store.GetContents(index), value) << s;
    });
}

std::string FirstWord(const std::string& text)
{
    return text.substr(0, text.find(' '));
}

TEST(InstructionTopic, EveryRowExampleAssemblesAndRunsAsShown)
{
    ASSERT_EQ(InstructionRows().size(), 16u);
    for (const TInstructionRow& row : InstructionRows()) {
        SCOPED_TRACE(row.Opcode);
        CheckExample(row.Example);
    }
}

TEST(InstructionTopic, RowsFollowTheEncoding)
{
    int opcode = 0;
    for (const TInstructionRow& row : InstructionRows()) {
        SCOPED_TRACE(row.Opcode);
        EXPECT_EQ(Hex(row.Opcode), opcode++);
        const std::array<int, 256> image = ImageOf(row.Example.Code);
        EXPECT_EQ(image[0] >> 4, Hex(row.Opcode));
        // Digits the pattern fixes at 0 are 0 in the example.
        const int digits[3] = {image[0] & 15, image[1] >> 4, image[1] & 15};
        ASSERT_EQ(std::string(row.Operands).size(), 3u);
        for (int i = 0; i < 3; ++i)
            if (row.Operands[i] == '0') {
                EXPECT_EQ(digits[i], 0) << "operand digit " << i;
            }
        // The disassembler names the same mnemonic as the table.
        TArrayStore memory(256);
        memory.SetContents(0, image[0]);
        memory.SetContents(1, image[1]);
        const std::string line = DisassembleLine(memory, 0).substr(12);
        if (row.Form[0] == '\0')
            EXPECT_EQ(line, "invalid");
        else
            EXPECT_EQ(FirstWord(line), FirstWord(row.Form));
        if (row.Example.Source) {
            EXPECT_EQ(FirstWord(row.Example.Source), FirstWord(row.Form));
        }
    }
}

TEST(InstructionTopic, WorkedExamplesGiveTheirBytes)
{
    const char* const expected[] = {"25,8A", "40,25", "D0,52"};
    ASSERT_EQ(WorkedExamples().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(WorkedExamples()[i].Example.Code, expected[i]);
        CheckExample(WorkedExamples()[i].Example);
    }
}

TEST(SyntaxTopic, EveryFormExampleAssemblesAndRunsAsShown)
{
    for (const TSyntaxForm& form : SyntaxForms()) {
        SCOPED_TRACE(form.Form);
        EXPECT_FALSE(form.Examples.empty());
        for (const THelpExample& e : form.Examples)
            CheckExample(e);
    }
    CheckExample(SyntaxProgramExample());
}

TEST(SyntaxTopic, EveryMnemonicHasItsForm)
{
    std::string mnemonics;
    for (const TSyntaxForm& form : SyntaxForms())
        mnemonics += FirstWord(form.Form) + " ";
    EXPECT_EQ(mnemonics, "db org load load load store store move addi addf or and xor ror jmpEQ "
                         "jmpLE jmp halt ");
}

// The tokenizer of the assembler itself, on one text.
struct Tokens {
    TStringLineSource none;
    TAsmParser parser{none};
    std::string text;
    explicit Tokens(std::string t) : text(std::move(t))
    {
        parser.SetText(text.c_str());
        parser.Tokenize();
    }
    const TToken* First() const { return parser.Tokens; }
};

TEST(SyntaxTopic, NumberNotationsHaveTheirValues)
{
    for (const TNumberExample& n : NumberExamples()) {
        SCOPED_TRACE(n.Text);
        Tokens t(n.Text);
        ASSERT_NE(t.First(), nullptr);
        EXPECT_EQ(t.First()->Kind, twNumber);
        EXPECT_EQ(t.First()->End, static_cast<int>(t.text.size()));
        EXPECT_TRUE(t.First()->Valid);
        EXPECT_EQ(t.First()->Value, n.Value);
    }
}

TEST(SyntaxTopic, ClaimsOfTheTextHold)
{
    // What the explanations say about words and numbers.
    const struct {
        const char* text;
        TTokenWhat kind;
        int value; // numbers and registers
    } claims[] = {
        {"ABh", twLabel, 0},   {"0ABh", twNumber, 0xAB},     {"1D", twNumber, 1},
        {"1B", twNumber, 1},   {"1Dh", twNumber, 0x1D},      {"1Bh", twNumber, 0x1B},
        {"R1", twRegister, 1}, {"r1", twRegister, 1},        {"R10", twLabel, 0},
        {"RG", twLabel, 0},    {"LOAD", twMnemonic, mcLoad}, {"Load", twMnemonic, mcLoad},
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(c.text);
        Tokens t(c.text);
        ASSERT_NE(t.First(), nullptr);
        EXPECT_EQ(t.First()->Kind, c.kind);
        if (c.kind != twLabel) {
            EXPECT_EQ(t.First()->Value, c.value);
        }
    }
    // Only decimal numbers can be negative.
    for (const char* malformed : {"-1Fh", "-$1F", "-0x1F", "-101b"}) {
        Tokens t(malformed);
        EXPECT_FALSE(t.First()->Valid) << malformed;
    }
}

TEST(SyntaxTopic, LabelsAreCaseSensitive)
{
    TStringLineSource text("Loop: jmp loop");
    TAsmParser parser(text);
    std::string messages;
    parser.Assemble([&](int, int, const std::string& m) { messages += m; });
    EXPECT_EQ(messages, "Label is not defined: loop");
}

TEST(SyntaxTopic, LegendShowsEachSampleInItsOwnFormat)
{
    for (const THighlightSample& s : HighlightSamples()) {
        SCOPED_TRACE(s.Name);
        Tokens t(s.Sample);
        t.parser.AssignFormats();
        ASSERT_NE(t.First(), nullptr);
        EXPECT_EQ(t.First()->Next, nullptr); // one format over the whole sample
        EXPECT_EQ(t.First()->Format, s.Format);
        const std::string html = FindHelpTopic(203)->Html;
        EXPECT_NE(html.find(Topic::FormatStyle(*s.Format) + "\">" + Topic::Escape(s.Sample)),
                  std::string::npos);
    }
}

TEST(ReferenceTopics, ShowEveryExample)
{
    const std::string instructions = FindHelpTopic(202)->Html;
    for (const TInstructionRow& row : InstructionRows()) {
        EXPECT_NE(instructions.find(Topic::Code(row.Example.Code)), std::string::npos);
        if (row.Example.Source) {
            EXPECT_NE(instructions.find(Topic::Code(row.Example.Source)), std::string::npos)
                << row.Example.Source;
        }
    }
    const std::string syntax = FindHelpTopic(203)->Html;
    for (const TSyntaxForm& form : SyntaxForms())
        for (const THelpExample& e : form.Examples)
            EXPECT_NE(syntax.find(Topic::Code(e.Code)), std::string::npos) << e.Code;
    EXPECT_NE(syntax.find(Topic::CodeBlock(SyntaxProgramExample().Source)), std::string::npos);
}

TEST(ReferenceTopics, DisassemblyExampleIsTheDisassemblersLine)
{
    TArrayStore memory(256);
    memory.SetContents(0, 0x25);
    memory.SetContents(1, 0x8A);
    const std::string line = DisassembleLine(memory, 0);
    EXPECT_EQ(line, "00:  25,8A  load  R5,8A      ;... ($8A=-118)");
    EXPECT_NE(FindHelpTopic(13)->Html.find(Topic::CodeBlock(line)), std::string::npos);
}

} // namespace

namespace {

std::string SampleSource(const std::vector<TSampleLine>& sample)
{
    std::string text;
    for (const TSampleLine& line : sample)
        text += std::string(line.Code) + (line.Comment ? line.Comment : "") + "\n";
    return text;
}

std::string RunPrinting(const std::vector<TSampleLine>& sample, int steps, int* result)
{
    const std::array<int, 256> image = Assemble(SampleSource(sample).c_str());
    Machine m;
    for (int a = 0; a < 256; ++a)
        m.memory.SetContents(a, image[a]);
    std::string printed;
    m.registers.OnCellChanged = [&](TCellStore*, int r, int, int v) {
        if (r == 15)
            printed += static_cast<char>(v);
    };
    *result = ExecOk;
    for (int i = 0; i < steps && *result == ExecOk; ++i)
        *result = m.machine.ExecInstruction();
    return printed;
}

TEST(SamplePrograms, HelloWorldPrintsItsGreetingAndHalts)
{
    int result = 0;
    // The terminator passes through RF too, before the loop ends.
    EXPECT_EQ(RunPrinting(HelloWorldSample(), 10000, &result),
              std::string("\nHello world !!\n    from the\n  Quorbel\n") + '\0');
    EXPECT_EQ(result, ExecHalted);
}

TEST(SamplePrograms, OutputTestCountsUpForever)
{
    int result = 0;
    const std::string printed = RunPrinting(OutputTestSample(), 3 * 300, &result);
    EXPECT_EQ(result, ExecOk);
    ASSERT_GE(printed.size(), 256u);
    for (size_t i = 0; i < 256; ++i)
        EXPECT_EQ(static_cast<unsigned char>(printed[i]), i) << i; // 0 first, then counting up
}

} // namespace
