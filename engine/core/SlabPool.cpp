#include "engine/core/SlabPool.h"

#include <new>

#include "engine/core/Prefetch.h"

namespace engine {

SlabPool::SlabPool(std::size_t granule, std::size_t largest)
    : m_granule(granule), m_largest(largest), m_free((largest + granule - 1) / granule) {}

SlabPool::~SlabPool() {
    for (void* slab : m_slabs) ::operator delete(slab, std::align_val_t{m_granule});
}

void* SlabPool::Allocate(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (bytes > m_largest) return ::operator new(bytes, std::align_val_t{m_granule});
    const std::size_t cls = ClassOf(bytes);
    std::vector<void*>& free = m_free[cls];
    if (free.empty()) return Carve(cls);
    void* b = free.back();
    free.pop_back();
    // The next block of this size is asked for now, while this one is filled in.
    if (!free.empty()) Prefetch(free.back(), (cls + 1) * m_granule, true);
    return b;
}

void* SlabPool::Carve(std::size_t cls) {
    const std::size_t size = (cls + 1) * m_granule;
    if (static_cast<std::size_t>(m_bumpEnd - m_bump) < size) {
        // What is left of the old slab is too small for this size; the next slab starts afresh.
        m_slabs.reserve(m_slabs.size() + 1);
        char* slab = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t{m_granule}));
        m_slabs.push_back(slab);
        m_bump = slab;
        m_bumpEnd = slab + kSlabBytes;
    }
    void* p = m_bump;
    m_bump += size;
    return p;
}

void SlabPool::Free(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes == 0) bytes = 1;
    if (bytes > m_largest) {
        ::operator delete(p, std::align_val_t{m_granule});
        return;
    }
    try {
        m_free[ClassOf(bytes)].push_back(p);
    } catch (const std::bad_alloc&) {
        // No room to remember the block: it stays unused rather than lost to a throw from here.
    }
}

namespace {
// Never destroyed: objects of static lifetime may still give blocks back at exit.
SlabPool& ObjectPool() {
    static SlabPool* pool = new SlabPool;
    return *pool;
}
} // namespace

void* AllocateObjectMemory(std::size_t bytes) {
    return kSlabPoolsOn ? ObjectPool().Allocate(bytes) : ::operator new(bytes);
}

void FreeObjectMemory(void* p, std::size_t bytes) noexcept {
    if (kSlabPoolsOn)
        ObjectPool().Free(p, bytes);
    else
        ::operator delete(p);
}

} // namespace engine
