#pragma once
// Small blocks for scene objects, their components, life tokens, routines and delayed calls, carved
// from large slabs and kept on one free list per size. A freed block is the next one handed out
// for its size, so an object spawned after a destroy lands in memory that was just in use, not in
// a block the general allocator last touched long ago. Blocks never go back to the system.
#include <cstddef>
#include <vector>

namespace engine {

class SlabPool {
public:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 512; // larger requests go to the general allocator
    static constexpr std::size_t kSlabBytes = 64 * 1024;

    SlabPool() = default;
    ~SlabPool();
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;

    // Aligned to kGranule. `bytes` must be passed again, unchanged, to Free.
    void* Allocate(std::size_t bytes);
    void Free(void* p, std::size_t bytes) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kClasses = kLargest / kGranule;
    static std::size_t ClassOf(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule - 1; }
    void* Carve(std::size_t cls);

    FreeBlock* m_free[kClasses] = {};
    char* m_bump = nullptr; // the unused end of the newest slab
    char* m_bumpEnd = nullptr;
    std::vector<void*> m_slabs;
};

// The pool scene objects use. Scene objects are made and freed on the main thread only. Under the
// address sanitizer these go straight to the general allocator, so it still sees every block.
void* AllocateObjectMemory(std::size_t bytes);
void FreeObjectMemory(void* p, std::size_t bytes) noexcept;

// An allocator over the objects' pool, for the shared blocks that go with them.
template <class T> struct ObjectAllocator {
    using value_type = T;
    ObjectAllocator() = default;
    template <class U> ObjectAllocator(const ObjectAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(AllocateObjectMemory(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { FreeObjectMemory(p, n * sizeof(T)); }
    template <class U> friend bool operator==(const ObjectAllocator&, const ObjectAllocator<U>&) { return true; }
};

} // namespace engine
