// Assembling, memory images, highlighting and checks for the page: the plain
// rooms' own calls, with their results as JavaScript values.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "assembler/Asmparse.h"
#include "assembler/Notes.h"
#include "checks/CheckFile.h"
#include "checks/CheckReports.h"
#include "checks/CheckRunner.h"
#include "machine/CellStore.h"
#include "machine/Disassembler.h"
#include "machine/ProgramFiles.h"

using emscripten::val;

namespace {

// Bytes of a JavaScript string whose characters are all U+0000-U+00FF (a file
// read as Latin-1): one byte per character, as the desktop editor keeps them.
std::string Bytes(const std::string& text)
{
    return text;
}

val IntArray(const std::vector<int>& values)
{
    val array = val::array();
    for (size_t i = 0; i < values.size(); ++i)
        array.set(i, values[i]);
    return array;
}

std::vector<int> Ints(const val& array, size_t count)
{
    std::vector<int> values(count, 0);
    const size_t length = array["length"].as<size_t>();
    for (size_t i = 0; i < count && i < length; ++i)
        values[i] = array[i].as<int>();
    return values;
}

// assemble(source) -> { errors: [{line, column, message}], notes: [{line, column, message}],
// image: [256], sourceLines: [256] } (0-based lines and columns, as the assembler reports
// them); a note follows a line's errors when it names no instruction of this machine.
val Assemble(const std::string& source)
{
    TStringLineSource lines(Bytes(source));
    TAsmParser parser(lines);
    val errors = val::array();
    val notes = val::array();
    int count = 0;
    int noteCount = 0;
    int lastRow = -1;
    const auto note = [&] {
        if (lastRow < 0)
            return;
        if (const auto n = UnknownInstruction(lines, lastRow)) {
            val item = val::object();
            item.set("line", lastRow);
            item.set("column", n->column);
            item.set("message", NoteText(*n));
            notes.set(noteCount++, item);
        }
    };
    parser.Assemble([&](int line, int column, const std::string& message) {
        if (line != lastRow) {
            note();
            lastRow = line;
        }
        val error = val::object();
        error.set("line", line);
        error.set("column", column);
        error.set("message", message);
        errors.set(count++, error);
    });
    note();
    std::vector<int> image(256), sourceLines(256);
    for (int a = 0; a < 256; ++a) {
        image[static_cast<size_t>(a)] = parser.GetByte(a);
        sourceLines[static_cast<size_t>(a)] = parser.SourceLine[static_cast<size_t>(a)];
    }
    val result = val::object();
    result.set("errors", errors);
    result.set("notes", notes);
    result.set("image", IntArray(image));
    result.set("sourceLines", IntArray(sourceLines));
    return result;
}

// The highlighting classes of the editor's six formats.
int FormatClass(const TCharFormat* format)
{
    if (format == &KeywordFormat)
        return 1;
    if (format == &NumericFormat)
        return 2;
    if (format == &StringFormat)
        return 3;
    if (format == &CommentFormat)
        return 4;
    if (format == &ErrorFormat)
        return 5;
    return 0;
}

// highlight(line) -> [start, end, class, ...] over the line's characters, by
// the assembler's own tokenizer and formats.
val Highlight(const std::string& line)
{
    static TStringLineSource none;
    static TAsmParser parser(none);
    const std::string text = Bytes(line);
    parser.SetText(text.c_str());
    parser.Tokenize();
    parser.AssignFormats();
    std::vector<int> spans;
    for (const TToken* t = parser.Tokens; t; t = t->Next) {
        const int kind = FormatClass(t->Format);
        if (kind == 0)
            continue;
        spans.push_back(t->Start);
        spans.push_back(t->End);
        spans.push_back(kind);
    }
    return IntArray(spans);
}

// loadImage(name, bytes) -> { values: [256] } or { error } with the desktop's
// message: the bytes go through the same file reader as File > Open.
val LoadImage(const std::string& name, const std::string& bytes)
{
    std::string file;
    for (const char c : name)
        file += c == '/' ? '_' : c;
    if (file.empty() || file == "." || file == "..")
        file = "image.prg";
    val result = val::object();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        result.set("error", std::string("Cannot open file \"") + name + "\".");
        return result;
    }
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    try {
        TArrayStore memory(256);
        LoadMemoryFile(memory, file);
        result.set("values", IntArray(memory.Values()));
    } catch (const std::exception& e) {
        std::string message = e.what();
        // The reader names the file as it was written here: the user's name.
        if (file != name)
            for (size_t at; (at = message.find("\"" + file + "\"")) != std::string::npos;)
                message.replace(at, file.size() + 2, "\"" + name + "\"");
        result.set("error", message);
    }
    std::remove(file.c_str());
    return result;
}

TArrayStore StoreOf(const val& values)
{
    TArrayStore memory(256);
    const std::vector<int> cells = Ints(values, 256);
    for (int a = 0; a < 256; ++a)
        memory.SetContents(a, cells[static_cast<size_t>(a)]);
    return memory;
}

// imageBytes(values) -> the 1024 bytes of the .prg image, one per character.
std::string ImageBytes(const val& values)
{
    TArrayStore memory = StoreOf(values);
    return MemoryImageBytes(memory);
}

std::string Listing(const val& values, int pc)
{
    TArrayStore memory = StoreOf(values);
    return ListingText(memory, pc);
}

val ComparisonRowsOf(const TCaseOutcome& outcome)
{
    val rows = val::array();
    int n = 0;
    for (const TComparisonRow& row : ComparisonRows(outcome)) {
        val r = val::object();
        r.set("what", row.what);
        r.set("expected", row.expected);
        r.set("actual", row.actual);
        r.set("differs", row.differs);
        rows.set(n++, r);
    }
    return rows;
}

// checkProgram(toml, fileName, values, name) -> { error } for a check file
// that cannot be used, else the Check window's report.
val CheckProgram(const std::string& toml, const std::string& fileName, const val& values,
                 const std::string& name)
{
    val result = val::object();
    TCheckFile checks;
    try {
        checks = ParseCheckFile(toml, fileName);
    } catch (const std::exception& e) {
        result.set("error", std::string(e.what()));
        return result;
    }
    const TProgramImage image = Ints(values, 256);
    const TSubmissionOutcome outcome = CheckImage(checks, image, name);
    int passed = 0;
    val cases = val::array();
    int n = 0;
    for (const TCaseOutcome& c : outcome.cases) {
        passed += c.Passed() ? 1 : 0;
        val item = val::object();
        item.set("name", c.checkCase->name);
        item.set("passed", c.Passed());
        item.set("points", PointsText(c.Score()));
        item.set("maxPoints", PointsText(c.checkCase->points));
        item.set("stop", StopText(c.run, *c.checkCase));
        item.set("rows", ComparisonRowsOf(c));
        cases.set(n++, item);
    }
    result.set("title", checks.title.empty() ? fileName : checks.title);
    result.set("score", PointsText(outcome.Score()));
    result.set("maxScore", PointsText(outcome.MaxScore()));
    result.set("passed", passed);
    result.set("total", static_cast<int>(outcome.cases.size()));
    result.set("cases", cases);
    result.set("report", HumanReport(checks, {outcome}));
    return result;
}

} // namespace

EMSCRIPTEN_BINDINGS(quorbel_files)
{
    emscripten::function("assemble", &Assemble);
    emscripten::function("highlight", &Highlight);
    emscripten::function("loadImage", &LoadImage);
    emscripten::function("imageBytes", &ImageBytes);
    emscripten::function("listing", &Listing);
    emscripten::function("checkProgram", &CheckProgram);
}
