// Object lives by slot and generation: what weak handles check instead of owning a shared token.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

using namespace engine;
using engine::detail::LifeTable;

namespace {

TEST(LifeTable, AReusedSlotNeverAnswersForItsFormerLife) {
    LifeTable table;
    const std::uint32_t a = table.Acquire();
    const std::uint32_t b = table.Acquire();
    EXPECT_NE(a, b);
    const std::uint32_t first = table.Generation(a);
    EXPECT_NE(first, 0u) << "generation 0 is the empty handle's";

    table.End(a, first);
    const std::uint32_t ended = table.Generation(a);
    EXPECT_NE(ended, first);
    table.End(a, first); // ending twice (a mark, then the free) bumps once
    EXPECT_EQ(table.Generation(a), ended);

    table.Release(a);
    EXPECT_EQ(table.Acquire(), a) << "the slot freed last is reused first";
    const std::uint32_t second = table.Generation(a);
    EXPECT_NE(second, first);
    table.End(a, first); // a stale end leaves the new life alone
    EXPECT_EQ(table.Generation(a), second);
}

TEST(LifeTable, SlotsGrowPastOneChunk) {
    LifeTable table;
    std::uint32_t last = 0;
    for (std::uint32_t i = 0; i < LifeTable::kChunkSize + 3; ++i) last = table.Acquire();
    EXPECT_EQ(last, LifeTable::kChunkSize + 2);
    EXPECT_NE(table.Generation(last), 0u);
}

struct Thing : Object {};

TEST(LifeTable, HandlesOfObjectsFollowTheirLives) {
    EXPECT_FALSE(LifeHandle{}.Alive());
    Ref<Thing> empty;
    EXPECT_EQ(empty.Get(), nullptr);

    auto* thing = new Thing;
    Ref<Thing> ref(thing);
    Ref<Thing> copy = ref;
    EXPECT_EQ(copy.Get(), thing);
    delete thing;
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);

    auto* next = new Thing; // most likely in the same slot and the same memory
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(Ref<Thing>(next).Get(), next);
    delete next;
}

} // namespace
