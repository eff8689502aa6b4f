/*
 * Turns the outcomes of a check run into report texts: for people, and as JSON, JUnit XML, TAP,
 * Gradescope results and CSV. Each report walks its cases in the order given and returns one
 * string; nothing is kept between calls. Json, Xml and Yaml clean the text as UTF-8 before they
 * escape it, while Csv only quotes. ExplainedLines joins ContextLines and FailureLines, so that
 * several reports word a failed case alike. The run of a case is read only where ran is true.
 */
#include "checks/CheckReports.h"

#include <cstdio>
#include <iterator>
#include <string_view>

namespace {

// Valid UTF-8 passes; a stray byte becomes U+FFFD, so every report is valid text.
std::string CleanUtf8(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 shifted right by 5 is 6, so two bytes. A
        // continuation byte such as 0xA9 in this place fits no pattern, and 0 marks it as stray.
        size_t length = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 0;
        // The end of the text is tested before any following byte is read, so a character cut off
        // there counts as stray.
        bool ok = length > 0 && i + length <= text.size();
        for (size_t k = 1; ok && k < length; ++k)
            ok = (static_cast<unsigned char>(text[i + k]) >> 6) == 2;
        if (ok) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so the next is judged anew: 0xC3 followed by A gives
            // U+FFFD and then A.
            ++i;
        }
    }
    return out;
}

std::string Json(const std::string& text)
{
    return Quoted(CleanUtf8(text), TQuoting::Json);
}

// Output bytes as a JSON string: each byte the character of that number.
std::string JsonBytes(const std::string& bytes)
{
    // Given the raw bytes, CleanUtf8 would replace stray ones from 0x80 up by U+FFFD and their
    // values would be lost. Here 0xE9 becomes 0xC3 0xA9, the character U+00E9, whose number is the
    // byte again.
    std::string text;
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return Json(text);
}

