#include "cli/AsmCommand.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "assembler/Asmparse.h"
#include "machine/CellStore.h"
#include "machine/ProgramFiles.h"

namespace {

constexpr const char* Usage = "usage: vantle-cli asm SOURCE.asm [-o IMAGE.prg]";

bool ReadWholeFile(const std::filesystem::path& path, std::string& text)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return false;
    text = content.str();
    return true;
}

bool SamePath(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code ec1, ec2;
    const auto ca = std::filesystem::weakly_canonical(a, ec1);
    const auto cb = std::filesystem::weakly_canonical(b, ec2);
    return !ec1 && !ec2 && ca == cb;
}

} // namespace

int AsmCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    (void)out;
    std::string source;
    std::string image;
    bool haveImage = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-o") {
            if (i + 1 >= args.size() || haveImage) {
                err << Usage << '\n';
                return 1;
            }
            image = args[++i];
            haveImage = true;
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            err << "vantle-cli asm: unknown option " << a << "; " << Usage << '\n';
            return 1;
        } else if (source.empty()) {
            source = a;
        } else {
            err << Usage << '\n';
            return 1;
        }
    }
    if (source.empty() || (haveImage && image.empty())) {
        err << Usage << '\n';
        return 1;
    }

    std::string text;
    if (!ReadWholeFile(source, text)) {
        err << source << ": error: cannot read the source file\n";
        return 1;
    }

    TStringLineSource lines(std::move(text));
    TAsmParser parser(lines);
    int errors = 0;
    parser.Assemble([&](int line, int column, const std::string& message) {
        ++errors;
        err << source << ':' << line + 1 << ':' << column + 1 << ": error: " << message << '\n';
    });
    if (errors > 0)
        return 1;

    std::filesystem::path target = haveImage
                                       ? std::filesystem::path(image)
                                       : std::filesystem::path(source).replace_extension(".prg");
    if (SamePath(target, source)) {
        err << target.string() << ": error: the image would overwrite the source file\n";
        return 1;
    }
    TArrayStore memory(256);
    for (int a = 0; a < 256; ++a)
        memory.SetContents(a, parser.GetByte(a));
    try {
        SaveMemoryImage(memory, target);
    } catch (const std::exception& e) {
        err << target.string() << ": error: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
