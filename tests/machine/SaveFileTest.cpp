/*
 * Checks that saving to a path leaves the target what it was: regular files, hard and symbolic
 * links, FIFOs and devices keep their kind, owner and mode, and a refused save leaves the old
 * bytes alone. All but the first test need a POSIX system, because they build their targets with
 * system calls and inspect them with lstat. Tables pair a function that makes a target with one
 * that checks it, and a shared loop gives each case its own folder. Steps that need root are left
 * out for other users, and changes of user, limit or mounts happen in child processes.
 */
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
#include <csignal>
#include <ctime>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "machine/SaveFile.h"

namespace fs = std::filesystem;

namespace {

using test_support::ReadAll;

// Writes straight into the file, without the save code under test. The temporary stream closes the
// file at the end of the statement, so a later lstat sees the full size.
void WriteAll(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

class SaveFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The 1024 bytes run through all 256 values, zero, CR and LF among them, so a write in
        // text mode or a cut at a zero byte would show.
        for (int i = 0; i < 1024; ++i)
            Bytes += static_cast<char>(i * 7 + 3);
    }

    std::vector<std::string> Entries(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted before they are compared with a
        // list.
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
        // The three fields are the parts from which the text checked below is built: action,
        // quoted name and reason.
        EXPECT_EQ(e.Action, "create");
        EXPECT_EQ(e.Name, Dir / "folder");
        EXPECT_EQ(e.Reason, "it is a folder");
        EXPECT_EQ(std::string(e.what()), "Cannot create file \"" +
                                             test_support::Utf8(Dir / "folder") +
                                             "\": it is a folder.");
    }
    EXPECT_THROW(SaveFileContents(Dir / "none" / "x", "x"), EFileError);
    // The missing folder none must not have been created on the way to the failure.
    EXPECT_EQ(Entries(Dir), std::vector<std::string>{"folder"});
}

#ifndef _WIN32

struct TNode {
    struct stat st {};
};

// Does not follow a link at the end of the path, so the checks see the node itself and a link
// cannot pass for the file it leads to.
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

