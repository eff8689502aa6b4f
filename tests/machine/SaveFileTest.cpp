#include <gtest/gtest.h>

#include "common/FileTestSupport.h"

#include <algorithm>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include "machine/SaveFile.h"

namespace fs = std::filesystem;

namespace {

using test_support::ReadAll;

void WriteAll(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

class SaveFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 1024; ++i)
            Bytes += static_cast<char>(i * 7 + 3);
    }

    std::vector<std::string> Entries(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test_support::TTempFolder Folder{"quorbel-save-"};
    const fs::path Dir = Folder.Path();
    std::string Bytes;
};

TEST_F(SaveFileTest, FailuresNameTheFileAndTheStep)
{
    fs::create_directories(Dir / "folder");
    try {
        SaveFileContents(Dir / "folder", "x");
        FAIL() << "saved";
    } catch (const ESaveError& e) {
        EXPECT_EQ(e.Action, "create");
        EXPECT_EQ(e.Name, Dir / "folder");
        EXPECT_EQ(e.Reason, "it is a folder");
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" +
                                             test_support::Utf8(Dir / "folder") +
                                             "\": it is a folder.");
    }
    EXPECT_THROW(SaveFileContents(Dir / "none" / "x", "x"), EFileError);
    EXPECT_EQ(Entries(Dir), std::vector<std::string>{"folder"});
}

#ifndef _WIN32

struct TNode {
    struct stat st {};
};

TNode Lstat(const fs::path& p)
{
    TNode n;
    EXPECT_EQ(::lstat(p.c_str(), &n.st), 0) << p;
    return n;
}

bool RunningAsRoot()
{
    return ::geteuid() == 0;
}

// Reads a FIFO on a thread of its own until the writer closes it; gives up
// after a few seconds so a save that never writes fails instead of hanging.
class TFifoReader {
public:
    explicit TFifoReader(const fs::path& fifo)
    {
        // Opened before the save, without waiting, so the writer's open returns at once.
        fd_ = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        EXPECT_GE(fd_, 0);
        thread_ = std::thread([this] {
            char buffer[4096];
            for (int waited = 0; fd_ >= 0 && waited < 100;) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 50) == 0) {
                    ++waited;
                    continue;
                }
                const ssize_t n = ::read(fd_, buffer, sizeof buffer);
                if (n > 0)
                    got_.append(buffer, static_cast<size_t>(n));
                else if (n == 0 && !got_.empty())
                    break; // the writer closed its end
                else
                    ++waited, ::usleep(50000);
            }
        });
    }
    ~TFifoReader()
    {
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0)
            ::close(fd_);
    }
    std::string Bytes()
    {
        thread_.join();
        return got_;
    }

private:
    int fd_ = -1;
    std::string got_;
    std::thread thread_;
};

