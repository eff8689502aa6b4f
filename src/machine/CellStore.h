#pragma once
// The contract every holder of machine state keeps: the main window's hex
// grids in the GUI, plain arrays in the CLI and the tests.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Raised for an address outside a store. The text names the operation, the
// address and the valid range, e.g.
// "THexGrid::SetContents: Address (256) out of bounds (0..255)".
class EInvalidGridOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// op is "GetContents" or "SetContents".
std::string OutOfBoundsMessage(const char* op, int AAdr, int cellCount);

class TCellStore {
public:
    virtual ~TCellStore() = default;
    virtual int CellCount() const = 0;
    // The cell's integer; throws EInvalidGridOperation out of range.
    virtual int GetContents(int AAdr) = 0;
    // Stores Value unmasked, then always raises the store's cell-changed
    // event, also for an unchanged value; throws out of range (no event).
    virtual void SetContents(int AAdr, int Value) = 0;
};

using TCellChangedEvent =
    std::function<void(TCellStore* Sender, int AAdr, int OldValue, int Value)>;

// A store over a plain array, for the CLI, tests and benchmarks. Its access
// functions are inline so that the machine can bind them statically.
class TArrayStore : public TCellStore {
public:
    explicit TArrayStore(int cellCount)
        : values_(static_cast<size_t>(cellCount), 0), count_(values_.size())
    {
    }
    int CellCount() const override { return static_cast<int>(count_); }
    int GetContents(int AAdr) override;
    void SetContents(int AAdr, int Value) override;
    const std::vector<int>& Values() const { return values_; }
    // The cells themselves, for a loop that notes its writes itself: a write
    // through them raises no event.
    int* Cells() { return values_.data(); }

    TCellChangedEvent OnCellChanged;

private:
    std::vector<int> values_;
    size_t count_; // values_ never changes size
};

[[noreturn]] void ThrowOutOfBounds(const char* op, int AAdr, int cellCount);

inline int TArrayStore::GetContents(int AAdr)
{
    if (static_cast<size_t>(static_cast<unsigned>(AAdr)) >= count_)
        ThrowOutOfBounds("GetContents", AAdr, CellCount());
    return values_[static_cast<size_t>(AAdr)];
}

inline void TArrayStore::SetContents(int AAdr, int Value)
{
    if (static_cast<size_t>(static_cast<unsigned>(AAdr)) >= count_)
        ThrowOutOfBounds("SetContents", AAdr, CellCount());
    int& cell = values_[static_cast<size_t>(AAdr)];
    const int OldValue = cell;
    cell = Value;
    if (OnCellChanged)
        OnCellChanged(this, AAdr, OldValue, Value);
}
