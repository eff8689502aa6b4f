/*
 * Takes the check command from its argument words to its return value. Parse turns the words into
 * a TCheckLine; CheckCommand then prints the help, lets Init write a check file from a model
 * solution, or lets Check run the submissions and write the reports. Init and Check rely on the
 * rules Parse enforces, such as the number of files, and do not test them again. Wrong usage and
 * bad check files are thrown and become a message and CheckUsageOrFileError in CheckCommand, while
 * problems of a single submission are collected in its outcome.
 */
#include "cli/CheckCommand.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "checks/CheckFile.h"
#include "checks/CheckInit.h"
#include "checks/CheckReports.h"
#include "checks/CheckRunner.h"
#include "checks/InputFiles.h"
#include "machine/SaveFile.h"

const char CheckHelpText[] =
    "Usage: vantle-cli check CHECKS.toml [OPTIONS] [--] SUBMISSION...\n"
    "       vantle-cli check --init MODEL [--expect CELLS] [CHECKS.toml]\n"
    "Runs every case of a check file on each submission (.asm is assembled\n"
    "first, anything else is read as a .prg image), submissions in parallel.\n"
    "\n"
    "  --format FORMAT    human (default), json, junit, tap or gradescope\n"
    "                     (gradescope: results.json for one submission)\n"
    "  --summary FILE     also writes a CSV: submission, score, max_score and\n"
    "                     the points of each case (FILE -: to standard output,\n"
    "                     instead of the report)\n"
    "  --jobs N           checks N submissions at once (default: one per core)\n"
    "  --                 ends the options: every word after it is a file, even\n"
    "                     one that starts with - (check sum.toml -- *.asm)\n"
    "  --init MODEL       writes a check file of MODEL's own results to standard\n"
    "                     output: result, output and steps_at_most (twice the\n"
    "                     model's steps); with CHECKS.toml, its cases and keys\n"
    "                     kept and the measured values filled in\n"
    "  --expect CELLS     with --init: expects these cells' values, such as\n"
    "                     R3,B0-B7 (else those the file expects, or what the\n"
    "                     model wrote as commented lines)\n"
    "\n"
    "Exit status: 0 every case passed, 1 some case failed, 2 usage or file errors.\n";

