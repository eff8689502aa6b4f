#pragma once
// Small file helpers shared by the core and CLI suites.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

// How the messages name a file: its UTF-8 text, which .string() is not on Windows.
inline std::string Utf8(const std::filesystem::path& file)
{
    const std::u8string text = file.u8string();
    return std::string(text.begin(), text.end());
}

inline std::string ReadAll(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace test_support
