#pragma once
// Messages on standard error, whole lines per write: graders running in
// parallel into one log never see a line torn apart, and a million errors do
// not cost millions of writes.
#include <bit>
#include <climits>
#include <cstdint>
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
// Up to eight digits live in one 64-bit word, changed and read whole: a wide
// read of bytes just stored one by one would stall. Longer ones are written
// afresh each time.
class TDecimalText {
public:
    static constexpr size_t Room = 16; // bytes Write may touch at to
    // Writes value's digits at to; returns the end.
    char* Write(char* to, int value)
    {
        if (!known_ || value != value_) {
            if (known_ && length_ <= 8 && value_ >= 0 && value_ < INT_MAX && value == value_ + 1)
                CountUp();
            else
                Set(value);
        }
        if (length_ > 8)
            return WriteDecimal(to, value);
        std::memcpy(to, &word_, 8);
        return to + length_;
    }

private:
    // Where byte i of the text sits in the word.
    static int Shift(int i) { return 8 * (std::endian::native == std::endian::little ? i : 7 - i); }
    unsigned Digit(int i) const { return static_cast<unsigned>(word_ >> Shift(i)) & 0xFFu; }
    void Put(int i, unsigned digit)
    {
        const int shift = Shift(i);
        word_ = (word_ & ~(std::uint64_t{0xFF} << shift)) | (std::uint64_t{digit} << shift);
    }
    void CountUp()
    {
        if constexpr (std::endian::native == std::endian::little) {
            // The '9's at the end, counted from the top once the last digit
            // is moved to the word's top byte.
            constexpr std::uint64_t Ones = 0x0101010101010101u;
            const std::uint64_t last = (word_ ^ (Ones * '9')) << (8 * (8 - length_));
            const int nines = std::countl_zero(last) / 8; // 8 when all are
            if (nines >= length_) {                       // 99..9 + 1: one digit more
                Set(value_ + 1);
                return;
            }
            // The digit before them + 1, and each '9' - 9 (no borrows).
            const int carried = length_ - nines;
            const std::uint64_t ninesMask =
                nines == 0 ? 0 : (~std::uint64_t{0} >> (64 - 8 * nines)) << (8 * carried);
            word_ = word_ + (std::uint64_t{1} << (8 * (carried - 1))) - ((Ones * 9) & ninesMask);
            ++value_;
            return;
        }
        int i = length_ - 1;
        while (i >= 0 && Digit(i) == '9')
            --i;
        if (i < 0) { // 99..9 + 1: one digit more
            Set(value_ + 1);
            return;
        }
        Put(i, Digit(i) + 1);
        while (++i < length_)
            Put(i, '0');
        ++value_;
    }
    void Set(int value)
    {
        char digits[Room] = {};
        length_ = static_cast<int>(WriteDecimal(digits, value) - digits);
        std::memcpy(&word_, digits, 8);
        value_ = value;
        known_ = true;
    }

    bool known_ = false;
    int value_ = 0;
    int length_ = 0;
    std::uint64_t word_ = 0;
};

// Writes the text (one or more whole lines) and flushes it: one write.
void WriteDiagnostic(std::ostream& err, std::string_view lines);

// Gathers whole lines and hands them on in writes of at most BatchSize bytes
// (a line longer than that goes alone); the rest goes on Flush or destruction.
// Full batches are written by a thread of their own while the next one
// fills, in order; the stream is not to be used elsewhere meanwhile.
class TDiagnosticBuffer {
public:
    static constexpr size_t BatchSize = 1 << 20;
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