namespace {

// A wrong command line. Its own type lets CheckCommand add the hint about --help, which other
// errors do not get.
class EUsage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ParseFormat does not return Csv; Check picks it when --summary is -.
enum class TFormat { Human, Json, Junit, Tap, Gradescope, Csv };

// An empty optional means the option was not given. For jobs 0 means the same, since Parse refuses
// a typed 0.
struct TCheckLine {
    std::vector<std::string> files;
    TFormat format = TFormat::Human;
    std::optional<std::string> summary;
    std::optional<std::string> init;
    std::optional<TExpectCells> expect;
    unsigned jobs = 0;
    bool help = false;
};

TFormat ParseFormat(const std::string& text)
{
    if (text == "human")
        return TFormat::Human;
    if (text == "json")
        return TFormat::Json;
    if (text == "junit")
        return TFormat::Junit;
    if (text == "tap")
        return TFormat::Tap;
    if (text == "gradescope")
        return TFormat::Gradescope;
    throw EUsage("--format needs human, json, junit, tap or gradescope, not \"" + text + "\"");
}

TCheckLine Parse(const std::vector<std::string>& args)
{
    TCheckLine line;
    // formatSeen tells a typed --format human from the default: --init and --summary - refuse the
    // option whatever its value.
    bool formatSeen = false, jobsSeen = false, optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string word = args[i];
        if (!optionsEnded && word == "--") {
            optionsEnded = true; // every word after it is a file, however it starts
            continue;
        }
        if (optionsEnded) {
            if (word.empty())
                throw EUsage("a file name is empty");
            line.files.push_back(word);
            continue;
        }
        std::optional<std::string> attached;
        // Splits at the first =, so --summary=a=b.csv gives the value a=b.csv. The value must be
        // copied before the word is cut.
        if (word.rfind("--", 0) == 0 && word.find('=') != std::string::npos) {
            attached = word.substr(word.find('=') + 1);
            word.resize(word.find('='));
        }
        // Call it once per option: without an attached value it moves i on to the next word. That
        // word is taken whatever it looks like, so --summary -- names a file called --.
        auto value = [&]() -> std::string {
            if (attached)
                return *attached;
            if (i + 1 >= args.size())
                throw EUsage(word + " needs a value");
            return args[++i];
        };
        // Help takes no value, so --help=x falls through to the unknown option error.
        if ((word == "--help" || word == "-h") && !attached) {
            line.help = true;
        } else if (word == "--format") {
            if (formatSeen)
                throw EUsage("--format is given twice");
            formatSeen = true;
            line.format = ParseFormat(value());
        } else if (word == "--summary") {
            if (line.summary)
                throw EUsage("--summary is given twice");
            line.summary = value();
            if (line.summary->empty())
                throw EUsage("--summary needs a file name");
        } else if (word == "--init") {
            if (line.init)
                throw EUsage("--init is given twice");
            line.init = value();
            if (line.init->empty())
                throw EUsage("--init needs a model solution");
        } else if (word == "--expect") {
            if (line.expect)
                throw EUsage("--expect is given twice");
            std::string problem;
            line.expect = ParseExpectCells(value(), problem);
            if (!line.expect)
                throw EUsage("--expect: " + problem);
        } else if (word == "--jobs") {
            if (jobsSeen)
                throw EUsage("--jobs is given twice");
            jobsSeen = true;
            const std::string text = value();
            unsigned n = 0;
            // For an unsigned number from_chars accepts no sign, so -1 fails; 4x stops before the
            // end of the text, and a number too large for unsigned sets ec. All three are refused,
            // as is 0.
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || n == 0)
                throw EUsage("--jobs needs a number of at least 1, not \"" + text + "\"");
            line.jobs = n;
        } else if (word.size() > 1 && word[0] == '-') {
            // args[i] still holds the whole word with any attached value. A lone - does not get
            // here but counts as a file name.
            throw EUsage("unknown option \"" + args[i] + "\" for check");
        } else {
            if (word.empty())
                throw EUsage("a file name is empty");
            line.files.push_back(word);
        }
    }
    // Help is answered before the rules on combinations, so --help needs no files. A word found
    // wrong in the loop has already thrown.
    if (line.help)
        return line;
    if (line.init) {
        if (line.files.size() > 1)
            throw EUsage("--init takes a model solution and at most one check file");
        if (line.summary || formatSeen)
            throw EUsage("--init writes a check file: no --format or --summary");
    } else {
        if (line.expect)
            throw EUsage("--expect goes with --init");
        if (line.files.empty())
            throw EUsage("check needs a CHECKS.toml file and at least one submission");
        if (line.files.size() < 2)
            throw EUsage("check needs at least one submission after " + line.files[0]);
        if (line.summary && *line.summary == "-" && formatSeen)
            throw EUsage("--summary - writes the CSV to standard output instead of a report: "
                         "no --format");
        // Two files are the check file and one submission. Check relies on this when it hands only
        // the first outcome to GradescopeReport.
        if (line.format == TFormat::Gradescope && line.files.size() != 2)
            throw EUsage("--format gradescope reports one submission");
    }
    return line;
}

bool SamePath(const std::string& a, const std::string& b)
{
    std::error_code ec1, ec2;
    const auto ca = std::filesystem::weakly_canonical(a, ec1);
    const auto cb = std::filesystem::weakly_canonical(b, ec2);
    return !ec1 && !ec2 && ca == cb;
}