// Each kind of target: how it is made, what is saved to, and what must hold
// afterwards (node type, links, owner, mode, the bytes that arrived).
TEST_F(SaveFileTest, EveryKindOfTargetKeepsWhatItIs)
{
    const mode_t Mode = 0640;
    struct TCase {
        const char* name;
        bool rootOnly;
        // Makes the target in the folder; returns the name to save to.
        std::function<fs::path(const fs::path&)> make;
        std::function<void(const fs::path&, const fs::path&)> check;
    };
    const TCase cases[] = {
        {"regular file", false,
         [&](const fs::path& d) {
             WriteAll(d / "f.prg", "old");
             ::chmod((d / "f.prg").c_str(), Mode);
             return d / "f.prg";
         },
         [&](const fs::path& d, const fs::path& f) {
             const TNode n = Lstat(f);
             EXPECT_TRUE(S_ISREG(n.st.st_mode));
             EXPECT_EQ(n.st.st_nlink, 1u);
             EXPECT_EQ(n.st.st_mode & 07777, Mode);
             EXPECT_EQ(ReadAll(f), Bytes);
             EXPECT_EQ(Entries(d), std::vector<std::string>{"f.prg"});
         }},
        {"writable file in a read-only folder", false,
         [&](const fs::path& d) {
             fs::create_directories(d / "ro");
             WriteAll(d / "ro" / "f.prg", "a longer old content than the new one? no: shorter");
             ::chmod((d / "ro" / "f.prg").c_str(), Mode);
             ::chmod((d / "ro").c_str(), 0555);
             return d / "ro" / "f.prg";
         },
         [&](const fs::path& d, const fs::path& f) {
             const TNode n = Lstat(f);
             EXPECT_TRUE(S_ISREG(n.st.st_mode));
             EXPECT_EQ(n.st.st_mode & 07777, Mode);
             EXPECT_EQ(ReadAll(f), Bytes);
             EXPECT_EQ(Entries(d / "ro"), std::vector<std::string>{"f.prg"});
         }},
        {"hard link", false,
         [&](const fs::path& d) {
             WriteAll(d / "a.prg", std::string(5000, 'o')); // longer than the new content
             fs::create_hard_link(d / "a.prg", d / "b.prg");
             return d / "a.prg";
         },
         [&](const fs::path& d, const fs::path& f) {
             const TNode a = Lstat(f), b = Lstat(d / "b.prg");
             EXPECT_EQ(a.st.st_nlink, 2u);
             EXPECT_EQ(a.st.st_ino, b.st.st_ino);
             EXPECT_EQ(ReadAll(d / "b.prg"), Bytes);
             EXPECT_EQ(Entries(d), (std::vector<std::string>{"a.prg", "b.prg"}));
         }},
        {"symbolic link to a file", false,
         [&](const fs::path& d) {
             fs::create_directories(d / "real");
             WriteAll(d / "real" / "r.prg", "old");
             ::chmod((d / "real" / "r.prg").c_str(), Mode);
             fs::create_symlink("real/r.prg", d / "l.prg");
             return d / "l.prg";
         },
         [&](const fs::path& d, const fs::path& f) {
             EXPECT_TRUE(fs::is_symlink(f));
             EXPECT_EQ(fs::read_symlink(f), fs::path("real/r.prg"));
             const TNode n = Lstat(d / "real" / "r.prg");
             EXPECT_TRUE(S_ISREG(n.st.st_mode));
             EXPECT_EQ(n.st.st_mode & 07777, Mode);
             EXPECT_EQ(ReadAll(d / "real" / "r.prg"), Bytes);
             EXPECT_EQ(Entries(d), (std::vector<std::string>{"l.prg", "real"}));
             EXPECT_EQ(Entries(d / "real"), std::vector<std::string>{"r.prg"});
         }},
        {"dangling symbolic link", false,
         [&](const fs::path& d) {
             fs::create_symlink("new.prg", d / "l.prg");
             return d / "l.prg";
         },
         [&](const fs::path& d, const fs::path& f) {
             EXPECT_TRUE(fs::is_symlink(f));
             EXPECT_EQ(fs::read_symlink(f), fs::path("new.prg"));
             EXPECT_TRUE(S_ISREG(Lstat(d / "new.prg").st.st_mode));
             EXPECT_EQ(ReadAll(d / "new.prg"), Bytes);
             EXPECT_EQ(Entries(d), (std::vector<std::string>{"l.prg", "new.prg"}));
         }},
        {"name of 250 bytes", false,
         [&](const fs::path& d) {
             WriteAll(d / std::string(250, 'n'), "old");
             return d / std::string(250, 'n');
         },
         [&](const fs::path& d, const fs::path& f) {
             EXPECT_EQ(ReadAll(f), Bytes);
             EXPECT_EQ(Entries(d), std::vector<std::string>{std::string(250, 'n')});
         }},
        {"file owned by someone else", true,
         [&](const fs::path& d) {
             WriteAll(d / "f.prg", "old");
             EXPECT_EQ(::chown((d / "f.prg").c_str(), 4321, 4322), 0);
             ::chmod((d / "f.prg").c_str(), Mode);
             return d / "f.prg";
         },
         [&](const fs::path& d, const fs::path& f) {
             const TNode n = Lstat(f);
             EXPECT_EQ(n.st.st_uid, 4321u);
             EXPECT_EQ(n.st.st_gid, 4322u);
             EXPECT_EQ(n.st.st_mode & 07777, Mode);
             EXPECT_EQ(ReadAll(f), Bytes);
             EXPECT_EQ(Entries(d), std::vector<std::string>{"f.prg"});
         }},
    };
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rootOnly && !RunningAsRoot())
            continue;
        const fs::path folder = Dir / std::to_string(n++);
        fs::create_directories(folder);
        const fs::path target = c.make(folder);
        ASSERT_NO_THROW(SaveFileContents(target, Bytes));
        c.check(folder, target);
    }
}

