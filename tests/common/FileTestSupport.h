#pragma once
// Small file helpers shared by the core and CLI suites.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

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

// A new empty folder in the system's temporary directory, removed with all
// it holds when the object goes (folders a test made unreadable included).
class TTempFolder {
public:
    explicit TTempFolder(const std::string& prefix = "quorbel-test-")
    {
        namespace fs = std::filesystem;
        std::random_device random;
        do
            path_ = fs::temp_directory_path() / (prefix + std::to_string(random()));
        while (!fs::create_directory(path_));
    }
    ~TTempFolder()
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (const auto& entry : fs::recursive_directory_iterator(path_, ec))
            if (!entry.is_symlink(ec) && entry.is_directory(ec))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    // Writes the bytes into the folder's file name; returns the file's path.
    std::string Write(const std::string& name, const std::string& bytes) const
    {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file.string();
    }

private:
    std::filesystem::path path_;
};

} // namespace test_support
