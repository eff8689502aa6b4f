/*
 * Turns the TOML text of a check file into a TCheckFile, or into one exception that lists what is
 * wrong with it. ReadCheckFile loads the text from disk and hands it to ParseCheckFile, which
 * parses it and lets a TReader walk the resulting tables from the root down through the cases,
 * their setup and expect tables, and their input rows. The reader doesn't stop at a bad value: it
 * notes an error with its position and goes on, so the returned data only counts once Failed has
 * been asked. A case with input rows becomes one finished case per row, so later code sees a flat
 * list.
 */
#include "checks/CheckFile.h"

#include "checks/InputFiles.h"
#include "checks/OutputPattern.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <cstdio>

#include "assembler/ErrorLine.h"

#include "checks/TomlText.h"

namespace {

// Counted after the pattern has been turned into bytes, so a character such as é counts once
// although it takes two bytes in the file.
constexpr size_t MaxPatternLength = 1000;

// The line break goes before each message but the first, so the text doesn't end in one. An empty
// list gives an empty text.
std::string ErrorLines(const std::string& fileName, const std::vector<TCheckFileError>& errors)
{
    std::string text;
    for (const TCheckFileError& e : errors) {
        if (!text.empty())
            text += '\n';
        AppendErrorLine(text, fileName, e.line, e.column, e.message);
    }
    return text;
}

// UTF-8 text to bytes, one per character; nullopt for a character above U+00FF.
std::optional<std::string> TextBytes(std::string_view text)
{
    std::string bytes;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            ++i;
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
            // C2 and C3 are the lead bytes of U+0080 to U+00FF. The lead's low two bits become the
            // top two bits of the result and the second byte gives the lower six: C3 A9 (é) is 3
            // << 6 = C0, or'ed with 29, which makes E9.
            const auto c2 = static_cast<unsigned char>(text[i + 1]);
            bytes += static_cast<char>(((c & 0x03u) << 6) | (c2 & 0x3Fu));
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

// Empty text is not hex. Range relies on this to turn down "80-" and "-80", where one side of the
// dash is empty.
bool IsHex(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

// Call it only on text that IsHex accepts and whose length has been bounded: std::stol throws when
// there are no digits or the number doesn't fit. The callers test the length first in the same
// condition.
int HexValue(std::string_view text)
{
    return static_cast<int>(std::stol(std::string(text), nullptr, 16));
}

// Completes messages of the form "... must be a string, not an integer", which is why each text
// carries its own article.
const char* TypeName(const toml::node& node)
{
    switch (node.type()) {
    case toml::node_type::table: return "a table";
    case toml::node_type::array: return "an array";
    case toml::node_type::string: return "a string";
    case toml::node_type::integer: return "an integer";
    case toml::node_type::floating_point: return "a number with a fraction";
    case toml::node_type::boolean: return "true or false";
    // Dates, times and combined date-times are separate node types in the parser but share this
    // one wording.
    default: return "a date or time";
    }
}

// Holds what must be known across the whole file: the errors so far and the case names already
// used. One reader serves one file, since names left from an earlier file would count as
// duplicates.
class TReader {
public:
    explicit TReader(std::string fileName) : file_{std::move(fileName)} {}

    void Error(const toml::source_region& at, const std::string& message)
    {
        errors_.push_back(
            {static_cast<int>(at.begin.line), static_cast<int>(at.begin.column), message});
    }
    // Must be asked before TakeErrors, which moves the list away.
    bool Failed() const { return !errors_.empty(); }
    // In the order of the file (the parser keeps a table's keys sorted).
    std::vector<TCheckFileError> TakeErrors()
    {
        // Errors arise in the order of the walk, which follows sorted keys and postpones the
        // cases, so they are sorted by line and then column. The stable sort keeps two messages
        // about the same spot in the order they were found.
        std::stable_sort(errors_.begin(), errors_.end(), [](const auto& a, const auto& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
        return std::move(errors_);
    }

    // Returns whatever could be read even after errors. A value that was rejected is left at its
    // default, so the caller has to check Failed before using the result.
    TCheckFile Read(const toml::table& root)
    {
        TCheckFile file;
        file.fileName = file_.fileName;
        std::optional<uint64_t> fileLimit;
        // The cases are only remembered in the loop and read after it. Keys arrive sorted, so
        // "case" comes before "step_limit" and "visibility", and reading the cases at once would
        // miss the file-wide step limit.
        const toml::array* cases = nullptr;
        const toml::node* caseNode = nullptr;
        for (auto&& [key, node] : root) {
            const std::string name = Restored(key.str());
            if (name == "title") {
                if (auto text = String(node, "title"))
                    file.title = *text;
            } else if (name == "description") {
                if (auto text = String(node, "description"))
                    file.description = *text;
            } else if (name == "visibility") {
                file.visibility = Visibility(node);
            } else if (name == "step_limit") {
                fileLimit = StepLimit(node);
            } else if (name == "case") {
                // Kept apart from the array pointer to tell a missing case key from one of the
                // wrong type, which has its own message and leaves the array pointer null.
                caseNode = &node;
                cases = node.as_array();
                if (!cases || !cases->is_array_of_tables())
                    Error(node.source(), "case must be written as [[case]] tables");
            } else {
                Error(key.source(), "unknown key \"" + name +
                                        "\" (a check file holds title, description, "
                                        "visibility, step_limit and [[case]] tables)");
            }
        }
        if (!caseNode) {
            // There is no node to point at, so the message is placed at the start of the file.
            errors_.push_back({1, 1, "no [[case]] in the file"});
            return file;
        }
        // The loop above has already reported this. The return keeps the as_table call below from
        // being dereferenced on an element that isn't a table.
        if (!cases || !cases->is_array_of_tables())
            return file;
        for (auto&& element : *cases)
            ReadCase(*element.as_table(), fileLimit, file.cases);
        // A case's own visibility wins, and the file's fills in the rest. Input rows have become
        // cases by now and carry their case's setting, so they are covered too. If the file gives
        // none either, Default stays.
        for (TCheckCase& c : file.cases)
            if (c.visibility == TVisibility::Default)
                c.visibility = file.visibility;
        return file;
    }

private:
    struct TFile {
        std::string fileName;
    } file_;
    // Filled while reading; an empty list is the only sign of success.
    std::vector<TCheckFileError> errors_;
    std::map<std::string, int> caseNames_; // name -> line, to find a second case of a name

    // Which key of one table named a cell, so that two keys never name the
    // same one ("80" and "80-81"): registers 0-15, PC 16, memory 256 up.
    struct TClaim {
        std::string key;
        int line;
    };
    using TClaims = std::map<int, TClaim>;
    // Records that a key names a cell, or reports the clash. emplace leaves an existing entry
    // alone, so the entry found is the earlier claim: after "80" has taken cell 256 + 128 = 384,
    // "80-81" meets it there and the message quotes "80" and its line.
    void Claim(TClaims& claims, int cell, const std::string& key, const toml::source_region& at)
    {
        const auto [it, fresh] = claims.emplace(cell, TClaim{key, static_cast<int>(at.begin.line)});
        if (fresh)
            return;
        // Undoes the numbering of the claims for the message: 0 to 15 are registers, 16 is the PC,
        // and a memory address comes back by subtracting 256.
        const std::string cellName = cell < 16    ? RegisterName(cell)
                                     : cell == 16 ? std::string("PC")
                                                  : Hex2(cell - 256);
        Error(at, "\"" + key + "\" names " + cellName + " again (\"" + it->second.key +
                      "\" on line " + std::to_string(it->second.line) +
                      " already does): give each cell once");
    }

    TVisibility Visibility(const toml::node& node)
    {
        const auto text = String(node, "visibility");
        if (!text)
            return TVisibility::Default;
        // The accepted words come from VisibilityName, so reading and writing can't drift apart.
        // Default is not in the list, as it stands for a setting that wasn't given. A new
        // enumerator has to be added here and to the message below.
        for (TVisibility v : {TVisibility::Visible, TVisibility::Hidden, TVisibility::AfterDueDate,
                              TVisibility::AfterPublished})
            if (*text == VisibilityName(v))
                return v;
        Error(node.source(), "visibility must be \"visible\", \"hidden\", \"after_due_date\" or "
                             "\"after_published\", not \"" +
                                 *text + "\"");
        return TVisibility::Default;
    }

    // Names are compared over the whole file, with the finished names of input rows among them: a
    // case called "add [1]" clashes with the first unnamed row of a case "add".
    void NameCase(const std::string& name, const toml::source_region& at)
    {
        const auto [it, fresh] = caseNames_.emplace(name, static_cast<int>(at.begin.line));
        if (!fresh)
            Error(at, "a case named \"" + name + "\" is already on line " +
                          std::to_string(it->second) + ": each case needs a name of its own");
    }

    // Like the other typed getters below, it reports a wrong type itself and returns nullopt, so a
    // caller that gets nullopt must not add a second message.
    std::optional<std::string> String(const toml::node& node, const std::string& what)
    {
        if (const auto* s = node.as_string())
            return Restored(s->get());
        Error(node.source(), what + " must be a string, not " + TypeName(node));
        return std::nullopt;
    }

    std::optional<std::string> Bytes(const toml::node& node, const std::string& what)
    {
        const auto text = String(node, what);
        if (!text)
            return std::nullopt;
        // From here on a string is a row of byte values from 00 to FF, no longer UTF-8.
        auto bytes = TextBytes(*text);
        if (!bytes)
            Error(node.source(), what + " may only hold characters U+0000 to U+00FF, "
                                        "one byte each");
        return bytes;
    }

    std::optional<int64_t> Integer(const toml::node& node, const std::string& what)
    {
        if (const auto* i = node.as_integer())
            return i->get();
        Error(node.source(), what + " must be an integer, not " + TypeName(node));
        return std::nullopt;
    }

    // Points add up to a score: a finite number, not negative, small enough
    // that every sum of them is exact in a report.
    void ReadPoints(const toml::node& node, double& points)
    {
        // TOML keeps 2 and 2.0 as different types, and both are accepted as points. On an error
        // the caller's value stays as it was.
        if (const auto* i = node.as_integer()) {
            if (i->get() < 0 || static_cast<double>(i->get()) > MaxCasePoints) {
                Error(node.source(), "points must be between 0 and " +
                                         std::to_string(static_cast<int64_t>(MaxCasePoints)) +
                                         ", not " + std::to_string(i->get()));
                return;
            }
            points = static_cast<double>(i->get());
        } else if (const auto* f = node.as_floating_point()) {
            const double v = f->get();
            // Written as a negated "in range" test because each comparison with nan is false: the
            // inner condition then fails and nan is rejected, where "v < 0 || v > MaxCasePoints"
            // would let it through.
            if (!(v >= 0 && v <= MaxCasePoints)) { // also nan
                char text[32];
                std::snprintf(text, sizeof text, "%g", v);
                Error(node.source(), "points must be between 0 and " +
                                         std::to_string(static_cast<int64_t>(MaxCasePoints)) +
                                         ", not " + text);
                return;
            }
            points = v;
        } else {
            Error(node.source(), std::string("points must be a number, not ") + TypeName(node));
        }
    }

    std::optional<uint64_t> StepLimit(const toml::node& node)
    {
        const auto value = Integer(node, "step_limit");
        if (!value)
            return std::nullopt;
        // Tested while still signed. Cast to unsigned first, -1 would become an enormous limit
        // instead of an error.
        if (*value < 1) {
            Error(node.source(), "step_limit must be at least 1");
            return std::nullopt;
        }
        return static_cast<uint64_t>(*value);
    }

    // A cell's value: 00-FF, or -128..-1 for the two's complement byte.
    std::optional<int> Byte(const toml::node& node, const std::string& what)
    {
        const auto value = Integer(node, what);
        if (!value)
            return std::nullopt;
        if (*value < -128 || *value > 255) {
            Error(node.source(), what + ": value " + std::to_string(*value) +
                                     " is out of range (00-FF, or -128 to -1)");
            return std::nullopt;
        }
        // The mask maps the negative half onto the byte with the same bits: -1 becomes 255 (FF)
        // and -128 becomes 128 (80), while 0 to 255 stay unchanged.
        return static_cast<int>(*value & 0xFF);
    }

    // Keys naming cells: "PC", "R0".."RF", "80", "80-8F". False when the key
    // is none of these (the caller reports it as unknown).
    bool Cell(const toml::key& key, const toml::node& node, TCellValues& registers,
              TCellValues& memory, std::optional<int>& pc, TClaims& claims)
    {
        const std::string name = Restored(key.str());
        // From here on, true means the key was recognised, even if its value or number was wrong
        // and has been reported. Returning false in such a case would add an "unknown key" message
        // to the first one.
        if (name == "PC" || name == "pc") {
            Claim(claims, 16, name, key.source());
            if (auto v = Byte(node, "PC"))
                pc = *v;
            return true;
        }
        // A lone "R" has no digits, so it falls through to the address test, fails there too and
        // ends up as an unknown key.
        if (name.size() >= 2 && (name[0] == 'R' || name[0] == 'r') &&
            IsHex(std::string_view(name).substr(1))) {
            const std::string digits = name.substr(1);
            // The length test comes first and keeps HexValue from seeing a long number. "R0F"
            // passes as register 15 and "R10" is 16, out of range. Since the claim uses the
            // number, "R1" and "r01" count as the same register.
            if (digits.size() > 2 || HexValue(digits) > 15) {
                Error(key.source(), "register " + name + " is out of range (R0-RF)");
                return true;
            }
            Claim(claims, HexValue(digits), name, key.source());
            if (auto v = Byte(node, name))
                registers[HexValue(digits)] = *v;
            return true;
        }
        std::optional<TAddressRange> range = Range(key.str(), key.source(), name);
        // Range has already reported text that looks like an address but is no good, such as "100"
        // or "90-80", so that counts as handled. A word such as "foo" is neither hex nor
        // range-shaped and goes back as unknown.
        if (!range)
            return IsHex(name) || IsRangeShaped(name);
        for (int a = range->first; a <= range->last; ++a) {
            // Claim returns nothing, so a clash shows only in the growing error list. Without the
            // break, a second key over 80-8F could give sixteen messages for one mistake.
            const size_t errors = errors_.size();
            Claim(claims, 256 + a, name, key.source());
            if (errors_.size() != errors)
                break; // one message per key
        }
        StoreCells(*range, name.find('-') != std::string::npos, node, name, memory);
        return true;
    }

    // Looks at the form only, not at size or order: "90-80" is range-shaped although Range refuses
    // it. Callers use this to see whether Range has already given a message.
    static bool IsRangeShaped(std::string_view text)
    {
        const size_t dash = text.find('-');
        return dash != std::string::npos && IsHex(text.substr(0, dash)) &&
               IsHex(text.substr(dash + 1));
    }

    // "80" or "80-8F"; nullopt (with an error when it looks like an address)
    // otherwise.
    std::optional<TAddressRange> Range(std::string_view text, const toml::source_region& at,
                                       const std::string& shown)
    {
        // Without a dash, both parts are the whole text, so "80" becomes the range 80 to 80. Only
        // the first dash splits: in "80-81-82" the last part is "81-82", which isn't hex, so the
        // text is not taken as a range.
        const size_t dash = text.find('-');
        const std::string_view first = text.substr(0, dash);
        const std::string_view last = dash == std::string::npos ? first : text.substr(dash + 1);
        if (!IsHex(first) || !IsHex(last))
            return std::nullopt;
        for (std::string_view part : {first, last}) {
            // At most four digits reach HexValue, so the conversion can't overflow. Leading zeros
            // are fine within that length: "0080" is 80.
            if (part.size() > 4 || HexValue(part) > 0xFF) {
                Error(at, "address " + std::string(part) + " is above FF (in \"" + shown + "\")");
                return std::nullopt;
            }
        }
        TAddressRange range{HexValue(first), HexValue(last)};
        if (range.first > range.last) {
            Error(at, "range \"" + shown + "\" ends before it starts");
            return std::nullopt;
        }
        return range;
    }

    // Gathers the values first and writes to memory only after all checks have passed, so a key
    // with an error changes no cell. The value may be an integer, an array or a string.
    void StoreCells(const TAddressRange& range, bool isRange, const toml::node& node,
                    const std::string& name, TCellValues& memory)
    {
        std::vector<int> values;
        if (node.is_integer()) {
            const auto v = Byte(node, "[" + name + "]");
            if (!v)
                return;
            // A single integer fills the whole range: "80-8F" = 0 gives 143 - 128 + 1 = 16 zeros.
            values.assign(static_cast<size_t>(range.last - range.first + 1), *v);
        } else if (const auto* array = node.as_array()) {
            for (auto&& element : *array) {
                const auto v = Byte(element, "[" + name + "]");
                if (!v)
                    return;
                values.push_back(*v);
            }
        } else if (node.is_string()) {
            const auto bytes = Bytes(node, "[" + name + "]");
            if (!bytes)
                return;
            // Going through unsigned char keeps bytes from 80 up at 128 to 255. A plain char may
            // be signed and would make them negative.
            for (unsigned char c : *bytes)
                values.push_back(c);
        } else {
            Error(node.source(), "[" + name +
                                     "] must be a value, an array of values or a "
                                     "string, not " +
                                     TypeName(node));
            return;
        }
        const int count = static_cast<int>(values.size());
        // A range must be matched exactly, by an array as well as by a string. A single address
        // takes as many values as are given and fills upwards from there: "80" = [1, 2, 3] sets
        // 80, 81 and 82.
        if (isRange && count != range.last - range.first + 1) {
            Error(node.source(), "range " + name + " has " +
                                     std::to_string(range.last - range.first + 1) + " cells but " +
                                     std::to_string(count) + " values");
            return;
        }
        // Tests the last address written: two values from FE end at 254 + 2 - 1 = 255 and fit, two
        // from FF end at 256 and don't.
        if (range.first + count - 1 > 0xFF) {
            Error(node.source(), std::to_string(count) + " values from address " + name +
                                     " go past FF, outside memory");
            return;
        }
        for (int i = 0; i < count; ++i)
            memory[range.first + i] = values[static_cast<size_t>(i)];
    }

    void ReadSetup(const toml::node& node, TSetup& setup)
    {
        const toml::table* table = node.as_table();
        if (!table) {
            Error(node.source(), std::string("setup must be a table, not ") + TypeName(node));
            return;
        }
        // The claims last for this one table. An input row's setup therefore starts afresh and may
        // set a cell that its case has set too.
        TClaims claims;
        for (auto&& [key, value] : *table)
            if (!Cell(key, value, setup.registers, setup.memory, setup.pc, claims))
                Error(key.source(), "unknown key \"" + Restored(key.str()) +
                                        "\" in setup (PC, R0-RF, an address 00-FF or a "
                                        "range such as 80-8F)");
    }

    // The named expectations are tried first, and every other key goes to Cell as a register, the
    // PC or an address. A new key needs a branch here and, to work in input rows, a line in Merge.
    void ReadExpect(const toml::node& node, TExpectation& expect)
    {
        const toml::table* table = node.as_table();
        if (!table) {
            Error(node.source(), std::string("expect must be a table, not ") + TypeName(node));
            return;
        }
        TClaims claims;
        for (auto&& [key, value] : *table) {
            const std::string name = Restored(key.str());
            if (name == "result") {
                const auto text = String(value, "result");
                if (!text)
                    continue;
                if (*text == "halted")
                    expect.result = TExpectedResult::Halted;
                else if (*text == "invalid")
                    expect.result = TExpectedResult::Invalid;
                else if (*text == "any")
                    expect.result = TExpectedResult::Any;
                else
                    Error(value.source(), "result must be \"halted\", \"invalid\" or \"any\", "
                                          "not \"" +
                                              *text + "\"");
            } else if (name == "output") {
                expect.output = Bytes(value, "output");
            } else if (name == "output_contains") {
                expect.outputContains = Bytes(value, "output_contains");
            } else if (name == "output_matches") {
                expect.outputMatches = Bytes(value, "output_matches");
                // The length is checked before the pattern itself, so PatternProblem is never
                // given one above the limit.
                if (expect.outputMatches && expect.outputMatches->size() > MaxPatternLength) {
                    Error(value.source(), "output_matches is longer than " +
                                              std::to_string(MaxPatternLength) + " characters");
                } else if (expect.outputMatches) {
                    if (auto problem = PatternProblem(*expect.outputMatches))
                        Error(value.source(), "output_matches: " + *problem);
                }
            } else if (name == "steps_at_most") {
                const auto v = Integer(value, "steps_at_most");
                // Zero is allowed here, unlike for step_limit. The sign is tested before the cast
                // to unsigned.
                if (v && *v < 0)
                    Error(value.source(), "steps_at_most must not be negative");
                else if (v)
                    expect.stepsAtMost = static_cast<uint64_t>(*v);
            } else if (name == "writes_within") {
                ReadRanges(value, expect);
            } else if (!Cell(key, value, expect.registers, expect.memory, expect.pc, claims)) {
                Error(key.source(), "unknown key \"" + name +
                                        "\" in expect (result, output, output_contains, "
                                        "output_matches, steps_at_most, writes_within, PC, "
                                        "R0-RF, an address 00-FF or a range such as 80-8F)");
            }
        }
    }

    // Accepts a single string or an array of strings, with the same handling for each element.
    void ReadRanges(const toml::node& node, TExpectation& expect)
    {
        std::vector<TAddressRange> ranges;
        auto one = [&](const toml::node& element) {
            const auto text = String(element, "writes_within");
            if (!text)
                return;
            // Range is silent only about text that doesn't look like an address at all, so the
            // second test adds a message for just that case, and "90-80" isn't reported twice.
            if (auto range = Range(*text, element.source(), *text))
                ranges.push_back(*range);
            else if (!IsHex(*text) && !IsRangeShaped(*text))
                Error(element.source(), "writes_within needs address ranges such as \"80-8F\", "
                                        "not \"" +
                                            *text + "\"");
        };
        if (const auto* array = node.as_array()) {
            for (auto&& element : *array)
                one(element);
        } else {
            one(node);
        }
        // Assigned even when the list is empty, so writes_within = [] counts as given and, in an
        // input row, replaces the case's list.
        expect.writesWithin = ranges;
    }

    // A row's set-up and expectations go over the case's.
    static void Merge(TSetup& into, const TSetup& row)
    {
        // Goes cell by cell: if the case sets R1 and R2 and the row sets R2, the result has the
        // case's R1 and the row's R2.
        for (const auto& [k, v] : row.registers)
            into.registers[k] = v;
        for (const auto& [k, v] : row.memory)
            into.memory[k] = v;
        if (row.pc)
            into.pc = row.pc;
    }
    static void Merge(TExpectation& into, const TExpectation& row)
    {
        // Only a value that is present replaces the case's. A row can thus change an expectation
        // but not remove one, and its writes_within list takes the place of the case's list
        // instead of adding to it.
        auto over = [](auto& a, const auto& b) {
            if (b)
                a = b;
        };
        over(into.result, row.result);
        over(into.output, row.output);
        over(into.outputContains, row.outputContains);
        over(into.outputMatches, row.outputMatches);
        over(into.pc, row.pc);
        over(into.stepsAtMost, row.stepsAtMost);
        over(into.writesWithin, row.writesWithin);
        for (const auto& [k, v] : row.registers)
            into.registers[k] = v;
        for (const auto& [k, v] : row.memory)
            into.memory[k] = v;
    }

    // Appends one case to the list, or one for each input row. The work is split in two: the loop
    // reads all the keys of the table, and only then are the rows built from the result.
    void ReadCase(const toml::table& table, std::optional<uint64_t> fileLimit,
                  std::vector<TCheckCase>& cases)
    {
        TCheckCase c;
        // Set before the keys are read, so that a step_limit in the case itself overrides the
        // file's.
        if (fileLimit) {
            c.stepLimit = *fileLimit;
            c.defaultStepLimit = false;
        }
        // True only for a usable name. Together with nameNode it tells a missing name, reported
        // after the loop, from a bad one, which has its message already.
        bool named = false;
        const toml::array* inputs = nullptr;
        const toml::node* nameNode = nullptr;
        for (auto&& [key, node] : table) {
            const std::string name = Restored(key.str());
            if (name == "name") {
                nameNode = &node;
                if (auto text = String(node, "name")) {
                    c.name = *text;
                    named = true;
                    if (text->find_first_not_of(" \t") == std::string::npos) {
                        Error(node.source(), "name must not be empty: it names the case in "
                                             "every report and the CSV");
                        named = false;
                    }
                }
            } else if (name == "description") {
                if (auto text = String(node, "description"))
                    c.description = *text;
            } else if (name == "visibility") {
                c.visibility = Visibility(node);
            } else if (name == "points") {
                ReadPoints(node, c.points);
            } else if (name == "step_limit") {
                if (auto limit = StepLimit(node)) {
                    c.stepLimit = *limit;
                    c.defaultStepLimit = false;
                }
            } else if (name == "setup") {
                ReadSetup(node, c.setup);
            } else if (name == "expect") {
                ReadExpect(node, c.expect);
            } else if (name == "inputs") {
                // Only remembered here. "inputs" sorts before "name", "points" and "setup", so
                // copying the case for its rows at this point would lose those.
                inputs = node.as_array();
                // An empty array is caught first to get its own advice. Setting the pointer to
                // null after either error makes the case go on as one without rows.
                if (inputs && inputs->empty()) {
                    Error(node.source(), "inputs has no rows: give at least one, such as "
                                         "{ setup = { R1 = 1 }, expect = { output = \"1\" } }, "
                                         "or leave inputs out");
                    inputs = nullptr;
                } else if (!inputs || !inputs->is_array_of_tables()) {
                    Error(node.source(), "inputs must be an array of tables such as "
                                         "{ setup = { R1 = 1 }, expect = { output = \"1\" } }");
                    inputs = nullptr;
                }
            } else {
                Error(key.source(), "unknown key \"" + name +
                                        "\" in a case (name, description, points, "
                                        "visibility, step_limit, setup, expect, inputs)");
            }
        }
        if (!named && !nameNode)
            Error(table.source(), "a case needs a name");
        if (!inputs) {
            // nameNode can't be null here, since named is set only where a name node was found.
            if (named)
                NameCase(c.name, nameNode->source());
            cases.push_back(std::move(c));
            return;
        }
        int row = 0;
        for (auto&& element : *inputs) {
            ++row;
            // Each row starts as a full copy of the case, points included: a case worth 2 points
            // with three rows adds 6 to the maximum score.
            TCheckCase rowCase = c;
            // Rows are numbered from 1, and named rows count as well. The second row of "add"
            // becomes "add [2]" if it has no name, whatever the first is called.
            std::string rowName = std::to_string(row);
            // Points at the row until a name of its own is found, so a duplicate is reported where
            // the name was written. The pointer refers into the parsed table, which outlives this
            // loop.
            const toml::source_region* rowAt = &element.source();
            for (auto&& [key, node] : *element.as_table()) {
                const std::string name = Restored(key.str());
                if (name == "name") {
                    if (auto text = String(node, "name")) {
                        rowName = *text;
                        rowAt = &node.source();
                        if (text->find_first_not_of(" \t") == std::string::npos)
                            Error(node.source(), "name must not be empty (leave it out to "
                                                 "number the row)");
                    }
                } else if (name == "description") {
                    if (auto text = String(node, "description"))
                        rowCase.description = *text;
                } else if (name == "setup") {
                    TSetup setup;
                    ReadSetup(node, setup);
                    Merge(rowCase.setup, setup);
                } else if (name == "expect") {
                    TExpectation expect;
                    ReadExpect(node, expect);
                    Merge(rowCase.expect, expect);
                } else {
                    Error(key.source(),
                          "unknown key \"" + name +
                              "\" in an input row (name, description, setup, expect)");
                }
            }
            rowCase.name = c.name + " [" + rowName + "]";
            // Without a usable case name, every such case would yield " [1]" and so on, and the
            // clashes would only add noise to the error already reported.
            if (named)
                NameCase(rowCase.name, *rowAt);
            cases.push_back(std::move(rowCase));
        }
    }
};

} // namespace

// The base class is initialised before errors_, so the message is built while the parameter still
// holds the list; only then is it moved into the member.
ECheckFileError::ECheckFileError(const std::string& fileName, std::vector<TCheckFileError> errors)
    : std::runtime_error(ErrorLines(fileName, errors)), errors_(std::move(errors))
{
}

const char* VisibilityName(TVisibility visibility)
{
    switch (visibility) {
    case TVisibility::Default: return "";
    case TVisibility::Visible: return "visible";
    case TVisibility::Hidden: return "hidden";
    case TVisibility::AfterDueDate: return "after_due_date";
    case TVisibility::AfterPublished: return "after_published";
    }
    // Reached only by a value that is none of the enumerators. Having no default label in the
    // switch lets compilers warn when a new enumerator is left out.
    return "";
}

// Sums over the expanded cases, so each input row counts with its full points. A file without
// cases gives 0.
double TCheckFile::MaxScore() const
{
    double sum = 0;
    for (const TCheckCase& c : cases)
        sum += c.points;
    return sum;
}

// The file name is used only in messages and in the result; nothing is opened here. Any error at
// all means an exception, so a returned file had no complaint from the reader.
TCheckFile ParseCheckFile(const std::string& text, const std::string& fileName)
{
    const toml::table root = ParseToml(text, fileName);
    TReader reader(fileName);
    TCheckFile file = reader.Read(root);
    if (reader.Failed())
        throw ECheckFileError(fileName, reader.TakeErrors());
    return file;
}

TCheckFile ReadCheckFile(const std::filesystem::path& file)
{
    // Takes the path as UTF-8 on every platform, so that names with other letters come out the
    // same in messages. The copy is needed because u8string holds char8_t, not char.
    const std::u8string u8 = file.u8string();
    const std::string name(u8.begin(), u8.end());
    std::error_code ec;
    // Tested before reading so that a folder gets a message of its own. The error_code form makes
    // a failed lookup return false instead of throwing, and the read below then deals with it.
    if (std::filesystem::is_directory(file, ec))
        throw ECheckFileError(name, {{0, 0, "is a folder, not a check file"}});
    std::string problem;
    const std::optional<std::string> text = ReadInputFile(file, problem);
    // Line and column 0 mark an error about the file as a whole. A missing file and the plain
    // "cannot be read" share one wording; another problem with an existing file is passed on as
    // ReadInputFile put it.
    if (!text)
        throw ECheckFileError(name,
                              {{0, 0,
                                problem == "cannot be read" || !std::filesystem::exists(file, ec)
                                    ? std::string("cannot read the check file")
                                    : problem}});
    return ParseCheckFile(*text, name);
}

// Uses the dash notation that Range reads. A range of one cell is written as a single address, not
// as the same address twice.
std::string RangeText(const TAddressRange& range)
{
    return range.first == range.last ? Hex2(range.first)
                                     : Hex2(range.first) + "-" + Hex2(range.last);
}
