#include "cli/Diagnostics.h"

#include <cstring>
#include <string>
#include <system_error>

char* WriteDecimal(char* to, int value)
{
    static constexpr char Pairs[] = "00010203040506070809101112131415161718192021222324"
                                    "25262728293031323334353637383940414243444546474849"
                                    "50515253545556575859606162636465666768697071727374"
                                    "75767778798081828384858687888990919293949596979899";
    unsigned v = static_cast<unsigned>(value);
    if (value < 0) {
        *to++ = '-';
        v = 0u - v;
    }
    int digits = 1;
    for (unsigned bound = 10; digits < 10 && v >= bound; bound *= 10)
        ++digits;
    char* const end = to + digits;
    char* p = end;
    while (v >= 100) {
        const unsigned pair = v % 100;
        v /= 100;
        p -= 2;
        p[0] = Pairs[2 * pair];
        p[1] = Pairs[2 * pair + 1];
    }
    if (v >= 10) {
        p -= 2;
        p[0] = Pairs[2 * v];
        p[1] = Pairs[2 * v + 1];
    } else {
        *--p = static_cast<char>('0' + v);
    }
    return end;
}

void WriteDiagnostic(std::ostream& err, std::string_view lines)
{
    err.write(lines.data(), static_cast<std::streamsize>(lines.size()));
    err.flush();
}

TDiagnosticBuffer::TDiagnosticBuffer(std::ostream& err)
    : err_(err), pending_(new char[BatchSize]), spare_(new char[BatchSize])
{
}

TDiagnosticBuffer::~TDiagnosticBuffer()
{
    Flush();
    if (writer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        writer_.join();
    }
}

void TDiagnosticBuffer::Writer()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || !writing_.empty(); });
        if (writing_.empty())
            return;
        const std::string_view lines = writing_;
        lock.unlock();
        WriteDiagnostic(err_, lines);
        lock.lock();
        writing_ = {};
        changed_.notify_all();
    }
}

// Waits for the batch before, then gives these lines to the writer.
void TDiagnosticBuffer::Hand(std::string_view lines)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return writing_.empty(); });
    if (!writer_.joinable()) {
        try {
            writer_ = std::thread([this] { Writer(); });
        } catch (const std::system_error&) {
            // No thread to be had: written here.
            lock.unlock();
            WriteDiagnostic(err_, lines);
            return;
        }
    }
    writing_ = lines;
    lock.unlock();
    changed_.notify_all();
}

void TDiagnosticBuffer::WaitForWriter()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return writing_.empty(); });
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
        Send();
    if (size > BatchSize) {
        std::string line;
        line.reserve(size);
        for (std::string_view piece : pieces)
            line.append(piece);
        Hand(line);
        WaitForWriter(); // line must outlive its write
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
        Send();
}

void TDiagnosticBuffer::Flush()
{
    Send();
    WaitForWriter();
}

void TDiagnosticBuffer::Send()
{
    if (used_ == 0)
        return;
    // The spare buffer is free once the batch before is written.
    Hand(std::string_view(pending_.get(), used_));
    std::swap(pending_, spare_);
    used_ = 0;
}
