#include "machine/SaveFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include "machine/Descriptor.h"

#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string DisplayName(const fs::path& fileName)
{
    const std::u8string text = fileName.u8string();
    return std::string(text.begin(), text.end());
}

std::string SystemReason(int error)
{
    std::string reason = std::strerror(error);
    if (!reason.empty())
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

[[noreturn]] void Fail(const char* action, const fs::path& name, int error)
{
    throw ESaveError(action, name, SystemReason(error));
}

// A temporary name of its own, short whatever the target's length: a long
// target name must not make the temporary one too long for the system.
fs::path TempName(const fs::path& folder, std::mt19937& random)
{
    char name[32];
    std::snprintf(name, sizeof name, ".qtb%08X.tmp", static_cast<unsigned>(random()));
    return folder / name;
}

} // namespace

const char* const ReadOnlyReason = "it is read-only";
const char* const NoReaderReason = "it is a pipe that no program reads from";
const char* const ForeignLinkReason =
    "it is another user's symbolic link in a shared folder, which is not followed";

ESaveError::ESaveError(std::string action, fs::path name, std::string reason)
    : EFileError("Cannot " + action + " file \"" + DisplayName(name) + "\": " + reason + "."),
      Action(std::move(action)), Name(std::move(name)), Reason(std::move(reason))
{
}

bool ESaveError::ReadOnly() const
{
    return Reason == ReadOnlyReason;
}

#ifdef _WIN32

namespace {

// Opens a file for writing only if no file of that name exists yet. Not every
// Windows C runtime knows the "x" fopen mode (msvcrt.dll refuses it).
std::FILE* CreateNewFile(const fs::path& fileName)
{
    const int fd =
        _wopen(fileName.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0)
        return nullptr;
    std::FILE* file = _fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        _close(fd);
        errno = error;
    }
    return file;
}

} // namespace

void SaveFileContents(const fs::path& name, std::string_view bytes)
{
    std::error_code ec;
    // A link keeps being a link: the file it points to is the one replaced.
    fs::path target = name;
    if (fs::is_symlink(name, ec)) {
        const fs::path resolved = fs::weakly_canonical(name, ec);
        if (!ec)
            target = resolved;
    }
    if (fs::is_directory(target, ec))
        throw ESaveError("create", name, "it is a folder");
    const fs::file_status current = fs::status(target, ec);
    if (!ec && fs::is_regular_file(current) &&
        (current.permissions() & fs::perms::owner_write) == fs::perms::none)
        throw ESaveError("write", name, ReadOnlyReason);

    std::random_device seed;
    std::mt19937 random(seed());
    fs::path tempName;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        tempName = TempName(target.parent_path(), random);
        errno = 0;
        file = CreateNewFile(tempName);
        if (!file && errno != EEXIST)
            break;
    }
    if (!file)
        Fail("create", name, errno);
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    int error = errno;
    if (written && std::fflush(file) != 0) {
        written = false;
        error = errno;
    }
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        fs::remove(tempName, ec);
        Fail("write", name, error);
    }
    // The replacement keeps the permissions of the file it replaces.
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::is_regular_file(old))
        fs::permissions(tempName, old.permissions(), ec);
    fs::rename(tempName, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tempName, ignored);
        throw ESaveError("write", name, ec.message());
    }
}

fs::path PrivateFolder(const fs::path& parent, const std::string&)
{
    // The temporary folder is the user's own here.
    return parent;
}

#else

