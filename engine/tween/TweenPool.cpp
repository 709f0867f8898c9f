#include "engine/tween/TweenPool.h"

#include <mutex>
#include <new>
#include <vector>

namespace engine::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false; // the address checker sees each core on its own
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 64;      // size classes are multiples of a cache line
constexpr std::size_t kClasses = 16;    // up to 1 KiB; bigger cores come from the heap
constexpr std::size_t kBlockBytes = 64 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

// One free list per size class, refilled a block at a time. Blocks are never returned: the
// pool is as big as the most tweens alive at once, and handles may outlive every scene.
struct Pool {
    std::mutex lock; // tweens live on the main thread, but a handle may be let go of anywhere
    FreeSlot* free[kClasses] = {};
    std::vector<void*> blocks;

    void Refill(std::size_t cls) {
        const std::size_t slot = (cls + 1) * kGrain;
        auto* block = static_cast<unsigned char*>(::operator new(kBlockBytes, std::align_val_t{kGrain}));
        blocks.push_back(block);
        // Linked so that the first slot is handed out first: cores made in a row sit in a row.
        FreeSlot* head = nullptr;
        for (std::size_t off = (kBlockBytes / slot) * slot; off >= slot; off -= slot) {
            auto* s = reinterpret_cast<FreeSlot*>(block + off - slot);
            s->next = head;
            head = s;
        }
        free[cls] = head;
    }
};

Pool& ThePool() {
    static Pool* pool = new Pool; // lives past static teardown: late handles release into it
    return *pool;
}

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain - 1; }

} // namespace

void* TweenPoolAllocate(std::size_t bytes) {
    if (!kPooled || bytes == 0 || ClassOf(bytes) >= kClasses) return ::operator new(bytes);
    Pool& pool = ThePool();
    const std::size_t cls = ClassOf(bytes);
    std::lock_guard guard(pool.lock);
    if (!pool.free[cls]) pool.Refill(cls);
    FreeSlot* s = pool.free[cls];
    pool.free[cls] = s->next;
    return s;
}

void TweenPoolFree(void* p, std::size_t bytes) {
    if (!p) return;
    if (!kPooled || bytes == 0 || ClassOf(bytes) >= kClasses) {
        ::operator delete(p);
        return;
    }
    auto* s = static_cast<FreeSlot*>(p);
    Pool& pool = ThePool();
    const std::size_t cls = ClassOf(bytes);
    std::lock_guard guard(pool.lock);
    s->next = pool.free[cls];
    pool.free[cls] = s;
}

} // namespace engine::detail
