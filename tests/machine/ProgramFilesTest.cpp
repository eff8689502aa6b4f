/*
 * Checks how a 256-cell memory goes to and from files: saving an image, loading one and writing a
 * program listing. An image is 1024 bytes, one little-endian 32-bit record per cell, and a load
 * must refuse a short file or a value outside 00-FF before it writes a single cell. The fixture
 * supplies a temporary folder, a memory with a known pattern and a log of written cells, so tests
 * can compare contents, write order and the names left in the folder. Failures arrive as
 * exceptions, and the old file has to survive them.
 */
#include <gtest/gtest.h>

#include "common/FileTestSupport.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "machine/ProgramFiles.h"

namespace fs = std::filesystem;

namespace {

using test_support::ReadAll;
using test_support::Utf8;

// Binary mode keeps the bytes as given on Windows too. The stream is a temporary, so the file is
// flushed and closed when the statement ends.
void WriteAll(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// Little-endian 32-bit records, one per value.
std::string Image(const std::vector<int32_t>& values)
{
    std::string bytes;
    // The cast to unsigned keeps the sign out of the shift: -1 becomes FF FF FF FF, and 300
    // becomes 2C 01 00 00.
    for (const int32_t v : values)
        for (int k = 0; k < 4; ++k)
            bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xFF);
    return bytes;
}

// Root passes the permission checks on files, so the tests that count on a denied access skip
// themselves when this returns true.
bool RunningAsRoot()
{
#ifndef _WIN32
    return geteuid() == 0;
#else
    return false;
#endif
}

class ProgramFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // As 7 is odd, the 256 addresses get 256 different values, and a shifted or swapped cell
        // shows up: cell 0 holds 03, cell 1 holds 0A, cell 36 holds FF.
        for (int a = 0; a < 256; ++a)
            Memory.SetContents(a, (a * 7 + 3) & 0xFF);
        // Set after the fill, so that Writes starts empty and logs only what a test does later.
        Memory.OnCellChanged = [this](TCellStore*, int a, int, int) { Writes.push_back(a); };
    }
    std::vector<int> Snapshot() const { return Memory.Values(); }
    // The file names in Dir, to see that no temporary file is left behind.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Dir))
            names.push_back(entry.path().filename().string());
        // The directory iterator gives names in no fixed order; sorted, they can be compared with
        // a plain list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Loading must fail with this message and change nothing.
    void ExpectLoadRefused(const fs::path& file, const std::string& message)
    {
        const std::vector<int> before = Snapshot();
        Writes.clear();
        try {
            LoadMemoryFile(Memory, file);
            // Records the failure and goes on, so the memory is still compared below.
            ADD_FAILURE() << "loaded";
        } catch (const EFileError& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_EQ(Snapshot(), before);
        // The log also catches cells that were written and then put back, which two equal
        // snapshots would hide.
        EXPECT_TRUE(Writes.empty());
    }

    // Declared before Dir, which takes its path from it: members are initialised in the order of
    // their declaration.
    test_support::TTempFolder Folder{"quorbel-files-"};
    const fs::path Dir = Folder.Path();
    TArrayStore Memory{256};
    std::vector<int> Writes;
};

TEST_F(ProgramFilesTest, SaveAndLoadGiveBackTheSameMemory)
{
    const fs::path file = Dir / "prog.prg";
    SaveMemoryImage(Memory, file);
    const std::string bytes = ReadAll(file);
    // The loop below reads up to byte 1023, so a wrong size has to end the test here.
    ASSERT_EQ(bytes.size(), 1024u);
    for (int i = 0; i < 256; ++i) {
        SCOPED_TRACE(i);
        // Plain char may be signed; without the cast a cell of FF would compare as -1 with 255.
        EXPECT_EQ(static_cast<unsigned char>(bytes[4 * i]), (i * 7 + 3) & 0xFF);
        EXPECT_EQ(bytes.substr(4 * i + 1, 3), std::string(3, '\0'));
    }
    TArrayStore loaded(256);
    // Cell DB holds 00 in the pattern (219 * 7 + 3 = 1536), which a fresh store holds as well, so
    // the full list expected below needs the hook to report a write that changes nothing.
    std::vector<int> order;
    loaded.OnCellChanged = [&](TCellStore*, int a, int, int) { order.push_back(a); };
    LoadMemoryFile(loaded, file);
    EXPECT_EQ(loaded.Values(), Memory.Values());
    std::vector<int> ascending(256);
    for (int i = 0; i < 256; ++i)
        ascending[i] = i;
    EXPECT_EQ(order, ascending); // every cell written once, in ascending order
    EXPECT_EQ(Entries(), std::vector<std::string>{"prog.prg"});
}

