#pragma once
// Messages on standard error, whole lines per write: graders running in
// parallel into one log never see a line torn apart, and a million errors do
// not cost millions of writes.
#include <ostream>
#include <string>
#include <string_view>

// Writes the text (one or more whole lines) and flushes it: one write.
void WriteDiagnostic(std::ostream& err, std::string_view lines);

// Gathers whole lines and writes them in batches of about BatchSize bytes
// (a longer line goes alone); the rest goes on Flush or destruction.
class TDiagnosticBuffer {
public:
    static constexpr size_t BatchSize = 64 * 1024;
    explicit TDiagnosticBuffer(std::ostream& err);
    ~TDiagnosticBuffer();
    TDiagnosticBuffer(const TDiagnosticBuffer&) = delete;
    TDiagnosticBuffer& operator=(const TDiagnosticBuffer&) = delete;

    void Add(std::string_view line);
    void Flush();

private:
    std::ostream& err_;
    std::string pending_;
};
