#include "checks/InputFiles.h"

#include <fstream>

namespace fs = std::filesystem;

std::optional<std::string> InputFileProblem(const fs::path& file)
{
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (ec || !fs::exists(status) || fs::is_regular_file(status)) {
        if (fs::is_regular_file(status)) {
            const std::uintmax_t size = fs::file_size(file, ec);
            if (!ec && size > MaxInputFileSize)
                return "is larger than 16 MB (" + std::to_string(size) + " bytes): not read";
        }
        return std::nullopt;
    }
    switch (status.type()) {
    case fs::file_type::directory: return "is a folder, not a file";
    case fs::file_type::fifo: return "is a FIFO, not a regular file: not read";
    case fs::file_type::socket: return "is a socket, not a regular file: not read";
    case fs::file_type::block:
    case fs::file_type::character: return "is a device, not a regular file: not read";
    default: return "is not a regular file: not read";
    }
}

std::optional<std::string> ReadInputFile(const fs::path& file, std::string& problem)
{
    if (auto why = InputFileProblem(file)) {
        problem = *why;
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    while (in && text.size() <= MaxInputFileSize) {
        in.read(buffer, sizeof buffer);
        text.append(buffer, static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    if (text.size() > MaxInputFileSize) {
        problem = "is larger than 16 MB: not read";
        return std::nullopt;
    }
    return text;
}
