/*
 * Reads from and moves within a borrowed text; Read and Seek share position_, which stays within
 * 0..Size(), so the remainder in Read is never negative.
 */
#include "help/TextSource.h"

long TTextSource::Read(void* buffer, long count)
{
    if (count <= 0)
        return 0;
    const long left = Size() - position_;
    const long n = count < left ? count : left;
    if (n > 0) {
        std::memcpy(buffer, text_ + position_, static_cast<std::size_t>(n));
        position_ += n;
    }
    return n;
}

long TTextSource::Seek(long offset, int origin)
{
    long target;
    switch (origin) {
    case 0: target = offset; break;
    case 1: target = position_ + offset; break;
    // With Size() 10, offset 3 leads to 7; a negative offset lies past the end and fails.
    case 2: target = Size() - offset; break;
    default: return -1;
    }
    if (target < 0 || target > Size())
        return -1;
    position_ = target;
    return position_;
}

long TTextSource::Write(const void*, long)
{
    return 0;
}
