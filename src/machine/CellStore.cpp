/*
 * Builds the out-of-range error text and throws it; the highest valid address is cellCount - 1, so
 * 255 for 256 cells.
 */
#include "machine/CellStore.h"

std::string OutOfBoundsMessage(const char* op, int AAdr, int cellCount)
{
    return std::string("THexGrid::") + op + ": Address (" + std::to_string(AAdr) +
           ") out of bounds (0.." + std::to_string(cellCount - 1) + ")";
}

void ThrowOutOfBounds(const char* op, int AAdr, int cellCount)
{
    throw EInvalidGridOperation(OutOfBoundsMessage(op, AAdr, cellCount));
}
