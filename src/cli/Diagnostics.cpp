#include "cli/Diagnostics.h"

#include <cstring>
#include <string>

void WriteDiagnostic(std::ostream& err, std::string_view lines)
{
    err.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    err.flush();
}

void TDiagnosticBuffer::Add(std::string_view line)
{
    Add({line});
}

void TDiagnosticBuffer::Add(std::initializer_list<std::string_view> pieces)
{
    size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    if (used_ > 0 && used_ + size > BatchSize)
        Flush();
    if (size > BatchSize) {
        std::string line;
        line.reserve(size);
        for (std::string_view piece : pieces)
            line.append(piece);
        WriteDiagnostic(err_, line);
        return;
    }
    char* to = pending_.get() + used_;
    for (std::string_view piece : pieces) {
        if (!piece.empty())
            std::memcpy(to, piece.data(), piece.size());
        to += piece.size();
    }
    used_ += size;
    if (used_ >= BatchSize)
        Flush();
}

void TDiagnosticBuffer::Flush()
{
    if (used_ == 0)
        return;
    WriteDiagnostic(err_, std::string_view(pending_.get(), used_));
    used_ = 0;
}