TEST_F(SaveFileTest, AFifoIsWrittenNeverReplaced)
{
    struct {
        const char* name;
        bool throughLink;
    } cases[] = {{"FIFO read by a thread", false}, {"symbolic link to a FIFO", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = Dir / (c.throughLink ? "link" : "fifo");
        fs::create_directories(folder);
        const fs::path fifo = folder / "pipe";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const fs::path target = c.throughLink ? folder / "l.prg" : fifo;
        if (c.throughLink)
            fs::create_symlink("pipe", target);
        TFifoReader reader(fifo);
        ASSERT_NO_THROW(SaveFileContents(target, Bytes));
        EXPECT_EQ(reader.Bytes(), Bytes);
        EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st.st_mode));
        if (c.throughLink) {
            EXPECT_TRUE(fs::is_symlink(target));
        }
        EXPECT_EQ(Entries(folder).size(), c.throughLink ? 2u : 1u);
    }
}

TEST_F(SaveFileTest, ACharacterDeviceIsWrittenNeverReplaced)
{
    if (!RunningAsRoot())
        GTEST_SKIP() << "making a device node needs root";
    // A node of our own in the test's folder, for the null device's numbers.
    const fs::path node = Dir / "null";
    if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "this system refuses mknod";
    const mode_t mode = Lstat(node).st.st_mode & 07777;
    const fs::path link = Dir / "l.lst";
    fs::create_symlink("null", link);
    for (const fs::path& target : {node, link}) {
        SCOPED_TRACE(target);
        ASSERT_NO_THROW(SaveFileContents(target, Bytes));
        const TNode n = Lstat(node);
        EXPECT_TRUE(S_ISCHR(n.st.st_mode));
        EXPECT_EQ(n.st.st_rdev, makedev(1, 3));
        EXPECT_EQ(n.st.st_mode & 07777, mode);
        EXPECT_EQ(Entries(Dir), (std::vector<std::string>{"l.lst", "null"}));
    }
}

TEST_F(SaveFileTest, ReadOnlyFileInReadOnlyFolderFailsAndKeepsTheOldBytes)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "permissions do not bind root";
    fs::create_directories(Dir / "ro");
    const fs::path file = Dir / "ro" / "f.prg";
    WriteAll(file, "old");
    ::chmod(file.c_str(), 0444);
    ::chmod((Dir / "ro").c_str(), 0555);
    try {
        SaveFileContents(file, Bytes);
        FAIL() << "saved";
    } catch (const ESaveError& e) {
        EXPECT_EQ(e.Reason, "permission denied");
    }
    EXPECT_EQ(ReadAll(file), "old");
}

TEST_F(SaveFileTest, ALoopOfLinksIsRefused)
{
    fs::create_symlink("b", Dir / "a");
    fs::create_symlink("a", Dir / "b");
    try {
        SaveFileContents(Dir / "a", Bytes);
        FAIL() << "saved";
    } catch (const ESaveError& e) {
        EXPECT_EQ(e.Reason, "too many levels of symbolic links");
    }
    EXPECT_TRUE(fs::is_symlink(Dir / "a"));
    EXPECT_TRUE(fs::is_symlink(Dir / "b"));
}

#endif

} // namespace