std::string Xml(const std::string& text)
{
    std::string out;
    for (unsigned char c : CleanUtf8(text)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // XML 1.0 cannot hold most control characters, not even as references, so they come
            // out as visible text: the escape byte as the four characters \x1B.
            if (c < 0x20 && c != '\n' && c != '\t') {
                char esc[8];
                std::snprintf(esc, sizeof esc, "\\x%02X", c);
                out += esc;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

// A cell a spreadsheet would run as a formula (a file named
// "=HYPERLINK(...).asm") starts with an apostrophe: it shows as text.
std::string Csv(const std::string& given)
{
    const bool formula =
        !given.empty() && std::string_view("=+-@\t\r").find(given[0]) != std::string_view::npos;
    // The apostrophe goes in before the test for quoting, so both can apply: =A1,B1 gets the
    // apostrophe and then, for its comma, quotes around the whole.
    const std::string text = formula ? "'" + given : given;
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string out = "\"";
    for (char c : text)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// JsonReport puts these names between quotes without escaping them, so they must stay plain. As
// the switch has no default, a compiler can warn when TStop gains a value.
const char* StopName(TStop stop)
{
    switch (stop) {
    case TStop::Halted: return "halted";
    case TStop::Invalid: return "invalid";
    case TStop::StepLimit: return "limit";
    case TStop::Loop: return "loop";
    case TStop::Error: return "error";
    }
    return "";
}

// What the case is about and how it starts, above what went wrong.
std::vector<std::string> ContextLines(const TCheckCase& c)
{
    std::vector<std::string> lines;
    if (!c.description.empty())
        lines.push_back(c.description);
    lines.push_back("set-up: " + SetupText(c.setup));
    return lines;
}

// The lines that explain a failed case: what failed, then how the run ended.
std::vector<std::string> FailureLines(const TSubmissionOutcome& s, const TCaseOutcome& c)
{
    std::vector<std::string> lines;
    // A case that did not run is explained by the problems of its submission. The fallback text
    // keeps the result from being empty, since JunitReport calls front on it.
    if (!c.ran) {
        lines = s.problems;
        if (lines.empty())
            lines.push_back("the program could not be loaded");
        return lines;
    }
    // This path gives at least one line too: a failed result, or else how the run ended. The test
    // needs the exact text "result" in what.
    bool resultFailed = false;
    for (const TFailure& f : c.failures) {
        lines.push_back(f.what + ": " + FailureText(f));
        resultFailed = resultFailed || f.what == "result";
    }
    if (!resultFailed) // a failed result already says how the run ended
        lines.push_back("run: " + StopText(c.run, *c.checkCase));
    return lines;
}

// The set-up, description and failure in one text.
std::vector<std::string> ExplainedLines(const TSubmissionOutcome& s, const TCaseOutcome& c)
{
    std::vector<std::string> lines = ContextLines(*c.checkCase);
    for (std::string& line : FailureLines(s, c))
        lines.push_back(std::move(line));
    return lines;
}

// A YAML scalar that YAMLish (Perl's prove) and full YAML parsers read alike:
// single quotes, a quote doubled, on one line.
std::string Yaml(const std::string& text)
{
    // Within single quotes YAML has no escape but the doubled quote: it's becomes 'it''s'. A
    // control character can therefore only be replaced, here by a space.
    std::string out = "'";
    for (char c : CleanUtf8(text)) {
        if (c == '\'')
            out += "''";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            out += ' ';
        else
            out += c;
    }
    return out + "'";
}

// Jenkins reads a classname's last dot as package and class: "alice.asm"
// would show as package "alice", class "asm".
std::string ClassName(const std::string& file)
{
    std::string name = file;
    for (char& c : name)
        if (c == '.')
            c = '_';
    return name;
}

// Fixed notation keeps short times readable: 0.000012 rather than 1.2e-05.
std::string Seconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", seconds);
    return text;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

size_t DefaultLimitCases(const TCheckFile& checks)
{
    size_t n = 0;
    for (const TCheckCase& c : checks.cases)
        n += c.defaultStepLimit;
    return n;
}

} // namespace

std::string SetupText(const TSetup& setup)
{
    std::vector<std::string> parts;
    if (setup.pc)
        parts.push_back("PC = " + Hex2(*setup.pc));
    for (const auto& [r, v] : setup.registers)
        parts.push_back(RegisterName(r) + " = " + Hex2(v));
    // Cells in a row as one range: "80-82 = 01 02 03".
    for (auto it = setup.memory.begin(); it != setup.memory.end();) {
        auto end = std::next(it);
        int last = it->first;
        // The map is sorted by address, so a gap ends the range: cells 80, 81 and 83 give one part
        // for 80-81 and another for 83.
        while (end != setup.memory.end() && end->first == last + 1) {
            last = end->first;
            ++end;
        }
        std::string values;
        for (auto cell = it; cell != end; ++cell)
            values += (values.empty() ? "" : " ") + Hex2(cell->second);
        parts.push_back(RangeText({it->first, last}) + " = " + values);
        it = end;
    }
    if (parts.empty())
        return "none (the program as loaded)";
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

// Ten significant digits drop the noise of binary fractions: 0.1 + 0.2 prints as 0.3, and
// MaxCasePoints as 1000000. The JSON reports use the text unquoted, as a number.
std::string PointsText(double points)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", points);
    return text;
}

std::string FailureText(const TFailure& failure)
{
    return "expected " + failure.expected + ", got " + failure.actual;
}

std::string HumanReport(const TCheckFile& checks, const TOutcomes& outcomes)
{
    std::string out;
    // A count of zero is false, so the note is left out when each case has a limit from the file.
    if (const size_t n = DefaultLimitCases(checks))
        out += "note: " + std::to_string(n) + (n == 1 ? " case gives" : " cases give") +
               " no step_limit; the default limit of " + std::to_string(DefaultCaseStepLimit) +
               " steps applies\n";
    size_t allPassed = 0;
    for (const TSubmissionOutcome& s : outcomes) {
        size_t passed = 0;
        for (const TCaseOutcome& c : s.cases)
            passed += c.Passed();
        allPassed += s.AllPassed();
        out += s.file + ": " + PointsText(s.Score()) + "/" + PointsText(s.MaxScore()) +
               " points, " + std::to_string(passed) + " of " + std::to_string(s.cases.size()) +
               " cases passed\n";
        for (const std::string& problem : s.problems)
            out += "  " + problem + "\n";
        for (const TCaseOutcome& c : s.cases) {
            out += std::string(c.Passed() ? "  pass  " : "  FAIL  ") + c.checkCase->name + " (" +
                   PointsText(c.Score()) + "/" + PointsText(c.checkCase->points) + ")\n";
            // A case that did not run would be explained by the submission's problems, which are
            // already printed once above the cases.
            if (c.Passed() || !c.ran)
                continue;
            for (const std::string& line : ExplainedLines(s, c))
                out += "        " + line + "\n";
        }
    }
    if (outcomes.size() > 1)
        out += std::to_string(allPassed) + " of " + std::to_string(outcomes.size()) +
               " submissions passed every case\n";
    return out;
}

// The JSON is put together by hand: free text must pass through Json or JsonBytes, while numbers
// and booleans go in bare. Each separator is written before an element other than the first, so no
// trailing comma appears, which JSON forbids.
std::string JsonReport(const TCheckFile& checks, const TOutcomes& outcomes)
{
    std::string out = "{\"checks\": " + Json(checks.fileName) +
                      ", \"title\": " + Json(checks.title) +
                      ", \"description\": " + Json(checks.description) +
                      ", \"max_score\": " + PointsText(checks.MaxScore()) + ", \"submissions\": [";
    for (size_t i = 0; i < outcomes.size(); ++i) {
        const TSubmissionOutcome& s = outcomes[i];
        out += std::string(i ? ", " : "") + "{\"file\": " + Json(s.file) +
               ", \"score\": " + PointsText(s.Score()) +
               ", \"max_score\": " + PointsText(s.MaxScore()) +
               ", \"passed\": " + (s.AllPassed() ? "true" : "false") + ", \"problems\": [";
        for (size_t p = 0; p < s.problems.size(); ++p)
            out += (p ? ", " : "") + Json(s.problems[p]);
        out += "], \"cases\": [";
        for (size_t k = 0; k < s.cases.size(); ++k) {
            const TCaseOutcome& c = s.cases[k];
            out +=
                std::string(k ? ", " : "") + "{\"name\": " + Json(c.checkCase->name) +
                ", \"description\": " + Json(c.checkCase->description) +
                ", \"setup\": " + Json(SetupText(c.checkCase->setup)) +
                ", \"points\": " + PointsText(c.checkCase->points) +
                ", \"score\": " + PointsText(c.Score()) +
                ", \"passed\": " + (c.Passed() ? "true" : "false") +
                ", \"step_limit\": " + std::to_string(c.checkCase->stepLimit) +
                ", \"default_step_limit\": " + (c.checkCase->defaultStepLimit ? "true" : "false");
            // Without a run, result is null and the fields from steps to loop are missing, so a
            // reader of the report has to test result first.
            if (c.ran) {
                out += std::string(", \"result\": \"") + StopName(c.run.stop) +
                       "\", \"steps\": " + std::to_string(c.run.steps) +
                       ", \"stopped\": " + Json(StopText(c.run, *c.checkCase)) +
                       ", \"output\": " + JsonBytes(c.run.output) +
                       ", \"pc\": " + std::to_string(c.run.pc) + ", \"registers\": [";
                for (size_t r = 0; r < c.run.registers.size(); ++r)
                    out += (r ? ", " : "") + std::to_string(c.run.registers[r]);
                out += "]";
                if (c.run.loop)
                    out += ", \"loop\": {\"start\": " + std::to_string(c.run.loop->start) +
                           ", \"length\": " + std::to_string(c.run.loop->length) +
                           ", \"writes_output\": " + (c.run.loop->writesOutput ? "true" : "false") +
                           "}";
            } else {
                out += ", \"result\": null";
            }
            out += ", \"failures\": [";
            for (size_t f = 0; f < c.failures.size(); ++f)
                out += std::string(f ? ", " : "") + "{\"what\": " + Json(c.failures[f].what) +
                       ", \"expected\": " + Json(c.failures[f].expected) +
                       ", \"actual\": " + Json(c.failures[f].actual) + "}";
            out += "]}";
        }
        out += "]}";
    }
    return out + "]}\n";
}

std::string JunitReport(const TCheckFile& checks, const TOutcomes& outcomes)
{
    // A submission that cannot be read or assembled is an error of the
    // program under test, not a failed expectation.
    struct TCounts {
        size_t tests = 0, failures = 0, errors = 0;
        double seconds = 0;
        void Add(const TCaseOutcome& c)
        {
            ++tests;
            // ran decides between failure and error, so a case never counts as both. Three cases
            // of a program that could not be loaded give 3 tests, 0 failures and 3 errors.
            failures += c.ran && !c.Passed();
            errors += !c.ran;
            seconds += c.seconds;
        }
        std::string Attributes() const
        {
            return " tests=\"" + std::to_string(tests) + "\" failures=\"" +
                   std::to_string(failures) + "\" errors=\"" + std::to_string(errors) +
                   "\" time=\"" + Seconds(seconds) + "\"";
        }
    };
    // The totals stand in the opening tags, ahead of the cases they count, so each level is summed
    // in a loop of its own before its tag is written.
    TCounts all;
    for (const TSubmissionOutcome& s : outcomes)
        for (const TCaseOutcome& c : s.cases)
            all.Add(c);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=\"" +
                      Xml(checks.title.empty() ? checks.fileName : checks.title) + "\"" +
                      all.Attributes() + ">\n";
    for (const TSubmissionOutcome& s : outcomes) {
        TCounts suite;
        for (const TCaseOutcome& c : s.cases)
            suite.Add(c);
        out += "  <testsuite name=\"" + Xml(s.file) + "\"" + suite.Attributes() +
               ">\n    <properties>\n      <property name=\"score\" value=\"" +
               PointsText(s.Score()) + "\"/>\n      <property name=\"max_score\" value=\"" +
               PointsText(s.MaxScore()) + "\"/>\n    </properties>\n";
        for (const TCaseOutcome& c : s.cases) {
            out += "    <testcase classname=\"" + Xml(ClassName(s.file)) + "\" name=\"" +
                   Xml(c.checkCase->name) + "\" time=\"" + Seconds(c.seconds) + "\"";
            if (c.Passed()) {
                out += "/>\n";
                continue;
            }
            // front is valid because FailureLines returns at least one line on both of its paths.
            // The message holds that first line alone; the element's text adds the set-up and the
            // remaining lines.
            const std::vector<std::string> failure = FailureLines(s, c);
            const char* element = c.ran ? "failure" : "error";
            out += ">\n      <" + std::string(element) + " message=\"" + Xml(failure.front()) +
                   "\" type=\"" + (c.ran ? "check" : "program") + "\">" +
                   Xml(Joined(ExplainedLines(s, c))) + "</" + element + ">\n    </testcase>\n";
        }
        out += "  </testsuite>\n";
    }
    return out + "</testsuites>\n";
}

std::string TapReport(const TCheckFile& checks, const TOutcomes& outcomes)
{
    (void)checks;
    // The plan line comes first and must match the number of test lines, so the cases are counted
    // beforehand. number runs on across submissions: with two submissions of three cases, the plan
    // is 1..6 and the second one starts at 4.
    size_t tests = 0;
    for (const TSubmissionOutcome& s : outcomes)
        tests += s.cases.size();
    std::string out = "TAP version 13\n1.." + std::to_string(tests) + "\n";
    size_t number = 0;
    for (const TSubmissionOutcome& s : outcomes) {
        for (const TCaseOutcome& c : s.cases) {
            std::string description = s.file + ": " + c.checkCase->name;
            std::string safe;
            for (char ch : description)
                safe += ch == '#'    ? std::string("\\#")
                        : ch == '\n' ? std::string(" ")
                                     : std::string(1, ch);
            out += std::string(c.Passed() ? "ok " : "not ok ") + std::to_string(++number) + " - " +
                   safe + "\n";
            if (c.Passed())
                continue;
            // The lines from --- to ... form the YAML block that TAP 13 ties to the test line
            // above; the indent sets it apart from the next test.
            out += "  ---\n  points: " + PointsText(c.checkCase->points) + "\n";
            if (!c.checkCase->description.empty())
                out += "  description: " + Yaml(c.checkCase->description) + "\n";
            out += "  setup: " + Yaml(SetupText(c.checkCase->setup)) + "\n  failures:\n";
            // Hashes, not "what: ..." texts: YAMLish reads an item with a colon as a hash.
            for (const TFailure& f : c.failures)
                out += "    - what: " + Yaml(f.what) + "\n      expected: " + Yaml(f.expected) +
                       "\n      got: " + Yaml(f.actual) + "\n";
            if (c.ran)
                out += "  run: " + Yaml(StopText(c.run, *c.checkCase)) + "\n";
            out += "  ...\n";
        }
    }
    return out;
}

std::string GradescopeReport(const TCheckFile& checks, const TSubmissionOutcome& outcome)
{
    // Every text is plain: Gradescope shows it as written, not as HTML or Markdown.
    std::string out = "{\"score\": " + PointsText(outcome.Score()) +
                      ", \"output\": " + Json(Joined(outcome.problems)) +
                      ", \"output_format\": \"text\", \"test_output_format\": \"text\"";
    // For Default the key is left out altogether, since VisibilityName has only an empty string
    // for it and Gradescope's own rule then applies. The cases below are treated the same way.
    if (checks.visibility != TVisibility::Default)
        out += std::string(", \"visibility\": \"") + VisibilityName(checks.visibility) + "\"";
    out += ", \"tests\": [";
    for (size_t k = 0; k < outcome.cases.size(); ++k) {
        const TCaseOutcome& c = outcome.cases[k];
        const TCheckCase& checkCase = *c.checkCase;
        // A passed case shows its description, if it has one, and the word pass; the set-up
        // appears only with a failure.
        std::string text = c.Passed()
                               ? (checkCase.description.empty() ? std::string("pass")
                                                                : checkCase.description + "\npass")
                               : Joined(ExplainedLines(outcome, c));
        out += std::string(k ? ", " : "") + "{\"name\": " + Json(checkCase.name) +
               ", \"score\": " + PointsText(c.Score()) +
               ", \"max_score\": " + PointsText(checkCase.points) + ", \"status\": \"" +
               (c.Passed() ? "passed" : "failed") + "\", \"output\": " + Json(text) +
               ", \"output_format\": \"text\"";
        if (checkCase.visibility != TVisibility::Default)
            out +=
                std::string(", \"visibility\": \"") + VisibilityName(checkCase.visibility) + "\"";
        out += "}";
    }
    return out + "]}\n";
}

std::string CsvSummary(const TCheckFile& checks, const TOutcomes& outcomes)
{
    std::string out = "submission,score,max_score";
    // The case columns come from the check file but the scores from the outcomes, so they line up
    // only if each submission holds one outcome per case in the same order, including cases that
    // did not run.
    for (const TCheckCase& c : checks.cases)
        out += "," + Csv(c.name);
    out += "\n";
    for (const TSubmissionOutcome& s : outcomes) {
        out += Csv(s.file) + "," + PointsText(s.Score()) + "," + PointsText(s.MaxScore());
        for (const TCaseOutcome& c : s.cases)
            out += "," + PointsText(c.Score());
        out += "\n";
    }
    return out;
}
