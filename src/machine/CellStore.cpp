#include "machine/CellStore.h"

std::string OutOfBoundsMessage(const char* op, int AAdr, int cellCount)
{
    return std::string("THexGrid::") + op + ": Address (" + std::to_string(AAdr) +
           ") out of bounds (0.." + std::to_string(cellCount - 1) + ")";
}

int TArrayStore::GetContents(int AAdr)
{
    if (AAdr < 0 || AAdr >= CellCount())
        throw EInvalidGridOperation(OutOfBoundsMessage("GetContents", AAdr, CellCount()));
    return values_[static_cast<size_t>(AAdr)];
}

void TArrayStore::SetContents(int AAdr, int Value)
{
    if (AAdr < 0 || AAdr >= CellCount())
        throw EInvalidGridOperation(OutOfBoundsMessage("SetContents", AAdr, CellCount()));
    int& cell = values_[static_cast<size_t>(AAdr)];
    const int OldValue = cell;
    cell = Value;
    if (OnCellChanged)
        OnCellChanged(this, AAdr, OldValue, Value);
}
