/*
 * Checks that changes made inside a batch scope reach the save file in one write, or not at all
 * when the scope ends by an exception. A fault hook counts the replace step of each write and can
 * make it fail. The tests seed a file with two values, change them inside scopes, then compare
 * three things: the store in memory, a second store freshly loaded from the same file, and the
 * write count.
 */
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveStore.h"
#include "unit/storage/TestFolder.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

using engine::AtomicFile;
using engine::SaveStore;
namespace fs = std::filesystem;

class SaveStoreBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
        // The rename is the one step every write makes exactly once.
        AtomicFile::SetFaultHook([this](AtomicFile::Step step) {
            // False lets a step go on. An attempt counts even when the hook then refuses it, since
            // the counter rises before the answer.
            if (step != AtomicFile::Step::Replace) return false;
            ++m_writes;
            return m_failWrites;
        });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        // The hook captured this fixture, so it must be gone before the fixture is destroyed.
        AtomicFile::SetFaultHook(nullptr);
    }

    fs::path File() const { return m_folder / "someFile"; }
    SaveStore Reloaded() const {
        SaveStore store(File());
        store.Load();
        return store;
    }
    // A store whose file already holds a = 1, b = 2.
    SaveStore Seeded() {
        SaveStore store(File());
        store.Set("a", 1);
        store.Set("b", 2);
        // Each Set above flushed by itself; zeroing here lets a test expect 1 for a single batch.
        m_writes = 0;
        return store;
    }

    testutil::TestFolder m_folder;
    int m_writes = 0;
    bool m_failWrites = false;
};

TEST_F(SaveStoreBatchTest, ChangesLandTogetherInOneWriteAtTheEnd) {
    SaveStore store = Seeded();
    {
        SaveStore::Batch batch(store);
        store.Set("a", 10);
        store.Set("c", 30);
        store.Remove("b");
        // Memory reads the new values at once; the file still holds the old set.
        EXPECT_EQ(store.GetInt("a"), 10);
        EXPECT_EQ(Reloaded().GetInt("a"), 1);
        EXPECT_EQ(Reloaded().GetInt("b"), 2);
        EXPECT_FALSE(Reloaded().HasKey("c"));
        EXPECT_EQ(m_writes, 0);
    }
    EXPECT_EQ(m_writes, 1);
    const SaveStore loaded = Reloaded();
    EXPECT_EQ(loaded.GetInt("a"), 10);
    EXPECT_FALSE(loaded.HasKey("b"));
    EXPECT_EQ(loaded.GetInt("c"), 30);
}

TEST_F(SaveStoreBatchTest, NestedScopesWriteOnceWhenTheOutermostEnds) {
    SaveStore store = Seeded();
    {
        SaveStore::Batch outer(store);
        store.Set("a", 10);
        {
            SaveStore::Batch inner(store);
            store.Set("b", 20);
            // An inner End succeeds without writing, because the outer scope still holds the
            // changes back.
            EXPECT_TRUE(inner.End());
            EXPECT_TRUE(store.InBatch());
        }
        EXPECT_EQ(m_writes, 0);
        EXPECT_EQ(Reloaded().GetInt("b"), 2);
        store.Set("c", 30);
        EXPECT_TRUE(outer.End());
        EXPECT_FALSE(store.InBatch());
        EXPECT_EQ(m_writes, 1);
    }
    EXPECT_EQ(m_writes, 1) << "ending twice must not write again";
    EXPECT_EQ(Reloaded().GetInt("b"), 20);
    EXPECT_EQ(Reloaded().GetInt("c"), 30);
}

TEST_F(SaveStoreBatchTest, ScopeWithoutChangesOrWithAutoFlushOffWritesNothing) {
    SaveStore store = Seeded();
    { SaveStore::Batch batch(store); }
    EXPECT_EQ(m_writes, 0);
    store.SetAutoFlush(false);
    {
        SaveStore::Batch batch(store);
        store.Set("a", 10);
    }
    EXPECT_EQ(m_writes, 0);
    // The scope left its change in memory only, so this explicit flush is what brings 10 to the
    // file.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Reloaded().GetInt("a"), 10);
}

TEST_F(SaveStoreBatchTest, FailedWriteAtTheEndKeepsThePreviousFileWhole) {
    SaveStore store = Seeded();
    m_failWrites = true;
    SaveStore::Batch batch(store);
    store.Set("a", 10);
    store.Set("b", 20);
    // The refused replace must surface as false, and the file must keep the old pair 1 and 2, not
    // 10 beside 2.
    EXPECT_FALSE(batch.End());
    m_failWrites = false;
    const SaveStore loaded = Reloaded();
    EXPECT_EQ(loaded.GetInt("a"), 1);
    EXPECT_EQ(loaded.GetInt("b"), 2);
}

// A throw halfway through an event must neither write the half-made set nor leave it in memory for
// the next save to write.
TEST_F(SaveStoreBatchTest, ThrowInsideWritesNothingAndPutsMemoryBack) {
    SaveStore store = Seeded();
    // Unwinding ends the inner scope first, then the outer. "a" went 1, 10, 11 and must return to
    // 1, the value before the outermost scope, not to the 10 it had when the inner one opened.
    EXPECT_THROW(
        {
            SaveStore::Batch outer(store);
            store.Set("a", 10);
            SaveStore::Batch inner(store);
            store.Set("c", 30);
            store.Remove("b");
            store.Set("a", 11);
            throw std::runtime_error("event failed");
        },
        std::runtime_error);
    EXPECT_EQ(m_writes, 0);
    EXPECT_FALSE(store.InBatch());
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_FALSE(store.HasKey("c"));

    // A write saves the whole set, so this one would carry along anything the rollback had missed.
    store.Set("d", 4);
    const SaveStore loaded = Reloaded();
    EXPECT_EQ(loaded.GetInt("a"), 1);
    EXPECT_EQ(loaded.GetInt("b"), 2);
    EXPECT_FALSE(loaded.HasKey("c"));
    EXPECT_EQ(loaded.GetInt("d"), 4);
}

TEST_F(SaveStoreBatchTest, ClearInsideAThrowingScopeIsPutBack) {
    SaveStore store = Seeded();
    try {
        SaveStore::Batch batch(store);
        // Clear drops keys the scope never touched by name, so the rollback has to bring back the
        // full set.
        store.Clear();
        store.Set("z", 9);
        throw std::runtime_error("event failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetInt("b"), 2);
    EXPECT_FALSE(store.HasKey("z"));
    EXPECT_EQ(m_writes, 0);
}

} // namespace
