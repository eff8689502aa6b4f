/*
 * Builds the text of a check file from runs of a model program, either as one default case or on
 * top of an existing check file. InitCheckFile reads the base twice: as parsed cases, which
 * TInitWriter runs, and as a TOML tree, from which the teacher's own keys are copied. For each
 * case or row, NamedCells gathers the cells its expect table names, and Expect puts the measured
 * lines after those Unmeasured keeps. The two readings are matched by position alone, so cases and
 * rows must be walked in file order.
 */
#include "checks/CheckInit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "checks/CheckReports.h"
#include "checks/TomlText.h"

namespace {

// A TOML string of text as the file wrote it (UTF-8 kept as it is).
std::string TomlText(const std::string& text)
{
    std::string out = "\"";
    // The bytes must be unsigned: where char is signed, each byte of a multi-byte UTF-8 character
    // would be negative, pass the test below 0x20 and be escaped.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\u%04X", c);
                out += esc;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

// Output bytes: one character U+0000-U+00FF each.
std::string TomlBytes(const std::string& bytes)
{
    return Quoted(bytes, TQuoting::Toml);
}

// TOML lets a key of ASCII letters, digits, _ and - stand bare, so B0-B7 stays as it is; any other
// key, the empty one included, has to be quoted.
std::string Key(const std::string& key)
{
    const bool bare =
        !key.empty() && key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                              "0123456789_-") == std::string::npos;
    return bare ? key : TomlText(key);
}

std::string Byte(int value)
{
    return "0x" + Hex2(value);
}

// A value the teacher wrote, written again as TOML.
std::string Value(const toml::node& node)
{
    if (const auto* s = node.as_string())
        return TomlText(Restored(s->get()));
    if (const auto* i = node.as_integer()) {
        // An integer written in hexadecimal stays so: 0x5 comes out as 0x05. The cast to unsigned
        // would turn a negative number into a huge one, so that takes the decimal path.
        if ((i->flags() & toml::value_flags::format_as_hexadecimal) != toml::value_flags::none &&
            i->get() >= 0) {
            char text[32];
            std::snprintf(text, sizeof text, "0x%02llX", static_cast<unsigned long long>(i->get()));
            return text;
        }
        return std::to_string(i->get());
    }
    if (const auto* f = node.as_floating_point()) {
        char text[32]; // the shortest of these that reads back as the same number
        // Fifteen digits are enough for 0.1. But 0.30000000000000004 prints as 0.3, reads back as
        // another number and is printed again with seventeen digits, which suffice for any finite
        // double.
        std::snprintf(text, sizeof text, "%.15g", f->get());
        if (std::strtod(text, nullptr) != f->get())
            std::snprintf(text, sizeof text, "%.17g", f->get());
        return text;
    }
    if (const auto* b = node.as_boolean())
        return b->get() ? "true" : "false";
    if (const auto* a = node.as_array()) {
        std::string out = "[";
        for (size_t k = 0; k < a->size(); ++k)
            out += (k ? ", " : "") + Value(*a->get(k));
        return out + "]";
    }
    if (const auto* t = node.as_table()) {
        std::string out = "{";
        bool first = true;
        for (auto&& [key, value] : *t) {
            out +=
                std::string(first ? " " : ", ") + Key(Restored(key.str())) + " = " + Value(value);
            first = false;
        }
        return out + (first ? "}" : " }");
    }
    return "\"\"";
}

const toml::table* TableAt(const toml::table* table, const char* key)
{
    return table ? table->get_as<toml::table>(key) : nullptr;
}

// Tells cells by exclusion: a key outside these six is taken for a register, PC or address.
// NamedCells skips it without a message if ParseExpectCells cannot read it.
bool IsCellKey(const std::string& key)
{
    return key != "result" && key != "output" && key != "output_contains" &&
           key != "output_matches" && key != "steps_at_most" && key != "writes_within";
}

// What an expect table names of the measured cells.
void NamedCells(const toml::table* expect, TExpectCells& cells)
{
    if (!expect)
        return;
    std::string problem;
    for (auto&& [key, value] : *expect) {
        const std::string name = Restored(key.str());
        if (IsCellKey(name))
            if (auto one = ParseExpectCells(name, problem))
                cells.Add(*one);
    }
}

// The lines of an expect table kept as the teacher wrote them: nothing a
// model run measures.
std::string Unmeasured(const toml::table* expect)
{
    std::string out;
    if (!expect)
        return out;
    for (auto&& [key, value] : *expect) {
        const std::string name = Restored(key.str());
        if (name == "output_contains" || name == "output_matches" || name == "writes_within" ||
            (name == "result" && value.value<std::string>() == "any"))
            out += Key(name) + " = " + Value(value) + "\n";
    }
    return out;
}

// "B0-B7 = [...]" for neighbouring cells, "80 = 0x05" for one.
void WriteMemory(const std::set<int>& addresses, const std::vector<int>& memory,
                 const std::string& prefix, std::string& out)
{
    // The set is sorted, so neighbours follow each other. For 80, 81, 82 and 90 the inner loop
    // moves last to 82 and end to 90; one range is written, and the next round writes 90 alone.
    // memory needs an element for each address in the set.
    for (auto it = addresses.begin(); it != addresses.end();) {
        auto end = std::next(it);
        int last = *it;
        while (end != addresses.end() && *end == last + 1)
            last = *end++;
        if (last == *it) {
            out += prefix + Hex2(*it) + " = " + Byte(memory[static_cast<size_t>(*it)]) + "\n";
        } else {
            std::string values;
            for (int a = *it; a <= last; ++a)
                values += (a == *it ? "" : ", ") + Byte(memory[static_cast<size_t>(a)]);
            out += prefix + RangeText({*it, last}) + " = [" + values + "]\n";
        }
        it = end;
    }
}

class TInitWriter {
public:
    TInitWriter(const TProgramImage& model, const TInitOptions& options)
        : model_{model}, options_{options}
    {
    }

