/*
 * Runs the assembler command in process on sources written to a temporary folder, then checks the
 * exit status, the error text and the image file. Run empties both streams first, so an
 * expectation on them sees the latest call alone. The tests tell a fault in the source (CliFault)
 * from bad arguments or files that cannot be read or written (CliError). Failing runs are also
 * checked for what they leave on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/AsmCommand.h"
#include "cli/Cli.h"
#include "common/FileTestSupport.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so files written by one test are not seen by
// another.
class AsmCommandTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& content)
    {
        return folder.Write(name, content);
    }
    static std::string Read(const fs::path& p) { return test_support::ReadAll(p); }
    int Run(const std::vector<std::string>& args)
    {
        out.str("");
        err.str("");
        return AsmCommand(args, out, err);
    }

    // Must stay declared before dir, whose initialiser calls folder.Path(); members are
    // initialised in order of declaration.
    test_support::TTempFolder folder{"quorbel-asm-"};
    const fs::path dir = folder.Path();
    std::ostringstream out, err;
};

TEST_F(AsmCommandTest, WritesTheImageBesideTheSource)
{
    // The load fills cells 0 and 1, the halt cells 2 and 3, and org moves the db byte to the last
    // cell, 255.
    const std::string src = Write("prog.asm", "load R1,5\nhalt\norg 0FFh\ndb 0FFh\n");
    EXPECT_EQ(Run({src}), 0);
    EXPECT_EQ(err.str(), "");
    const std::string image = Read(dir / "prog.prg");
    // 256 cells of 4 bytes make 1024. A fatal assertion, because the loop below indexes up to byte
    // 1023.
    ASSERT_EQ(image.size(), 1024u);
    // 256 little-endian 32-bit cells.
    const std::vector<std::pair<int, int>> cells = {
        {0, 0x21}, {1, 5}, {2, 0xC0}, {3, 0}, {255, 0xFF}};
    for (const auto& [address, value] : cells) {
        SCOPED_TRACE(address);
        // Without the cast, 0xFF would compare as -1 where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(image[address * 4]), value);
        EXPECT_EQ(image.substr(static_cast<std::size_t>(address * 4 + 1), 3), std::string(3, '\0'));
    }
}

TEST_F(AsmCommandTest, WritesTheNamedImage)
{
    const std::string src = Write("a.asm", "halt");
    const std::string target = (dir / "out.bin").string();
    EXPECT_EQ(Run({src, "-o", target}), 0);
    // The length is given because the literal contains null bytes, at which the string would
    // otherwise end.
    EXPECT_EQ(Read(target).substr(0, 4), std::string("\xC0\0\0\0", 4));
    // A named target takes the place of the default image beside the source.
    EXPECT_FALSE(fs::exists(dir / "a.prg"));
    // The option may come first.
    fs::remove(target);
    EXPECT_EQ(Run({"-o", target, src}), 0);
    EXPECT_TRUE(fs::exists(target));
}

TEST_F(AsmCommandTest, ReportsEveryErrorAndWritesNothing)
{
    // The carriage returns must not shift the positions: "load R1" has 7 characters, so its error
    // stands at column 8, and the 5 in the indented second line is at column 12.
    const std::string src = Write("bad.asm", "load R1\r\n  store R1,5\r\njmp x\r\n");
    const std::string target = (dir / "bad.prg").string();
    // An image from before is put in place, so the last check can show that a failed run leaves it
    // untouched.
    Write("bad.prg", "old");
    EXPECT_EQ(Run({src}), 1);
    EXPECT_EQ(err.str(), src + ":1:8: error: Unexpected end of line. Expected: ','\n" + src +
                             ":1:8: error: Unexpected end of line. Expected: number, label, '['\n" +
                             src + ":2:12: error: Cannot store to immediate. Expected: '['\n" +
                             src + ":3:6: error: Label is not defined: x\n");
    EXPECT_EQ(Read(target), "old");
}

TEST_F(AsmCommandTest, UnreadableSourceGivesOneMessageWithTheReason)
{
    struct {
        std::string src;
        std::string reason;
    } cases[] = {
        {(dir / "missing.asm").string(), "no such file or directory"},
        {dir.string(), "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        EXPECT_EQ(Run({c.src}), CliError);
        EXPECT_EQ(err.str(), c.src + ": error: cannot read the source file: " + c.reason + "\n");
    }
    // Neither failing run may leave a file behind, not even an empty image.
    EXPECT_TRUE(fs::is_empty(dir));
#ifndef _WIN32
    // Root can read a file despite its permission bits, so the refusal cannot be provoked there.
    if (::geteuid() != 0) {
        const std::string src = Write("locked.asm", "halt");
        fs::permissions(src, fs::perms::none);
        EXPECT_EQ(Run({src}), CliError);
        EXPECT_EQ(err.str(), src + ": error: cannot read the source file: permission denied\n");
        EXPECT_FALSE(fs::exists(dir / "locked.prg"));
    }
#endif
}

TEST_F(AsmCommandTest, ExitStatusTellsTheProgramsFaultFromTheUsers)
{
    const std::string good = Write("good.asm", "halt");
    const std::string bad = Write("bad.asm", "jmp nowhere");
    EXPECT_EQ(Run({good}), 0);
    EXPECT_EQ(Run({bad}), CliFault);
    EXPECT_EQ(Run({good, "-x"}), CliError);
    EXPECT_EQ(Run({(dir / "none.asm").string()}), CliError);
    // The source is good, but the folder "no" does not exist, so the image cannot be created:
    // CliError, not CliFault.
    EXPECT_EQ(Run({good, "-o", (dir / "no" / "x.prg").string()}), CliError);
}

TEST_F(AsmCommandTest, UnwritableImageFails)
{
    const std::string src = Write("p.asm", "halt");
    EXPECT_EQ(Run({src, "-o", (dir / "no" / "such" / "p.prg").string()}), CliError);
    EXPECT_NE(err.str().find(": error: "), std::string::npos);
    // The image must never replace its own source.
    EXPECT_EQ(Run({src, "-o", src}), CliError);
    // Reads the source back, since opening it for output before refusing would already have
    // emptied it.
    EXPECT_EQ(Read(src), "halt");
}

TEST_F(AsmCommandTest, BadArgumentsShowTheUsage)
{
    // The file exists and assembles, so the cases that name it fail on their arguments alone. In
    // the case without a source, -o takes "a.prg" as its value and nothing is left to assemble; an
    // empty value gets a different message from a missing one.
    const std::string src = Write("p.asm", "halt");
    struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "asm needs a SOURCE.asm file"},
        {{src, "-o"}, "-o needs a value"},
        {{src, src}, "unexpected argument \"" + src + "\""},
        {{src, "-x"}, "unknown option \"-x\" for asm"},
        {{"-o", "a.prg"}, "asm needs a SOURCE.asm file"},
        {{src, "-o", ""}, "-o needs a file name"},
        {{src, "-o", "a.prg", "-o", "b.prg"}, "-o is given twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Run(c.args), CliError);
        // The same form as run's usage lines.
        EXPECT_EQ(err.str(), "vantle-cli: " + c.message + " (see vantle-cli --help)\n");
        // One line, as every usage error of the command line.
        const std::string message = err.str();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    }
    // Several of the cases name a valid source, yet none may get as far as writing its default
    // image.
    EXPECT_FALSE(fs::exists(dir / "p.prg"));
}

} // namespace

namespace {

TEST_F(AsmCommandTest, AWordFromAnotherMachineKeepsItsMessagesAndGetsANote)
{
    // The errors point to column 5, where R3 begins, while the note points to the word itself at
    // column 1. The note comes after the errors and leaves the status at CliFault.
    const std::string src = Write("mul.asm", "load R1,3\nmul R3,R1,R2\nhalt\n");
    EXPECT_EQ(Run({src}), CliFault);
    EXPECT_EQ(err.str(), src + ":2:5: error: Syntax error. Expected: ':'\n" + src +
                             ":2:5: error: Unknown identifier. Expected: mnemonic, nothing\n" +
                             src +
                             ":2:1: note: mul is not an instruction of this machine; the nearest "
                             "are addi, addf\n");
}

TEST_F(AsmCommandTest, ALeadingByteOrderMarkIsSkipped)
{
    // A hex escape runs on to the first character that is not a hex digit. It ends here because
    // "load" starts with l; a word starting with a to f would need a split literal.
    const std::string src = Write("bom.asm", "\xEF\xBB\xBFload R1,41\nhalt\n");
    const std::string plain = Write("plain.asm", "load R1,41\nhalt\n");
    EXPECT_EQ(Run({src}), 0) << err.str();
    EXPECT_EQ(Run({plain}), 0);
    // Equal images show that the mark neither adds a byte nor shifts a cell.
    EXPECT_EQ(Read(dir / "bom.prg"), Read(dir / "plain.prg"));
    // Anywhere else it is what it is: not a mnemonic.
    EXPECT_EQ(Run({Write("mid.asm", "halt\n\xEF\xBB\xBFhalt\n")}), CliFault);
}

#ifndef _WIN32
// Opening a FIFO for reading normally blocks until a writer appears, so a command that opened it
// that way would hang this test instead of failing it.
TEST_F(AsmCommandTest, AFifoIsRefusedWithoutWaitingForAWriter)
{
    const std::string fifo = (dir / "pipe.asm").string();
    // Fatal, because without the FIFO the command would report a missing file and the checks below
    // would mislead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(Run({fifo}), CliError);
    EXPECT_EQ(err.str(),
              fifo + ": error: cannot read the source file: it is a FIFO, not a regular file\n");
}
#endif

} // namespace
