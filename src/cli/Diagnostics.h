#pragma once
// Messages on standard error, whole lines per write: graders running in
// parallel into one log never see a line torn apart, and a million errors do
// not cost millions of writes.
#include <climits>
#include <cstring>
#include <initializer_list>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>

// The decimal digits of value at to, without a terminator (at most 11
// characters); returns the end.
char* WriteDecimal(char* to, int value);

// A number written in decimal again and again, mostly the same as the last
// one or one more (a row, a column): kept as text and counted up in place.
class TDecimalText {
public:
    static constexpr size_t Room = 16; // bytes Write may touch at to
    // Writes value's digits at to; returns the end.
    char* Write(char* to, int value)
    {
        if (!known_ || value != value_) {
            if (known_ && value_ >= 0 && value_ < INT_MAX && value == value_ + 1)
                CountUp();
            else
                Set(value);
        }
        std::memcpy(to, digits_, Room);
        return to + length_;
    }

private:
    void CountUp()
    {
        int i = length_ - 1;
        while (i >= 0 && digits_[i] == '9')
            digits_[i--] = '0';
        if (i >= 0) {
            ++digits_[i];
        } else {
            std::memmove(digits_ + 1, digits_, static_cast<size_t>(length_));
            digits_[0] = '1';
            ++length_;
        }
        ++value_;
    }
    void Set(int value)
    {
        length_ = static_cast<int>(WriteDecimal(digits_, value) - digits_);
        value_ = value;
        known_ = true;
    }

    bool known_ = false;
    int value_ = 0;
    int length_ = 0;
    char digits_[Room] = {};
};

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
    char* Reserve(size_t size)
    {
        if (used_ > 0 && used_ + size > BatchSize)
            Send();
        return pending_.get() + used_;
    }
    void Commit(size_t size)
    {
        used_ += size;
        if (used_ >= BatchSize)
            Send();
    }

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
