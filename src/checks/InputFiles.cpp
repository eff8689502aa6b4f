/*
 * Decides whether a file may be read as check input, and reads it whole into memory.
 * InputFileProblem looks at the path without opening it; ReadInputFile opens first and then judges
 * the open descriptor with fstat. Both go through TypeProblem and then SizeProblem, so they refuse
 * the same kinds of file. The type comes first because the size only means something for a regular
 * file.
 */
#include "checks/InputFiles.h"

#include "machine/Descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
std::optional<std::string> TypeProblem(fs::file_type type)
{
    switch (type) {
    case fs::file_type::regular: return std::nullopt;
    case fs::file_type::directory: return "is a folder, not a file";
    case fs::file_type::fifo: return "is a FIFO, not a regular file: not read";
    case fs::file_type::socket: return "is a socket, not a regular file: not read";
    case fs::file_type::block:
    case fs::file_type::character: return "is a device, not a regular file: not read";
    default: return "is not a regular file: not read";
    }
}

// The limit itself still passes: 16777216 bytes give nullopt, 16777217 give the message.
std::optional<std::string> SizeProblem(std::uintmax_t size)
{
    if (size > MaxInputFileSize)
        return "is larger than 16 MB (" + std::to_string(size) + " bytes): not read";
    return std::nullopt;
}

fs::file_type TypeOf(mode_t mode)
{
    if (S_ISREG(mode))
        return fs::file_type::regular;
    if (S_ISDIR(mode))
        return fs::file_type::directory;
    if (S_ISFIFO(mode))
        return fs::file_type::fifo;
    if (S_ISSOCK(mode))
        return fs::file_type::socket;
    if (S_ISBLK(mode))
        return fs::file_type::block;
    if (S_ISCHR(mode))
        return fs::file_type::character;
    return fs::file_type::unknown;
}

} // namespace

std::optional<std::string> InputFileProblem(const fs::path& file)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // A path that is missing or cannot be examined gives nullopt, leaving it to the open to report
    // that.
    if (ec || !fs::exists(status))
        return std::nullopt;
    if (auto why = TypeProblem(status.type()))
        return why;
    const std::uintmax_t size = fs::file_size(file, ec);
    return ec ? std::nullopt : SizeProblem(size);
}

std::optional<std::string> ReadInputFile(const fs::path& file, std::string& problem)
{
    // The type is judged on what was opened, so a file swapped for a FIFO
    // after a look at its name cannot block: opening does not wait for a
    // writer, and a FIFO is refused before it is read.
    const TDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &st) != 0) {
        problem = "cannot be read";
        return std::nullopt;
    }
    auto why = TypeProblem(TypeOf(st.st_mode));
    if (!why)
        why = SizeProblem(static_cast<std::uintmax_t>(st.st_size));
    if (why) {
        problem = *why;
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    // The <= gives a file of exactly 16777216 bytes one more read, which returns 0 and ends the
    // loop. A file that has grown past the limit adds at most one more buffer before the loop
    // stops and the test below refuses it.
    while (text.size() <= MaxInputFileSize) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            // A signal interrupted the read before any data came, so nothing is lost by trying
            // again.
            if (errno == EINTR)
                continue;
            problem = "cannot be read";
            return std::nullopt;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    if (text.size() > MaxInputFileSize) {
        problem = "is larger than 16 MB: not read";
        return std::nullopt;
    }
    return text;
}
