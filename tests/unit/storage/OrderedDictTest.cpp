// The ordered dictionary's revision: what a cache kept beside a dictionary relies on to notice any
// write, including ones that go around it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "engine/storage/SaveStore.h"

namespace {
using Dict = engine::IntStringDict;

// Past the size where lookups switch to the hash index, so both lookup paths are exercised.
Dict Filled(int _n) {
    Dict d;
    for (int i = 1; i <= _n; ++i)
        d.Set(i, "v" + std::to_string(i));
    return d;
}

TEST(OrderedDictRevision, EveryWriteAndWritableAccessMovesItForward) {
    struct Case {
        const char* label;
        std::function<void(Dict&)> op;
    };
    const std::vector<Case> cases = {
        {"set of a new key", [](Dict& d) { d.Set(99, "x"); }},
        {"set of an existing key", [](Dict& d) { d.Set(2, "x"); }},
        {"set of the same value", [](Dict& d) { d.Set(2, "v2"); }},
        {"remove", [](Dict& d) { EXPECT_TRUE(d.Remove(2)); }},
        {"clear", [](Dict& d) { d.Clear(); }},
        {"writable find", [](Dict& d) { *d.Find(2) = "x"; }},
        {"writable iteration",
         [](Dict& d) {
             for (auto& entry : d)
                 entry.second += "!";
         }},
        {"copy assignment from a fresh dict", [](Dict& d) { d = Filled(3); }},
        {"copy assignment from a named dict",
         [](Dict& d) {
             const Dict other = Filled(2);
             d = other;
         }},
        {"move assignment", [](Dict& d) { d = Dict(); }},
        {"swap",
         [](Dict& d) {
             Dict other;
             std::swap(d, other);
         }},
    };
    for (const int size : {3, 40}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.label) + " at size " + std::to_string(size));
            Dict d = Filled(size);
            const uint64_t before = d.Revision();
            c.op(d);
            EXPECT_GT(d.Revision(), before);
        }
    }
}

TEST(OrderedDictRevision, ReadsAndFailedWritesLeaveItAlone) {
    for (const int size : {3, 40}) {
        SCOPED_TRACE(size);
        Dict d = Filled(size);
        const uint64_t before = d.Revision();
        const Dict& view = d;
        EXPECT_TRUE(view.Contains(2));
        EXPECT_EQ(*view.Find(2), "v2");
        EXPECT_EQ(view.Find(1000), nullptr);
        EXPECT_EQ(d.Find(1000), nullptr) << "no value handed out";
        EXPECT_FALSE(d.Remove(1000));
        for (const auto& entry : view)
            (void)entry;
        const Dict copy = d;
        EXPECT_EQ(copy, d);
        EXPECT_EQ(d.Revision(), before);
    }
}

// An index tagged with a revision must never see that number again after the dictionary changed,
// whatever was assigned into it: a dictionary with a long history, or one just made.
TEST(OrderedDictRevision, AssignmentNeverGoesBackToAnEarlierRevision) {
    Dict target = Filled(2);
    const uint64_t seen = target.Revision();
    Dict busy;
    for (int i = 0; i < 50; ++i)
        busy.Set(1, std::to_string(i));
    target = busy;
    EXPECT_GT(target.Revision(), seen);
    const uint64_t afterBusy = target.Revision();
    target = Dict();
    EXPECT_GT(target.Revision(), afterBusy);

    // The source of a move is emptied, so it changed too.
    Dict source = Filled(20);
    const uint64_t sourceBefore = source.Revision();
    Dict moved(std::move(source));
    EXPECT_EQ(moved.Size(), 20u);
    EXPECT_EQ(*moved.Find(17), "v17");
    EXPECT_GT(source.Revision(), sourceBefore); // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(source.Empty());                // NOLINT(bugprone-use-after-move)
}

// Past the linear size lookups go through the hash index; removal and moves must keep it right.
TEST(OrderedDictRevision, LookupsStayRightThroughRemovalAndMoves) {
    Dict d = Filled(40);
    EXPECT_TRUE(d.Remove(5));
    EXPECT_FALSE(d.Contains(5));
    EXPECT_EQ(*d.Find(40), "v40");
    Dict moved = std::move(d);
    d = Filled(18);
    EXPECT_EQ(*moved.Find(39), "v39");
    EXPECT_FALSE(moved.Contains(5));
    EXPECT_EQ(*d.Find(18), "v18");
    EXPECT_FALSE(d.Contains(19));
    EXPECT_EQ(moved.Entries().front().first, 1);
    EXPECT_EQ(moved.Entries()[4].first, 6) << "order kept after a removal";
}

} // namespace