namespace {

// Writes everything; returns 0 or the error.
int WriteAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

// The node the name finally leads to, following symbolic links (relative ones
// from the link's own folder). The result may not exist yet (a dangling link).
fs::path FollowLinks(const fs::path& name)
{
    fs::path current = name;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        // Anyone may plant a link in a sticky world-writable folder: only
        // ours and the folder owner's lead anywhere.
        const fs::path folder =
            current.parent_path().empty() ? fs::path(".") : current.parent_path();
        struct stat dir;
        if (::stat(folder.c_str(), &dir) == 0 && (dir.st_mode & S_ISVTX) &&
            (dir.st_mode & S_IWOTH) && st.st_uid != ::geteuid() && st.st_uid != dir.st_uid)
            throw ESaveError("write", name, ForeignLinkReason);
        char buffer[PATH_MAX + 1];
        const ssize_t n = ::readlink(current.c_str(), buffer, sizeof buffer);
        if (n < 0)
            Fail("write", name, errno);
        if (static_cast<size_t>(n) >= sizeof buffer)
            Fail("write", name, ENAMETOOLONG);
        const fs::path next(std::string(buffer, static_cast<size_t>(n)));
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    Fail("write", name, ELOOP);
}

// A device, FIFO or socket: only ever opened and written.
void WriteToNode(const fs::path& target, const fs::path& name, std::string_view bytes, bool fifo)
{
    // A FIFO's open would wait for a reader for ever: without waiting it
    // fails at once when there is none, and then the writes may block.
    TDescriptor fd(
        ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (fifo ? O_NONBLOCK : 0)));
    if (fd.Get() < 0) {
        if (fifo && errno == ENXIO)
            throw ESaveError("write", name, NoReaderReason);
        Fail("write", name, errno);
    }
    if (fifo) {
        const int flags = ::fcntl(fd.Get(), F_GETFL);
        if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
            Fail("write", name, errno);
    }
    if (const int error = WriteAll(fd.Get(), bytes))
        Fail("write", name, error);
    if (const int error = fd.Close())
        Fail("write", name, error);
}

// The same inode rewritten, so its links, owner and mode stay.
void WriteInPlace(const fs::path& target, const fs::path& name, std::string_view bytes)
{
    TDescriptor fd(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0)
        Fail("write", name, errno);
    // The new size reserved first: where the disk has no room for it, the
    // old bytes stay as they were (the size too). Then written over the old
    // bytes and cut to length.
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0)
        Fail("write", name, errno);
    if (static_cast<off_t>(bytes.size()) > st.st_size) {
        const int reserve = ::posix_fallocate(fd.Get(), 0, static_cast<off_t>(bytes.size()));
        if (reserve != 0 && reserve != EINVAL && reserve != EOPNOTSUPP) {
            if (::ftruncate(fd.Get(), st.st_size) != 0) {
                // The size could not be restored either; the bytes still are the old ones.
            }
            Fail("write", name, reserve);
        }
    }
    int error = WriteAll(fd.Get(), bytes);
    if (!error && ::ftruncate(fd.Get(), static_cast<off_t>(bytes.size())) != 0)
        error = errno;
    if (!error && ::fsync(fd.Get()) != 0 && errno != EINVAL)
        error = errno;
    const int closeError = fd.Close();
    if (error || closeError)
        Fail("write", name, error ? error : closeError);
}

// Writes a temporary file in the target's folder and renames it over the
// target. old is the target's status, or null for a new file. Returns false,
// having changed nothing, where the old file's owner cannot be kept or the
// folder takes no new file; the caller then writes in place.
bool ReplaceThroughTemp(const fs::path& target, const fs::path& name, std::string_view bytes,
                        const struct stat* old)
{
    if (old && old->st_uid != ::geteuid() && ::geteuid() != 0)
        return false;
    std::random_device seed;
    std::mt19937 random(seed());
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::path tempName;
    int fdValue = -1;
    for (int attempt = 0; attempt < 100 && fdValue < 0; ++attempt) {
        tempName = TempName(folder, random);
        fdValue =
            ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fdValue < 0 && errno != EEXIST)
            break;
    }
    if (fdValue < 0) {
        const int error = errno;
        if (old && (error == EACCES || error == EPERM))
            return false;
        Fail("create", name, error);
    }
    TDescriptor fd(fdValue);
    auto discard = [&] { ::unlink(tempName.c_str()); };

    if (old) {
        if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
            ::fchown(fd.Get(), old->st_uid, old->st_gid) != 0) {
            discard();
            return false;
        }
        if (::fchmod(fd.Get(), old->st_mode & 07777) != 0) {
            discard();
            return false;
        }
    }
    int error = WriteAll(fd.Get(), bytes);
    if (!error && ::fsync(fd.Get()) != 0)
        error = errno;
    const int closeError = fd.Close();
    if (error || closeError) {
        discard();
        Fail("write", name, error ? error : closeError);
    }
    if (::rename(tempName.c_str(), target.c_str()) != 0) {
        error = errno;
        discard();
        Fail("write", name, error);
    }
    return true;
}

