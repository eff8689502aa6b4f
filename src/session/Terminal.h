#pragma once
// What the output window shows: exactly the lines that fit it, wrapped at its
// width, with line feed, tabs to multiples of 8, backspace, and scrolling at
// the bottom row with no scroll-back. Characters are kept as written (bytes
// 0-255); a front end chooses how to draw control characters.
#include <cstdint>
#include <string>
#include <vector>

class TTerminal {
public:
    struct TState {
        std::vector<std::string> lines;
        int curLine = 0;
        bool operator==(const TState&) const = default;
    };

    // The size the window holds; a smaller size cuts lines and rows off.
    void Resize(int columns, int rows);
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }

    void Write(unsigned char c)
    {
        // The common case inline: a character that is no control code on a
        // line with room left.
        if (c > 10 && static_cast<std::size_t>(curLine_) < lines_.size()) [[likely]] {
            std::string& line = lines_[static_cast<std::size_t>(curLine_)];
            if (static_cast<int>(line.size()) < columns_) [[likely]] {
                line.push_back(static_cast<char>(c));
                ++version_;
                return;
            }
        }
        WriteSlow(c);
    }
    // The same as writing each character, a line's worth at a time.
    void Write(const char* text, std::size_t count);
    void Write(const std::string& text) { Write(text.data(), text.size()); }

    const std::vector<std::string>& Lines() const { return lines_; }
    int CurLine() const { return curLine_; }
    TState State() const { return {lines_, curLine_}; }
    void SetState(const TState& state);
    void Clear() { SetState({}); }

    // Counts every change, so a view redraws only when it moved.
    std::uint64_t Version() const { return version_; }

private:
    void WriteSlow(unsigned char c);
    void AppendToLine(char c);
    void LineBreak(int rows);

    std::vector<std::string> lines_;
    int curLine_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::uint64_t version_ = 0;
};
