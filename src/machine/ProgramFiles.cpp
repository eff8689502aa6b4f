/*
 * Converts machine memory to and from a 1024-byte image and renders it as a disassembly listing.
 * Loading goes from file to buffer to checked values and only then to memory, so a failure before
 * that last step leaves the cells alone. Saving images and listings first builds the whole content
 * as a string, then hands it to SaveFileContents. Errors are reported as EFileError with a
 * readable sentence.
 */
#include "machine/ProgramFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "machine/Disassembler.h"
#include "machine/NumberText.h"

namespace fs = std::filesystem;

namespace {

constexpr int ImageCells = MemoryImageSize / 4;

// The path's UTF-8 bytes are copied unchanged into a plain string, so messages are UTF-8 whatever
// the system's own path encoding; FromUtf8 is the reverse.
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
    // Lower case because the reason follows a colon in the middle of a sentence.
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

// Owns the open file and closes it on every way out, exceptions included. Copying is deleted
// because two owners would close the same file twice.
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

// The cell's address in hex, as the windows show addresses.
std::string OutOfRange(int cell, int value)
{
    return "Cell " + Hex2(cell) + " holds " + std::to_string(value) +
           "; a memory image holds bytes 00-FF only.";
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
        // Built byte by byte, so the host's byte order does not matter: 48 00 00 00 gives 48 hex.
        // FF FF FF FF becomes -1, which the range check refuses.
        const uint32_t bits = uint32_t(record[0]) | uint32_t(record[1]) << 8 |
                              uint32_t(record[2]) << 16 | uint32_t(record[3]) << 24;
        values[i] = static_cast<int32_t>(bits);
    }
    // Checked before the first write, so a refused image changes nothing.
    for (int i = 0; i < ImageCells; ++i)
        if (values[i] < 0 || values[i] > 255)
            throw EFileError(OutOfRange(i, values[i]));
    for (int i = 0; i < ImageCells; ++i)
        memory.SetContents(i, values[i]);
}

void LoadMemoryFile(TCellStore& memory, const fs::path& fileName)
{
    std::error_code ec;
    // Some systems let a folder be opened for reading and fail only at the read, so it is caught
    // here with a clearer message.
    if (fs::is_directory(fileName, ec))
        throw EFileError("Cannot open file " + Quoted(fileName) + ": it is a folder.");
    errno = 0;
    std::FILE* file = OpenFile(fileName, "rb");
    if (!file)
        throw EFileError("Cannot open file " + Quoted(fileName) + ": " + SystemReason(errno) + ".");
    TFileCloser closer(file);

    unsigned char buffer[MemoryImageSize];
    const size_t got = std::fread(buffer, 1, sizeof buffer, file);
    // A short count has two causes: a read error, reported with the system's reason, or a file
    // that is simply too small, handled next.
    if (got < sizeof buffer && std::ferror(file))
        throw EFileError("Cannot read file " + Quoted(fileName) + ": " + SystemReason(errno) + ".");
    if (got < sizeof buffer)
        throw EFileError("Cannot load " + Quoted(fileName) + ": a memory image holds " +
                         std::to_string(MemoryImageSize) + " bytes, this file only " +
                         std::to_string(got) + ".");
    // LoadMemoryImage knows no file name, so its message is wrapped here: "Cell 05 holds 300"
    // continues as "cell 05 holds 300" after the quoted name.
    try {
        LoadMemoryImage(memory, buffer, got);
    } catch (const EFileError& e) {
        std::string reason = e.what();
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
        throw EFileError("Cannot load " + Quoted(fileName) + ": " + reason);
    }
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
    SaveFileContents(fileName, MemoryImageBytes(memory));
}

std::string ListingText(TCellStore& memory, int pc)
{
    static const char Ditto[] = "              \"";
    std::string text;
    int zeroRun = 0;
    // Starting at the PC's parity keeps the listing in step with the instructions: PC 05 lists 01,
    // 03, 05 and so on up to FF.
    for (int a = pc & 1; a < 256; a += 2) {
        const TDisassembly entry = Disassemble(memory, a);
        // In a run of zero words the first is listed in full, the second and third as ditto marks,
        // and the rest are left out; ten of them take three lines. A nonzero word restarts the
        // count.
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

fs::path ListFilePath(const std::string& tempDir, const std::string& tempLstFile)
{
    const fs::path named = ListFileName(tempDir, tempLstFile);
    if (tempLstFile.find_first_of("\\/") != std::string::npos)
        return named;
    // Only the bare file name is kept from ListFileName's result, as the private folder replaces
    // tempDir itself. PrivateFolder may create that folder, so asking for the path can touch the
    // disk.
    return PrivateFolder(FromUtf8(tempDir), "vantle") / named.filename();
}

void WriteListingFile(TCellStore& memory, int pc, const fs::path& fileName)
{
    SaveFileContents(fileName, ListingText(memory, pc));
}
