#pragma once
// The .prg memory image (256 little-endian 32-bit cells) and the listing file.
#include <cstddef>
#include <filesystem>
#include <string>

#include "machine/CellStore.h"
#include "machine/SaveFile.h"

constexpr int MemoryImageSize = 1024;

// Reads the first 1024 bytes and writes cells 0..255 in ascending order.
// A short, unreadable or out-of-range image throws and leaves memory untouched.
void LoadMemoryFile(TCellStore& memory, const std::filesystem::path& fileName);

// The same from bytes already in memory: size must be at least 1024 (the rest
// is ignored) and every record 0..255, else EFileError and memory untouched.
void LoadMemoryImage(TCellStore& memory, const unsigned char* data, size_t size);

// The 1024 bytes of the image of memory, as SaveMemoryImage writes them.
std::string MemoryImageBytes(TCellStore& memory);

// Writes the image with SaveFileContents; a failed save keeps the previous file.
void SaveMemoryImage(TCellStore& memory, const std::filesystem::path& fileName);

// The listing text (CR LF lines) for the given PC's parity.
std::string ListingText(TCellStore& memory, int pc);

// Where the listing goes: tempLstFile unchanged when it holds a directory
// separator, else tempDir (ending with a separator) followed by it.
std::filesystem::path ListFileName(const std::string& tempDir, const std::string& tempLstFile);

// Where the listing is written: tempLstFile unchanged when it holds a
// directory separator, else in the user's own folder under tempDir
// (PrivateFolder "vantle"), never one that another user can reach. Throws
// EFileError.
std::filesystem::path ListFilePath(const std::string& tempDir, const std::string& tempLstFile);

// Writes ListingText to the file with SaveFileContents; throws EFileError.
void WriteListingFile(TCellStore& memory, int pc, const std::filesystem::path& fileName);
