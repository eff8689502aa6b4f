#pragma once
// Which source line produced each byte of an assembly in memory. It holds
// until the source is edited or memory changes from outside; then it ends.
#include <algorithm>
#include <array>
#include <cstddef>

class TSourceMap {
public:
    static constexpr int Cells = 256;

    // lines[address] produced the byte at address, -1 for none.
    template <class Lines> void Set(const Lines& lines)
    {
        lines_.fill(-1);
        std::copy_n(lines.begin(), std::min<std::size_t>(lines.size(), Cells), lines_.begin());
        mapped_ = true;
    }
    void End()
    {
        mapped_ = false;
        lines_.fill(-1);
    }
    bool Mapped() const { return mapped_; }
    // The line whose code is at address, -1 for none (or no map).
    int LineAt(int address) const
    {
        return mapped_ && address >= 0 && address < Cells
                   ? lines_[static_cast<std::size_t>(address)]
                   : -1;
    }
    // The first address a line produced, -1 for none.
    int AddressOf(int line) const
    {
        if (!mapped_ || line < 0)
            return -1;
        const auto it = std::find(lines_.begin(), lines_.end(), line);
        return it == lines_.end() ? -1 : static_cast<int>(it - lines_.begin());
    }

private:
    std::array<int, Cells> lines_ = Filled();
    bool mapped_ = false;
    static std::array<int, Cells> Filled()
    {
        std::array<int, Cells> a{};
        a.fill(-1);
        return a;
    }
};