    // The measured expectations of one run, over the keys the teacher keeps.
    // own: the expect table of the case or row that gets them (may be null);
    // named: the cells the file names for this run.
    std::string Expect(const TCheckCase& c, const toml::table* own, const TExpectCells& named,
                       bool resultHere)
    {
        const TCaseRun run = RunCase(model_, c);
        // After any other end the output goes only into a comment and steps_at_most is left out,
        // as both would depend on where the run was cut off.
        const bool stopped = run.stop == TStop::Halted || run.stop == TStop::Invalid;
        std::string out = Unmeasured(own);
        const bool anyResult = c.expect.Result() == TExpectedResult::Any;
        // Where "any" is expected, Unmeasured has kept the line already or the row takes it from
        // its case. A second result key in one table would be a TOML error.
        if (resultHere && !anyResult) {
            if (!stopped)
                out += "# the model did not stop: " + StopText(run, c) + "\nresult = \"any\"\n";
            else
                out += std::string("result = \"") +
                       (run.stop == TStop::Halted ? "halted" : "invalid") + "\"\n";
        }
        // For a row, own is the row's table, so an output given by its case does not count here.
        // With a pattern and no output of its own, the table gets the measured output as a
        // comment.
        const bool ownOutput = own && own->contains("output");
        const bool pattern = c.expect.outputContains || c.expect.outputMatches;
        if (!stopped)
            out += "# where the run was stopped, the output was " + TomlBytes(run.output) + "\n";
        else if (pattern && !ownOutput)
            out += "# output = " + TomlBytes(run.output) + " (the pattern above is kept)\n";
        else
            out += "output = " + TomlBytes(run.output) + "\n";
        if (stopped) {
            // Twice the model's steps, but not above the case's limit: 40 steps give 80, while
            // 60000 steps under a limit of 100000 give 100000.
            const uint64_t most = std::min<uint64_t>(2 * run.steps, c.stepLimit);
            out += "# the model took " + std::to_string(run.steps) + " steps; " +
                   std::to_string(most) +
                   (most < 2 * run.steps ? " (the step limit)" : " (twice that)") +
                   " leaves room for other correct solutions\nsteps_at_most = " +
                   std::to_string(most) + "\n";
        }
        // Cells from the options replace those the file names; they are not added to them.
        // Candidates makes its suggestions only when there is no such list and no cell is named.
        const TExpectCells cells = options_.expect ? *options_.expect : named;
        if (cells.pc)
            out += "PC = " + Byte(run.pc) + "\n";
        for (int r : cells.registers)
            out += RegisterName(r) + " = " + Byte(run.registers[static_cast<size_t>(r)]) + "\n";
        WriteMemory(cells.memory, run.memory, "", out);
        if (!options_.expect && cells.Empty())
            out += Candidates(run);
        return out;
    }

