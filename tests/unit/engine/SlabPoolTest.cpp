// The small-block pool behind scene objects: blocks reused most recent first within their size,
// never shared between live requests, and handles that still read none once a destroyed object's
// memory holds a new one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/core/SlabPool.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

TEST(SlabPool, AFreedBlockIsHandedOutNextForItsSizeOnly) {
    // One block is freed with the first size and another asked for with the second; reused says
    // whether both must fall into the same size class.
    struct Case {
        std::size_t freed;
        std::size_t asked;
        bool reused;
    };
    // The rows fit classes in steps of 16 bytes: 17 and 32 share a class, as do 184 and 190 (both
    // up to 192), while 16 and 17 or 184 and 200 (192 and 208) do not.
    const Case cases[] = {
        {1, 16, true},    {16, 1, true},   {17, 32, true},   {184, 190, true},
        {512, 500, true}, {16, 17, false}, {184, 200, false}, {32, 512, false},
    };
    for (const Case& c : cases) {
        SlabPool pool;
        void* keep = pool.Allocate(c.asked); // the fresh slab is not what tells reuse apart
        void* a = pool.Allocate(c.freed);
        // The pool is told the size again on freeing, so it has to be the size that was asked for,
        // or one of the same class.
        pool.Free(a, c.freed);
        void* b = pool.Allocate(c.asked);
        EXPECT_EQ(a == b, c.reused) << "freed " << c.freed << ", asked " << c.asked;
        pool.Free(b, c.asked);
        pool.Free(keep, c.asked);
    }
}

// The objects' pool and the tweens' (whole cache lines up to 1 KiB).
void CheckLiveBlocks(std::size_t granule, std::size_t largest) {
    SlabPool pool(granule, largest);
    struct Block {
        unsigned char* p;
        std::size_t size;
    };
    std::vector<Block> blocks;
    // The mix includes sizes on both sides of the limit; 4000 lies above the 1024 of the second
    // call.
    const std::size_t sizes[] = {8, 24, 72, 184, 176, 512, 600, 4000};
    // Enough for several slabs of each size; every other block is freed and asked for again.
    for (int round = 0; round < 2; ++round) {
        // Eight sizes in turn make 375 blocks of each size in a round.
        for (int i = 0; i < 3000; ++i) {
            const std::size_t size = sizes[i % std::size(sizes)];
            auto* p = static_cast<unsigned char*>(pool.Allocate(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % granule, 0u) << size;
            blocks.push_back({p, size});
        }
        for (size_t i = 0; i < blocks.size(); i += 2) {
            pool.Free(blocks[i].p, blocks[i].size);
            // The last entry fills the gap, so the list shrinks while the loop runs and
            // blocks.size() is read anew each time. In the first round that frees 1000 of the 3000
            // blocks before the index meets the end.
            blocks[i] = blocks.back();
            blocks.pop_back();
        }
    }
    // All blocks are filled before any is checked, so an overlap shows up as a later block's value
    // inside an earlier one. The value is the index modulo 256, so neighbours in the list differ.
    for (size_t i = 0; i < blocks.size(); ++i) std::memset(blocks[i].p, static_cast<int>(i & 0xff), blocks[i].size);
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t j = 0; j < blocks[i].size; ++j)
            ASSERT_EQ(blocks[i].p[j], static_cast<unsigned char>(i & 0xff)) << "block " << i << " was overwritten";
    for (const Block& b : blocks) pool.Free(b.p, b.size);
}

TEST(SlabPool, LiveBlocksAreAlignedAndNeverOverlapAcrossSlabs) {
    CheckLiveBlocks(SlabPool::kGranule, SlabPool::kLargest);
    CheckLiveBlocks(64, 1024);
}

// Counts the frames its routine has run, which shows whether an object placed in reused memory
// behaves as a new one.
struct Ticker : Component {
    int ticks = 0;
    void Start() override { StartCoroutine(Tick()); }
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

TEST(SlabPool, HandlesToDestroyedObjectsStayNoneWhenTheirMemoryIsReused) {
    SceneManager::Register("Pool", [](Scene&) {}, false);
    HeadlessHost host("Pool");
    Scene& s = host.scene();
    std::vector<Ref<GameObject>> oldObjects;
    std::vector<Ref<Ticker>> oldTickers;
    std::vector<Ref<Transform>> oldTransforms;
    for (int i = 0; i < 50; ++i) {
        GameObject* o = s.CreateGameObject("Old");
        // The handles are taken while the objects still live; what matters is what they read after
        // the memory has changed hands.
        oldObjects.emplace_back(o);
        oldTransforms.emplace_back(o->transform());
        oldTickers.emplace_back(o->AddComponent<Ticker>());
        Destroy(o);
    }
    // The end of this frame destroys the old objects, so their blocks are free before the new ones
    // are made.
    host.Step(1);
    std::vector<Ticker*> fresh;
    // The same types ask for the same sizes, so these requests can be served from the blocks just
    // freed.
    for (int i = 0; i < 50; ++i) fresh.push_back(s.CreateGameObject("New")->AddComponent<Ticker>());
    host.Step(3);
    for (size_t i = 0; i < oldObjects.size(); ++i) {
        EXPECT_EQ(oldObjects[i].Get(), nullptr) << i;
        EXPECT_EQ(oldTransforms[i].Get(), nullptr) << i;
        EXPECT_EQ(oldTickers[i].Get(), nullptr) << i;
    }
    for (Ticker* t : fresh) EXPECT_GE(t->ticks, 3) << "a new object in reused memory runs as its own";
}

} // namespace
