/*
 * Writes messages to a stream as whole blocks, either at once or gathered in a buffer.
 */
#include "cli/Diagnostics.h"

void WriteDiagnostic(std::ostream& err, std::string_view lines)
{
    err.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    err.flush();
}

TDiagnosticBuffer::TDiagnosticBuffer(std::ostream& err) : err_(err)
{
    pending_.reserve(BatchSize);
}

TDiagnosticBuffer::~TDiagnosticBuffer()
{
    Flush();
}

void TDiagnosticBuffer::Add(std::string_view line)
{
    // Flushing first keeps a line whole: with 65000 bytes pending, a 600-byte line would pass
    // 65536.
    if (!pending_.empty() && pending_.size() + line.size() > BatchSize)
        Flush();
    pending_.append(line);
    if (pending_.size() >= BatchSize)
        Flush();
}

void TDiagnosticBuffer::Flush()
{
    if (pending_.empty())
        return;
    WriteDiagnostic(err_, pending_);
    pending_.clear();
}