    // What the model changed, for the teacher to keep or delete.
    static std::string Candidates(const TCaseRun& run)
    {
        std::string out;
        std::set<int> stored;
        for (int a = 0; a < 256; ++a)
            if (run.stored[static_cast<size_t>(a)])
                stored.insert(a);
        bool any = !stored.empty();
        // Bit r of registersWritten stands for register r: 0x0009 lists R0 and R3. The loops end
        // before 15 because a write to RF is output, which Expect has already written.
        for (int r = 0; r < 15; ++r)
            any = any || ((run.registersWritten >> r) & 1u) != 0;
        if (!any)
            return out;
        out += "# what the model wrote (RF is the output): keep a line to check it\n";
        for (int r = 0; r < 15; ++r)
            if ((run.registersWritten >> r) & 1u)
                out += "# " + RegisterName(r) + " = " +
                       Byte(run.registers[static_cast<size_t>(r)]) + "\n";
        WriteMemory(stored, run.memory, "# ", out);
        return out;
    }

private:
    const TProgramImage& model_;
    const TInitOptions& options_;
};

void Line(std::string& out, const toml::table& table, const char* key)
{
    if (const toml::node* node = table.get(key))
        out += std::string(key) + " = " + Value(*node) + "\n";
}

// A missing or empty table gets no header either. toml++ walks a table in key order, so the lines
// come out sorted.
void Table(std::string& out, const std::string& header, const toml::table* table)
{
    if (!table || table->empty())
        return;
    out += header + "\n";
    for (auto&& [key, value] : *table)
        out += Key(Restored(key.str())) + " = " + Value(value) + "\n";
}

} // namespace

void TExpectCells::Add(const TExpectCells& other)
{
    registers.insert(other.registers.begin(), other.registers.end());
    memory.insert(other.memory.begin(), other.memory.end());
    pc = pc || other.pc;
}

std::optional<TExpectCells> ParseExpectCells(const std::string& text, std::string& problem)
{
    TExpectCells cells;
    auto hex = [](std::string_view digits, int most) -> std::optional<int> {
        if (digits.empty() || digits.size() > 2 ||
            digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
            return std::nullopt;
        const int v = std::stoi(std::string(digits), nullptr, 16);
        return v <= most ? std::optional<int>(v) : std::nullopt;
    };
    size_t start = 0;
    // The test is <= so that an empty last item is still read: "R3," and an empty text are
    // refused. After the last item start lies past the end, which stops the loop.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string_view item = std::string_view(text).substr(
            start, comma == std::string::npos ? comma : comma - start);
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
        const size_t dash = item.find('-');
        const std::string_view first = item.substr(0, dash);
        const std::string_view last =
            dash == std::string_view::npos ? first : item.substr(dash + 1);
        // Both ends need the R. R3-5 is therefore read as addresses, where R3 is no hexadecimal
        // number, and is refused. Without a dash, last equals first.
        const bool isRegister =
            first.size() >= 2 && (first[0] == 'R' || first[0] == 'r') &&
            (last == first || (last.size() >= 2 && (last[0] == 'R' || last[0] == 'r')));
        if (item == "PC" || item == "pc") {
            cells.pc = true;
            continue;
        }
        std::optional<int> from, to;
        if (isRegister) {
            from = hex(first.substr(1), 15);
            to = hex(last.substr(1), 15);
        } else {
            from = hex(first, 255);
            to = hex(last, 255);
        }
        if (!from || !to || *from > *to) {
            problem = "\"" + std::string(item) +
                      "\" is no register (R0-RF), PC, address (00-FF) or range such as B0-B7";
            return std::nullopt;
        }
        for (int k = *from; k <= *to; ++k)
            (isRegister ? cells.registers : cells.memory).insert(k);
    }
    return cells;
}

