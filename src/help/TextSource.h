#pragma once
// A read-only stream over a constant text, through which a help topic is fed
// to the help window's text control.
#include <cstddef>
#include <cstring>

class TTextSource {
public:
    // The text is borrowed, not copied: it must outlive the stream.
    explicit TTextSource(const char* text) : text_(text), size_(std::strlen(text)) {}
    TTextSource(const char* text, std::size_t size) : text_(text), size_(size) {}

    // Copies min(count, size - position) bytes, advances by that number and
    // returns it; 0 at the end.
    long Read(void* buffer, long count);
    // origin 0: from the start, 1: from the position, 2: backwards from the
    // end. A target outside 0..size, or another origin, gives -1 and keeps
    // the position; otherwise the new position.
    long Seek(long offset, int origin);
    // The stream is read-only: nothing is written.
    long Write(const void* buffer, long count);

    long Size() const { return static_cast<long>(size_); }
    long Position() const { return position_; }

private:
    const char* text_;
    std::size_t size_;
    long position_ = 0;
};