// How old a temporary file of ours must be before it counts as left behind
// by a save that was killed: no save takes this long.
constexpr time_t StaleAfterSeconds = 3600;

// The temporary names of TempName: ".qtb", eight hexadecimal digits, ".tmp".
bool IsTempName(const char* name)
{
    if (std::strlen(name) != 16 || std::strncmp(name, ".qtb", 4) != 0 ||
        std::strcmp(name + 12, ".tmp") != 0)
        return false;
    for (int i = 4; i < 12; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// Removes the temporary files of killed saves from the folder: ours, plain
// files with one link, an hour old. A failure is no reason to stop the save.
void RemoveStaleTempFiles(const fs::path& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsTempName(entry->d_name))
            continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1 &&
            now - st.st_mtime >= StaleAfterSeconds)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// Marked read-only: our own file without its owner's write bit, or any file
// without a write bit at all (root too, whom the bits do not bind). Other
// files we may not write fail as the system refuses them.
bool IsReadOnly(const struct stat& st)
{
    if (st.st_uid == ::geteuid() && ::geteuid() != 0)
        return (st.st_mode & S_IWUSR) == 0;
    return (st.st_mode & 0222) == 0;
}

} // namespace

void SaveFileContents(const fs::path& name, std::string_view bytes)
{
    const fs::path target = FollowLinks(name);
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0) {
        if (errno != ENOENT)
            Fail("create", name, errno);
        RemoveStaleTempFiles(target.parent_path().empty() ? fs::path(".") : target.parent_path());
        ReplaceThroughTemp(target, name, bytes, nullptr);
        return;
    }
    if (S_ISDIR(st.st_mode))
        throw ESaveError("create", name, "it is a folder");
    if (!S_ISREG(st.st_mode)) {
        WriteToNode(target, name, bytes, S_ISFIFO(st.st_mode));
        return;
    }
    if (IsReadOnly(st))
        throw ESaveError("write", name, ReadOnlyReason);
    RemoveStaleTempFiles(target.parent_path().empty() ? fs::path(".") : target.parent_path());
    if (st.st_nlink > 1 || !ReplaceThroughTemp(target, name, bytes, &st))
        WriteInPlace(target, name, bytes);
}

namespace {

// A real folder (no link), ours, that no one else may write into; one that
// is ours with a wider mode is narrowed to 0700.
bool IsPrivateFolder(const fs::path& folder)
{
    TDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid())
        return false;
    return (st.st_mode & 077) == 0 || ::fchmod(fd.Get(), 0700) == 0;
}

} // namespace

fs::path PrivateFolder(const fs::path& parent, const std::string& name)
{
    const std::string prefix = name + "-" + std::to_string(::geteuid());
    const fs::path folder = parent / prefix;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        Fail("create", folder, errno);
    if (IsPrivateFolder(folder))
        return folder;
    // The name is someone else's (or not a folder): one of a random name,
    // made once per process and parent while it stays ours.
    static std::mutex lock;
    static std::map<fs::path, fs::path> made;
    const std::lock_guard<std::mutex> guard(lock);
    const auto found = made.find(parent);
    if (found != made.end() && IsPrivateFolder(found->second))
        return found->second;
    std::string pattern = (parent / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        Fail("create", folder, errno);
    return made[parent] = fs::path(pattern);
}

#endif