std::string InitCheckFile(const TProgramImage& model, const std::string& modelName,
                          const TInitBase* base, const TInitOptions& options)
{
    TInitWriter writer(model, options);
    std::string out = "# Written by vantle-cli check --init from " + modelName +
                      ": the model solution's own results.\n"
                      "# Keep what matters for the assignment and delete the rest.\n";
    // Without a base, a default TCheckCase is run: no set-up, the default step limit and no named
    // cells.
    if (!base) {
        TCheckCase c;
        c.name = "model run";
        out += "title = " + TomlText(modelName) + "\n\n[[case]]\nname = \"model run\"\n" +
               "step_limit = " + std::to_string(c.stepLimit) + "\n[case.expect]\n" +
               writer.Expect(c, nullptr, {}, true);
        return out;
    }
    // This call comes first because it throws for a base that is no valid check file; the
    // unchecked as_table calls below rely on that.
    const TCheckFile checks = ParseCheckFile(base->text, base->fileName);
    const toml::table root = ParseToml(base->text, base->fileName);
    // These keys must come before the first [[case]], as a TOML key belongs to the header above
    // it. For the same reason a case's own keys are written before its set-up.
    for (const char* key : {"title", "description", "visibility", "step_limit"})
        Line(out, root, key);
    size_t next = 0; // the parsed cases follow the file's cases and rows in order
    const toml::array* cases = root.get_as<toml::array>("case");
    for (size_t k = 0; cases && k < cases->size(); ++k) {
        const toml::table& table = *cases->get(k)->as_table();
        out += "\n[[case]]\n";
        for (const char* key : {"name", "description", "points", "visibility", "step_limit"})
            Line(out, table, key);
        Table(out, "[case.setup]", TableAt(&table, "setup"));
        const toml::table* expect = TableAt(&table, "expect");
        TExpectCells named;
        NamedCells(expect, named);
        const toml::array* rows = table.get_as<toml::array>("inputs");
        if (!rows) {
            // next moves on once for a case without rows and once for each row; a step too few or
            // too many would put one case's results under another.
            out += "[case.expect]\n" + writer.Expect(checks.cases[next++], expect, named, true);
            continue;
        }
        // The case keeps what is not measured; each row gets its own measures.
        const std::string kept = Unmeasured(expect);
        if (!kept.empty())
            out += "[case.expect]\n" + kept;
        for (size_t r = 0; r < rows->size(); ++r) {
            const toml::table& row = *rows->get(r)->as_table();
            out += "\n[[case.inputs]]\n";
            Line(out, row, "name");
            Line(out, row, "description");
            Table(out, "[case.inputs.setup]", TableAt(&row, "setup"));
            const toml::table* rowExpect = TableAt(&row, "expect");
            // A row starts from its case's cells and adds its own: with 80 in the case and R3 in
            // the row, both are written for that row.
            TExpectCells rowNamed = named;
            NamedCells(rowExpect, rowNamed);
            out += "[case.inputs.expect]\n" +
                   writer.Expect(checks.cases[next++], rowExpect, rowNamed, true);
        }
    }
    return out;
}
