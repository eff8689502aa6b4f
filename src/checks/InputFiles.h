#pragma once
// What `check` reads from a class: check files and submissions. Only regular
// files of a bounded size are read, so a FIFO cannot block a batch and
// /dev/zero cannot fill the memory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// 16 MB: far more than any source or check file a class writes.
constexpr std::uintmax_t MaxInputFileSize = 16u << 20;

// Why the file is not read ("is a FIFO, not a regular file"), or nullopt for
// a regular file of at most MaxInputFileSize bytes. A missing file is no
// problem here: opening it says so.
std::optional<std::string> InputFileProblem(const std::filesystem::path& file);

// The whole file, or nullopt with problem set; reads no more than the limit
// even when the file grows meanwhile.
std::optional<std::string> ReadInputFile(const std::filesystem::path& file, std::string& problem);
