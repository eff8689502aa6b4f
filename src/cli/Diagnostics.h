#pragma once
// Messages on standard error, whole lines per write: graders running in
// parallel into one log never see a line torn apart, and a million errors do
// not cost millions of writes.
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

// Writes the text (one or more whole lines) and flushes it: one write.
void WriteDiagnostic(std::ostream& err, std::string_view lines);

// Gathers whole lines and hands them on in writes of at most BatchSize bytes
// (a line longer than that goes alone); the rest goes on Flush or destruction.
class TDiagnosticBuffer {
public:
    static constexpr size_t BatchSize = 65536;
    explicit TDiagnosticBuffer(std::ostream& err) : err_(err), pending_(new char[BatchSize]) {}
    ~TDiagnosticBuffer() { Flush(); }
    TDiagnosticBuffer(const TDiagnosticBuffer&) = delete;
    TDiagnosticBuffer& operator=(const TDiagnosticBuffer&) = delete;

    void Add(std::string_view line);
    // One line given in pieces, joined straight into the batch.
    void Add(std::initializer_list<std::string_view> pieces);
    void Flush();

private:
    std::ostream& err_;
    std::unique_ptr<char[]> pending_; // BatchSize bytes
    size_t used_ = 0;
};