// Runs body(case, folder, target) for each case that can run here, each in a
// folder of its own under dir; target is what the case's make returned.
template <class TCase, std::size_t N, class TBody>
void ForEachCase(const fs::path& dir, const TCase (&cases)[N], TBody body)
{
    // Numbers the cases that run, so a skipped case uses up no folder name.
    int n = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rootOnly && !RunningAsRoot())
            continue;
        const fs::path folder = dir / std::to_string(n++);
        fs::create_directories(folder);
        body(c, folder, c.make(folder));
    }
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
            // Each idle round lasts about 50 ms, so 100 of them give up after some five seconds.
            // If the open failed, fd_ is -1 and the loop does not start.
            for (int waited = 0; fd_ >= 0 && waited < 100;) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 50) == 0) {
                    ++waited;
                    continue;
                }
                // A read gives 0 both before a writer has opened the FIFO and after the last one
                // has closed it. Bytes already received tell the two apart: only then does 0 end
                // the loop, otherwise it counts as an idle round, as an error does. A writer that
                // sends nothing is therefore noticed only when the rounds run out.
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
    // Joins when Bytes was not called, as after an ASSERT that left the test early; destroying a
    // thread that is still joinable would end the whole program.
    ~TFifoReader()
    {
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0)
            ::close(fd_);
    }
    // The join makes it correct to read got_ without a lock. Call it once: joining the same thread
    // again throws.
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
    // Applied with chmod once the file exists, because the umask would cut a mode given at
    // creation.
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
             // The mask 07777 drops the bits for the file type and keeps the permission, set-id
             // and sticky bits.
             EXPECT_EQ(n.st.st_mode & 07777, Mode);
             EXPECT_EQ(ReadAll(f), Bytes);
             EXPECT_EQ(Entries(d), std::vector<std::string>{"f.prg"});
         }},
        {"writable file in a read-only folder", false,
         [&](const fs::path& d) {
             // Mode 555 on the folder keeps an ordinary user from creating a temporary file beside
             // the target, so the new content has to be written into the existing file.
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
             // A new file renamed to a.prg would leave the old bytes in b.prg. The same inode
             // under both names, read back through b.prg, shows that the content went into the
             // shared file and that its 5000 bytes were cut to 1024.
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
             // A relative link is resolved from the folder that holds it, not from the working
             // directory, so a save that follows it by hand has to add that folder.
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
             // The link's folder and the file's folder are both searched for leftovers, since a
             // temporary file could be made in either.
             EXPECT_EQ(Entries(d / "real"), std::vector<std::string>{"r.prg"});
         }},
        {"dangling symbolic link", false,
         [&](const fs::path& d) {
             // Nothing called new.prg exists yet: the save has to create the file the link points
             // to and keep the link.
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
             // Common Linux file systems allow 255 bytes in a name, so a temporary name formed by
             // adding more than five bytes to this one could not be created.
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
             // The case runs as root, so a new file put in place of this one would belong to 0
             // unless the owner were carried over.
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
    ForEachCase(Dir, cases, [&](const TCase& c, const fs::path& folder, const fs::path& target) {
        // A failed ASSERT returns from this lambda only: the check of this case is skipped and the
        // loop goes on with the next one.
        ASSERT_NO_THROW(SaveFileContents(target, Bytes));
        c.check(folder, target);
    });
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
        // Has to exist before the save starts, because a FIFO that nobody reads is refused.
        TFifoReader reader(fifo);
        ASSERT_NO_THROW(SaveFileContents(target, Bytes));
        EXPECT_EQ(reader.Bytes(), Bytes);
        EXPECT_TRUE(S_ISFIFO(Lstat(fifo).st.st_mode));
        if (c.throughLink) {
            EXPECT_TRUE(fs::is_symlink(target));
        }
        // The FIFO, plus the link where there is one; a temporary file would raise the count.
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
    // The umask may have taken bits from 666, so the mode to compare with is read back from the
    // node.
    const mode_t mode = Lstat(node).st.st_mode & 07777;
    const fs::path link = Dir / "l.lst";
    fs::create_symlink("null", link);
    for (const fs::path& target : {node, link}) {
        SCOPED_TRACE(target);
        ASSERT_NO_THROW(SaveFileContents(target, Bytes));
        const TNode n = Lstat(node);
        EXPECT_TRUE(S_ISCHR(n.st.st_mode));
        // The bytes written cannot be read back from this device, so the node's type and numbers
        // are what shows that it was not replaced.
        EXPECT_EQ(n.st.st_rdev, makedev(1, 3));
        EXPECT_EQ(n.st.st_mode & 07777, mode);
        EXPECT_EQ(Entries(Dir), (std::vector<std::string>{"l.lst", "null"}));
    }
}

TEST_F(SaveFileTest, ReadOnlyFileInReadOnlyFolderFailsAndKeepsTheOldBytes)
{
    fs::create_directories(Dir / "ro");
    const fs::path file = Dir / "ro" / "f.prg";
    WriteAll(file, "old");
    ::chmod(file.c_str(), 0444);
    ::chmod((Dir / "ro").c_str(), 0555);
    try {
        SaveFileContents(file, Bytes);
        FAIL() << "saved";
    } catch (const ESaveError& e) {
        // This runs as root too, and root can open a file of mode 444 for writing. The refusal
        // therefore has to come from looking at the mode, not from an open that fails.
        EXPECT_EQ(e.Reason, ReadOnlyReason);
    }
    EXPECT_EQ(ReadAll(file), "old");
}

TEST_F(SaveFileTest, ALoopOfLinksIsRefused)
{
    // The first link dangles until the second is made; after that a leads to b and b back to a,
    // and no file is ever reached.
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

// Runs body in a child process as a throwaway user (root only), or as we are;
// true when the child's body returned true.
bool InChild(std::function<bool()> body, uid_t asUser = 0)
{
    // A process that has given up root cannot take it back, and limits and signal settings would
    // last into later tests, so such steps run in a child.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group comes first: once setuid has dropped root, setgid to another group is refused.
        if (asUser != 0 && (::setgid(asUser) != 0 || ::setuid(asUser) != 0))
            ::_exit(3);
        bool ok = false;
        try {
            // Only the return value of body reaches the parent, through the exit status; an EXPECT
            // that fails in here is not counted there. Exceptions are swallowed so that the child
            // gets to _exit and does not carry on as a second run of the tests.
            ok = body();
        } catch (...) {
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal counts as a failure, as does status 3 from a user change that did
    // not work.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

constexpr uid_t OtherUser = 54321; // no real user's id

// What a save refuses, and that the refusal changes nothing.
TEST_F(SaveFileTest, ARefusedSaveSaysWhyAndChangesNothing)
{
    struct TCase {
        const char* name;
        bool rootOnly;
        std::function<fs::path(const fs::path&)> make;
        const char* reason;
        std::function<void(const fs::path&)> check;
    };
    // Works for the first three cases alike, because each of them leads to f.prg under another
    // name or its own.
    const auto unchanged = [](const fs::path& d) {
        EXPECT_EQ(ReadAll(d / "f.prg"), "old");
        EXPECT_EQ(Lstat(d / "f.prg").st.st_mode & 07777, 0444u);
    };
    const TCase cases[] = {
        {"read-only file", false,
         [](const fs::path& d) {
             WriteAll(d / "f.prg", "old");
             ::chmod((d / "f.prg").c_str(), 0444);
             return d / "f.prg";
         },
         ReadOnlyReason, unchanged},
        {"link to a read-only file", false,
         [](const fs::path& d) {
             WriteAll(d / "f.prg", "old");
             ::chmod((d / "f.prg").c_str(), 0444);
             fs::create_symlink("f.prg", d / "l.prg");
             return d / "l.prg";
         },
         ReadOnlyReason, unchanged},
        {"read-only hard link", false,
         [](const fs::path& d) {
             WriteAll(d / "f.prg", "old");
             ::chmod((d / "f.prg").c_str(), 0444);
             // The mode belongs to the inode, so g.prg is read-only as well although the chmod
             // named f.prg.
             fs::create_hard_link(d / "f.prg", d / "g.prg");
             return d / "g.prg";
         },
         ReadOnlyReason, unchanged},
        {"FIFO without a reader", false,
         [](const fs::path& d) {
             // No one opens this pipe for reading, and an ordinary open for writing would wait for
             // a reader without end.
             EXPECT_EQ(::mkfifo((d / "pipe").c_str(), 0600), 0);
             return d / "pipe";
         },
         NoReaderReason,
         [](const fs::path& d) { EXPECT_TRUE(S_ISFIFO(Lstat(d / "pipe").st.st_mode)); }},
        {"another user's link in a shared folder", true,
         [](const fs::path& d) {
             // Mode 1777 lets every user create names in the shared folder. Root may write to
             // homework.asm, so a save that followed the link would overwrite it; the link's owner
             // is what gives it away.
             fs::create_directories(d / "victim");
             WriteAll(d / "victim" / "homework.asm", "homework");
             fs::create_directories(d / "shared");
             ::chmod((d / "shared").c_str(), 01777);
             // Made by a child running as the other user, so that the link belongs to that user
             // and not to root.
             EXPECT_TRUE(InChild(
                 [&] {
                     return ::symlink((d / "victim" / "homework.asm").c_str(),
                                      (d / "shared" / "ZKasm.lst").c_str()) == 0;
                 },
                 OtherUser));
             return d / "shared" / "ZKasm.lst";
         },
         ForeignLinkReason,
         [](const fs::path& d) {
             EXPECT_EQ(ReadAll(d / "victim" / "homework.asm"), "homework");
             EXPECT_TRUE(fs::is_symlink(d / "shared" / "ZKasm.lst"));
         }},
    };
    ForEachCase(Dir, cases, [&](const TCase& c, const fs::path& folder, const fs::path& target) {
        try {
            SaveFileContents(target, Bytes);
            ADD_FAILURE() << "saved";
        } catch (const ESaveError& e) {
            EXPECT_EQ(e.Reason, c.reason);
            // Compares addresses, not text. It works because the rows hold the constant itself; a
            // row with the same words as a literal of its own need not match.
            EXPECT_EQ(e.ReadOnly(), c.reason == ReadOnlyReason);
        }
        c.check(folder);
    });
}

// A save into a folder removes what killed saves left there: our own
// temporary files, once they are old; nothing else.
TEST_F(SaveFileTest, TemporaryFilesOfKilledSavesAreRemovedWhenOldAndOurs)
{
    // Writes the file first and then moves its times back by ageSeconds, since writing sets the
    // modification time to now. The array holds the access time and then the modification time.
    const auto make = [&](const char* name, int ageSeconds) {
        WriteAll(Dir / name, "left behind");
        const timespec times[2] = {{std::time(nullptr) - ageSeconds, 0},
                                   {std::time(nullptr) - ageSeconds, 0}};
        ::utimensat(AT_FDCWD, (Dir / name).c_str(), times, AT_SYMLINK_NOFOLLOW);
    };
    // 7200 seconds are two hours. The first two names have eight hex digits, in capitals or small
    // letters, and must go; NOTAHEX0 has letters beyond F and notes.tmp lacks the prefix, so both
    // stay despite their age.
    make(".qtbDEADBEEF.tmp", 7200);
    make(".qtb0badf00d.tmp", 7200);
    make(".qtb12345678.tmp", 10); // a save under way
    make(".qtbNOTAHEX0.tmp", 7200);
    make("notes.tmp", 7200);
    std::vector<std::string> kept = {".qtb12345678.tmp", ".qtbNOTAHEX0.tmp", "f.prg", "notes.tmp"};
    if (RunningAsRoot()) {
        // Fits by name and age but belongs to another user, so it stays. Giving a file away takes
        // root, hence the condition.
        make(".qtbCAFE0000.tmp", 7200);
        ASSERT_EQ(::chown((Dir / ".qtbCAFE0000.tmp").c_str(), OtherUser, OtherUser), 0);
        kept.push_back(".qtbCAFE0000.tmp");
    }
    // The name added last belongs further forward, and Entries returns its names sorted.
    std::sort(kept.begin(), kept.end());
    ASSERT_NO_THROW(SaveFileContents(Dir / "f.prg", Bytes));
    EXPECT_EQ(Entries(Dir), kept);
}

// Writing in place (a hard link) where the disk has no room for the new
// content: nothing of it arrives, the old bytes and size stay. A small tmpfs
// in a mount namespace of the child's own where root may mount one; a file
// size limit (RLIMIT_FSIZE), which fails writes the same way, everywhere.
TEST_F(SaveFileTest, WritingInPlaceWithoutRoomKeepsTheOldBytes)
{
    const std::string old(3000, 'o');
    // More than either set-up can take: the size limit below is 16 KiB, and the whole tmpfs holds
    // 64 KiB with most of it filled.
    const std::string bigger(64 * 1024, 'n');
    // True only when the save threw ESaveError and both names still give the 3000 old bytes. The
    // second name is what makes the save write in place.
    const auto saveFails = [&](const fs::path& folder) {
        WriteAll(folder / "a.prg", old);
        fs::create_hard_link(folder / "a.prg", folder / "b.prg");
        try {
            SaveFileContents(folder / "a.prg", bigger);
            return false;
        } catch (const ESaveError&) {
        }
        return ReadAll(folder / "a.prg") == old && ReadAll(folder / "b.prg") == old;
    };
    {
        SCOPED_TRACE("file size limit");
        fs::create_directories(Dir / "limit");
        // Passing the limit raises SIGXFSZ, which ends a process by default; with the signal
        // ignored the write returns an error that the save can report.
        EXPECT_TRUE(InChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            // The 3000 old bytes stay below 16384, so preparing the files still works under the
            // limit, while the 65536 new ones cannot be written.
            const rlimit limit{16 * 1024, 16 * 1024};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0 && saveFails(Dir / "limit");
        }));
    }
    if (!RunningAsRoot())
        return;
    SCOPED_TRACE("full tmpfs");
    const fs::path small = Dir / "small";
    fs::create_directories(small);
    // 0: refused as expected; 2: this system lets no one mount here.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child gets its own mount namespace, and private propagation keeps its mounts from
        // reaching the parent. The tmpfs goes away with the child.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("quorbel-test", small.c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(2);
        // Filled to the last block, but for the old file.
        {
            std::ofstream filler(small / "filler", std::ios::binary);
            const std::string block(4096, 'f');
            // Flushing after each block makes a full disk show up in the stream's state, which
            // ends the loop.
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
                filler.flush();
        }
        std::error_code ec;
        // Cuts the filler to 57344 bytes, which frees 8192: room for the 3000 old bytes but not
        // for 65536 new ones.
        fs::resize_file(small / "filler", 64 * 1024 - 8192, ec);
        bool ok = false;
        try {
            ok = saveFails(small);
        } catch (...) {
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Status 2 skips the rest; any other value than 0 is a failure of the save or of the bytes it
    // should have kept.
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no tmpfs could be mounted; the file size limit stood in";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// The listing's folder in a shared temporary folder: the user's own, and
// another user's link or folder of that name leads nowhere.
TEST_F(SaveFileTest, APrivateFolderIsOursAndNoOneElsesPlantedOne)
{
    const fs::path shared = Dir / "shared";
    fs::create_directories(shared);
    ::chmod(shared.c_str(), 01777);
    // The name carries the effective user id, so users who share the folder get different names.
    const fs::path own = shared / ("vantle-" + std::to_string(::geteuid()));
    {
        SCOPED_TRACE("first use");
        EXPECT_EQ(PrivateFolder(shared, "vantle"), own);
        const TNode n = Lstat(own);
        EXPECT_TRUE(S_ISDIR(n.st.st_mode));
        EXPECT_EQ(n.st.st_uid, ::geteuid());
        EXPECT_EQ(n.st.st_mode & 07777, 0700u);
    }
    {
        SCOPED_TRACE("a folder of ours made wider");
        ::chmod(own.c_str(), 0777);
        EXPECT_EQ(PrivateFolder(shared, "vantle"), own);
        // A folder of ours is taken again, but its mode is brought back to 700 first.
        EXPECT_EQ(Lstat(own).st.st_mode & 07777, 0700u);
    }
    if (!RunningAsRoot())
        return;
    // The name has to be free before the other user can put a link there.
    fs::remove_all(own);
    const fs::path victim = Dir / "victim";
    fs::create_directories(victim);
    WriteAll(victim / "homework.asm", "homework");
    // The other user plants a link of our folder's name, then saves a
    // listing of their own.
    EXPECT_TRUE(InChild(
        [&] {
            if (::symlink(victim.c_str(), own.c_str()) != 0)
                return false;
            // The child runs as the other user, so this gives the folder named after 54321 and is
            // not touched by the link just made.
            const fs::path theirs = PrivateFolder(shared, "vantle");
            SaveFileContents(theirs / "ZKasm.lst", "their listing");
            return theirs == shared / ("vantle-" + std::to_string(OtherUser)) &&
                   ReadAll(theirs / "ZKasm.lst") == "their listing";
        },
        OtherUser));
    const fs::path ours = PrivateFolder(shared, "vantle");
    // The usual name is now a link that belongs to someone else, so a different folder in the same
    // place has to be returned.
    EXPECT_NE(ours, own);
    EXPECT_EQ(ours.parent_path(), shared);
    EXPECT_EQ(Lstat(ours).st.st_uid, ::geteuid());
    EXPECT_EQ(Lstat(ours).st.st_mode & 07777, 0700u);
    ASSERT_NO_THROW(SaveFileContents(ours / "ZKasm.lst", "our listing"));
    EXPECT_EQ(ReadAll(ours / "ZKasm.lst"), "our listing");
    // Had the link been followed, ZKasm.lst would have landed in this folder.
    EXPECT_EQ(Entries(victim), std::vector<std::string>{"homework.asm"});
    EXPECT_EQ(ReadAll(victim / "homework.asm"), "homework");
    EXPECT_EQ(PrivateFolder(shared, "vantle"), ours) << "one folder per process";
}

#endif

} // namespace
