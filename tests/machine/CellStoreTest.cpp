/*
 * Checks the contract of TArrayStore: cells start at zero, a write stores the value and then
 * raises OnCellChanged, and a bad address throws instead. Listeners get the sender, the address,
 * and the old and new values, so the tests record these and compare the whole sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "machine/CellStore.h"

namespace {

// One call of OnCellChanged. The sender is compared by pointer, so an event from another store
// would not match.
struct TEvent {
    TCellStore* Sender;
    int AAdr, OldValue, Value;
    bool operator==(const TEvent&) const = default;
};

TEST(ArrayStore, StartsAllZero)
{
    TArrayStore store(16);
    EXPECT_EQ(store.CellCount(), 16);
    for (int a = 0; a < 16; ++a)
        EXPECT_EQ(store.GetContents(a), 0);
}

TEST(ArrayStore, EveryWriteRaisesTheEventWithOldAndNewValue)
{
    TArrayStore store(4);
    std::vector<TEvent> events;
    store.OnCellChanged = [&](TCellStore* s, int a, int o, int v) {
        // The value is already stored when the event fires.
        EXPECT_EQ(s->GetContents(a), v);
        events.push_back({s, a, o, v});
    };
    store.SetContents(1, 7);
    store.SetContents(1, 7); // unchanged value: raised all the same
    store.SetContents(3, 300);
    store.SetContents(3, -5);
    const std::vector<TEvent> expected = {
        {&store, 1, 0, 7}, {&store, 1, 7, 7}, {&store, 3, 0, 300}, {&store, 3, 300, -5}};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(store.GetContents(3), -5); // stored unmasked
}

// With 16 cells the last address is 15, so 16 is the first one refused. The messages are compared
// in full, including the THexGrid prefix, so a change in their wording fails here.
TEST(ArrayStore, OutOfBoundsThrowsWithoutEvent)
{
    struct {
        int address;
        const char* getMessage;
        const char* setMessage;
    } cases[] = {
        {16, "THexGrid::GetContents: Address (16) out of bounds (0..15)",
         "THexGrid::SetContents: Address (16) out of bounds (0..15)"},
        {-1, "THexGrid::GetContents: Address (-1) out of bounds (0..15)",
         "THexGrid::SetContents: Address (-1) out of bounds (0..15)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        TArrayStore store(16);
        int events = 0;
        store.OnCellChanged = [&](TCellStore*, int, int, int) { ++events; };
        try {
            store.GetContents(c.address);
            // Reached only when no exception came. It records the failure and goes on, so
            // SetContents is still checked.
            ADD_FAILURE() << "GetContents did not throw";
        } catch (const EInvalidGridOperation& e) {
            EXPECT_STREQ(e.what(), c.getMessage);
        }
        try {
            store.SetContents(c.address, 1);
            ADD_FAILURE() << "SetContents did not throw";
        } catch (const EInvalidGridOperation& e) {
            EXPECT_STREQ(e.what(), c.setMessage);
        }
        EXPECT_EQ(events, 0);
    }
}

} // namespace
