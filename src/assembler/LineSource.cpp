#include <algorithm>

#include "assembler/Asmparse.h"

TStringLineSource::TStringLineSource(std::string text)
{
    SetSource(std::move(text));
}

void TStringLineSource::SetSource(std::string text)
{
    text_ = std::move(text);
    starts_.clear();
    lengths_.clear();
    hint_ = 0;
    const int size = static_cast<int>(text_.size());
    int start = 0;
    for (int i = 0; i < size; ++i) {
        const char c = text_[i];
        if (c != '\r' && c != '\n')
            continue;
        starts_.push_back(start);
        lengths_.push_back(i - start);
        if (c == '\r' && i + 1 < size && text_[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    starts_.push_back(start);
    lengths_.push_back(size - start);
}

int TStringLineSource::LineCount() const
{
    return static_cast<int>(starts_.size());
}

int TStringLineSource::LineStart(int n) const
{
    if (n < 0)
        return 0;
    if (n >= LineCount())
        return static_cast<int>(text_.size());
    return starts_[static_cast<std::size_t>(n)];
}

int TStringLineSource::LineLength(int charIndex) const
{
    // The line whose start is the last one at or before charIndex; an index
    // inside a line break belongs to the line the break ends. Callers go
    // through the text in order, so the line asked for last, or the next one,
    // is checked before the search.
    const size_t count = starts_.size();
    for (size_t n = hint_; n < count && n <= hint_ + 1; ++n)
        if (starts_[n] <= charIndex && (n + 1 == count || starts_[n + 1] > charIndex)) {
            hint_ = n;
            return lengths_[n];
        }
    auto it = std::upper_bound(starts_.begin(), starts_.end(), charIndex);
    if (it == starts_.begin())
        return lengths_.front();
    hint_ = static_cast<std::size_t>(it - starts_.begin() - 1);
    return lengths_[hint_];
}

std::string TStringLineSource::LineText(int n) const
{
    if (n < 0 || n >= LineCount())
        return {};
    return text_.substr(static_cast<std::size_t>(starts_[static_cast<std::size_t>(n)]),
                        static_cast<std::size_t>(lengths_[static_cast<std::size_t>(n)]));
}

bool TStringLineSource::LineInMemory(int n, int& start, std::string_view& chars) const
{
    if (n < 0 || n >= LineCount())
        return false;
    start = starts_[static_cast<std::size_t>(n)];
    chars = std::string_view(text_.data() + start,
                             static_cast<std::size_t>(lengths_[static_cast<std::size_t>(n)]));
    return true;
}
