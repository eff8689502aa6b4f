#include "machine/ProgramFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#endif

#include "machine/Disassembler.h"

namespace fs = std::filesystem;

namespace {

constexpr int ImageCells = MemoryImageSize / 4;

std::string DisplayName(const fs::path& fileName)
{
    const std::u8string text = fileName.u8string();
    return std::string(text.begin(), text.end());
}

fs::path FromUtf8(const std::string& text)
{
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Quoted(const fs::path& fileName)
{
    return "\"" + DisplayName(fileName) + "\"";
}

std::string SystemReason(int error)
{
    std::string reason = std::strerror(error);
    if (!reason.empty())
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

std::FILE* OpenFile(const fs::path& fileName, const char* mode)
{
#ifdef _WIN32
    std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(fileName.c_str(), wideMode.c_str());
#else
    return std::fopen(fileName.c_str(), mode);
#endif
}

// Opens a file for writing only if no file of that name exists yet.
std::FILE* CreateNewFile(const fs::path& fileName)
{
#ifdef _WIN32
    // Not every Windows C runtime knows the "x" mode (msvcrt.dll refuses it).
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
#else
    return OpenFile(fileName, "wbx");
#endif
}

class TFileCloser {
public:
    explicit TFileCloser(std::FILE* file) : file_(file) {}
    ~TFileCloser()
    {
        if (file_)
            std::fclose(file_);
    }
    TFileCloser(const TFileCloser&) = delete;
    TFileCloser& operator=(const TFileCloser&) = delete;

private:
    std::FILE* file_;
};

// Creates a new file beside the target whose name no other file has.
std::FILE* CreateTempBeside(const fs::path& target, const fs::path& shownName, fs::path& tempName)
{
    std::random_device seed;
    std::mt19937 random(seed());
    const fs::path folder = target.parent_path();
    const std::string base = "." + DisplayName(target.filename()) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08X.tmp", static_cast<unsigned>(random()));
        tempName = folder / FromUtf8(base + suffix);
        errno = 0;
        if (std::FILE* file = CreateNewFile(tempName))
            return file;
        if (errno != EEXIST)
            break;
    }
    throw EFileError("Cannot create file " + Quoted(shownName) + ": " + SystemReason(errno) + ".");
}

// Writes the bytes to a temporary file in the target's folder and only then
// renames it over the target, so a failure never leaves a half-written file.
void WriteFileSafely(const fs::path& name, const std::string& bytes)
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
        throw EFileError("Cannot create file " + Quoted(name) + ": it is a folder.");

    fs::path tempName;
    std::FILE* file = CreateTempBeside(target, name, tempName);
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
        throw EFileError("Cannot write file " + Quoted(name) + ": " + SystemReason(error) + ".");
    }
    // The replacement keeps the permissions of the file it replaces.
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::is_regular_file(old))
        fs::permissions(tempName, old.permissions(), ec);
    fs::rename(tempName, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tempName, ignored);
        throw EFileError("Cannot write file " + Quoted(name) + ": " + ec.message() + ".");
    }
}

} // namespace

void LoadMemoryImage(TCellStore& memory, const unsigned char* data, size_t size)
{
    if (size < static_cast<size_t>(MemoryImageSize))
        throw EFileError("A memory image holds " + std::to_string(MemoryImageSize) +
                         " bytes; this one has only " + std::to_string(size) + ".");
    int values[ImageCells];
    for (int i = 0; i < ImageCells; ++i) {
        const unsigned char* record = data + 4 * i;
        const uint32_t bits = uint32_t(record[0]) | uint32_t(record[1]) << 8 |
                              uint32_t(record[2]) << 16 | uint32_t(record[3]) << 24;
        values[i] = static_cast<int32_t>(bits);
    }
    // Checked before the first write, so a refused image changes nothing.
    for (int i = 0; i < ImageCells; ++i)
        if (values[i] < 0 || values[i] > 255)
            throw EFileError("Cell " + std::to_string(i) + " holds " + std::to_string(values[i]) +
                             "; a memory image holds bytes 00-FF only.");
    for (int i = 0; i < ImageCells; ++i)
        memory.SetContents(i, values[i]);
}

void LoadMemoryFile(TCellStore& memory, const fs::path& fileName)
{
    std::error_code ec;
    if (fs::is_directory(fileName, ec))
        throw EFileError("Cannot open file " + Quoted(fileName) + ": it is a folder.");
    errno = 0;
    std::FILE* file = OpenFile(fileName, "rb");
    if (!file)
        throw EFileError("Cannot open file " + Quoted(fileName) + ": " + SystemReason(errno) + ".");
    TFileCloser closer(file);

    unsigned char buffer[MemoryImageSize];
    const size_t got = std::fread(buffer, 1, sizeof buffer, file);
    if (got < sizeof buffer && std::ferror(file))
        throw EFileError("Cannot read file " + Quoted(fileName) + ": " + SystemReason(errno) + ".");
    if (got < sizeof buffer)
        throw EFileError("Cannot load " + Quoted(fileName) + ": a memory image holds " +
                         std::to_string(MemoryImageSize) + " bytes, this file only " +
                         std::to_string(got) + ".");
    LoadMemoryImage(memory, buffer, got);
}

std::string MemoryImageBytes(TCellStore& memory)
{
    std::string bytes(MemoryImageSize, '\0');
    for (int i = 0; i < ImageCells; ++i) {
        const uint32_t bits = static_cast<uint32_t>(memory.GetContents(i));
        for (int k = 0; k < 4; ++k)
            bytes[static_cast<size_t>(4 * i + k)] = static_cast<char>((bits >> (8 * k)) & 0xFFu);
    }
    return bytes;
}

void SaveMemoryImage(TCellStore& memory, const fs::path& fileName)
{
    WriteFileSafely(fileName, MemoryImageBytes(memory));
}

std::string ListingText(TCellStore& memory, int pc)
{
    static const char Ditto[] = "              \"";
    std::string text;
    int zeroRun = 0;
    for (int a = pc & 1; a < 256; a += 2) {
        const TDisassembly entry = Disassemble(memory, a);
        zeroRun = entry.Word != 0 ? 0 : zeroRun + 1;
        if (zeroRun > 3)
            continue;
        text += zeroRun <= 1 ? entry.Line : std::string(Ditto);
        text += "\r\n";
    }
    return text;
}

fs::path ListFileName(const std::string& tempDir, const std::string& tempLstFile)
{
    // A backslash marks a path in settings written on Windows; '/' is the
    // separator here (and is accepted on Windows too).
    if (tempLstFile.find_first_of("\\/") != std::string::npos)
        return FromUtf8(tempLstFile);
    return FromUtf8(tempDir + tempLstFile);
}

void WriteListingFile(TCellStore& memory, int pc, const fs::path& fileName)
{
    WriteFileSafely(fileName, ListingText(memory, pc));
}
