#pragma once
// Messages on standard error, whole lines per write: graders running in
// parallel into one log never see a line torn apart, and a million errors do
// not cost millions of writes.
#include <initializer_list>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

// Writes the text (one or more whole lines) and flushes it: one write.
void WriteDiagnostic(std::ostream& err, std::string_view lines);

// Gathers whole lines and hands them on in writes of at most BatchSize bytes
// (a line longer than that goes alone); the rest goes on Flush or destruction.
// Full batches are written by a thread of their own while the next one
// fills, in order; the stream is not to be used elsewhere meanwhile.
class TDiagnosticBuffer {
public:
    static constexpr size_t BatchSize = 65536;
    explicit TDiagnosticBuffer(std::ostream& err);
    ~TDiagnosticBuffer();
    TDiagnosticBuffer(const TDiagnosticBuffer&) = delete;
    TDiagnosticBuffer& operator=(const TDiagnosticBuffer&) = delete;

    void Add(std::string_view line);
    // One line given in pieces, joined straight into the batch.
    void Add(std::initializer_list<std::string_view> pieces);
    void Flush();
    // Room for one line of at most size bytes (size <= BatchSize) at the end
    // of the batch; Commit then takes the bytes written there.
    char* Reserve(size_t size);
    void Commit(size_t size);

private:
    void Send();
    void Hand(std::string_view lines);
    void WaitForWriter();
    void Writer();

    std::ostream& err_;
    std::unique_ptr<char[]> pending_; // BatchSize bytes, filling
    size_t used_ = 0;
    std::unique_ptr<char[]> spare_; // BatchSize bytes, being written
    std::string_view writing_;      // what the writer has yet to write
    bool stop_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::thread writer_; // started by the first full batch
};
