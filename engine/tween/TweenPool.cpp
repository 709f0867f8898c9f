#include "engine/tween/TweenPool.h"

#include <mutex>
#include <new>

#include "engine/core/SlabPool.h"

namespace engine::detail {

namespace {

// Classes are whole cache lines, up to 1 KiB; bigger cores come from the heap. The pool is as big
// as the most tweens alive at once.
struct Pool {
    std::mutex lock; // tweens live on the main thread, but a handle may be let go of anywhere
    SlabPool slabs{64, 1024};
};

Pool& ThePool() {
    static Pool* pool = new Pool; // lives past static teardown: late handles release into it
    return *pool;
}

} // namespace

void* TweenPoolAllocate(std::size_t bytes) {
    if (!kSlabPoolsOn) return ::operator new(bytes);
    Pool& pool = ThePool();
    std::lock_guard guard(pool.lock);
    return pool.slabs.Allocate(bytes);
}

void TweenPoolFree(void* p, std::size_t bytes) {
    if (!kSlabPoolsOn) {
        ::operator delete(p);
        return;
    }
    Pool& pool = ThePool();
    std::lock_guard guard(pool.lock);
    pool.slabs.Free(p, bytes);
}

} // namespace engine::detail