// The u8string tells std::filesystem that the bytes are UTF-8; a plain std::string would be read
// in the platform's native narrow encoding.
std::filesystem::path PathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Until the run has finished, the summary says so: a batch that cannot
// finish never leaves an older CSV behind looking like this run's grades.
// Only a regular file (or none yet) gets this; a FIFO or device is left alone.
void MarkSummaryUnfinished(const std::string& summary)
{
    // An exception from SaveFileContents is not caught here, so it ends the run before any
    // submission is checked.
    std::error_code ec;
    const auto status = std::filesystem::status(PathOf(summary), ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return;
    SaveFileContents(PathOf(summary), "vantle-cli check has not finished: no grades yet\n");
}

int Init(const TCheckLine& line, std::ostream& out, std::ostream& err)
{
    // Stays empty without a check file; InitCheckFile then gets a null pointer instead of a base.
    std::optional<TInitBase> base;
    if (!line.files.empty()) {
        ReadCheckFile(PathOf(line.files[0])); // every error of the file, or a file that is none
        std::string problem;
        const auto text = ReadInputFile(PathOf(line.files[0]), problem);
        if (!text)
            throw ECheckFileError(line.files[0], {{0, 0, "cannot read the check file"}});
        base = TInitBase{*text, line.files[0]};
    }
    std::vector<std::string> problems;
    bool fileError = false;
    const auto model = LoadSubmission(*line.init, problems, fileError);
    // Nothing has gone to out yet, so a model that does not load leaves a redirected check file
    // empty, with the problems on err.
    if (!model) {
        for (const std::string& p : problems)
            err << p << '\n';
        return CheckUsageOrFileError;
    }
    TInitOptions options;
    options.expect = line.expect;
    out << InitCheckFile(*model, *line.init, base ? &*base : nullptr, options);
    return CheckAllPassed;
}

int Check(const TCheckLine& line, std::ostream& out, std::ostream& err)
{
    const std::string& checksName = line.files[0];
    const std::vector<std::string> submissions(line.files.begin() + 1, line.files.end());
    // Standard output carries one document: with --summary - the CSV replaces the report, and the
    // steps for a summary file are skipped.
    const bool summaryOut = line.summary && *line.summary == "-";
    if (line.summary && !summaryOut) {
        // Must come before MarkSummaryUnfinished, which already writes to the summary: with
        // --summary b.asm the submission b.asm would be lost before it was read. The list includes
        // the check file too.
        for (const std::string& f : line.files)
            if (SamePath(*line.summary, f))
                throw EUsage("--summary " + *line.summary + " would overwrite " + f);
    }
    // Placed ahead of ReadCheckFile, so that if the check file is faulty and throws, the marker is
    // what stays in the summary.
    if (line.summary && !summaryOut)
        MarkSummaryUnfinished(*line.summary);
    const TCheckFile checks = ReadCheckFile(PathOf(checksName));
    const TOutcomes outcomes = CheckSubmissions(checks, submissions, line.jobs);

    switch (summaryOut ? TFormat::Csv : line.format) {
    case TFormat::Csv: out << CsvSummary(checks, outcomes); break;
    case TFormat::Human: out << HumanReport(checks, outcomes); break;
    case TFormat::Json: out << JsonReport(checks, outcomes); break;
    case TFormat::Junit: out << JunitReport(checks, outcomes); break;
    case TFormat::Tap: out << TapReport(checks, outcomes); break;
    case TFormat::Gradescope: out << GradescopeReport(checks, outcomes.front()); break;
    }

    // The worst result wins, whatever the order: a file error replaces any status, a failed case
    // replaces only CheckAllPassed. Failed, file error, failed gives CheckSomeFailed, then
    // CheckUsageOrFileError, which stays.
    int status = CheckAllPassed;
    for (const TSubmissionOutcome& s : outcomes) {
        if (s.fileError) {
            for (const std::string& p : s.problems)
                err << "vantle-cli: " << p << '\n';
            status = CheckUsageOrFileError;
        } else if (!s.AllPassed() && status == CheckAllPassed) {
            status = CheckSomeFailed;
        }
    }
    if (line.summary && !summaryOut) {
        // The report has already gone to out, so a summary that cannot be saved is told on err and
        // changes the return value, even when every case passed.
        try {
            SaveFileContents(PathOf(*line.summary), CsvSummary(checks, outcomes));
        } catch (const std::exception& e) {
            err << "vantle-cli: " << e.what() << '\n';
            return CheckUsageOrFileError;
        }
    }
    return status;
}

} // namespace

int CheckCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    // EUsage is also a std::exception, so its handler must stand before the general one or the
    // --help hint would be lost. The text of an ECheckFileError is printed without the command's
    // prefix.
    try {
        const TCheckLine line = Parse(args);
        if (line.help) {
            out << CheckHelpText;
            return CheckAllPassed;
        }
        return line.init ? Init(line, out, err) : Check(line, out, err);
    } catch (const EUsage& e) {
        err << "vantle-cli check: " << e.what() << " (see vantle-cli check --help)\n";
    } catch (const ECheckFileError& e) {
        err << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "vantle-cli check: " << e.what() << '\n';
    }
    return CheckUsageOrFileError;
}
