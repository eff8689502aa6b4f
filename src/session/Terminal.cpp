/*
 * Holds the visible text as a list of lines and the index of the line being written. The bulk
 * Write copies runs of plain characters straight into a line and passes the rest one by one to the
 * inline Write, which turns to WriteSlow for control codes, full lines and rows that do not exist
 * yet. Rows are created on demand, so lines_ may be shorter than curLine_ + 1. version_ moves with
 * the changes.
 */
#include "session/Terminal.h"

#include <algorithm>

void TTerminal::Resize(int columns, int rows)
{
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    if (columns == columns_ && rows == rows_)
        return;
    columns_ = columns;
    rows_ = rows;
    // A size of 0 is stored as it is, but the text is cut as if for one row and one column, the
    // same minimum WriteSlow works with.
    const int r = std::max(rows_, 1);
    const int c = std::max(columns_, 1);
    if (static_cast<int>(lines_.size()) > r)
        lines_.resize(static_cast<std::size_t>(r));
    for (std::string& line : lines_)
        if (static_cast<int>(line.size()) > c)
            line.resize(static_cast<std::size_t>(c));
    curLine_ = std::min(curLine_, r - 1);
    ++version_;
}

void TTerminal::SetState(const TState& state)
{
    // The state is taken as given, not fitted to the window's size. Clear passes an empty one,
    // which leaves no line at all.
    lines_ = state.lines;
    curLine_ = state.curLine;
    ++version_;
}

void TTerminal::LineBreak(int rows)
{
    if (curLine_ < rows - 1) {
        ++curLine_;
        while (static_cast<int>(lines_.size()) <= curLine_)
            lines_.emplace_back();
        return;
    }
    // Scrolling swaps each line upwards, so the old top line ends in the bottom row, where it is
    // cleared for new text.
    for (int i = 1; i <= curLine_; ++i)
        lines_[static_cast<std::size_t>(i - 1)].swap(lines_[static_cast<std::size_t>(i)]);
    curLine_ = rows - 1;
    while (static_cast<int>(lines_.size()) <= curLine_)
        lines_.emplace_back();
    lines_[static_cast<std::size_t>(curLine_)].clear();
}

void TTerminal::WriteSlow(unsigned char ch)
{
    // A terminal too small for the rules still needs one row and one column.
    const int rows = std::max(rows_, 1);
    const int cols = std::max(columns_, 1);
    ++version_;
    const int len = curLine_ < static_cast<int>(lines_.size())
                        ? static_cast<int>(lines_[static_cast<std::size_t>(curLine_)].size())
                        : 0;
    // A full line breaks before the next character, whatever it is. At 80 columns, 80 letters and
    // a line feed give one break, not two, because case 10 below adds none.
    if (len >= cols || ch == 10)
        LineBreak(rows);

    switch (ch) {
    case 8:
        if (curLine_ < static_cast<int>(lines_.size()) &&
            !lines_[static_cast<std::size_t>(curLine_)].empty())
            lines_[static_cast<std::size_t>(curLine_)].pop_back();
        break;
    case 9:
        // The first space is unconditional: from length 5 a tab writes 3 spaces, from length 8 it
        // writes 8 if the width allows.
        Write(' ');
        // With fewer than 8 columns the length never reaches a multiple of
        // 8; a tab then writes at most 8 spaces.
        for (int n = 1;
             lines_[static_cast<std::size_t>(curLine_)].size() % 8 != 0 && (cols >= 8 || n < 8);
             ++n)
            Write(' ');
        break;
    case 10:
    case 0: break;
    default: AppendToLine(static_cast<char>(ch)); break;
    }
}

void TTerminal::Write(const char* text, std::size_t count)
{
    const auto plain = [](char c) { return static_cast<unsigned char>(c) > 10; };
    while (count > 0) {
        // As many characters that are no control codes as the line has room for.
        if (plain(*text) && static_cast<std::size_t>(curLine_) < lines_.size()) {
            std::string& line = lines_[static_cast<std::size_t>(curLine_)];
            const auto room = static_cast<std::size_t>(std::max(columns_, 0));
            if (line.size() < room) {
                std::size_t n = 1;
                const std::size_t most = std::min(count, room - line.size());
                while (n < most && plain(text[n]))
                    ++n;
                line.append(text, n);
                // Advances by n, as n single writes would.
                version_ += n;
                text += n;
                count -= n;
                continue;
            }
        }
        Write(static_cast<unsigned char>(*text));
        ++text;
        --count;
    }
}

void TTerminal::AppendToLine(char c)
{
    while (static_cast<int>(lines_.size()) <= curLine_)
        lines_.emplace_back();
    lines_[static_cast<std::size_t>(curLine_)].push_back(c);
}
