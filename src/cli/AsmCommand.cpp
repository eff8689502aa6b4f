/*
 * Assembles one source file into a memory image on disk. AsmCommand parses the words, reads the
 * source into a string, runs the parser over it, and saves the image only when no error was
 * reported and the target is not the source. A stage that fails ends the command with a message on
 * err. Wrong arguments travel as a TUsageError from ParseArguments to the catch in AsmCommand,
 * while a read failure travels as a string that is empty on success.
 */
#include "cli/AsmCommand.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "assembler/Asmparse.h"
#include "assembler/ErrorLine.h"
#include "assembler/Notes.h"
#include "cli/Cli.h"
#include "cli/Diagnostics.h"
#include "machine/CellStore.h"
#include "machine/ProgramFiles.h"

namespace {

// A wrong command line for asm, named in one line with the usage.
struct TUsageError {
    std::string message;
};

// Lowers the first letter so that the system's text reads on after a colon: "No such file or
// directory" becomes "no such file or directory".
std::string Reason(int error)
{
    std::string reason = std::strerror(error);
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return reason;
}

std::FILE* OpenForReading(const std::filesystem::path& path)
{
#ifdef _WIN32
    return _wfopen(path.c_str(), L"rb");
#else
    return std::fopen(path.c_str(), "rb");
#endif
}

// The whole file in one string, read straight into it (no second copy);
// returns the reason on failure, empty on success.
std::string ReadWholeFile(const std::filesystem::path& path, std::string& text)
{
    // A missing file has a type that falls to default here, so the open below supplies the reason.
    std::error_code ec;
    switch (std::filesystem::status(path, ec).type()) {
    case std::filesystem::file_type::directory: return "it is a folder";
    // Reading one could block or never end.
    case std::filesystem::file_type::fifo: return "it is a FIFO, not a regular file";
    case std::filesystem::file_type::socket: return "it is a socket, not a regular file";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "it is a device, not a regular file";
    default: break;
    }
    // Cleared so that a later failure is not explained by a leftover value; if a read error leaves
    // it at 0, EIO is reported instead.
    errno = 0;
    std::FILE* file = OpenForReading(path);
    if (!file)
        return Reason(errno);
    std::uintmax_t known = 0;
    if (std::filesystem::is_regular_file(path, ec)) {
        known = std::filesystem::file_size(path, ec);
        if (ec)
            known = 0;
    }
    std::string failure;
    // With a 32-bit int the limit is 1073741823, so a file of 1073741824 bytes is refused before
    // memory is taken for it.
    if (known > static_cast<std::uintmax_t>(INT_MAX / 2)) {
        std::fclose(file);
        return "the file is larger than 1 GB";
    }
    // Straight into the string, then whatever the file grew by since.
    text.resize(static_cast<size_t>(known));
    // Cuts the string back to the bytes really read, in case the file shrank. If it came back
    // full, the loop below reads on to the end. A file without a known size starts at 0 and is
    // read by that loop alone.
    text.resize(std::fread(text.data(), 1, text.size(), file));
    if (text.size() == known) {
        char chunk[1 << 16];
        size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            text.append(chunk, got);
    }
    if (std::ferror(file))
        failure = Reason(errno ? errno : EIO);
    std::fclose(file);
    // Repeats the limit for what the loop added, since the size asked for earlier may be out of
    // date.
    if (failure.empty() && text.size() > static_cast<size_t>(INT_MAX / 2))
        failure = "the file is larger than 1 GB";
    return failure;
}

// weakly_canonical also takes a path whose last parts do not exist, as a target not yet written
// needs. It normalizes both sides, so ./a.asm and a.asm compare equal. If either path cannot be
// resolved the answer is false.
bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code ec1, ec2;
    const auto ca = std::filesystem::weakly_canonical(a, ec1);
    const auto cb = std::filesystem::weakly_canonical(b, ec2);
    return !ec1 && !ec2 && ca == cb;
}

std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

struct TAsmLine {
    std::string source;
    std::optional<std::string> image;
};

// Accepts -o before or after the source. The word after -o is taken as it stands, so -o -x names
// an image -x, and a lone - counts as a source name.
TAsmLine ParseArguments(const std::vector<std::string>& args)
{
    TAsmLine line;
    bool haveSource = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o") {
            if (line.image)
                throw TUsageError{"-o is given twice"};
            if (i + 1 >= args.size())
                throw TUsageError{"-o needs a value"};
            line.image = args[++i];
            if (line.image->empty())
                throw TUsageError{"-o needs a file name"};
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            throw TUsageError{"unknown option \"" + a + "\" for asm"};
        } else if (!haveSource) {
            if (a.empty())
                throw TUsageError{"the source file name is empty"};
            line.source = a;
            haveSource = true;
        } else {
            throw TUsageError{"unexpected argument \"" + a + "\""};
        }
    }
    if (!haveSource)
        throw TUsageError{"asm needs a SOURCE.asm file"};
    return line;
}

} // namespace

int AsmCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    (void)out;
    TAsmLine line;
    try {
        line = ParseArguments(args);
    } catch (const TUsageError& e) {
        // One style with the other commands' usage lines.
        WriteDiagnostic(err, "vantle-cli: " + e.message + " (see vantle-cli --help)\n");
        return CliError;
    }
    const std::string& source = line.source;

    std::string text;
    if (const std::string reason = ReadWholeFile(source, text); !reason.empty()) {
        WriteDiagnostic(err,
                        ErrorLine(source, 0, 0, "cannot read the source file: " + reason) + "\n");
        return CliError;
    }

    DropByteOrderMark(text);
    TStringLineSource lines(std::move(text));
    TAsmParser parser(lines);
    int errors = 0;
    {
        TDiagnosticBuffer report(err);
        std::string lineText;
        // Row of the latest error, counted from 0, or -1 before the first. The note for a row is
        // held back until an error on another row arrives, so it follows that row's errors. The
        // last row has no successor, hence the extra note() after Assemble.
        int lastRow = -1;
        // After a line's errors, a note when it names no instruction of this machine.
        const auto note = [&] {
            if (lastRow < 0)
                return;
            if (const auto n = UnknownInstruction(lines, lastRow))
                report.Add(NoteLine(source, lastRow + 1, n->column + 1, NoteText(*n)) + "\n");
        };
        parser.Assemble([&](int row, int column, const std::string& message) {
            ++errors;
            if (row != lastRow) {
                note();
                lastRow = row;
            }
            lineText.clear();
            AppendErrorLine(lineText, source, row + 1, column + 1, message);
            lineText += '\n';
            report.Add(lineText);
        });
        note();
    }
    if (errors > 0)
        return CliFault;

    // Without -o the extension is replaced, so prog.asm gives prog.prg. A source already named
    // prog.prg gives its own name, which the SamePath test below refuses.
    std::filesystem::path target = line.image
                                       ? std::filesystem::path(*line.image)
                                       : std::filesystem::path(source).replace_extension(".prg");
    if (SamePath(target, source)) {
        WriteDiagnostic(
            err, ErrorLine(Utf8(target), 0, 0, "the image would overwrite the source file") + "\n");
        return CliError;
    }
    TArrayStore memory(256);
    for (int a = 0; a < 256; ++a)
        memory.SetContents(a, parser.GetByte(a));
    try {
        SaveMemoryImage(memory, target);
    } catch (const std::exception& e) {
        WriteDiagnostic(err, ErrorLine(Utf8(target), 0, 0, e.what()) + "\n");
        return CliError;
    }
    return 0;
}