TEST_F(ProgramFilesTest, SaveReplacesAnExistingFile)
{
    const fs::path file = Dir / "prog.prg";
    // Longer than the 1024 bytes of an image, so any rest of the old content would spoil the
    // comparison.
    WriteAll(file, std::string(2000, 'x'));
    SaveMemoryImage(Memory, file);
    EXPECT_EQ(ReadAll(file), MemoryImageBytes(Memory));
    EXPECT_EQ(Entries(), std::vector<std::string>{"prog.prg"});
}

TEST_F(ProgramFilesTest, LoadReadsOnlyTheFirst1024Bytes)
{
    std::vector<int32_t> values(500, 0x7777); // records past 1024 bytes are never looked at
    for (int i = 0; i < 256; ++i)
        values[i] = 255 - i;
    const fs::path file = Dir / "long.prg";
    // The file has 976 bytes more than an image needs. Their records hold 7777, which would be
    // refused if they were checked.
    WriteAll(file, Image(values).substr(0, 2000));
    LoadMemoryFile(Memory, file);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(Memory.GetContents(i), 255 - i);
}

TEST_F(ProgramFilesTest, RefusesBadFilesAndLeavesMemoryUntouched)
{
    // Builds 256 valid records of 1 with one or two cells replaced, so only a replaced cell can
    // cause a refusal. A cell2 of -1 means that there is no second one.
    auto image = [](int cell, int32_t value, int cell2 = -1, int32_t value2 = 0) {
        std::vector<int32_t> values(256, 1);
        values[cell] = value;
        if (cell2 >= 0)
            values[cell2] = value2;
        return Image(values);
    };
    // Messages give the cell in hex and its value in decimal: cell 17 is named 11, and 1000000 hex
    // appears as 16777216. In the last row cells 200 and 40 are both bad, and the lower address,
    // 28 hex, is named. Both values there have a low byte of 00, so looking at the first byte of a
    // record alone would let them pass.
    struct {
        const char* name;
        std::string bytes;
        std::string message; // with NAME for the quoted file name
    } cases[] = {
        {"1023 bytes", std::string(1023, '\0'),
         "Cannot load NAME: a memory image holds 1024 bytes, this file only 1023."},
        {"empty", "", "Cannot load NAME: a memory image holds 1024 bytes, this file only 0."},
        {"cell 17 holds 300", image(17, 300),
         "Cannot load NAME: cell 11 holds 300; a memory image holds bytes 00-FF only."},
        {"negative value", image(0, -1),
         "Cannot load NAME: cell 00 holds -1; a memory image holds bytes 00-FF only."},
        {"last cell 256", image(255, 256),
         "Cannot load NAME: cell FF holds 256; a memory image holds bytes 00-FF only."},
        {"first offending cell named", image(200, 0x10000, 40, 0x1000000),
         "Cannot load NAME: cell 28 holds 16777216; a memory image holds bytes 00-FF only."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = Dir / "bad.prg";
        WriteAll(file, c.bytes);
        std::string message = c.message;
        // The path lies in a temporary folder and is known only at run time, so the table holds a
        // placeholder for it.
        if (const size_t at = message.find("NAME"); at != std::string::npos)
            message.replace(at, 4, "\"" + Utf8(file) + "\"");
        ExpectLoadRefused(file, message);
    }
}

TEST_F(ProgramFilesTest, MissingFileAndFolderAreNamedInTheError)
{
    const fs::path missing = Dir / "nothere.prg";
    ExpectLoadRefused(missing,
                      "Cannot open file \"" + Utf8(missing) + "\": no such file or directory.");
    ExpectLoadRefused(Dir, "Cannot open file \"" + Utf8(Dir) + "\": it is a folder.");
}

TEST_F(ProgramFilesTest, UnreadableFileIsRefused)
{
#ifdef _WIN32
    GTEST_SKIP() << "permissions on Windows only set the read-only attribute";
#endif
    if (RunningAsRoot())
        GTEST_SKIP() << "permissions do not bind root";
    const fs::path file = Dir / "locked.prg";
    WriteAll(file, MemoryImageBytes(Memory));
    // The content is a valid image, so the refusal can only come from opening the file.
    fs::permissions(file, fs::perms::none);
    ExpectLoadRefused(file, "Cannot open file \"" + Utf8(file) + "\": permission denied.");
}

// Here the bytes come without a file, so the messages name no file and start with the size or the
// cell at fault.
TEST(LoadMemoryImageTest, DecodesBytesWithTheSameChecks)
{
    // The out of range row has nine zero records, then 00 01 00 00, which reads as 256 in cell 09,
    // then 984 zero bytes: 36 + 4 + 984 = 1024. The length 4 is passed because the literal
    // contains zero bytes, at which a plain C string would end.
    struct {
        const char* name;
        std::string bytes;
        const char* error; // nullptr: loads
    } cases[] = {
        {"exact", Image(std::vector<int32_t>(256, 0xAB)), nullptr},
        {"longer", Image(std::vector<int32_t>(256, 0xAB)) + "junk", nullptr},
        {"short", std::string(1020, '\0'),
         "A memory image holds 1024 bytes; this one has only 1020."},
        {"nothing", "", "A memory image holds 1024 bytes; this one has only 0."},
        {"out of range",
         std::string(4 * 9, '\0') + std::string("\x00\x01\x00\x00", 4) +
             std::string(1024 - 40, '\0'),
         "Cell 09 holds 256; a memory image holds bytes 00-FF only."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TArrayStore memory(256);
        // A mark that a refused load has to leave in place; a load that succeeds replaces it with
        // AB.
        memory.SetContents(5, 0x55);
        const auto* data = reinterpret_cast<const unsigned char*>(c.bytes.data());
        if (c.error) {
            try {
                LoadMemoryImage(memory, data, c.bytes.size());
                ADD_FAILURE() << "loaded";
            } catch (const EFileError& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
            EXPECT_EQ(memory.GetContents(5), 0x55);
        } else {
            LoadMemoryImage(memory, data, c.bytes.size());
            EXPECT_EQ(memory.Values(), std::vector<int>(256, 0xAB));
        }
    }
}

TEST_F(ProgramFilesTest, FailedSaveKeepsTheOldFile)
{
    const fs::path file = Dir / "keep.prg";
    const std::string old = "the previous image";
    WriteAll(file, old);
    // A folder with the name of a target: the save can neither open it as a file nor be allowed to
    // remove it.
    fs::create_directories(Dir / "folder.prg");
    struct {
        const char* name;
        fs::path target;
        std::string message;
    } cases[] = {
        {"target is a folder", Dir / "folder.prg",
         "Cannot create file \"" + Utf8(Dir / "folder.prg") + "\": it is a folder."},
        {"folder does not exist", Dir / "missing" / "x.prg",
         "Cannot create file \"" + Utf8(Dir / "missing" / "x.prg") +
             "\": no such file or directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            SaveMemoryImage(Memory, c.target);
            ADD_FAILURE() << "saved";
        } catch (const EFileError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_TRUE(fs::is_directory(Dir / "folder.prg"));
    }
    // A store that fails while the image is built never reaches the file.
    TArrayStore tooSmall(16);
    EXPECT_THROW(SaveMemoryImage(tooSmall, file), EInvalidGridOperation);
    EXPECT_EQ(ReadAll(file), old);
    // A temporary file left by one of the failed saves would appear here as a further name.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"folder.prg", "keep.prg"}));
}

TEST_F(ProgramFilesTest, SaveIntoUnwritableFolderKeepsTheOldFile)
{
#ifdef _WIN32
    GTEST_SKIP() << "a read-only folder on Windows still takes new files";
#endif
    if (RunningAsRoot())
        GTEST_SKIP() << "permissions do not bind root";
    // A file we may write is written in place even here (see SaveFileTest);
    // one we may not write stays as it was.
    const fs::path file = Dir / "keep.prg";
    WriteAll(file, "old");
    fs::permissions(file, fs::perms::owner_read);
    // Read and execute still let the file be found, but without write permission no new file can
    // be created beside it.
    fs::permissions(Dir, fs::perms::owner_read | fs::perms::owner_exec);
    // EXPECT_THROW goes on after a failure where ASSERT_THROW would return, so the permissions
    // below are restored in either case.
    EXPECT_THROW(SaveMemoryImage(Memory, file), EFileError);
    EXPECT_THROW(WriteListingFile(Memory, 0, file), EFileError);
    // Deleting the entries of a folder needs write permission on the folder, so it is given back
    // before the test ends.
    fs::permissions(Dir, fs::perms::owner_all);
    EXPECT_EQ(ReadAll(file), "old");
}

// Listing lines, each without its CR LF.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        // A rest without CR LF fails the test and is left out of the result. An empty text gives
        // no lines and no failure.
        EXPECT_NE(end, std::string::npos) << "line without CR LF";
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Stands for a further word of a zero run. The first word of a run is listed in full, at most two
// of these lines follow, and the rest of the run is left out.
const std::string Ditto = "              \"";

TEST(ListingTest, ListingText)
{
    // Only the parity of pc matters: 31 lists from 01 and 10 from 00, both over the whole memory.
    // A run ends at a word with any byte other than zero, so 00,01 at 0C gets a line of its own
    // although it is invalid too. In the last row the word at FF takes its second byte from cell
    // 00, which gives 2F,41.
    struct {
        const char* name;
        std::vector<std::pair<int, int>> cells;
        int pc;
        std::vector<std::string> lines;
    } cases[] = {
        {"all zero, even PC", {}, 0, {"00:  00,00  invalid", Ditto, Ditto}},
        {"all zero, odd PC", {}, 0x31, {"01:  00,00  invalid", Ditto, Ditto}},
        {"program then zeros",
         {{0, 0x20}, {1, 0x41}, {2, 0x2F}, {3, 0x48}, {4, 0xC0}, {5, 0x00}},
         0x10,
         {"00:  20,41  load  R0,41      ;... ($41=65)",
          "02:  2F,48  load  RF,48      ;... ($48=72)", "04:  C0,00  halt             ;...",
          "06:  00,00  invalid", Ditto, Ditto}},
        {"a word after a long zero run is listed and counting restarts",
         {{0x40, 0xC0}},
         0,
         {"00:  00,00  invalid", Ditto, Ditto, "40:  C0,00  halt             ;...",
          "42:  00,00  invalid", Ditto, Ditto}},
        {"zero runs of two and three words",
         {{0x04, 0xC0}, {0x0C, 0xC0}},
         0,
         {"00:  00,00  invalid", Ditto, "04:  C0,00  halt             ;...", "06:  00,00  invalid",
          Ditto, Ditto, "0C:  C0,00  halt             ;...", "0E:  00,00  invalid", Ditto, Ditto}},
        {"a non-zero first byte or second byte ends a run",
         {{0x08, 0x10}, {0x0D, 0x01}},
         0,
         {"00:  00,00  invalid", Ditto, Ditto, "08:  10,00  load  R0,[00]    ;...",
          "0A:  00,00  invalid", "0C:  00,01  invalid", "0E:  00,00  invalid", Ditto, Ditto}},
        {"odd PC ends at FF with its second byte from 00",
         {{0x00, 0x41}, {0xFF, 0x2F}},
         1,
         {"01:  00,00  invalid", Ditto, Ditto, "FF:  2F,41  load  RF,41      ;... ($41=65)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TArrayStore memory(256);
        for (const auto& [a, v] : c.cells)
            memory.SetContents(a, v);
        EXPECT_EQ(Lines(ListingText(memory, c.pc)), c.lines);
    }
}

TEST(ListingTest, MemoryWithoutZeroWordsGives128Lines)
{
    // With C0 in each cell no word is zero and nothing is shortened: 256 cells at two to a word
    // make 128 lines for either parity.
    TArrayStore memory(256);
    for (int a = 0; a < 256; ++a)
        memory.SetContents(a, 0xC0);
    for (int pc : {0, 1}) {
        SCOPED_TRACE(pc);
        const std::vector<std::string> lines = Lines(ListingText(memory, pc));
        // Calling front or back on an empty vector is undefined, so a wrong count stops the test
        // first.
        ASSERT_EQ(lines.size(), 128u);
        EXPECT_EQ(lines.front().substr(0, 3), pc ? "01:" : "00:");
        EXPECT_EQ(lines.back().substr(0, 3), pc ? "FF:" : "FE:");
    }
}

TEST(ListingTest, ListFileName)
{
    // The folder is put in front only of a bare file name. A name that contains a slash or a
    // backslash is returned as it is, on whichever platform the test runs.
    struct {
        std::string tempDir, tempLstFile;
        fs::path expected;
    } cases[] = {
        {"/tmp/", "ZKasm.lst", "/tmp/ZKasm.lst"},
        {"./", "out.lst", "./out.lst"},
        {".\\", "ZKasm.lst", ".\\ZKasm.lst"},
        {"/tmp/", "C:\\Listings\\prog.lst", "C:\\Listings\\prog.lst"},
        {"/tmp/", "/home/student/prog.lst", "/home/student/prog.lst"},
        {"/tmp/", "sub/prog.lst", "sub/prog.lst"},
        {"/tmp/", "sub\\prog.lst", "sub\\prog.lst"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tempLstFile);
        EXPECT_EQ(ListFileName(c.tempDir, c.tempLstFile), c.expected);
    }
}

TEST_F(ProgramFilesTest, WriteListingFileWritesTheTextAndKeepsOldOnFailure)
{
    const fs::path file = Dir / "ZKasm.lst";
    WriteAll(file, "old listing");
    Memory.SetContents(0, 0xC0);
    WriteListingFile(Memory, 1, file);
    EXPECT_EQ(ReadAll(file), ListingText(Memory, 1));

    // Two ways to fail: a folder already has the target's name, and the target's folder does not
    // exist.
    fs::create_directories(Dir / "taken.lst");
    EXPECT_THROW(WriteListingFile(Memory, 0, Dir / "taken.lst"), EFileError);
    EXPECT_THROW(WriteListingFile(Memory, 0, Dir / "none" / "x.lst"), EFileError);
    EXPECT_EQ(ReadAll(file), ListingText(Memory, 1));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"ZKasm.lst", "taken.lst"}));
}

} // namespace

namespace {

TEST_F(ProgramFilesTest, SaveThroughALinkReplacesTheLinkedFileAndKeepsPermissions)
{
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need a privilege on Windows, and permissions are one attribute";
#endif
    const fs::path real = Dir / "real.prg";
    const fs::path link = Dir / "link.prg";
    WriteAll(real, "old");
    // Under the common umask 022 a new file would get mode 644, so 640 shows whether the save
    // carried the old mode over.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(real, link);
    SaveMemoryImage(Memory, link);
    // Renaming a new file over the link would leave a regular file called link.prg and the old
    // bytes in real.prg.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(real), MemoryImageBytes(Memory));
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.prg", "real.prg"}));
}

} // namespace
